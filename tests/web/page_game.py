"""Plays one game of the page's game with a tests/e2e driver: the lines go out on standard output and
their answers come back on standard input, from the browser test (page.test.mjs) that asks the page.

Usage: page_game.py NUMBER CONTENT_FILE PROFILE_NAME (from the games menu to the result screen and back)"""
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
    number, content, name = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    game = PageGame()
    player = __import__(f"play_game{number}")
    points = player.play(game, content)
    game.passed(name, number, points)
