"""A benchmark of the whole run that tests/e2e/play_all.py checks: one 2D profile plays all sixteen games in
one headless run of the real game, then the score board and the end of the world. It runs that sequence
RUNS times (3 unless told), each on a fresh data folder, and prints per run the wall time of the sixteen
games (from the first game's tile to the sixteenth's result screen), the lines sent in that stretch, the
game time they let pass and the mean wall time of a line; then the median, and for the last run the
same per game. The goal is under 2 s for the sixteen games.

It is run by hand, never as a test (no test checks a time):

    python3 -B tests/bench/all_sixteen.py build/ci/app/quellmoor [--runs 5]

Compare figures from the same machine and the same build type only."""
import argparse
import os
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import play_all  # noqa: E402
from driver import Game  # noqa: E402


class TimedGame(Game):
    """The driver's game, noting when each line is sent and how much game time a wait line lets pass."""

    def __init__(self, program, folder):
        super().__init__(program, folder)
        self.lines = []  # (wall time, line, game seconds it waits)

    def ask(self, line):
        waited = float(line.split()[1]) if line.startswith("wait ") else 0.0
        self.lines.append((time.perf_counter(), line, waited))
        return super().ask(line)


def per_game(lines, end):
    """The lines of the sixteen games, cut where each game's tile is pressed: [wall seconds, lines, game
    seconds waited] each, a game's wall time running to the next tile (or to `end`)."""
    games = []
    for sent, line, waited in lines:
        if line.startswith("click BtnGame"):
            if games:
                games[-1][0] = sent - games[-1][0]
            games.append([sent, 0, 0.0])
        games[-1][1] += 1
        games[-1][2] += waited
    games[-1][0] = end - games[-1][0]
    return games


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--content", default=os.path.join(HERE, "..", "..", "content"))
    args = parser.parse_args()

    walls = []
    with tempfile.TemporaryDirectory(prefix="quellmoor-all-sixteen-") as scratch:
        for run in range(args.runs):
            game = TimedGame(args.program, os.path.join(scratch, f"run{run}"))
            seconds = play_all.run(game, args.content)
            game.end()
            sent = [line for _, line, _ in game.lines]
            # The stretch ends with the sixteenth game's result screen, before play_all checks its score.
            stretch = game.lines[sent.index("click BtnGame1"):sent.index(f'print key "{play_all.NAME}_Game_16"')]
            waited = sum(entry[2] for entry in stretch)
            walls.append(seconds)
            print(f"run {run + 1}: {seconds:.3f} s for the sixteen games, {len(stretch)} lines, "
                  f"{waited:.1f} s of game time waited, {1e6 * seconds / len(stretch):.0f} us a line")
        print(f"median: {statistics.median(walls):.3f} s (goal: under 2 s)")
    print("the last run, per game (to the next game's tile):")
    for number, (wall, lines, waited) in enumerate(per_game(stretch, stretch[0][0] + walls[-1]), 1):
        print(f"  Game {number:2}: {1000 * wall:4.0f} ms, {lines:5} lines, {waited:6.1f} s of game time waited")


if __name__ == "__main__":
    main()
