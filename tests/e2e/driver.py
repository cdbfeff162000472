"""What the drivers of tests/e2e share: the real game on a fresh data folder, played through its answered
script (--script -) one line at a time, as a player reads the screen and presses or drags."""
import json
import os
import subprocess
import sys

ENV = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")


def read_content(path):
    """A game's content file, as the drivers read their right answers from it."""
    with open(path, encoding="utf-8") as file:
        return json.load(file)


def content_file(folder, number):
    """Where Game `number`'s content file lies in the content folder (`game05.json`)."""
    return os.path.join(folder, f"game{number:02}.json")


class Game:
    """The game on a fresh data folder, started at the profile menu, answering each line it is sent."""

    def __init__(self, program, folder, seed=7):
        os.makedirs(folder)
        self.process = subprocess.Popen(
            [program, "--seed", str(seed), "--script", "-", "--data", folder, "--scene", "Main"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=ENV)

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

    def wait_for(self, holds, seconds, what):
        """Lets time pass in quarter seconds until `holds()` is true; stops the test after `seconds`."""
        for _ in range(int(seconds * 4) + 1):
            if holds():
                return
            self.ask("wait 0.25")
        self.stop(f"{what} did not happen within {seconds} s of game time")

    def wait_until(self, line, wanted, seconds):
        """Lets time pass in quarter seconds until `line` answers `wanted`."""
        for _ in range(int(seconds * 4)):
            if self.ask(line) == wanted:
                return
            self.ask("wait 0.25")
        self.expect(line, wanted)

    def shown(self):
        return json.loads(self.ask("print objects"))["objects"]

    def find(self, name):
        """The object as `print objects` shows it, or None when it is not shown."""
        return next((o for o in self.shown() if o["name"] == name), None)

    def can_press(self, name):
        """True when the object is shown and its button can be pressed now."""
        o = self.find(name)
        return o is not None and o["interactable"]

    def press(self, name):
        """Releases the finger at the centre of the object as `print objects` shows it."""
        o = self.find(name)
        if o is None:
            self.stop(f"{name} is not among the shown objects")
        self.ask(f"release {o['x'] + o['width'] / 2} {o['y'] + o['height'] / 2}")

    def profile(self, name):
        """From the profile menu, a new 2D profile reaches the games menu."""
        for line in ["click Nome", f"type {name}", "click With3D", "click Play"]:
            self.ask(line)
        self.expect("print scene", "Games")

    def open_game(self, number, start):
        """From the games menu through the title screen to the game, past its opening panel's `start`."""
        self.ask(f"click BtnGame{number}")
        self.expect("print scene", "Titulo")
        self.ask("click Play")
        self.expect("print scene", f"Game{number}")
        self.press(start)

    def fill_gap(self, pieces, word, target, gap, more):
        """Drags the piece (named `pieces`...) showing `word` onto `target`, whose text must lose its `gap`;
        with `more` to come, waits for the next text with a gap."""
        shown = {o["text"]: o["name"] for o in self.shown() if o["name"].startswith(pieces)}
        if word not in shown:
            self.stop(f"no {pieces} piece shows {word!r}")
        before = self.ask(f"print text {target}")
        self.ask(f"drag {shown[word]} {target}")
        if gap in self.ask(f"print text {target}"):
            self.stop(f"{word!r} did not fill the gap of {before!r}")
        if more:
            self.wait_for(lambda: gap in self.ask(f"print text {target}"), 20, f"the next {target} with a gap")

    def result(self):
        """Waits for the result screen and answers the points it shows."""
        self.wait_until("print scene", "Score", 30)
        return int(self.ask("print text Info"))

    def passed(self, name, number, points):
        """The result screen shows `points`, stored as the best score, and pays 10; Continue goes back."""
        self.expect("print scene", "Score")
        self.expect("print text Info", str(points))
        self.expect(f'print key "{name}_Game_{number}"', str(points))
        self.expect(f'print key "{name}_Grana"', "10")
        self.ask("click Continue")
        self.expect("print scene", "Games")

    def end(self):
        self.process.stdin.close()
        code = self.process.wait(timeout=30)
        if code != 0:
            sys.exit(f"the game exited with {code}, not 0")
