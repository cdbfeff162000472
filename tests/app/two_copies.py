"""Two copies of the game on one data folder: the second says the game is already open and exits
non-zero, for a play, a script and a shot alike; the first keeps every profile it made.

Usage: two_copies.py PROGRAM SCRATCH_FOLDER"""
import fcntl
import os
import shutil
import subprocess
import sys
import time

program, scratch = sys.argv[1], sys.argv[2]
data = os.path.join(scratch, "player")
shutil.rmtree(scratch, ignore_errors=True)
os.makedirs(data)
env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
base = [program, "--data", data, "--scene", "Main"]


def lock_is_held():
    try:
        with open(os.path.join(data, "save.lock"), "a") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return False
    except OSError:
        return True


def profile(name, first=True):
    """A new 2D profile, from the profile menu back to it; only a copy's first one sets 2D."""
    toggle = "click With3D\n" if first else ""
    return f"click Nome\ntype {name}\n{toggle}click Play\nexpect scene Games\nclick Back\nexpect scene Main\n"


failures = []
first = subprocess.Popen(base + ["--script", "/dev/stdin"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, text=True, env=env)
first.stdin.write(profile("Anabel"))
first.stdin.flush()
deadline = time.monotonic() + 30
while not lock_is_held():
    if time.monotonic() > deadline or first.poll() is not None:
        sys.exit("the first copy never took the folder's lock")
    time.sleep(0.02)

second_script = os.path.join(scratch, "second.txt")
with open(second_script, "w") as f:
    f.write(profile("Bruno"))
for extra in (["--script", second_script], ["--shot", os.path.join(scratch, "second.png")], []):
    second = subprocess.run(base + extra, capture_output=True, text=True, env=env, timeout=60)
    if second.returncode == 0 or "already open" not in second.stderr:
        failures.append(f"a second copy with {extra or 'no script'} ran (exit {second.returncode}): {second.stderr}")

out, err = first.communicate(profile("Carla", first=False) + "expect key Saves |Anabel#N|Carla#N\n", timeout=60)
if first.returncode != 0:
    failures.append(f"the first copy failed (exit {first.returncode}): {out}{err}")
check = subprocess.run(base + ["--script", "/dev/stdin"], input="expect key Saves |Anabel#N|Carla#N\n",
                       capture_output=True, text=True, env=env, timeout=60)
if check.returncode != 0:
    failures.append(f"the first copy's profiles were not kept: {check.stdout}{check.stderr}")

shutil.rmtree(scratch, ignore_errors=True)
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
