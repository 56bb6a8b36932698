#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Keys typed while the program is still starting are calculated with the
# schedule of the settings file: the schedule editor, which reads it, is
# loaded before the program handles the first key.
#
# On a private X server, a trade is typed into zvcalc's main window while the
# program is stopped right after asking for its window to be mapped (a
# preloaded library stops it there): the keys wait in its connection behind
# the news that the window is mapped, which the toolkit answers with the
# window's first paint. The results it then shows must be those of the same
# keys typed once it has long settled, and those must differ from the
# results under the default schedule. The results are compared as the X
# server holds them: the pixels of the lower part of the window (the two
# position frames).
#
# usage: xvfb_type_ahead_test.py ZVCALC STOP_AT_FIRST_MAP_LIBRARY
import os
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x_session import Program, X, XK, XServer, display, xtest  # noqa: E402

ZVCALC = sys.argv[1]
STOP_AT_FIRST_MAP = sys.argv[2]
# The trade, entered from the company box, where the focus starts: Tab into
# the shares box (or a click into it), then each figure and Tab out of its
# box (each Tab out of a numeric box calculates).
FIGURES = ["1", "0", "0", "Tab", "2", "5", "Tab", "1", "0", "Tab", "2", "Tab"]
FIRST_INPUTS = ["key", "click"]
# The shares box, in pixels from the window's top left: 128 across and 128
# down in the client area, below a menu bar of 12 to 30 pixels; the box is
# 57 x 19.
SHARES_BOX = (150, 160)
# A schedule unlike the default one where this trade's commissions fall.
EDITED = "[Schedule]\r\nValue4=30\r\nValue38=55\r\nValue39=60\r\nValue42=50\r\nValue43=3\r\n"
# The position frames take the lower two fifths of the window.
RESULTS_FROM = 0.62
TIMEOUT = 60


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


class Run(Program):
    """One start of the program in a home of its own, optionally stopped by a
    preloaded library right after it asks for its window to be mapped."""

    def __init__(self, work, server, settings, stop_at_map):
        extra = {}
        if stop_at_map:
            # A sanitizer build takes a preloaded library ahead of its runtime.
            extra = {"LD_PRELOAD": STOP_AT_FIRST_MAP,
                     "ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"}
        super().__init__(work, server, ZVCALC, settings, extra, start=False)

    def wait_until_stopped(self):
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            pid, status = os.waitpid(self.process.pid, os.WUNTRACED | os.WNOHANG)
            if pid and os.WIFSTOPPED(status):
                return
            if pid:
                fail("the program ended before it mapped its window")
            time.sleep(0.001)
        fail("the program never stopped at its first map request")

    def go_on(self):
        os.kill(self.process.pid, signal.SIGCONT)


def wait_for_map(d, ignore):
    """The first window other than those in `ignore` mapped on the root."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        while d.pending_events():
            event = d.next_event()
            if event.type == X.MapNotify and event.window.id not in ignore and not event.override:
                return event.window
        time.sleep(0.001)
    fail("the program's window was never mapped")


def key(d, name):
    code = d.keysym_to_keycode(XK.string_to_keysym(name))
    xtest.fake_input(d, X.KeyPress, code)
    xtest.fake_input(d, X.KeyRelease, code)


def type_trade(d, window, first):
    """Enters the trade through the X server, starting with a key or a click."""
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    if first == "key":
        key(d, "Tab")
    else:
        geometry = window.get_geometry()
        xtest.fake_input(d, X.MotionNotify, x=geometry.x + SHARES_BOX[0], y=geometry.y + SHARES_BOX[1])
        xtest.fake_input(d, X.ButtonPress, 1)
        xtest.fake_input(d, X.ButtonRelease, 1)
    for name in FIGURES:
        key(d, name)
    d.sync()


def results_image(d, window):
    """The pixels of the position frames once the window has stopped changing."""
    deadline = time.monotonic() + TIMEOUT
    previous, same = None, 0
    while time.monotonic() < deadline:
        geometry = window.get_geometry()
        top = int(geometry.height * RESULTS_FROM)
        image = window.get_image(0, top, geometry.width, geometry.height - top, X.ZPixmap, 0xFFFFFFFF).data
        # Painted (not one colour) and the same over a second.
        same = same + 1 if image == previous and len(set(image[::4])) > 1 else 0
        if same >= 5:
            return image
        previous = image
        time.sleep(0.2)
    fail("the program's window did not settle")


def enter_a_trade(work, server, settings, first, at_once):
    """Starts the program, enters the trade and returns the results' pixels.
    at_once: entered while the program is stopped right after its first map
    request; else entered when the program has long settled."""
    d = display.Display(server.name)
    d.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    run = Run(work, server, settings, at_once)
    try:
        run.start()
        if at_once:
            run.wait_until_stopped()
        window = wait_for_map(d, set())
        if at_once:
            type_trade(d, window, first)
            run.go_on()
        else:
            results_image(d, window)
            time.sleep(1)
            type_trade(d, window, first)
        return results_image(d, window)
    finally:
        run.stop()
        d.close()


def main():
    work = tempfile.mkdtemp()
    server = XServer(work)
    failures = []
    try:
        default = enter_a_trade(work, server, None, "key", False)
        reference = None
        for first in FIRST_INPUTS:
            at_once = enter_a_trade(work, server, EDITED, first, True)
            settled = enter_a_trade(work, server, EDITED, first, False)
            reference = reference or settled
            if settled != reference:
                failures.append(first + ": the trade entered after a settled start shows other results than"
                                " when entered by " + FIRST_INPUTS[0])
            elif settled == default:
                failures.append(first + ": the edited schedule does not change this trade's results;"
                                " the test shows nothing")
            elif at_once != settled:
                failures.append(first + ": the trade entered at start was calculated without the schedule"
                                " of the settings file"
                                + (" (with the default schedule)" if at_once == default else ""))
    finally:
        server.stop()
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        fail("; ".join(failures))
    print("a trade entered at start, by keys or a click first, uses the schedule of the settings file")


if __name__ == "__main__":
    main()
