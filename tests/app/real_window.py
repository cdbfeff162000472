"""The real program in a real window on a bare X server (Xvfb, no window manager):
- started with --fullscreen, its window is as large as the screen (SDL once drew a 1920x1080 picture
  into a 1280x720 window, cropping it);
- a menu that sits still does not wake up;
- started by a script that waits before it execs the game, its line "first frame on screen N ms after
  start" counts from the game's own start, not the script's.

Usage: real_window.py PROGRAM SCRATCH_FOLDER (skipped, exit 77, when Xvfb or xwininfo is missing)"""
import os
import re
import shutil
import subprocess
import sys
import time

program, scratch = sys.argv[1], sys.argv[2]
if not shutil.which("Xvfb") or not shutil.which("xwininfo"):
    print("Xvfb or xwininfo is missing; skipped")
    sys.exit(77)
shutil.rmtree(scratch, ignore_errors=True)
os.makedirs(scratch)

display = ":%d" % (90 + os.getpid() % 500)
server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
env.pop("SDL_VIDEODRIVER", None)


def wait_for(predicate, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    return None


def window_size():
    tree = subprocess.run(["xwininfo", "-root", "-tree"], env=env, capture_output=True, text=True).stdout
    found = re.search(r'"Quellmoor".*?(\d+)x(\d+)\+', tree)
    return (int(found.group(1)), int(found.group(2))) if found else None


failures = []
try:
    if not wait_for(lambda: subprocess.run(["xwininfo", "-root"], env=env, capture_output=True).returncode == 0):
        print("the X server did not start; skipped")
        sys.exit(77)

    game = subprocess.Popen([program, "--fullscreen", "--mute", "--data", os.path.join(scratch, "full"), "--scene", "Main"],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    size = wait_for(window_size)
    game.terminate()
    game.communicate(timeout=10)
    if size != (1920, 1080):
        failures.append("a fullscreen window is %s on a 1920x1080 screen" % (size,))

    # A menu that sits still wakes for nothing: its thread sleeps until an event comes.
    still = subprocess.Popen([program, "--windowed", "--mute", "--data", os.path.join(scratch, "still"), "--scene", "Main"],
                             env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(window_size)
    time.sleep(3)  # the menu's entrance is over

    def wakeups():
        with open("/proc/%d/status" % still.pid) as status:
            return int(re.search(r"voluntary_ctxt_switches:\s+(\d+)", status.read()).group(1))

    before = wakeups()
    time.sleep(3)
    woke = wakeups() - before
    still.terminate()
    still.communicate(timeout=10)
    if woke > 3:
        failures.append("a still menu woke %d times in 3 seconds" % woke)

    started = time.time()
    late = subprocess.Popen(["sh", "-c", 'sleep 2; exec "$0" "$@"', program, "--windowed", "--mute", "--data",
                             os.path.join(scratch, "late"), "--scene", "Main"],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    line = None
    for text in late.stderr:
        line = re.search(r"first frame on screen (-?\d+) ms after start", text)
        if line or time.time() - started > 20:
            break
    late.terminate()
    late.communicate(timeout=10)
    if not line:
        failures.append("the game never said when its first frame was on screen")
    elif int(line.group(1)) >= 2000:
        failures.append("the first frame is counted from before the game started: %s ms" % line.group(1))
finally:
    server.terminate()
    server.wait(timeout=10)

for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
