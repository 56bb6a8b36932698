#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Key to screen, as the user waits for it: a real Tab sent through the X
# server (XTEST) to a program's window on the X server in DISPLAY, timed from
# just before the key is sent until the X server reports (DAMAGE) the
# repaint of the result labels, which take the lower part of the window.
#
# Each round, untimed: the shares box (entered, so blanked) is given another
# figure, 400 or 1200, and the window is left to settle; timed: Tab leaves
# the box, which changes the results; untimed: a price of 25 is typed into
# the box the Tab entered and Shift+Tab goes back to the shares box.
#
# usage: key_to_screen.py ROUNDS PROGRAM [ARGS...]
# Prints one line: the rounds' times in microseconds, separated by blanks.
import select
import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import damage, xtest

# The two position frames take the lower part of the window: below 62 % of
# its height there are only they and the eight result labels in them.
RESULTS_FROM = 0.62
TIMEOUT = 30
SETTLE = 0.05  # seconds without a repaint of the results


def fail(message):
    sys.stderr.write("key_to_screen: " + message + "\n")
    sys.exit(1)


class Window:
    def __init__(self, d, window):
        self.d = d
        self.window = window
        geometry = window.get_geometry()
        self.results_top = int(geometry.height * RESULTS_FROM)
        d.damage_query_version()
        window.damage_create(damage.DamageReportRawRectangles)
        d.sync()
        self.damage_event = d.extension_event.DamageNotify

    def _events(self, deadline):
        """Yields the X events that arrive until the deadline."""
        fd = self.d.fileno()
        while True:
            while self.d.pending_events():
                yield self.d.next_event()
            left = deadline - time.monotonic()
            if left <= 0:
                return
            select.select([fd], [], [], left)

    def _results_damaged(self, event):
        return (event.type == self.damage_event and event.drawable.id == self.window.id
                and event.area.y + event.area.height > self.results_top)

    def wait_for_results(self, seconds=TIMEOUT):
        for event in self._events(time.monotonic() + seconds):
            if self._results_damaged(event):
                return True
        return False

    def settle(self):
        """Waits until the results have not been repainted for SETTLE seconds."""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            if not self.wait_for_results(SETTLE):
                return
        fail("the window does not settle")


def key(d, name, press=True, release=True):
    code = d.keysym_to_keycode(XK.string_to_keysym(name))
    if press:
        xtest.fake_input(d, X.KeyPress, code)
    if release:
        xtest.fake_input(d, X.KeyRelease, code)


def type_text(d, text):
    for character in text:
        key(d, character)
    d.flush()


def main():
    rounds = int(sys.argv[1])
    d = display.Display()
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    # The pointer out of every window, so that it hovers over nothing.
    xtest.fake_input(d, X.MotionNotify, x=d.screen().width_in_pixels - 1, y=d.screen().height_in_pixels - 1)
    d.sync()
    program = subprocess.Popen(sys.argv[2:], stdout=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + TIMEOUT
        mapped = None
        while mapped is None:
            if time.monotonic() > deadline:
                fail("the program's window was never mapped")
            while d.pending_events() and mapped is None:
                event = d.next_event()
                if event.type == X.MapNotify and not event.override:
                    mapped = event.window
            time.sleep(0.001)
        window = Window(d, mapped)
        time.sleep(1)  # the first paint and whatever the program does next
        mapped.set_input_focus(X.RevertToParent, X.CurrentTime)
        key(d, "Tab")  # from the company box into the shares box
        d.sync()
        window.settle()
        times = []
        for n in range(rounds):
            type_text(d, "1200" if n % 2 else "400")
            window.settle()
            start = time.perf_counter_ns()
            key(d, "Tab")
            d.flush()
            if not window.wait_for_results():
                fail("leaving the box repainted no result")
            times.append((time.perf_counter_ns() - start) // 1000)
            window.settle()
            type_text(d, "25")
            key(d, "Shift_L", release=False)
            key(d, "Tab")
            key(d, "Shift_L", press=False)
            d.flush()
            window.settle()
        print(" ".join(str(t) for t in times))
    finally:
        program.terminate()
        program.wait()


if __name__ == "__main__":
    main()
