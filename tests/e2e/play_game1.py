"""A program plays Game 1 through the real game's answered script (--script -): a new 2D profile from the
profile menu, eight rounds read from the word chips with `print text` and pressed on the cards where
`print objects` shows them, to the result screen; then the stored best score and money are checked. A
second copy with the same --seed deals the first round's cards to the same places.

Usage: play_game1.py PROGRAM SCRATCH_FOLDER"""
import os
import shutil
import sys

from driver import Game

program, scratch = sys.argv[1], sys.argv[2]
shutil.rmtree(scratch, ignore_errors=True)


class Game1(Game):
    def first_round(self):
        """From the profile menu to the moment the first round's presses count."""
        self.profile("Pedro")
        self.open_game(1, "Start")
        self.presses_count()

    def presses_count(self):
        # The chips hide when the presses start to count.
        self.wait_until("print active Palavra0", "false", 15)

    def board(self):
        return [o for o in self.shown() if o["name"].startswith("Card")]


game = Game1(program, os.path.join(scratch, "player"))
game.first_round()
dealt = game.board()
for number in range(8):
    if number > 0:
        game.presses_count()
    words = [w for w in (game.ask(f"print text Palavra{i}") for i in range(5)) if w]
    cards = {o["text"]: o["name"] for o in game.board()}
    for word in words:
        game.press(cards[word])
        game.ask("wait 1.6")  # a right press is judged for 1.5 s
game.passed("Pedro", 1, 10)
game.end()

again = Game1(program, os.path.join(scratch, "again"))
again.first_round()
if again.board() != dealt:
    again.stop("the same seed dealt the cards to other places")
again.end()
