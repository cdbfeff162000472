"""A program plays Game 11 through the real game's answered script: a new 2D profile, then eight
questions; once each question has been said, the shown word tiles tell which answer of the content file
it is, and the tiles are dragged onto the answer line in that answer's order and checked; eight right
sentences make 10 points.

Usage: play_game11.py PROGRAM SCRATCH_FOLDER CONTENT_FILE"""
import os
import shutil
import sys

from driver import Game, read_content


def tiles(game):
    """The word tiles left in the box, by name (their place)."""
    return {o["name"]: o["text"] for o in game.shown() if o["name"].isdigit()}


def question_said(game):
    # While the question is said the scene's input is off; the new tiles are already shown.
    return bool(tiles(game)) and game.ask("print active EventSystem") == "true"


def play(game, content):
    """From the games menu to the result screen of Game 11; answers its points."""
    answer_of = {tuple(sorted(q["Letras"])): q for q in read_content(content)["Lista"]}
    game.open_game(11, "Start")
    for number in range(1, 9):
        game.wait_for(lambda: question_said(game), 20, f"question {number}")
        game.expect("print text Rodada", f"{number}/8")
        left = tiles(game)
        answer = answer_of[tuple(sorted(left.values()))]
        for word in answer["Letras"]:
            tile = next(name for name, text in left.items() if text == word)
            del left[tile]
            game.ask(f"drag {tile} Resposta")
        game.expect("print text TxtResp", answer["FraseCompleta"])
        game.press("Check")
    return game.result()


if __name__ == "__main__":
    program, scratch, content = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    game = Game(program, os.path.join(scratch, "player"))
    game.profile("Rafael")
    play(game, content)
    game.passed("Rafael", 11, 10)
    game.end()
