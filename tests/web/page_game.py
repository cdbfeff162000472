"""Plays the page's game with the tests/e2e drivers: the lines go out on standard output and their
answers come back on standard input, from the browser test (page.test.mjs) that asks the page.

Usage: page_game.py game NUMBER CONTENT_FILE PROFILE_NAME   one game, from the games menu to the result
                                                            screen and back
       page_game.py all CONTENT_FOLDER                      from the profile menu, all sixteen games
                                                            by a new profile, then the world"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import driver  # noqa: E402


class PageGame(driver.Game):
    """The game in the page, asked line by line through the browser test."""

    def __init__(self):  # pylint: disable=super-init-not-called
        self.process = None

    def stop(self, why):
        sys.exit(why)

    def ask(self, line):
        print(line, flush=True)
        answer = sys.stdin.readline().rstrip("\n")
        if answer != "ok" and not answer.startswith("ok "):
            self.stop(f"{line!r} was answered {answer!r}")
        return answer[3:]


if __name__ == "__main__":
    game = PageGame()
    if sys.argv[1] == "all":
        __import__("play_all").run(game, sys.argv[2])
    else:
        number, content, name = int(sys.argv[2]), sys.argv[3], sys.argv[4]
        game.passed(name, number, __import__(f"play_game{number}").play(game, content))
