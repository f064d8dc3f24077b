"""The built calculator used with the keyboard while a real screen reader listens: Debian's Orca,
in a real X server with a window manager, writing what it would speak to its debug log.

Run inside a session bus (dbus-run-session) with Debian's /usr/bin/python3:
    python3 hear_it_spoken.py path/to/velnor QT-VERSION
The Qt version tells whether the results can be announced (Qt 6.8 on): before it, a screen reader
is told them on the next visit to the button, as the button's description leads with them.

Each step waits for what it makes happen: the focus on the control it moves to, seen in the
accessibility tree, and the words Orca says. Orca's log is a pseudo-terminal of this test's, as
Python writes a file line by line only when it is a terminal; so each line arrives as it is said.
"""

import os
import re
import shutil
import sys
import tempfile

import pyatspi
from accessible import application_of, wait_for
from listening import PATIENCE, Checks, listen, press, start, stop

PROGRAM = sys.argv[1]
QT_VERSION = tuple(int(part) for part in sys.argv[2].split(".")[:2])
ANNOUNCES = QT_VERSION >= (6, 8)
check = Checks()
home = tempfile.mkdtemp(prefix="velnor-listener-")


def wait_until(find, what):
    return wait_for(find, what, PATIENCE)


class Calculator:
    """The calculator's accessible application, and the keys pressed in its window."""

    def __init__(self, process):
        self.process = process
        self.app = wait_until(lambda: application_of(process),
                              "the calculator in the accessibility tree")

    def focused(self):
        """The spoken name of the control with the keyboard focus, in the active window; None
        while no control has it."""
        try:
            windows = [w for w in self.app if w and w.getState().contains(pyatspi.STATE_ACTIVE)]
            if not windows:
                return None
            # A message box's panel holds the focus with its button: the innermost is the control.
            nodes = pyatspi.findAllDescendants(
                windows[0], lambda n: n.getState().contains(pyatspi.STATE_FOCUSED))
            return nodes[-1].name if nodes else None
        except Exception:
            return None  # a control that went away while it was asked

    def focus_reaches(self, name_start):
        try:
            wait_until(lambda: (self.focused() or "").startswith(name_start),
                       f"the focus on {name_start!r}")
        except SystemExit as missed:
            raise SystemExit(f"{missed}; it is on {self.focused()!r}") from None

    def move(self, key):
        """Presses `key`, then waits for the focus to move and for Orca to say where: keys
        pressed faster than Orca speaks make it skip the controls passed on the way."""
        before = self.focused()
        began = speech.mark()
        press(key)
        wait_until(lambda: self.focused() not in (before, None),
                   f"the focus to leave {before!r} on {key}")
        now = self.focused()
        if not speech.followed(began, now):
            raise SystemExit(f"FAILED  Orca did not follow {key} to {now!r}")
        return now

    def tab_to(self, name_start, key="Tab"):
        """Presses `key` until the control whose name begins with `name_start` has the focus."""
        for _ in range(20):
            if (self.focused() or "").startswith(name_start):
                return
            self.move(key)
        raise SystemExit(f"FAILED  {key} never reached {name_start!r}")


server, speech, started = listen("1024x768", home)
process = None


def step(what, *words):
    """Checks that Orca said `words`, in one utterance, since the step began."""
    check(speech.heard(step.began, *words), what)


try:
    step.began = speech.mark()
    step("Orca starts before the calculator", "Screen reader on")

    # The window opens with the focus on Solve; each control is heard by its name.
    step.began = speech.mark()
    process = start([PROGRAM], QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    calculator = Calculator(process)
    calculator.focus_reaches("Solve for Exact Values")
    # Orca 43 says "push button", later ones "button".
    step("the window opens on Solve for Exact Values, and it is named",
         "Solve for Exact Values", "button")

    step.began = speech.mark()
    check(calculator.move("Tab").startswith("R2"), "Tab reaches R2")
    step("R2 is named by its caption and what it is", "R2, series resistor")
    # Each word once: no caption said again before the name that begins with it.
    said = " ".join(speech.since(step.began))
    check(len(re.findall(r"\bR2\b", said)) == 1, f"R2 is said once, in {said!r}")

    step.began = speech.mark()
    calculator.tab_to("Desired Attenuation (dB)")
    step("the attenuation is named", "Desired Attenuation (dB)")

    # 6 dB, designed.
    press("ctrl+a", "6")
    calculator.tab_to("Solve for Exact Values", "shift+Tab")
    step.began = speech.mark()
    press("Return")
    if ANNOUNCES:
        step("the design's results are announced", "R1 150.48, R2 37.35")
    else:
        print("note    Qt before 6.8 cannot announce: the results are heard on the next visit "
              "to the button, as its description leads with them", flush=True)
        calculator.tab_to("Solve for MY values", "shift+Tab")
        step.began = speech.mark()
        calculator.tab_to("Solve for Exact Values")
        step("the design's results are heard with its button", "R1 150.48, R2 37.35")

    # Its analysis.
    calculator.tab_to("Solve for MY values", "shift+Tab")
    step.began = speech.mark()
    press("Return")
    if ANNOUNCES:
        step("the analysis's results are announced", "Input Z 50, Loss in dB -6")
    else:
        calculator.tab_to("Solve for Exact Values")
        step.began = speech.mark()
        calculator.tab_to("Solve for MY values", "shift+Tab")
        step("the analysis's results are heard with its button", "Input Z 50, Loss in dB -6")

    # A failure: 0 dB. The report is spoken; after it the focus is in the attenuation.
    calculator.tab_to("Desired Attenuation (dB)", "shift+Tab")
    press("ctrl+a", "0")
    calculator.tab_to("Solve for Exact Values", "shift+Tab")
    step.began = speech.mark()
    press("Return")
    calculator.focus_reaches("OK")
    step("the failure report is spoken", "Division by zero")
    step("the report's explanation is spoken", "would need shunt resistors of infinite value")

    step.began = speech.mark()
    press("Return")
    calculator.focus_reaches("Desired Attenuation (dB)")
    step("after the report the focus is in the attenuation, and it is named",
         "Desired Attenuation (dB)")
except SystemExit as stopped:
    print(stopped, flush=True)
    check.failures.append(str(stopped))
finally:
    stop(process, *reversed(started))
    server.stop()

status = check.verdict(speech, os.path.join(home, "orca.log"), "screen reader")
if not status:
    shutil.rmtree(home, ignore_errors=True)
sys.exit(status)
