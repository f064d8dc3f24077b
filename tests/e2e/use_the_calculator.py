"""The built calculator in a real X server, used only as a person or a screen reader can: boxes
and buttons found through the accessibility tree by the words on the screen, texts typed into
them, buttons clicked with the mouse, results read back.

Run inside a session bus (dbus-run-session) with Debian's /usr/bin/python3, which has pyatspi:
    python3 use_the_calculator.py path/to/velnor
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from accessible import XServer, application_of, wait_for
from gi.repository import GLib

PROGRAM = sys.argv[1]
failures = []


def check(holds, what):
    print(("ok      " if holds else "FAILED  ") + what, flush=True)
    if not holds:
        failures.append(what)


class Calculator:
    """The calculator running on `server`, and its accessible application."""

    def __init__(self, server, **environment):
        self.display = server.display
        env = dict(os.environ, DISPLAY=server.display, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **environment)
        self.process = subprocess.Popen([PROGRAM], env=env)
        self.app = wait_for(lambda: application_of(self.process),
                            "the calculator in the accessibility tree")
        self.window = wait_for(
            lambda: next((c for c in self.app if c and c.name == "Velnor Calculator"), None),
            "the window")

    def stop(self):
        self.process.terminate()
        self.process.wait()

    def control(self, role, name_start):
        """The control of `role` whose spoken name begins with the words on the screen."""
        matches = pyatspi.findAllDescendants(
            self.window, lambda n: n.getRole() == role and n.name.startswith(name_start))
        if len(matches) != 1:
            raise SystemExit(f"FAILED  one {role} named {name_start!r}: found {len(matches)}")
        return matches[0]

    def box(self, name_start):
        return self.control(pyatspi.ROLE_TEXT, name_start)

    def type_into(self, name_start, text):
        self.box(name_start).queryEditableText().setTextContents(text)

    def text_of(self, name_start):
        return self.box(name_start).queryText().getText(0, -1)

    def click(self, node):
        x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2),
                        str(y + height // 2), "click", "1"],
                       env=dict(os.environ, DISPLAY=self.display), check=True)

    def press(self, caption):
        self.click(self.control(pyatspi.ROLE_PUSH_BUTTON, caption))

    def alert(self):
        for child in self.app:
            if child and child.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
                return child
        return None


class Listener:
    """What a screen reader is told without asking: the results announced after a calculation.
    Qt 6.8 announces them; before it, the pressed button's description leads with them and its
    change is sent."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(
            self.hear, "object:announcement", "object:property-change:accessible-description")

    def hear(self, event):
        if isinstance(event.any_data, str):
            self.heard.append(event.any_data)
        else:
            # The results, then the button's own description.
            self.heard.append(event.source.description.rsplit(". ", 1)[0])

    def wait_to_hear(self, words, seconds=5):
        """Runs the accessibility events in until `words` has been heard; what was heard."""
        deadline = time.monotonic() + seconds
        while words not in self.heard and time.monotonic() < deadline:
            while GLib.MainContext.default().iteration(False):
                pass
            time.sleep(0.02)
        return self.heard


def texts_become(calculator, expected):
    """Waits briefly for the boxes to show `expected`; returns what they show."""
    deadline = time.monotonic() + 5
    while True:
        shown = {name: calculator.text_of(name) for name in expected}
        if shown == expected or time.monotonic() > deadline:
            return shown
        time.sleep(0.05)


# The words on the screen that the scenario finds the controls by, in each language it runs in:
# the captions (the results are said by them), each box's spoken name as it begins, the buttons,
# the headline of a report.
LANGUAGES = {
    "English": dict(
        environment={"LANGUAGE": "en"}, z0="System Impedance (Ohms)", dB="Desired Attenuation (dB)",
        r1="R1, input", r2="R2", r3="R1, output", zin="Input Z", loss="Loss in dB",
        solve="Solve for Exact Values", solve_mine="Solve for MY values",
        division_by_zero="Division by zero"),
    "German": dict(
        environment={"LANGUAGE": "de_DE:de"}, z0="Systemimpedanz (Ohm)",
        dB="Soll-D\u00e4mpfung (dB)", r1="R1, Querwiderstand am Eingang",
        r2="R2, L\u00e4ngswiderstand", r3="R1, Querwiderstand am Ausgang", zin="Z Eing.",
        loss="Verlust (dB)", solve="Exakte Werte berechnen", solve_mine="Mit MEINEN Werten",
        division_by_zero="Division durch null"),
}


def design_and_analysis_and_a_failure(language):
    words = LANGUAGES[language]
    server = XServer("1024x768", "--dpi", "96")
    calculator = Calculator(server, **words["environment"])
    listener = Listener()
    try:
        calculator.type_into(words["z0"], "75")
        calculator.type_into(words["dB"], "6")
        calculator.press(words["solve"])
        expected = {words["r1"]: "225.71", words["r2"]: "56.03", words["r3"]: "225.71"}
        shown = texts_become(calculator, expected)
        check(shown == expected, f"in {language}, a 75 ohm, 6 dB design shows {shown}")
        heard = listener.wait_to_hear("R1 225.71, R2 56.03")
        check(heard == ["R1 225.71, R2 56.03"], f"a screen reader is told the design: {heard}")

        calculator.press(words["solve_mine"])
        expected = {words["zin"]: "75", words["loss"]: "-6"}
        shown = texts_become(calculator, expected)
        check(shown == expected, f"its analysis shows {shown}")
        analysis = f"{words['zin']} 75, {words['loss']} -6"
        heard = listener.wait_to_hear(analysis)
        check(heard[1:] == [analysis], f"a screen reader is told the analysis: {heard}")

        calculator.type_into(words["dB"], "0")
        calculator.press(words["solve"])
        alert = wait_for(calculator.alert, "the failure report")
        said = " ".join(n.name for n in pyatspi.findAllDescendants(alert, lambda n: n.name))
        check(words["division_by_zero"] in said and "0\u00a0dB" in said,
              f"the report says {said!r}")
        calculator.click(wait_for(
            lambda: pyatspi.findDescendant(alert, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON),
            "the report's OK button"))
        wait_for(lambda: calculator.alert() is None, "the report closing")
        focused = wait_for(
            lambda: calculator.box(words["dB"]).getState().contains(pyatspi.STATE_FOCUSED),
            "the focus in the attenuation's box", seconds=5)
        check(focused, "after the report the focus is in the attenuation's box")
        check(calculator.text_of(words["r1"]) == "225.71", "what was written before stays")
    finally:
        calculator.stop()
        server.stop()


def fits_a_small_screen_with_a_large_font():
    server = XServer("800x600", "--dpi", "96")
    # Twice the usual font size: 20 points where the desktop's is 10.
    calculator = Calculator(server, QT_FONT_DPI="192", QT_ENABLE_HIGHDPI_SCALING="0")
    try:
        x, y, width, height = calculator.window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        check(x >= 0 and y >= 0 and x + width <= 800 and y + height <= 600,
              f"the window at {x},{y} {width}x{height} fits an 800x600 screen")
        for node in pyatspi.findAllDescendants(calculator.window, lambda n: True):
            cx, cy, cw, ch = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if not (cx >= x and cy >= y and cx + cw <= x + width and cy + ch <= y + height):
                check(False, f"{node.name!r} at {cx},{cy} {cw}x{ch} lies within the window")
        calculator.type_into("Desired Attenuation (dB)", "6")
        calculator.press("Solve for Exact Values")
        shown = texts_become(calculator, {"R2": "37.35"})
        check(shown == {"R2": "37.35"}, f"with the large font the design still works: {shown}")
    finally:
        calculator.stop()
        server.stop()


design_and_analysis_and_a_failure("English")
design_and_analysis_and_a_failure("German")
fits_a_small_screen_with_a_large_font()
passed = "passed" if not failures else "FAILED"
print(f"end to end: {passed}, {len(failures)} failed check(s)")
sys.exit(1 if failures else 0)
