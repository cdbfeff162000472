"""A program plays Game 5 through the real game's answered script: a new 2D profile, then eight pictures of
the aquarium, each pressed on its shelf (picture buttons are named by their record's place in the content
file), answered by pressing the answer that shows the record's right answer (the first of its `Respostas`)
and waited on until the question panel closes; eight right answers make 10 points on the result screen.

Usage: play_game5.py PROGRAM SCRATCH_FOLDER CONTENT_FILE"""
import os
import shutil
import sys

from driver import Game, read_content


def play(game, content):
    """From the games menu to the result screen of Game 5; answers its points."""
    records = read_content(content)["Lista"]
    game.open_game(5, "Start")
    for number, record in enumerate(records[:8]):
        game.expect("print text Rodada", f"{number}/8")
        game.press(str(number))
        game.expect("print text TxtPergunta", record["Pergunta"])
        answers = {game.ask(f"print text Resposta{i}"): f"Resposta{i}" for i in range(3)}
        game.press(answers[record["Respostas"][0]])
        # The gap is filled at once; the completed sentence is said, then the right sound for as long again.
        game.expect("print text TxtPergunta", record["Audio"])
        game.wait_until("print active CanvasPergunta", "false", 20)
        game.expect(f"print active Peixe{number}", "true")
        game.ask(f"expect interactable {number} false")
    return game.result()


if __name__ == "__main__":
    program, scratch, content = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    game = Game(program, os.path.join(scratch, "player"))
    game.profile("Tomas")
    play(game, content)
    game.passed("Tomas", 5, 10)
    game.end()
