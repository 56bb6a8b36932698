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
import subprocess
import sys
import tempfile
import time

try:
    from Xlib import X, XK, display
    from Xlib.ext import xtest
except ImportError:
    print("python3-xlib is not installed (scripts/install-deps.sh --test installs it)")
    sys.exit(77)

if shutil.which("Xvfb") is None:
    print("Xvfb is not installed (scripts/install-deps.sh --test installs it)")
    sys.exit(77)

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


class XServer:
    """Xvfb on a display it picks itself (-displayfd), with no TCP listener;
    it keeps going between the program's runs (-noreset)."""

    def __init__(self, work):
        self.log = open(os.path.join(work, "xvfb.log"), "w")
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset", "-screen", "0",
             "1024x768x24"],
            pass_fds=(write_end,), stdout=self.log, stderr=subprocess.STDOUT)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                byte = pipe.read(1)
                if not byte:
                    fail("Xvfb gave no display number")
                number += byte
        self.name = ":" + number.decode().strip()

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.log.close()


class Run:
    """One start of the program in a home of its own."""

    def __init__(self, work, server, settings, stop_at_map):
        self.home = tempfile.mkdtemp(dir=work)
        config = os.path.join(self.home, "config")
        runtime = os.path.join(self.home, "runtime")
        os.makedirs(os.path.join(config, "zvcalc"))
        os.mkdir(runtime, 0o700)
        if settings is not None:
            with open(os.path.join(config, "zvcalc", "ZV.INI"), "w", newline="") as ini:
                ini.write(settings)
        self.env = {
            "PATH": "/usr/bin:/bin", "HOME": self.home, "XDG_CONFIG_HOME": config,
            "XDG_RUNTIME_DIR": runtime, "DISPLAY": server.name, "QT_QPA_PLATFORM": "xcb",
            "LANG": "C.UTF-8",
            # A bus address that leads nowhere, so that no bus is started.
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(self.home, "no-bus"),
        }
        for passed in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if passed in os.environ:
                self.env[passed] = os.environ[passed]
        if stop_at_map:
            self.env["LD_PRELOAD"] = STOP_AT_FIRST_MAP
            # A sanitizer build takes a preloaded library ahead of its runtime.
            self.env["ASAN_OPTIONS"] = self.env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
        self.log = open(os.path.join(self.home, "zvcalc.log"), "w")
        self.process = None

    def start(self):
        self.process = subprocess.Popen([ZVCALC], env=self.env, stdout=self.log, stderr=subprocess.STDOUT)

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

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(TIMEOUT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
                fail("the program did not end on SIGTERM")
        self.log.close()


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
