"""A program plays Game 11 through the real game's answered script: a new 2D profile, then eight
questions; once each question has been said, the shown word tiles tell which answer of the content file
it is, and the tiles are dragged onto the answer line in that answer's order and checked; eight right
sentences make 10 points.

Usage: play_game11.py PROGRAM SCRATCH_FOLDER CONTENT_FILE"""
import json
import os
import shutil
import sys

from driver import Game

program, scratch, content = sys.argv[1:4]
shutil.rmtree(scratch, ignore_errors=True)
with open(content, encoding="utf-8") as file:
    answer_of = {tuple(sorted(q["Letras"])): q for q in json.load(file)["Lista"]}

game = Game(program, os.path.join(scratch, "player"))
game.profile("Rafael")
game.open_game(11, "Start")


def tiles():
    """The word tiles left in the box, by name (their place)."""
    return {o["name"]: o["text"] for o in game.shown() if o["name"].isdigit()}


def question_said():
    # While the question is said the scene's input is off; the new tiles are already shown.
    return bool(tiles()) and game.ask("print active EventSystem") == "true"


for number in range(1, 9):
    game.wait_for(question_said, 20, f"question {number}")
    game.expect("print text Rodada", f"{number}/8")
    left = tiles()
    answer = answer_of[tuple(sorted(left.values()))]
    for word in answer["Letras"]:
        tile = next(name for name, text in left.items() if text == word)
        del left[tile]
        game.ask(f"drag {tile} Resposta")
    game.expect("print text TxtResp", answer["FraseCompleta"])
    game.press("Check")
game.passed("Rafael", 11, 10)
game.end()
