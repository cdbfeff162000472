"""A program plays Game 16 through the real game's answered script: a new 2D profile, then the wall of
ten TVs. It listens to each TV (the overlay `FundoEspera` is shown while a recording plays), reads which
person each picture on the table shows (`print text BTN3` answers its emoji), and drags picture i onto
screen i, which then shows that person's words from the content file. On the way a picture dropped on a
wrong screen and one dropped on nothing go back to the table uncounted. Ten right pictures make 10 points.

Usage: play_game16.py PROGRAM SCRATCH_FOLDER CONTENT_FILE"""
import os
import shutil
import sys

from driver import Game, read_content


def play(game, content):
    """From the games menu to the result screen of Game 16; answers its points."""
    words = {tv["figura"]: tv["palavra"] for tv in read_content(content)["Televisoes"]}
    game.open_game(16, "Start")
    game.wait_until("print active BTN9", "true", 2)
    people = {i: game.ask(f"print text BTN{i}") for i in range(10)}
    if len(set(people.values())) != 10 or not set(people.values()) <= set(words):
        game.stop(f"the table shows {people}, not ten people of the content file")

    # A wrong screen, then nothing at all: the picture comes back each time and nothing is counted.
    game.ask("drag BTN0 Sombra1")
    game.ask("drag BTN0 Placar")
    game.expect("print active BTN0", "true")
    game.expect("print text Placar", "0/10")

    for i in range(10):
        game.press(f"Sombra{i}")
        game.expect("print active FundoEspera", "true")
        game.wait_until("print active FundoEspera", "false", 15)
        game.ask(f"drag BTN{i} Sombra{i}")
        game.expect(f"print text Legenda{i}", words[people[i]])
        game.expect("print text Placar", f"{i + 1}/10")
    return game.result()


if __name__ == "__main__":
    program, scratch, content = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    game = Game(program, os.path.join(scratch, "player"))
    game.profile("Nadia")
    play(game, content)
    game.passed("Nadia", 16, 10)
    game.end()
