"""A program plays Game 4 through the real game's answered script: a new 2D profile, then the ten
sentences of the pool, each answered by reading the sentence (`print text Pergunta`), looking up its right
word in the content file (the first of its `alternativas`), finding the ball that shows it
(`print text Bola0` ... `Bola3`) and dragging the aim handle `Fantasma` onto that ball; ten right words
make 10 points on the result screen.

Usage: play_game4.py PROGRAM SCRATCH_FOLDER CONTENT_FILE"""
import os
import shutil
import sys

from driver import Game, read_content

GAP = "_____"


def play(game, content):
    """From the games menu to the result screen of Game 4; answers its points."""
    bank = read_content(content)["banco"]
    right_word = {s["frase"]: s["alternativas"][0] for s in bank}
    complete = {s["frase"]: s["fraseCompleta"] for s in bank}
    game.ask("click BtnGame4")
    game.expect("print scene", "Titulo")
    game.ask("click Play")
    game.expect("print scene", "Game4")
    for number in range(1, 11):
        game.wait_until("print text Rodada", f"{number}/10", 1)
        sentence = game.ask("print text Pergunta")
        balls = {game.ask(f"print text Bola{i}"): f"Bola{i}" for i in range(4)}
        word = right_word[sentence]
        if word not in balls:
            game.stop(f"no ball shows {word!r} for {sentence!r}")
        # The cue draws back and strikes, the cue ball rolls and pots the ball: its word fills the gap.
        game.ask(f"drag Fantasma {balls[word]}")
        game.wait_until("print text Pergunta", complete[sentence], 5)
        if number < 10:
            game.wait_for(lambda: GAP in game.ask("print text Pergunta"), 20, "the next sentence")
    return game.result()


if __name__ == "__main__":
    program, scratch, content = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    game = Game(program, os.path.join(scratch, "player"))
    game.profile("Tiago")
    play(game, content)
    game.passed("Tiago", 4, 10)
    game.end()
