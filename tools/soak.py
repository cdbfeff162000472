#!/usr/bin/env python3
"""Kills the real game with SIGKILL while it makes profiles, and checks after each kill that the save
file passes SQLite's integrity check and holds every profile the game had acknowledged.

The game plays a script that makes profiles one after another; after each one a line that cannot hold
("expect scene Ack-<name>") makes the game print it, so the tool knows the profile's write was done.
The store commits every write at once, so an acknowledged profile must survive the kill. The kill
comes after a random number of acknowledgements plus a random few milliseconds, from a seeded random
source: the same seed kills at the same points of the script.

  tools/soak.py --program build/ci/app/quellmoor --folder /tmp/quellmoor-soak --cycles 1000
"""
import argparse
import os
import pty
import random
import select
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

ACK = "expect scene Ack-"


def script_for(names, first_in_run):
    lines = []
    for index, name in enumerate(names):
        lines += ["click Nome", f"type {name}"]
        if index == 0 and first_in_run:
            lines.append("click With3D")  # a 2D profile: its menu is built
        lines += ["click Play", "expect scene Games", ACK + name, "click Back", "expect scene Main"]
    return "\n".join(lines) + "\n"


def stored_names(save_file):
    """The integrity check's answer and the profile names in "Saves", in order."""
    db = sqlite3.connect(f"file:{save_file}?mode=ro", uri=True)
    try:
        integrity = db.execute("PRAGMA integrity_check").fetchone()[0]
        row = db.execute("SELECT value FROM prefs WHERE key = 'Saves'").fetchone()
    finally:
        db.close()
    saves = row[0] if row else ""
    if isinstance(saves, bytes):
        saves = saves.decode("utf-8", "replace")
    return integrity, [segment.split("#")[0] for segment in saves.split("|") if "#" in segment]


def run_once(program, folder, names, kill_after, extra_delay, timeout):
    """Plays the script, kills the game after `kill_after` acknowledgements; returns those acknowledged."""
    script = os.path.join(os.path.dirname(folder), "soak-script.txt")
    with open(script, "w") as f:
        f.write(script_for(names, first_in_run=True))
    master, slave = pty.openpty()  # a terminal, so that the game's report is written line by line
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    game = subprocess.Popen([program, "--data", folder, "--scene", "Main", "--script", script], stdout=slave,
                            stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, env=env)
    os.close(slave)
    acknowledged, pending, deadline = [], b"", time.monotonic() + timeout
    try:
        while len(acknowledged) < kill_after and time.monotonic() < deadline:
            ready, _, _ = select.select([master], [], [], 0.1)
            if not ready:
                if game.poll() is not None:
                    break
                continue
            try:
                chunk = os.read(master, 4096)
            except OSError:
                break
            if not chunk:
                break
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for line in lines:
                text = line.decode("utf-8", "replace")
                if ACK in text:
                    acknowledged.append(text.split(ACK, 1)[1].strip())
        time.sleep(extra_delay)
        game.send_signal(signal.SIGKILL)
        game.wait()
    finally:
        os.close(master)
    return acknowledged


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the game's program (build/.../app/quellmoor)")
    parser.add_argument("--folder", required=True, help="a scratch folder; emptied first")
    parser.add_argument("--cycles", type=int, default=10)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--profiles", type=int, default=40, help="profiles a run's script makes")
    parser.add_argument("--cycles-per-folder", type=int, default=10,
                        help="runs on one save file before a fresh one, so that the profile list stays short")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    shutil.rmtree(args.folder, ignore_errors=True)
    os.makedirs(args.folder)
    failures = 0
    expected = []
    for cycle in range(args.cycles):
        data = os.path.join(args.folder, f"player-{cycle // args.cycles_per_folder}")
        if cycle % args.cycles_per_folder == 0:
            expected = []
        os.makedirs(data, exist_ok=True)
        names = [f"Soak{cycle:05d}n{n:02d}" for n in range(args.profiles)]
        kill_after = rng.randint(0, args.profiles)
        acknowledged = run_once(args.program, data, names, kill_after, rng.uniform(0, 0.01), timeout=30)
        problems = []
        if len(acknowledged) < kill_after:
            problems.append(f"the game acknowledged {len(acknowledged)} profiles, not {kill_after}, before it was killed")
        save_file = os.path.join(data, "save.db")
        integrity, stored = stored_names(save_file) if os.path.exists(save_file) else ("ok", [])
        if integrity != "ok":
            problems.append(f"the integrity check says: {integrity}")
        expected += acknowledged
        missing = [name for name in expected if name not in stored]
        if missing:
            problems.append(f"acknowledged but lost: {', '.join(missing)}")
        made = expected + [n for n in names if n not in acknowledged]
        strange = [name for name in stored if name not in made]
        if strange:
            problems.append(f"stored but never made: {', '.join(strange)}")
        expected = [name for name in stored]  # what a later run must keep: all that is stored now
        print(f"cycle {cycle + 1}: killed after {len(acknowledged)} acknowledged profiles; {len(stored)} stored; "
              f"integrity {integrity}" + "".join(f"\n  {p}" for p in problems))
        failures += bool(problems)
    shutil.rmtree(args.folder, ignore_errors=True)
    print(f"soak: {args.cycles - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
