# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# A private X session for tests that drive zvcalc's real windows: an X server
# of its own (Xvfb, no TCP), optionally a real window manager (openbox), the
# program started in a home of its own, and the user's keys, clicks and
# switches to another program made through the X server (XTEST).
import os
import shutil
import subprocess
import sys
import tempfile
import time

try:
    from Xlib import X, XK, Xatom, Xutil, display, protocol
    from Xlib.ext import xtest
except ImportError:
    print("python3-xlib is not installed (scripts/install-deps.sh --test installs it)")
    sys.exit(77)

TIMEOUT = 60


class Failure(Exception):
    pass


def wait(condition, what, timeout=TIMEOUT):
    """condition() once it is true; a Failure naming `what` if it never is."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.02)
    raise Failure("timed out waiting for " + what)


class XServer:
    """Xvfb on a display it picks itself (-displayfd), with no TCP listener."""

    def __init__(self, work):
        if shutil.which("Xvfb") is None:
            print("Xvfb is not installed (scripts/install-deps.sh --test installs it)")
            sys.exit(77)
        self.log = open(os.path.join(work, "xvfb.log"), "w")
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset", "-screen", "0", "1024x768x24"],
            pass_fds=(write_end,), stdout=self.log, stderr=subprocess.STDOUT)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                byte = pipe.read(1)
                if not byte:
                    raise Failure("Xvfb gave no display number")
                number += byte
        self.name = ":" + number.decode().strip()

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.log.close()


class WindowManager:
    """openbox on the server, started and stopped by the test."""

    def __init__(self, work, server):
        if shutil.which("openbox") is None:
            print("openbox is not installed (scripts/install-deps.sh --test installs it)")
            sys.exit(77)
        self.log = open(os.path.join(work, "openbox.log"), "w")
        env = dict(os.environ, DISPLAY=server.name, HOME=work)
        self.process = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        d = display.Display(server.name)
        check = d.intern_atom("_NET_SUPPORTING_WM_CHECK")
        wait(lambda: d.screen().root.get_full_property(check, X.AnyPropertyType), "openbox to manage the screen")
        d.close()

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.log.close()


class Program:
    """zvcalc in a home of its own, with an optional settings file and more
    environment; started at once unless told not to."""

    def __init__(self, work, server, zvcalc, settings=None, extra_env=None, start=True):
        self.home = tempfile.mkdtemp(dir=work)
        self.config = os.path.join(self.home, "config")
        runtime = os.path.join(self.home, "runtime")
        os.makedirs(os.path.join(self.config, "zvcalc"))
        os.mkdir(runtime, 0o700)
        if settings is not None:
            with open(self.ini(), "w", newline="") as ini:
                ini.write(settings)
        self.env = {
            "PATH": "/usr/bin:/bin", "HOME": self.home, "XDG_CONFIG_HOME": self.config,
            "XDG_RUNTIME_DIR": runtime, "DISPLAY": server.name, "QT_QPA_PLATFORM": "xcb",
            "LANG": "C.UTF-8",
            # A bus address that leads nowhere, so that no bus is started.
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(self.home, "no-bus"),
        }
        for passed in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if passed in os.environ:
                self.env[passed] = os.environ[passed]
        self.env.update(extra_env or {})
        self.zvcalc = zvcalc
        self.log = open(os.path.join(self.home, "zvcalc.log"), "w")
        self.process = None
        if start:
            self.start()

    def start(self):
        self.process = subprocess.Popen([self.zvcalc], env=self.env, stdout=self.log, stderr=subprocess.STDOUT)

    def ini(self):
        return os.path.join(self.config, "zvcalc", "ZV.INI")

    def ini_text(self):
        try:
            with open(self.ini(), "rb") as ini:
                return ini.read().decode("latin-1")
        except FileNotFoundError:
            return ""

    def stop(self):
        """Ends the program with SIGTERM; a Failure if it does not end on it."""
        try:
            if self.process and self.process.poll() is None:
                self.process.terminate()
                try:
                    self.process.wait(TIMEOUT)
                except subprocess.TimeoutExpired:
                    self.process.kill()
                    self.process.wait()
                    raise Failure("the program did not end on SIGTERM")
        finally:
            self.log.close()


class Session:
    """The test's own connection to the server: the user's hands and eyes."""

    def __init__(self, server):
        self.d = display.Display(server.name)
        self.root = self.d.screen().root
        self.other = None

    def close(self):
        self.d.close()

    def atom(self, name):
        return self.d.intern_atom(name)

    def title(self, window):
        try:
            name = window.get_full_property(self.atom("_NET_WM_NAME"), self.atom("UTF8_STRING"))
            if name:
                return name.value.decode()
            name = window.get_wm_name()
            return name.decode() if isinstance(name, bytes) else name
        except Exception:
            return None

    def client_windows(self):
        """Every top-level client window (below a window manager's frames too)."""
        found = []

        def walk(window, depth):
            try:
                children = window.query_tree().children
            except Exception:
                return
            for child in children:
                try:
                    managed = child.get_wm_state() is not None
                except Exception:
                    continue
                if managed or (self.viewable(child) and self.title(child)):
                    found.append(child)
                elif depth < 3:
                    walk(child, depth + 1)

        walk(self.root, 0)
        return found

    @staticmethod
    def viewable(window):
        """Whether the window is mapped and shown; a window gone since it was
        listed (the toolkit's menus come and go) is not."""
        try:
            return window.get_attributes().map_state == X.IsViewable
        except Exception:
            return False

    def window_titled(self, title, viewable=True):
        """The client window of that title, once it is there (and mapped)."""

        def find():
            for window in self.client_windows():
                if self.title(window) == title and (not viewable or self.viewable(window)):
                    return window
            return None

        return wait(find, "the window " + repr(title))

    def gone(self, title):
        wait(lambda: all(self.title(w) != title or not self.viewable(w) for w in self.client_windows()),
             "the window %r to close" % title)

    def key(self, name, modifiers=()):
        codes = [self.d.keysym_to_keycode(XK.string_to_keysym(m)) for m in modifiers]
        for code in codes:
            xtest.fake_input(self.d, X.KeyPress, code)
        keysym = XK.string_to_keysym(name)
        code = self.d.keysym_to_keycode(keysym)
        shifted = self.d.keycode_to_keysym(code, 0) != keysym
        shift = self.d.keysym_to_keycode(XK.string_to_keysym("Shift_L"))
        if shifted:
            xtest.fake_input(self.d, X.KeyPress, shift)
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        if shifted:
            xtest.fake_input(self.d, X.KeyRelease, shift)
        for code in reversed(codes):
            xtest.fake_input(self.d, X.KeyRelease, code)
        self.d.sync()
        time.sleep(0.05)

    def type(self, text):
        names = {".": "period", " ": "space", ",": "comma"}
        for c in text:
            self.key(names.get(c, c))

    def click(self, window, x, y):
        """A click at a point of the window, in its own pixels."""
        at = self.root.translate_coords(window, x, y)
        xtest.fake_input(self.d, X.MotionNotify, x=at.x, y=at.y)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()
        time.sleep(0.1)

    def focus(self, window):
        """Gives a window the keyboard as a window manager would."""
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.d.sync()
        time.sleep(0.2)

    def another_program_takes_the_focus(self):
        """A second X client maps a window of its own and takes the keyboard."""
        if self.other is None:
            # In the screen's corner, clear of the program's centred windows.
            self.other = self.root.create_window(0, 0, 120, 80, 0, self.d.screen().root_depth,
                                                 X.InputOutput, X.CopyFromParent,
                                                 background_pixel=self.d.screen().white_pixel,
                                                 event_mask=X.ExposureMask | X.FocusChangeMask)
            self.other.set_wm_name("Another program")
            self.other.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.USSize, x=0, y=0, width=120, height=80)
            self.other.map()
            self.d.sync()
            wait(lambda: self.other.get_attributes().map_state == X.IsViewable, "the other program's window")
        self.activate(self.other)
        self.focus(self.other)
        wait(lambda: self.d.get_input_focus().focus == self.other, "the other program to have the keyboard")

    def activate(self, window):
        """Asks the window manager (if any) to bring the window to the front."""
        event = protocol.event.ClientMessage(window=window, client_type=self.atom("_NET_ACTIVE_WINDOW"),
                                             data=(32, [2, X.CurrentTime, 0, 0, 0]))
        self.root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.d.sync()
        time.sleep(0.3)

    def minimize(self, window):
        """Asks the window manager to minimize the window (as ICCCM's WM_CHANGE_STATE)."""
        event = protocol.event.ClientMessage(window=window, client_type=self.atom("WM_CHANGE_STATE"),
                                             data=(32, [3, 0, 0, 0, 0]))
        self.root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.d.sync()
        time.sleep(0.5)

    def stacking(self):
        """The managed windows from bottom to top, as the window manager says."""
        prop = self.root.get_full_property(self.atom("_NET_CLIENT_LIST_STACKING"), Xatom.WINDOW)
        return list(prop.value) if prop else []

    def image(self, window, top_fraction=0.0):
        geometry = window.get_geometry()
        top = int(geometry.height * top_fraction)
        return window.get_image(0, top, geometry.width, geometry.height - top, X.ZPixmap, 0xFFFFFFFF).data

    def settled_image(self, window, top_fraction):
        """The pixels once they have stopped changing for a second."""
        previous, same = None, 0

        def settled():
            nonlocal previous, same
            image = self.image(window, top_fraction)
            same = same + 1 if image == previous else 0
            previous = image
            return image if same >= 5 else None

        return wait(lambda: (time.sleep(0.2), settled())[1], "the window to settle")
