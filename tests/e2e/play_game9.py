"""A program plays Game 9 through the real game's answered script: a new 2D profile; in each of the eight
rounds it reads the falling card's food (`Comidacarta`'s text names its picture), takes that food's word
from the content file and presses the board that shows it, before the card gets low; eight right
boards make 10 points.

Usage: play_game9.py PROGRAM SCRATCH_FOLDER CONTENT_FILE"""
import os
import shutil
import sys

from driver import Game, read_content


def play(game, content):
    """From the games menu to the result screen of Game 9; answers its points."""
    word_of = {record["comida"]: record["palavra"] for record in read_content(content)["comidas"]}
    game.open_game(9, "Start")

    for number in range(1, 9):
        game.wait_until("print text Rodada", f"{number}/8", 10)
        food = game.ask("print text Comidacarta")
        boards = {o["text"]: o["name"] for o in game.shown() if o["name"].startswith("Prancha")}
        if len(boards) != 8 or word_of[food] not in boards:
            game.stop(f"round {number}: no board shows {word_of.get(food)!r} for {food!r} among {sorted(boards)}")
        game.press(boards[word_of[food]])
        game.expect("print active FundoEspera", "true")  # the word is said, then the success sound
    return game.result()


if __name__ == "__main__":
    program, scratch, content = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    game = Game(program, os.path.join(scratch, "player"))
    game.profile("Marta")
    play(game, content)
    game.passed("Marta", 9, 10)
    game.end()
