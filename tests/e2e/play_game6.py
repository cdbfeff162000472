"""A program plays Game 6 through the real game's answered script: a new 2D profile; for seven friends,
it asks the friend's question (`Pergunta<n>`), waits while the clue is said (`telaBloqueio` shown), brings
the friend's quarter into view with the arrows (the quarter is the content file's `quadrante`), taps the
friend (the object named with its number) where `print objects` shows it and waits for the found
counter `Achados`; seven friends found make 10 points.

Usage: play_game6.py PROGRAM SCRATCH_FOLDER CONTENT_FILE"""
import os
import shutil
import sys

from driver import Game, read_content


def play(game, content):
    """From the games menu to the result screen of Game 6; answers its points."""
    quarters = [friend["quadrante"] for friend in read_content(content)["Amigos"]]
    game.open_game(6, "Start")

    shown = [0, 0]  # column and row of the quarter in view: the top left at the start
    for number in range(7):
        game.expect("print text Achados", f"{number}/7")
        game.press(f"Pergunta{number}")
        game.expect("print active telaBloqueio", "true")
        game.wait_until("print active telaBloqueio", "false", 10)
        column, row = quarters[number] % 2, quarters[number] // 2
        if column != shown[0]:
            game.press("Direita" if column else "Esquerda")
        if row != shown[1]:
            game.press("Baixo" if row else "Cima")
        shown = [column, row]
        game.ask("wait 0.5")  # the scenery slides into place
        game.press(str(number))
        if number < 6:  # the friend's answer, then the next question can be asked
            game.wait_until("print text Achados", f"{number + 1}/7", 10)
    return game.result()


if __name__ == "__main__":
    program, scratch, content = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    game = Game(program, os.path.join(scratch, "player"))
    game.profile("Larissa")
    play(game, content)
    game.passed("Larissa", 6, 10)
    game.end()
