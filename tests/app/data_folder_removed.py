"""The player's data folder deleted while the game runs: the game notices at its next write, makes the
folder again and writes everything it holds there, so a pass after the deletion is there at the next
start. Where the folder cannot be made again (a file now stands in its place), the banner says that
progress cannot be kept, and each result screen that follows says that its result could not be saved.

Usage: data_folder_removed.py PROGRAM SCRATCH_FOLDER GAME16_CONTENT_FILE"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import driver  # noqa: E402
import play_game16  # noqa: E402

program, scratch, content = sys.argv[1:4]
shutil.rmtree(scratch, ignore_errors=True)
failures = []


def check(what, seen, wanted):
    if seen != wanted:
        failures.append(f"{what}: {seen!r}, not {wanted!r}")


def shown(game, name):
    """Whether the object is shown: "false" also when there is none (a line that fails, so the game's exit
    code says nothing here: every other line is checked as it is answered)."""
    game.process.stdin.write(f"print active {name}\n")
    game.process.stdin.flush()
    answer = game.process.stdout.readline().rstrip("\n")
    return "false" if answer == f'fail there is no object "{name}"' else answer.removeprefix("ok ")


def end(game):
    game.process.stdin.close()
    game.process.wait(timeout=30)


def next_start(folder, lines):
    """The answers of a new start of the game on `folder` to `lines`."""
    run = subprocess.run([program, "--script", "-", "--data", folder, "--scene", "Main"], input="\n".join(lines) + "\n",
                         capture_output=True, text=True, env=driver.ENV, timeout=60)
    return run.stdout.splitlines()


# The folder goes while the games menu is open; a pass and a new profile follow.
folder = os.path.join(scratch, "removed", "player")
game = driver.Game(program, folder)
game.profile("Alice")
shutil.rmtree(folder)
points = play_game16.play(game, content)
check("the banner after the pass", shown(game, "SemGravar"), "false")
check("the result's line", shown(game, "TxtNaoSalvo"), "false")
game.ask("click Continue")
game.ask("click Back")
for line in ["click Nome", "type Bruno", "click Play"]:  # 2D still, as the menu remembers for the run
    game.ask(line)
game.expect("print scene", "Games")
end(game)
check("the folder", os.path.isfile(os.path.join(folder, "save.db")), True)
check("the next start", next_start(folder, ["print key Saves", 'print key "Alice_Game_16"', 'print key "Alice_Grana"']),
      ['ok "|Alice#N|Bruno#N"', f"ok {points}", "ok 10"])

# The folder goes and a file takes its place: nothing can be kept, and the player is told.
folder = os.path.join(scratch, "blocked", "player")
game = driver.Game(program, folder)
game.profile("Carla")
shutil.rmtree(folder)
with open(folder, "w") as blocker:
    blocker.write("not a folder")
play_game16.play(game, content)
check("the banner after the pass", shown(game, "SemGravar"), "true")
check("the result's line", game.ask("print text TxtNaoSalvo"), "This result could not be saved.")
check("the result's line shown", shown(game, "TxtNaoSalvo"), "true")
check("the money, for the run", game.ask('print key "Carla_Grana"'), "10")
game.ask("wait 6")
game.ask("click Continue")
play_game16.play(game, content)  # each later result says it again; the banner came once
check("the second result's line", shown(game, "TxtNaoSalvo"), "true")
check("the banner after the second pass", shown(game, "SemGravar"), "false")
end(game)

if failures:
    sys.exit("\n".join(failures))
print("a removed data folder is made again, or the player is told")
