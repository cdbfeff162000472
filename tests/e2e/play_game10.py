"""A program plays Game 10 through the real game's answered script: a new 2D profile, then eight situations
of the advice balloons, each answered by reading the situation (`print text BalaoPergunta`), looking up its
advice in the content file (its `RespostaCerta`) and pressing the balloon that shows it. The first
situation first gets a wrong balloon, which keeps it; eight right answers make 10 points all the same.

Usage: play_game10.py PROGRAM SCRATCH_FOLDER CONTENT_FILE"""
import os
import shutil
import sys

from driver import Game, read_content


def balloon(game, right, advice):
    """The name of a shown answer balloon that shows `advice` (right) or another advice."""
    names = [o["name"] for o in game.shown() if o["name"].startswith("Resposta") and (o["text"] == advice) == right]
    if not names:
        game.stop(f"no balloon shows {'' if right else 'anything but '}{advice!r}")
    return names[0]


def play(game, content):
    """From the games menu to the result screen of Game 10; answers its points."""
    advice_for = {q["Pergunta"]: q["RespostaCerta"] for q in read_content(content)["Lista"]}
    game.open_game(10, "Start")
    for number in range(1, 9):
        game.expect("print text Rodada", f"{number}/8")
        situation = game.ask("print text BalaoPergunta")
        advice = advice_for[situation]
        if number == 1:
            game.press(balloon(game, False, advice))
            game.expect("print active BalaoCorreto", "false")
            # The last click is judged once the repeat button can be pressed again.
            game.wait_for(lambda: game.can_press("Ouvir"), 10, "the judgement of the wrong balloon")
            game.expect("print text BalaoPergunta", situation)
        game.press(balloon(game, True, advice))
        game.expect("print text BalaoCorreto", advice)
        # The advice said, the success sound, then the next situation.
        if number < 8:
            game.wait_until("print text Rodada", f"{number + 1}/8", 15)
    return game.result()


if __name__ == "__main__":
    program, scratch, content = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    game = Game(program, os.path.join(scratch, "player"))
    game.profile("Bruno")
    play(game, content)
    game.passed("Bruno", 10, 10)
    game.end()
