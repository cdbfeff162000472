"""The scenes' debug lines (Game 16's "onenddrag" after a picture dropped on its TV) reach standard
error only with --verbose or QUELLMOOR_VERBOSE set; the game's real messages always do.

Usage: debug_lines.py PROGRAM SCRATCH_FOLDER"""
import os
import shutil
import subprocess
import sys

program, scratch = sys.argv[1], sys.argv[2]
shutil.rmtree(scratch, ignore_errors=True)
os.makedirs(scratch)
script = os.path.join(scratch, "drop.txt")
with open(script, "w") as f:
    f.write("click Start\nwait 1\ndrag BTN3 Sombra3\nclick Nowhere\n")

failures = []
for extra, verbose_env, shown in (([], None, False), (["--verbose"], None, True), ([], "1", True), ([], "0", False)):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    env.pop("QUELLMOOR_VERBOSE", None)
    if verbose_env is not None:
        env["QUELLMOOR_VERBOSE"] = verbose_env
    run = subprocess.run([program, "--data", os.path.join(scratch, "player"), "--scene", "Game16", "--seed", "1",
                          "--script", script] + extra, capture_output=True, text=True, env=env, timeout=60)
    what = f"{' '.join(extra) or 'no flag'}, QUELLMOOR_VERBOSE={verbose_env}"
    if ("quellmoor: debug: onenddrag" in run.stderr) != shown:
        failures.append(f"{what}: the debug line was {'not ' if shown else ''}written:\n{run.stderr}")
    if "onenddrag" in run.stderr and not shown:
        failures.append(f"{what}: the debug line was written without its level:\n{run.stderr}")
    if 'there is no object "Nowhere"' not in run.stdout:
        failures.append(f"{what}: the script's own failure was not reported:\n{run.stdout}")

if failures:
    sys.exit("\n".join(failures))
print("debug lines only when asked for")
