"""The built calculator used with the keyboard while a real screen reader listens: Debian's Orca,
in a real X server with a window manager, writing what it would speak to its debug log.

Run inside a session bus (dbus-run-session) with Debian's /usr/bin/python3:
    python3 hear_it_spoken.py path/to/velnor QT-VERSION
The Qt version tells whether the results can be announced (Qt 6.8 on): before it, a screen reader
is told them on the next visit to the button, as the button's description leads with them.
Orca writes its log when it ends, so each step's time is noted and what was said during it is
checked afterwards.
"""

import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

PROGRAM = sys.argv[1]
QT_VERSION = tuple(int(part) for part in sys.argv[2].split(".")[:2])
ANNOUNCES = QT_VERSION >= (6, 8)
failures = []
home = tempfile.mkdtemp(prefix="velnor-listener-")
log = os.path.join(home, "speech.log")


def check(holds, what):
    print(("ok      " if holds else "FAILED  ") + what, flush=True)
    if not holds:
        failures.append(what)


def spoken():
    """What the screen reader said, as (time of day, utterance)."""
    said = []
    if not os.path.exists(log):
        return said
    with open(log, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            if " - SPEECH OUTPUT: " in line:
                at, utterance = line.split(" - SPEECH OUTPUT: ", 1)
                said.append((at.strip(), utterance.rsplit("{", 1)[0].strip().strip("'\"")))
    return said


# Each step by the time of day it began, as the log writes times.
phases = []


def phase(name, *keys, settle=2.0):
    """Presses `keys`, then gives the screen reader time to speak."""
    phases.append((datetime.datetime.now().strftime("%H:%M:%S.%f"), name))
    if keys:
        subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True)
    time.sleep(settle)


def heard_in(name, *words):
    """Whether the screen reader said all of `words` in one utterance during the step `name`."""
    starts = [at for at, _ in phases] + ["99"]
    index = [step for _, step in phases].index(name)
    return any(starts[index] <= at < starts[index + 1] and all(w in said for w in words)
               for at, said in spoken())


def start(command, **environment):
    return subprocess.Popen(command, env=dict(os.environ, **environment), stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


read, write = os.pipe()
server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                           "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
os.close(write)
with os.fdopen(read) as number:
    os.environ.update(DISPLAY=":" + number.readline().strip(), HOME=home)
# Without a window manager Orca does not speak the failure report, an alert.
window_manager = start(["openbox"])
listener = start(["orca", "--replace", f"--debug-file={log}"])
calculator = None
checks = []  # (step, words, what)
try:
    # Orca is ready once it shows in the accessibility tree and has had a moment to listen.
    phase("orca starts", settle=0)
    deadline = time.monotonic() + 60
    while not any(app and app.name == "orca" for app in pyatspi.Registry.getDesktop(0)):
        if time.monotonic() > deadline:
            raise SystemExit("FAILED  Orca did not start within 60 s")
        time.sleep(0.2)
    time.sleep(3.0)
    # The window opens with the focus on Solve; each control is heard by its name.
    phase("the window opens", settle=0)
    calculator = start([PROGRAM], QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                    "^Velnor Calculator$"], check=True, stdout=subprocess.DEVNULL)
    time.sleep(3.0)
    # Orca 43 says "push button", later ones "button".
    checks.append(("the window opens", ("Solve for Exact Values", "button"),
                   "the window opens on Solve for Exact Values, and it is named"))
    phase("Tab", "Tab")
    checks.append(("Tab", ("R2",), "Tab reaches R2, and it is named"))
    phase("to the attenuation", *["Tab"] * 6)
    checks.append(("to the attenuation", ("Desired Attenuation (dB)",), "the attenuation is named"))
    phase("6 dB, back to Solve", "ctrl+a", "6", *["shift+Tab"] * 7)
    phase("design", "Return")
    if ANNOUNCES:
        checks.append(("design", ("R1 150.48, R2 37.35",), "the design's results are announced"))
    else:
        print("note    Qt before 6.8 cannot announce: the results are heard on the next visit "
              "to the button, as its description leads with them", flush=True)
        phase("back to Solve", "shift+Tab", "Tab")
        checks.append(("back to Solve", ("R1 150.48, R2 37.35",),
                       "the design's results are heard with its button"))
    phase("to the analysis", "shift+Tab")
    phase("analysis", "Return")
    if ANNOUNCES:
        checks.append(("analysis", ("Input Z 50, Loss in dB -6",),
                       "the analysis's results are announced"))
    else:
        phase("back to the analysis", "Tab", "shift+Tab")
        checks.append(("back to the analysis", ("Input Z 50, Loss in dB -6",),
                       "the analysis's results are heard with its button"))
    # A failure: 0 dB. The report is spoken; after it the focus is in the attenuation.
    phase("0 dB, back to Solve", "shift+Tab", "ctrl+a", "0", *["shift+Tab"] * 7)
    phase("a failure", "Return", settle=3.0)
    checks.append(("a failure", ("Division by zero",), "the failure report is spoken"))
    checks.append(("a failure", ("would need shunt resistors of infinite value",),
                   "the report's explanation is spoken"))
    phase("the report dismissed", "Return")
    checks.append(("the report dismissed", ("Desired Attenuation (dB)",),
                   "after the report the focus is in the attenuation, and it is named"))
finally:
    for process in (calculator, listener, window_manager, server):
        if process:
            process.terminate()
            process.wait()

check(heard_in("orca starts", "Screen reader on"), "Orca started before the calculator")
for step, words, what in checks:
    check(heard_in(step, *words), what)
if failures:
    print("What the screen reader said:\n" +
          "\n".join(f"  {at} {said}" for at, said in spoken()) +
          "\nWhen:\n" + "\n".join(f"  {at} {step}" for at, step in phases) +
          f"\nOrca's whole log is kept in {log}")
else:
    shutil.rmtree(home, ignore_errors=True)
passed = "passed" if not failures else "FAILED"
print(f"screen reader: {passed}, {len(failures)} failed check(s)")
sys.exit(1 if failures else 0)
