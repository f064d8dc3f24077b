"""The browser edition, opened from disk in a real browser and used with the keyboard alone while
Orca listens: what a blind user hears on Tab, after each calculation and when a report opens.

Run inside a session bus (dbus-run-session) with Debian's /usr/bin/python3:
    python3 hear_the_page.py SITE-FOLDER firefox|chromium LANGUAGE
LANGUAGE is the browser's (en-US or de-DE); the page follows it, and so do the words expected.

Each step waits for what it makes happen: Orca taking the control the key moved to as its focus,
and the words it says; never for a fixed time. The browser is a real window with the keyboard's
focus, as a headless one is not on the accessibility bus or has no window to focus.
"""

import os
import shutil
import subprocess
import sys
import tempfile

from accessible import wait_for
from listening import PATIENCE, Checks, listen, press, start, stop

SITE, BROWSER, LANGUAGE = sys.argv[1:4]

# What a listener hears, written out by hand: the controls in the order Tab visits them, the
# results of a 6 dB design and of its analysis, and the report on a 0 dB design.
HEARD = {
    "en-US": {
        "tab order": ["Solve for Exact Values", "R2, series resistor", "R1, input shunt resistor",
                      "R1, output shunt resistor", "System Impedance (Ohms)",
                      "Loss in dB, level ratio", "Input Z, input impedance",
                      "Desired Attenuation (dB)", "Solve for MY values of R1 and R2"],
        "design": "R1 150.48, R2 37.35",
        "analysis": "Input Z 50, Loss in dB -6",
        "headline": "Division by zero",
        "sentence": "would need shunt resistors of infinite value",
    },
    "de-DE": {
        "tab order": ["Exakte Werte berechnen", "R2, Längswiderstand",
                      "R1, Querwiderstand am Eingang", "R1, Querwiderstand am Ausgang",
                      "Systemimpedanz (Ohm)", "Verlust (dB), Pegelverhältnis",
                      "Z Eing., Eingangsimpedanz", "Soll-Dämpfung (dB)",
                      "Mit MEINEN Werten für R1 und R2 rechnen"],
        "design": "R1 150,48, R2 37,35",
        "analysis": "Z Eing. 50, Verlust (dB) -6",
        "headline": "Division durch null",
        "sentence": "bräuchte unendlich große Querwiderstände",
    },
}[LANGUAGE]
TAB_ORDER = HEARD["tab order"]
SOLVE, SOLVE_MINE, ATTENUATION = TAB_ORDER[0], TAB_ORDER[-1], TAB_ORDER[-2]

check = Checks()
home = tempfile.mkdtemp(prefix="velnor-page-listener-")
page = "file://" + os.path.join(os.path.abspath(SITE), "index.html")


def firefox():
    """Firefox ESR in a fresh profile of the given language, asking nothing of the network."""
    profile = os.path.join(home, "firefox")
    os.makedirs(profile)
    preferences = {
        "intl.accept_languages": f'"{LANGUAGE}"',
        "intl.locale.requested": f'"{LANGUAGE}"',
        "browser.shell.checkDefaultBrowser": "false",
        "browser.startup.homepage_override.mstone": '"ignore"',
        "startup.homepage_welcome_url": '""',
        "datareporting.policy.dataSubmissionEnabled": "false",
        "datareporting.policy.firstRunURL": '""',
        "browser.aboutwelcome.enabled": "false",
        "browser.startup.firstrunSkipsHomepage": "true",
        "browser.newtabpage.enabled": "false",
        "app.update.enabled": "false",
        "network.captive-portal-service.enabled": "false",
    }
    with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as prefs:
        prefs.writelines(f'user_pref("{name}", {value});\n' for name, value in preferences.items())
    return ["firefox-esr", "--no-remote", "--profile", profile, page], "firefox"


def chromium():
    """Chromium in a fresh profile, asking nothing of the network; as root without the sandbox,
    which needs a user of its own."""
    arguments = ["--no-first-run", "--no-default-browser-check", "--disable-gpu",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--password-store=basic",
                 f"--user-data-dir={os.path.join(home, 'chromium')}", f"--lang={LANGUAGE}"]
    if os.getuid() == 0:
        arguments.append("--no-sandbox")
    return ["chromium", *arguments, page], "chromium"


missing = [program for program in ("Xvfb", "xdotool", "openbox", "orca", BROWSER.replace(
    "firefox", "firefox-esr")) if not shutil.which(program)]
if missing:
    print(f"missing: {' '.join(missing)}; scripts/web.sh installs them")
    sys.exit(1)

server, speech, started = listen("1280x900", home, LANGUAGE="en")
browser = None


def step(what, *words):
    """Checks that Orca said `words`, in one utterance, since the step began."""
    check(speech.heard(step.began, *words), what)


def move(key):
    """Presses `key` and waits until Orca has taken the next control as its focus: keys pressed
    faster than Orca speaks make it skip the controls passed on the way. The control's name, and
    the mark where Orca's words about it begin."""
    began = speech.mark()
    press(key)
    name, about = speech.new_focus(began)
    if name is None:
        raise SystemExit(f"FAILED  Orca took no new focus on {key}")
    return name, about


def tab_to(name, key="Tab"):
    """Presses `key` until the browser has given the control named `name` the focus, each key
    once the last has taken effect; the words Orca says on the way are not checked. The mark
    from before the last key."""
    for _ in range(len(TAB_ORDER) + 12):  # past the browser's own controls, where Tab wraps
        began = speech.mark()
        press(key)
        reached = speech.given_focus(began)
        if reached is None:
            raise SystemExit(f"FAILED  the browser moved no focus on {key}")
        if reached == name:
            return began
    raise SystemExit(f"FAILED  {key} never reached {name!r}")


def shown_window(window_class):
    """The browser's window once it is shown; None before."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", window_class],
                           capture_output=True, text=True, check=False).stdout.split()
    return found[-1] if found else None


def times_said(words, since):
    return sum(said.count(words) for said in speech.since(since))


try:
    step.began = (0, 0, 0, 0)
    step("Orca starts before the browser", "Screen reader on")

    command, window_class = {"firefox": firefox, "chromium": chromium}[BROWSER]()
    # The browser in the language; Orca, whose own words the checks use, stays in English.
    browser = start(command, LANGUAGE=LANGUAGE.replace("-", "_"))
    window = wait_for(lambda: shown_window(window_class), "the browser's window", 4 * PATIENCE)
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True, timeout=60)
    # Opened, the page is summed up by Orca (Orca 43 and 48 alike) before the first key.
    if not speech.heard((0, 0), "Page has", "heading"):
        raise SystemExit("FAILED  Orca never summed up the page as loaded")

    # From the first control, Tab reaches every one in turn; each is named once, as Orca takes
    # it as its focus.
    began = tab_to(SOLVE)
    spans = []  # where Orca's words on each control begin, and where the next key was pressed
    for at, name in enumerate(TAB_ORDER):
        if at:
            spans[-1].append(speech.mark())
        reached, heard = move("Tab") if at else speech.new_focus(began)
        check(reached == name, f"Tab reaches {name!r} (Orca's focus: {reached!r})")
        check(speech.heard(heard, name), f"{name!r} is heard")
        spans.append([heard])
    spans[-1].append(speech.mark())

    # Each name said once while its control had the focus. (Chromium may tell Orca that the page
    # loaded a second time, and Orca read the page again, once the next key is on its way.)
    for name, (heard, left) in zip(TAB_ORDER, spans):
        said = sum(words.count(name) for words in speech.since(heard)[:left[0] - heard[0]])
        check(said == 1, f"{name!r} is said once (said {said} times)")

    # 6 dB, designed; then analysed.
    tab_to(ATTENUATION, "shift+Tab")
    press("ctrl+a", "6")
    tab_to(SOLVE, "shift+Tab")
    step.began = speech.mark()
    press("Return")
    step("the design's results are announced", HEARD["design"])

    tab_to(SOLVE_MINE)
    step.began = speech.mark()
    press("Return")
    step("the analysis's results are announced", HEARD["analysis"])

    # A failure: 0 dB. The report is heard whole, then its OK button; after it the focus is
    # back in the attenuation.
    tab_to(ATTENUATION, "shift+Tab")
    press("ctrl+a", "0")
    tab_to(SOLVE, "shift+Tab")
    report = speech.mark()
    press("Return")
    check(speech.heard(report, HEARD["headline"], HEARD["sentence"]),
          "the report's headline and sentence are heard together")
    check(speech.heard(report, "OK", "button"), "then its OK button")
    said = speech.since(report)
    sentence_at = next((at for at, words in enumerate(said) if HEARD["sentence"] in words), None)
    ok_at = next((at for at, words in enumerate(said) if "OK" in words and "button" in words),
                 None)
    check(None not in (sentence_at, ok_at) and sentence_at < ok_at,
          "the sentence comes before the OK button")

    step.began = speech.mark()
    press("Return")
    check(speech.followed(step.began, ATTENUATION), "OK leads back to the attenuation")
    step("and it is named", ATTENUATION)
    # (Orca may move its own focus through a neighbour while the report leaves, silently.)
    others = [name for name in TAB_ORDER if name != ATTENUATION and
              times_said(name, step.began)]
    check(not others, f"no other control is named on the way (named: {others})")
    # Everything said about the report came before the focus left it.
    for words in (HEARD["headline"], HEARD["sentence"]):
        said = times_said(words, report)
        check(said == 1, f"{words!r} is said once (said {said} times)")
except SystemExit as stopped:
    print(stopped, flush=True)
    check.failures.append(str(stopped))
except subprocess.SubprocessError as failed:
    print(f"FAILED  {failed}", flush=True)
    check.failures.append(str(failed))
finally:
    stop(browser, *reversed(started))
    server.stop()

# A failing run's log is kept where the test runs (CTest's build folder), which outlives a Debian
# root the test may have run in.
status = check.verdict(speech, os.path.abspath(f"orca-{BROWSER}-{LANGUAGE}.log"),
                       f"the page heard in {BROWSER} ({LANGUAGE})")
if not status:
    shutil.rmtree(home, ignore_errors=True)
sys.exit(status)
