"""What the end-to-end tests share: an X server of their own, waiting for what a step makes, and
finding the calculator in the accessibility tree."""

import os
import subprocess
import time

import pyatspi


XVFB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "xvfb.sh")


class XServer:
    """An Xvfb of the given size on a free display, started by scripts/xvfb.sh, which returns once
    the server accepts clients (or fails, saying why); it runs until stop() closes its input."""

    def __init__(self, size, *arguments):
        self.process = subprocess.Popen(
            ["bash", XVFB, "--size", size, *arguments,
             "sh", "-c", 'echo "$DISPLAY"; exec cat >/dev/null'],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.display = self.process.stdout.readline().strip()
        if not self.display:
            self.process.wait()
            raise SystemExit(f"FAILED  no X server of {size} started")

    def stop(self):
        self.process.stdin.close()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def wait_for(find, what, seconds=20):
    """What `find` gives once it gives something, within `seconds`; else the test stops, naming
    `what` it waited for."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    raise SystemExit(f"FAILED  {what}: not within {seconds} s")


def application_of(process):
    """The accessible application of the running `process`, or None while it has none."""
    for application in pyatspi.Registry.getDesktop(0):
        try:
            if application and application.get_process_id() == process.pid:
                return application
        except Exception:
            pass  # an application that went away while it was asked
    return None
