"""What the screen reader tests share: Orca started in a real X server, what it says read from its
debug log as it writes it, programs started quietly and keys pressed as a person presses them.

Orca's log is a pseudo-terminal of the test's: Python writes a file line by line only when it is a
terminal, so each line arrives as it is said, and none is lost when Orca is stopped.
"""

import os
import re
import subprocess
import threading
import tty

from accessible import XServer

# How long a step may take to show its focus or its words, on a busy machine (VELNOR_PATIENCE
# seconds, to find a failing step sooner).
PATIENCE = int(os.environ.get("VELNOR_PATIENCE", "30"))

# An accessible object as Orca's log names it: Orca 43 "[entry | R2, series resistor]", Orca 48
# "[entry: 'R2, series resistor']", either "[frame]" where it has no name.
OBJECT = r"\[[^|:\]]*(?: \| (?P<name>[^\]]*)|: '(?P<quoted>.*?)')?\]"

# Orca's log line for a new locus of focus: "Changing locusOfFocus from ... to OBJECT. Notify:
# True" (Orca 43), "Changing locus of focus from ..." (Orca 48).
NEW_FOCUS = re.compile(
    r"Changing locus ?of ?focus from .* to " + OBJECT + r"\. Notify: (?P<notify>\w+)",
    re.IGNORECASE)

# Orca's log line for a control given the focus, as the application tells it, whether or not Orca
# then speaks of it: "EVENT MANAGER: object:state-changed:focused for OBJECT in ... (1, 0, 0)";
# Orca 48 puts "Queueing" before "object".
GIVEN_FOCUS = re.compile(
    r"EVENT MANAGER: (?:Queueing )?object:state-changed:focused for " + OBJECT + r" in .*\(1, 0, ")


def name_in(found):
    """The name of the object a log line names; empty where it has none."""
    return found.group("name") or found.group("quoted") or ""


class Speech:
    """What Orca says, read from its debug log as it writes it."""

    MARK = " - SPEECH OUTPUT: "

    def __init__(self):
        self.terminal, follower = os.openpty()
        tty.setraw(follower)  # the lines as written: no echo, no added carriage returns
        self.path = os.ttyname(follower)
        self.follower = follower  # kept open, so the log stays readable between Orca's writes
        self.log = []
        self.said = []
        self.focus = []  # each focus Orca tells of: its name, the utterances and log lines before it
        self.given = []  # the name of each control the application gave the focus
        self.changed = threading.Condition()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.terminal, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *lines, pending = pending.split(b"\n")
            with self.changed:
                for line in lines:
                    text = line.decode("utf-8", "replace").rstrip("\r")
                    self.log.append(text)
                    # Only a focus Orca tells the user of: it also moves its focus silently,
                    # back to a box whose selection the browser cleared as Tab left it (Orca 48).
                    found = NEW_FOCUS.search(text)
                    if found and found.group("notify") == "True":
                        name = name_in(found)
                        self.focus.append((name, len(self.said), len(self.log) - 1))
                    given = GIVEN_FOCUS.search(text)
                    if given and "obsoleted" not in text:
                        name = name_in(given)
                        if not self.given or self.given[-1] != name:
                            self.given.append(name)
                    if self.MARK in text:
                        utterance = text.split(self.MARK, 1)[1]
                        self.said.append(utterance.rsplit("{", 1)[0].strip().strip("'\""))
                self.changed.notify_all()

    def since(self, since):
        """The utterances since `since`."""
        with self.changed:
            return list(self.said[since[0]:])

    def heard(self, since, *words, seconds=PATIENCE):
        """Waits until one utterance since `since` holds all of `words`; whether one did."""
        with self.changed:
            return self.changed.wait_for(
                lambda: any(all(w in said for w in words) for said in self.said[since[0]:]),
                timeout=seconds)

    def followed(self, since, name, seconds=PATIENCE):
        """Waits until Orca, since `since`, has taken the control named `name` as the focus:
        it says so in its log, whether or not it speaks (it says nothing of an empty box when
        the caret event comes before the focus event)."""
        with self.changed:
            return self.changed.wait_for(
                lambda: any("locus" in line.lower() and name in line.split(" to ")[-1]
                            for line in self.log[since[1]:]),
                timeout=seconds)

    def mark(self):
        """Where the next step's words, log lines and focus changes begin."""
        with self.changed:
            return len(self.said), len(self.log), len(self.focus), len(self.given)

    def given_focus(self, since, seconds=PATIENCE):
        """Waits until the application, since `since`, has given a control the focus; its name,
        or None. Orca may already have taken that control as its own focus, silently, and then
        says nothing of it (Orca 48, after a calculation wrote into the boxes)."""
        with self.changed:
            if not self.changed.wait_for(lambda: len(self.given) > since[3], timeout=seconds):
                return None
            return self.given[since[3]]

    def new_focus(self, since, seconds=PATIENCE):
        """Waits until Orca, since `since`, has taken a new control as its focus. Its name and
        the mark where the words about it begin (what Orca was saying before, such as reading a
        page that just loaded, is left out); (None, None) where no new focus came."""
        with self.changed:
            if not self.changed.wait_for(lambda: len(self.focus) > since[2], timeout=seconds):
                return None, None
            name, said, logged = self.focus[since[2]]
            return name, (said, logged, since[2] + 1, since[3])

    def keep(self, kept):
        """Writes Orca's whole log to the file `kept`."""
        with self.changed, open(kept, "w", encoding="utf-8") as log:
            log.write("\n".join(self.log))


def start(command, **environment):
    return subprocess.Popen(command, env=dict(os.environ, **environment), stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def start_orca(speech):
    """Orca, replacing any other screen reader, writing its log to `speech`."""
    return start(["orca", "--replace", f"--debug-file={speech.path}"])


def listen(size, home, **environment):
    """An X server of `size` of its own with openbox (without a window manager Orca does not
    speak an alert), and Orca listening in it; this process's HOME is `home`, its settings
    `environment`. The server, the speech, and the programs started, to be stopped."""
    server = XServer(size)
    os.environ.update(DISPLAY=server.display, HOME=home, **environment)
    speech = Speech()
    return server, speech, [start(["openbox"]), start_orca(speech)]


def stop(*processes):
    """Ends each running process, the last started first, as a person closes them."""
    for running in processes:
        if running:
            running.terminate()
            try:
                running.wait(timeout=10)
            except subprocess.TimeoutExpired:
                running.kill()
                running.wait()


def press(*keys):
    subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True)


class Checks:
    """Each check's outcome printed as it comes; the failures kept for the verdict."""

    def __init__(self):
        self.failures = []

    def __call__(self, holds, what):
        print(("ok      " if holds else "FAILED  ") + what, flush=True)
        if not holds:
            self.failures.append(what)

    def verdict(self, speech, kept, what):
        """Prints the outcome (on a failure, what Orca said, and its log kept in the file `kept`);
        the exit status: 0 when every check passed."""
        if self.failures:
            speech.keep(kept)
            print("What the screen reader said:\n" +
                  "\n".join(f"  {line}" for line in speech.since((0, 0))) +
                  f"\nOrca's whole log is kept in {kept}")
        passed = "passed" if not self.failures else "FAILED"
        print(f"{what}: {passed}, {len(self.failures)} failed check(s)")
        return 1 if self.failures else 0
