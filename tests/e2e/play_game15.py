"""A program plays Game 15 through the real game's answered script: a new 2D profile, then ten questions
of the interview, each answered by reading the question (`print text TxtPergunta`), looking up its right
word in the content file (the first of its `Respostas`) and dragging the box that shows it onto the
question; ten right answers make 10 points on the result screen.

Usage: play_game15.py PROGRAM SCRATCH_FOLDER CONTENT_FILE"""
import os
import shutil
import sys

from driver import Game, read_content


def play(game, content):
    """From the games menu to the result screen of Game 15; answers its points."""
    right_word = {q["Pergunta"]: q["Respostas"][0] for q in read_content(content)["Lista"]}
    game.open_game(15, "Start")
    for number in range(1, 11):
        game.expect("print text Rodada", f"{number}/10")
        question = game.ask("print text TxtPergunta")
        # The box dropped on the question fills its text; the recording, twice, then the next question.
        game.fill_gap("Resposta", right_word[question], "Pergunta", "__________", number < 10)
    return game.result()


if __name__ == "__main__":
    program, scratch, content = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    game = Game(program, os.path.join(scratch, "player"))
    game.profile("Lucia")
    play(game, content)
    game.passed("Lucia", 15, 10)
    game.end()
