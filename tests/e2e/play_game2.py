"""A program plays Game 2 through the real game's answered script: a new 2D profile, then ten rounds of the
balloon cannon. Each round it waits until the question has been said (the replay button `BotaoRestart`
can be pressed), reads the three balloons' answers from `print objects`, finds the question whose first
three answers they are in the content file, and aims at the balloon with the right answer (its first):
the finger goes down on the balloon's rectangle, moves a little and leaves there, which fires the cannon.
Ten hits make 10 points on the result screen.

Usage: play_game2.py PROGRAM SCRATCH_FOLDER CONTENT_FILE"""
import os
import shutil
import sys

from driver import Game, read_content


def balloons(game):
    return [o for o in game.shown() if o["name"] in ("Balao0", "Balao1", "Balao2")]


def play(game, content):
    """From the games menu to the result screen of Game 2; answers its points."""
    right_answer = {frozenset(q["Respostas"][:3]): q["Respostas"][0] for q in read_content(content)["ListaGame"]}
    game.open_game(2, "Start")
    for number in range(1, 11):
        game.wait_for(lambda: game.can_press("BotaoRestart"), 20, f"round {number}'s question")
        game.expect("print text Rodada", f"{number}/10")
        shown = balloons(game)
        answers = frozenset(o["text"] for o in shown)
        if answers not in right_answer:
            game.stop(f"round {number}: no question has the answers {sorted(answers)}")
        target = next(o for o in shown if o["text"] == right_answer[answers])
        x, y = target["x"] + target["width"] / 2, target["y"] + target["height"] / 2
        for line in [f"down {x} {y}", f"move {x + 4} {y}", f"move {x} {y}", f"up {x} {y}"]:
            game.ask(line)
        # The ball flies for about a second; the hit bursts the balloons and the stars count it.
        game.wait_until("print text Pontos", str(number), 5)
    return game.result()


if __name__ == "__main__":
    program, scratch, content = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    game = Game(program, os.path.join(scratch, "player"))
    game.profile("Bruno")
    play(game, content)
    game.passed("Bruno", 2, 10)
    game.end()
