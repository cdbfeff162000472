"""A program plays Game 13 through the real game's answered script: a new 2D profile; for each of the
nine questions it taps the rail under the zombie (the gun slides there and fires at whatever pot rides
over it) until the zombie falls and the question shows, then presses the answer that the content file
gives the question; nine right answers make 9 points.

Usage: play_game13.py PROGRAM SCRATCH_FOLDER CONTENT_FILE [SHOTS_FOLDER]"""
import os
import shutil
import sys

from driver import Game, read_content


def fire_under_the_zombie(game):
    """One tap on the rail under the zombie, a little ahead of it, while it is within the gun's reach."""
    shown = {o["name"]: o for o in game.shown()}
    zombie, rail = shown.get("Zumbi"), shown.get("Trilho")
    if zombie is None or rail is None:
        return
    x = zombie["x"] + zombie["width"] / 2 - 10
    middle = rail["x"] + rail["width"] / 2
    if abs(x - middle) < 0.4 * rail["width"]:  # the gun slides 800 of the rail's 950 canvas units either way
        game.ask(f"release {x} {rail['y'] + rail['height'] / 2}")


def play(game, content, shots=None):
    """From the games menu to the result screen of Game 13; answers its points. With a `shots` folder,
    the first question and its right answer are saved there as pictures."""
    right_answer = {record["Pergunta"]: record["Resposta"][0] for record in read_content(content)["Lista"]}
    game.open_game(13, "Start")
    game.wait_until("print active CanvasHud", "true", 10)

    def shot(name):
        if shots:
            game.ask(f"shot {os.path.join(shots, name)}")

    for number in range(1, 10):
        game.wait_until("print text Rodada", f"{number}/9", 1)  # the counter follows within a step
        game.wait_for(lambda: game.ask("print active CanvasPergunta") == "true" or fire_under_the_zombie(game),
                      100, f"the zombie of question {number} falling")
        if number == 1:
            shot("Game13-Pergunta.png")
        question = game.ask("print text TxtPergunta")
        if question not in right_answer:
            game.stop(f"{question!r} is no question of the content file")
        answer = [o["name"] for o in game.shown()
                  if o["name"].startswith("Resposta") and o["text"] == right_answer[question]]
        if len(answer) != 1:
            game.stop(f"{len(answer)} answers show {right_answer[question]!r}")
        game.press(answer[0])
        if number == 1:
            shot("Game13-Certo.png")
        if number < 9:  # the spoken answer, then the next zombie
            game.wait_until("print active CanvasPergunta", "false", 10)
    return game.result()


if __name__ == "__main__":
    program, scratch, content = sys.argv[1:4]
    shots = sys.argv[4] if len(sys.argv) > 4 else None
    shutil.rmtree(scratch, ignore_errors=True)
    game = Game(program, os.path.join(scratch, "player"))
    game.profile("Bruno")
    play(game, content, shots)
    game.passed("Bruno", 13, 9)
    game.end()
