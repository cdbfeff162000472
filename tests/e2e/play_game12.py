"""A program plays Game 12 through the real game's answered script: a new 2D profile, then nine shots of
the slingshot, each aimed as a finger aims (down on a cage, a little move, up there) at the cage nearest the
slingshot, read from `print objects` (the cages are named "Gaiola_<k>" and nothing stands in front of the
nearest); the cage's question is answered by pressing the answer that shows the record's right answer (the
first of its `Respostas`, found by the question's text in the content file), and the bird's flight home is
waited out. Nine freed birds with no wrong answer make 10 points on the result screen.

Usage: play_game12.py PROGRAM SCRATCH_FOLDER CONTENT_FILE"""
import json
import math
import os
import shutil
import sys

from driver import Game, read_content


def play(game, content):
    """From the games menu to the result screen of Game 12; answers its points."""
    answers = {record["Pergunta"]: record["Respostas"][0] for record in read_content(content)["Lista"]}
    game.open_game(12, "Start")
    game.wait_until("print active Mira", "true", 2)
    game.ask("wait 1.1")  # shooting waits a second after the cages are built

    cages = [o for o in game.shown() if o["name"].startswith("Gaiola_")]
    if len(cages) != 9:
        game.stop(f"{len(cages)} cages are shown, not 9")
    # The slingshot stands below the grid, in the middle of the screen.
    width = json.loads(game.ask("print objects"))["width"]
    lowest = max(c["y"] + c["height"] for c in cages)
    launch = (width / 2, lowest + 0.45 * cages[0]["height"])

    for freed in range(9):
        game.expect("print text Rodada", f"{freed}/9")
        cages = [o for o in game.shown() if o["name"].startswith("Gaiola_")]
        cage = min(cages, key=lambda c: math.dist(launch, (c["x"] + c["width"] / 2, c["y"] + c["height"] / 2)))
        x, y = cage["x"] + cage["width"] / 2, cage["y"] + cage["height"] / 2
        game.ask(f"down {x} {y}")
        game.ask(f"move {x + 4} {y}")
        game.ask(f"up {x + 4} {y}")
        game.wait_until("print active CanvasPergunta", "true", 5)
        right = answers[game.ask("print text TxtPergunta")]
        shown = {game.ask(f"print text Resposta{i}"): f"Resposta{i}" for i in range(3)}
        game.press(shown[right])
        if freed < 8:
            # The spoken answer, the right sound, then the bird flies home for six seconds.
            game.wait_until("print active Mira", "true", 15)
            game.expect(f"print active {cage['name']}", "false")
    return game.result()


if __name__ == "__main__":
    program, scratch, content = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    game = Game(program, os.path.join(scratch, "player"))
    game.profile("Tomas")
    play(game, content)
    game.passed("Tomas", 12, 10)
    game.end()
