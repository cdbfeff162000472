"""A program plays all sixteen games in one run of the real game, through its answered script: one new 2D
profile ("Tiago") plays Game 1 to Game 16 from the games menu, each with its own driver's play function
(`play_game<n>.py`), and each must pass (more than 6 points, stored as the best score, 10 more to
spend). Then the games menu shows all sixteen check marks, and the score board's total is the sum of the
sixteen best scores it shows. Back at the profile menu the same name enters the world with 3D on; past
the tutorial, the world sees every game passed and ends the ride in the end scene's first screen.

Usage: play_all.py PROGRAM SCRATCH_FOLDER CONTENT_FOLDER"""
import importlib
import os
import shutil
import sys
import time

from driver import Game, content_file

NAME = "Tiago"
GAMES = range(1, 17)
PASS_MARK = 6  # the result screen pays for more points than this
DRIVERS = {number: importlib.import_module(f"play_game{number}") for number in GAMES}


def play_games(game, content):
    """From the games menu, each game to its result screen, checked, and back; answers the best scores and
    the wall time, in seconds, from the first game's tile to the sixteenth's result screen."""
    best = {}
    started = time.perf_counter()
    for number in GAMES:
        points = DRIVERS[number].play(game, content_file(content, number))
        if number == GAMES[-1]:
            seconds = time.perf_counter() - started
        if points <= PASS_MARK:
            game.stop(f"Game {number} ended with {points} points, no pass")
        game.expect(f'print key "{NAME}_Game_{number}"', str(points))
        game.expect(f'print key "{NAME}_Grana"', str(10 * number))
        best[number] = points
        game.ask("click Continue")
        game.expect("print scene", "Games")
    return best, seconds


def check_board(game, best):
    """The games menu shows every check mark; the score board shows each best score and their sum."""
    for number in GAMES:
        game.expect(f"print active Check{number}", "true")
    game.press("BtnScore")
    game.expect("print scene", "Pontuacao")
    for number in GAMES:
        game.expect(f"print text Score{number}", game.ask(f'print key "{NAME}_Game_{number}"'))
    game.expect("print text Tot", str(sum(best.values())))
    game.press("Close")
    game.expect("print scene", "Games")


def enter_the_world(game):
    """From the games menu, the same name with 3D on, through the tutorial, to the end of the ride."""
    game.press("Back")
    game.expect("print scene", "Main")
    for line in ["click Nome", f"type {NAME}"]:
        game.ask(line)
    # The 2D profile left the toggle off; turned on, Play takes the stored name into the world.
    game.expect("print text com3d", "[       ]  With 3D")
    game.ask("click With3D")
    game.expect("print text com3d", "[  X  ]  With 3D")
    game.ask("click Play")
    game.expect("print scene", "Tutorial")
    for line in ["click Escolhe1", "click Next0", "click Next1", "click Next2"]:
        game.ask(line)
    game.expect("print scene", "Game")
    # Every game passed: 3 s into the world the ride ends, in the first screen.
    game.wait_until("print scene", "Fim", 4)
    game.expect("print active Tela0", "true")


def run(game, content):
    """The whole run from the profile menu; answers the wall time of the sixteen games in seconds."""
    game.profile(NAME)
    best, seconds = play_games(game, content)
    check_board(game, best)
    enter_the_world(game)
    return seconds


if __name__ == "__main__":
    program, scratch, content = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    game = Game(program, os.path.join(scratch, "player"))
    run(game, content)
    game.end()
