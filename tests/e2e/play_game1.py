"""A program plays Game 1 through the real game's answered script (--script -): a new 2D profile from the
profile menu, eight rounds read from the word chips with `print text` and pressed on the cards where
`print objects` shows them, to the result screen; then the stored best score and money are checked. A
second copy with the same --seed deals the first round's cards to the same places.

Usage: play_game1.py PROGRAM SCRATCH_FOLDER"""
import os
import shutil
import sys

from driver import Game


def presses_count(game):
    # The chips hide when the presses start to count.
    game.wait_until("print active Palavra0", "false", 15)


def board(game):
    return [o for o in game.shown() if o["name"].startswith("Card")]


def first_round(game):
    """From the games menu to the moment the first round's presses count."""
    game.open_game(1, "Start")
    presses_count(game)


def rounds(game):
    """The eight rounds, from the first round's presses counting to the result screen; answers its points."""
    for number in range(8):
        if number > 0:
            presses_count(game)
        words = [w for w in (game.ask(f"print text Palavra{i}") for i in range(5)) if w]
        cards = {o["text"]: o["name"] for o in board(game)}
        for word in words:
            game.press(cards[word])
            game.ask("wait 1.6")  # a right press is judged for 1.5 s
    return game.result()


def play(game, content=None):
    """From the games menu to the result screen of Game 1; answers its points. The words are read from the
    screen, so `content` (the content file, as the other games take it) is not read."""
    first_round(game)
    return rounds(game)


if __name__ == "__main__":
    program, scratch = sys.argv[1], sys.argv[2]
    shutil.rmtree(scratch, ignore_errors=True)

    game = Game(program, os.path.join(scratch, "player"))
    game.profile("Pedro")
    first_round(game)
    dealt = board(game)
    rounds(game)
    game.passed("Pedro", 1, 10)
    game.end()

    again = Game(program, os.path.join(scratch, "again"))
    again.profile("Pedro")
    first_round(again)
    if board(again) != dealt:
        again.stop("the same seed dealt the cards to other places")
    again.end()
