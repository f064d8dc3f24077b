"""What the end-to-end tests share: waiting for what a step makes, and finding the calculator in
the accessibility tree."""

import time

import pyatspi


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
