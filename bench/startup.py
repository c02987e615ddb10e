#!/usr/bin/env python3
"""Start-up of the program to its start window shown, against a bare Qt window of the same size
with the same menu bar titles. Runs both alternately (RUNS times each, default 15) on the
display in $DISPLAY and prints the medians and their ratio. Each program prints the moment its
first window finished painting (bench/StartupProbe.cpp); the time counts from just before the
process is started. APP names another build of bench_startup_app. The program runs from a copy in a fresh folder (its program folder), after
one run that is not counted (it creates the program's files there)."""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

build = os.environ.get("BUILD") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build")
runs = int(os.environ.get("RUNS", "15"))
app_src = os.environ.get("APP") or os.path.join(build, "bench", "bench_startup_app")
bare = os.path.join(build, "bench", "bench_startup_bare")

env = dict(os.environ, QT_QPA_PLATFORM="xcb")
if not env.get("DISPLAY"):
    sys.exit("startup: no display (run bench/startup.sh, which starts Xvfb)")


def once(cmd):
    start = time.monotonic_ns()
    out = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=60).stdout
    for line in out.splitlines():
        if line.startswith("shown "):
            _, ns, size, *menus = line.split(" ", 3)
            return (int(ns) - start) / 1e6, size, (menus[0] if menus else "")
    raise SystemExit("startup: %s showed no window:\n%s" % (cmd[0], out))


with tempfile.TemporaryDirectory() as folder:
    app = os.path.join(folder, "zelmarant")
    shutil.copy2(app_src, app)
    _, size, menus = once([app])
    width, height = size.split("x")
    bare_cmd = [bare, width, height, menus]
    once(bare_cmd)
    t_app, t_bare = [], []
    for _ in range(runs):
        t_app.append(once([app])[0])
        t_bare.append(once(bare_cmd)[0])

m_app, m_bare = statistics.median(t_app), statistics.median(t_bare)
print("window %sx%s, menus: %s" % (width, height, menus))
print("program     median %6.1f ms  (%s)" % (m_app, " ".join("%.0f" % t for t in t_app)))
print("bare window median %6.1f ms  (%s)" % (m_bare, " ".join("%.0f" % t for t in t_bare)))
print("ratio %.2f" % (m_app / m_bare))
