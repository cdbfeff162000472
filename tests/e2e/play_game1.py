"""A program plays Game 1 through the real game's answered script (--script -): a new 2D profile from the
profile menu, eight rounds read from the word chips with `print text` and pressed on the cards where
`print objects` shows them, to the result screen; then the stored best score and money are checked. A
second copy with the same --seed deals the first round's cards to the same places.

Usage: play_game1.py PROGRAM SCRATCH_FOLDER"""
import json
import os
import shutil
import subprocess
import sys

program, scratch = sys.argv[1], sys.argv[2]
shutil.rmtree(scratch, ignore_errors=True)
env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")


class Game:
    """The game on a fresh data folder, started at the profile menu, answering each line it is sent."""

    def __init__(self, folder, seed):
        os.makedirs(folder)
        self.process = subprocess.Popen(
            [program, "--seed", str(seed), "--script", "-", "--data", folder, "--scene", "Main"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=env)

    def stop(self, why):
        self.process.kill()
        sys.exit(why)

    def ask(self, line):
        """Sends one line and returns what follows "ok " in its answer; stops the test on a "fail"."""
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().rstrip("\n")
        if answer != "ok" and not answer.startswith("ok "):
            self.stop(f"{line!r} was answered {answer!r}")
        return answer[3:]

    def expect(self, line, wanted):
        seen = self.ask(line)
        if seen != wanted:
            self.stop(f"{line!r} answered {seen!r}, not {wanted!r}")

    def wait_until(self, line, wanted, seconds):
        """Lets time pass in quarter seconds until `line` answers `wanted`."""
        for _ in range(int(seconds * 4)):
            if self.ask(line) == wanted:
                return
            self.ask("wait 0.25")
        self.expect(line, wanted)

    def shown(self):
        return json.loads(self.ask("print objects"))["objects"]

    def press(self, name):
        """Releases the finger at the centre of the object as `print objects` shows it."""
        found = [o for o in self.shown() if o["name"] == name]
        if not found:
            self.stop(f"{name} is not among the shown objects")
        o = found[0]
        self.ask(f"release {o['x'] + o['width'] / 2} {o['y'] + o['height'] / 2}")

    def first_round(self):
        """From the profile menu to the moment the first round's presses count."""
        for line in ["click Nome", "type Pedro", "click With3D", "click Play"]:
            self.ask(line)
        self.expect("print scene", "Games")
        self.ask("click BtnGame1")
        self.expect("print scene", "Titulo")
        self.ask("click Play")
        self.expect("print scene", "Game1")
        self.ask("click Start")
        self.presses_count()

    def presses_count(self):
        # The chips hide when the presses start to count.
        self.wait_until("print active Palavra0", "false", 15)

    def board(self):
        return [o for o in self.shown() if o["name"].startswith("Card")]

    def end(self):
        self.process.stdin.close()
        code = self.process.wait(timeout=30)
        if code != 0:
            sys.exit(f"the game exited with {code}, not 0")


game = Game(os.path.join(scratch, "player"), 7)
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
game.wait_until("print scene", "Score", 5)
game.expect("print key Pedro_Game_1", "10")
game.expect("print key Pedro_Grana", "10")
game.ask("click Continue")
game.expect("print scene", "Games")
game.end()

again = Game(os.path.join(scratch, "again"), 7)
again.first_round()
if again.board() != dealt:
    again.stop("the same seed dealt the cards to other places")
again.end()
