#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
"""What a screen reader gets from the program over the accessibility bus.

Starts a private X server, a private session bus and the accessibility bus
launcher, runs zvcalc there with accessibility on, types trades with real X
key events (XTEST) and reads the main window's boxes, its eight figures,
its clock line and its slogan, and the order form's amounts, back through
AT-SPI as Orca does: the caption as the object's name (and the caption label
through a labelled-by relation), the figure through the Text interface, and
each change as a text-changed event.

usage: screen_reader_test.py ZVCALC
Exit status 0 when every check held, 1 on a failure, 77 when a tool of the
desktop stack is not installed (scripts/install-deps.sh installs them).
"""
import datetime
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# Upper bound for anything the program is waited for: a hung program fails
# the test instead of hanging it. Nothing is timed.
DEADLINE_S = 60

# A session bus of its own: no service directories, so nothing is started
# behind the test's back, and a socket in the test's own directory.
BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={dir}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def skip(why):
    print("SKIPPED: " + why)
    sys.exit(77)


class Failure(Exception):
    pass


class Desktop:
    """Xvfb, a session bus and the accessibility bus, each in a process group
    of its own that is ended at the end."""

    def __init__(self):
        self.work = tempfile.mkdtemp(prefix="zv-reader-")
        self.groups = []

    def start(self):
        for tool in ("Xvfb", "dbus-daemon"):
            if not shutil.which(tool):
                skip(tool + " is not installed")
        if not os.access(LAUNCHER, os.X_OK):
            skip(LAUNCHER + " is not installed")
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(runtime, 0o700)
        env = os.environ
        env["HOME"] = self.work
        env["XDG_CONFIG_HOME"] = os.path.join(self.work, "config")
        env["XDG_RUNTIME_DIR"] = runtime
        env["GSETTINGS_BACKEND"] = "memory"
        for name in ("AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        # The server picks a free display and the bus a free socket name
        # themselves and say which on a pipe, so parallel runs never meet.
        env["DISPLAY"] = ":" + self.spawn_and_read(
            ["Xvfb", "-displayfd", "{fd}", "-nolisten", "tcp", "-screen", "0", "1024x768x24"], "xvfb")
        config = os.path.join(self.work, "session.conf")
        with open(config, "w") as f:
            f.write(BUS_CONFIG.format(dir=self.work))
        env["DBUS_SESSION_BUS_ADDRESS"] = self.spawn_and_read(
            ["dbus-daemon", "--config-file=" + config, "--nofork", "--print-address={fd}"], "session-bus")
        self.spawn([LAUNCHER, "--launch-immediately"], "a11y-bus")
        self.wait_for_name("org.a11y.Bus")

    def log(self, name):
        return open(os.path.join(self.work, name + ".log"), "w")

    def spawn(self, argv, name, **kwargs):
        with self.log(name) as log:
            process = subprocess.Popen(argv, stdout=log, stderr=subprocess.STDOUT, start_new_session=True,
                                       **kwargs)
        self.groups.append(process)
        return process

    def spawn_and_read(self, argv, name):
        read_end, write_end = os.pipe()
        argv = [a.replace("{fd}", str(write_end)) for a in argv]
        process = self.spawn(argv, name, pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            line = pipe.readline().strip()
        if not line:
            raise Failure("%s did not start (status %s)" % (argv[0], process.poll()))
        return line

    def wait_for_name(self, name):
        from gi.repository import Gio, GLib
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        end = time.monotonic() + DEADLINE_S
        while time.monotonic() < end:
            reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "NameHasOwner", GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"),
                                  Gio.DBusCallFlags.NONE, -1, None)
            if reply.unpack()[0]:
                return
            time.sleep(0.05)
        raise Failure("the accessibility bus launcher did not take " + name)

    def stop(self):
        for process in reversed(self.groups):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()

    def show_logs(self):
        for name in sorted(os.listdir(self.work)):
            if name.endswith(".log"):
                with open(os.path.join(self.work, name), errors="replace") as f:
                    text = f.read().strip()
                if text:
                    print("--- " + name)
                    print(text)

    def remove(self):
        shutil.rmtree(self.work, ignore_errors=True)


class Keyboard:
    """Real key presses and releases through the X server's XTEST extension."""

    def __init__(self):
        from Xlib import X, XK, display, error
        from Xlib.ext import xtest
        self.X, self.XK, self.xtest, self.error = X, XK, xtest, error
        self.display = display.Display()
        if not self.display.has_extension("XTEST"):
            raise Failure("the X server has no XTEST extension")

    def window(self, title):
        """The mapped top-level window with that title, or None."""
        d = self.display
        net_name, utf8 = d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING")
        for child in d.screen().root.query_tree().children:
            try:
                if child.get_attributes().map_state != self.X.IsViewable:
                    continue
                prop = child.get_full_property(net_name, utf8)
                name = prop.value.decode() if prop else child.get_wm_name()
            except self.error.XError:
                continue  # gone meanwhile
            if name == title:
                return child
        return None

    def focus(self, window):
        self.display.set_input_focus(window, self.X.RevertToParent, self.X.CurrentTime)
        self.display.sync()

    def press(self, *keys):
        """Each key by its X key name ("Tab", "F10") or a character ("4", ".")."""
        named = {".": "period", " ": "space"}
        for key in keys:
            keysym = self.XK.string_to_keysym(named.get(key, key))
            code = self.display.keysym_to_keycode(keysym)
            if not code:
                raise Failure("no key for " + key)
            self.xtest.fake_input(self.display, self.X.KeyPress, code)
            self.xtest.fake_input(self.display, self.X.KeyRelease, code)
        self.display.sync()

    def type(self, text):
        self.press(*text)


def english_clock(moment):
    """The clock line for a moment, in the C locale's day and month names."""
    hour = moment.hour % 12 or 12
    return "%s    %s %02d %04d    %02d:%02d %s" % (
        moment.strftime("%A"), moment.strftime("%B"), moment.day, moment.year, hour, moment.minute,
        "AM" if moment.hour < 12 else "PM")


class Reader:
    """The program as a screen reader sees it through pyatspi."""

    def __init__(self, pyatspi, context):
        self.pyatspi = pyatspi
        self.context = context
        self.failures = []
        self.changes = []

    def check(self, ok, message):
        if not ok:
            self.failures.append(message)
            print("FAILED: " + message)

    def wait_for(self, predicate, what):
        end = time.monotonic() + DEADLINE_S
        while True:
            value = predicate()
            if value:
                return value
            if time.monotonic() > end:
                raise Failure("gave up waiting for " + what)
            # Deliver what the bus has sent, then look again.
            while self.context.iteration(False):
                pass
            time.sleep(0.02)

    def settle(self, predicate):
        """Waits as wait_for does, but leaves the verdict to the caller."""
        try:
            self.wait_for(predicate, "")
        except Failure:
            pass

    def listen(self):
        """Records every text change from now on, as Orca hears it."""
        def on_text_changed(event):
            self.changes.append((event.type, event.source, event.any_data))
        self.pyatspi.Registry.registerEventListener(on_text_changed, "object:text-changed")

    def announced(self, acc, kind, text):
        return any(t == "object:text-changed:" + kind and s == acc and d == text for t, s, d in self.changes)

    def inserted(self, acc):
        return [d for t, s, d in self.changes if t == "object:text-changed:insert" and s == acc]

    def application(self, name):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None

    def window(self, app, title):
        """The application's top-level window of that title; a frame."""
        for window in app:
            if window is not None and window.name == title:
                self.check(window.getRole() == self.pyatspi.ROLE_FRAME,
                           "the window %r is a %s, not a frame" % (title, window.getRoleName()))
                return window
        return None

    def find(self, root, role, name):
        return self.pyatspi.findDescendant(root, lambda a: a is not None and a.getRole() == role and a.name == name)

    @staticmethod
    def text_of(acc):
        try:
            return acc.queryText().getText(0, -1)
        except NotImplementedError:
            return None

    def labelled_by(self, acc):
        names = []
        for relation in acc.getRelationSet():
            if relation.getRelationType() == self.pyatspi.RELATION_LABELLED_BY:
                names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
        return names

    def focused(self, acc):
        return acc is not None and acc.getState().contains(self.pyatspi.STATE_FOCUSED)

    def text_inside(self, acc):
        """Whether each character of the text lies inside the object, the
        last one at its right edge (the figures are right-aligned)."""
        pyatspi = self.pyatspi
        box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        text = acc.queryText()
        count = text.characterCount
        if count == 0:
            return False
        for i in range(count):
            x, y, w, h = text.getCharacterExtents(i, pyatspi.DESKTOP_COORDS)
            if w <= 0 or x < box.x or y < box.y or x + w > box.x + box.width or y + h > box.y + box.height:
                return False
        x, _, w, _ = text.getCharacterExtents(count - 1, pyatspi.DESKTOP_COORDS)
        return box.x + box.width - (x + w) <= 8


# Each position's frame holds caption and result label row after row:
# (caption, the result's name, its figure for the trade typed below).
POSITIONS = {
    "Stock Position": [("Stock Cost", "Stock Cost", "38,250.00"), ("Commission", "Stock Commission", "142.02"),
                       ("Investment", "Stock Investment", "38,392.02"), ("Return", "Stock Return", "38,107.98")],
    "Option Position": [("Premiums", "Option Premiums", "2,500.00"), ("Commission", "Option Commission", "69.00"),
                        ("Investment", "Option Investment", "2,569.00"), ("Return", "Option Return", "2,431.00")],
}
BOXES = ("Company", "# Shares", "Price", "# Option Contracts", "Premium")
# The slogan under the logo, word by word from left to right, shown as
# pictures of its words.
SLOGAN = ("Trade", "smarter,", "pay less.", "SM")
# The order form's amounts: (name, the label beside it, the amount for 3
# copies and 2 site licences).
AMOUNTS = [("Amount for single copies", "@ $10.00 ea. =", "$30.00"),
           ("Amount for site licences", "@ $40.00 ea. =", "$80.00"),
           ("Total", "TOTAL  =", "$110.00")]


def check_main_window(reader, app, keys, started):
    pyatspi = reader.pyatspi
    check = reader.check
    main = reader.wait_for(lambda: reader.window(app, "Commission Calculator"), "the main window")
    keys.focus(reader.wait_for(lambda: keys.window("Commission Calculator"), "the mapped main window"))

    boxes = {name: reader.find(main, pyatspi.ROLE_TEXT, name) for name in BOXES}
    for name, box in boxes.items():
        check(box is not None, "no text box named %r" % name)
    if None in boxes.values():
        raise Failure("the main window's boxes are not all on the bus")
    reader.wait_for(lambda: reader.focused(boxes["Company"]), "the focus in the Company box")

    # The slogan is read as its words, where it is shown, left to right.
    words = [reader.find(main, pyatspi.ROLE_LABEL, word) for word in SLOGAN]
    for word, label in zip(SLOGAN, words):
        check(label is not None, "the slogan's %r is not on the bus as a label" % word)
    if None not in words:
        places = [w.queryComponent().getExtents(pyatspi.DESKTOP_COORDS) for w in words]
        window = main.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        check(all(p.width > 0 and p.height > 0 and window.x <= p.x and p.x + p.width <= window.x + window.width
                  for p in places), "the slogan's words are not shown inside the window")
        check([p.x for p in places] == sorted(p.x for p in places), "the slogan's words are not left to right")

    labels = {}
    results = []
    for title, rows in POSITIONS.items():
        frame = reader.find(main, pyatspi.ROLE_PANEL, title)
        if frame is None:
            raise Failure("no frame named %r" % title)
        children = list(frame)
        names = [c.name for c in children]
        check(names == [n for row in rows for n in row[:2]], "the %s frame reads %r" % (title, names))
        for i, (caption, name, figure) in enumerate(rows):
            label = labels[name] = children[2 * i + 1]
            results.append((name, figure))
            check(label.getRole() == pyatspi.ROLE_LABEL, "%s is a %s, not a label" % (name, label.getRoleName()))
            check(reader.text_of(label) is not None, "%s has no Text interface: its figure is not readable" % name)
            check(reader.labelled_by(label) == [caption, title], "%s is labelled by %r, not by its caption and frame"
                  % (name, reader.labelled_by(label)))
    if reader.failures:
        raise Failure("the figures cannot be read")
    for name, _ in results:
        check(reader.text_of(labels[name]) == "", "%s reads %r before any trade" % (name, reader.text_of(labels[name])))

    # A trade typed as a user types it, Tab from box to box.
    keys.type("acme")
    # Each box is blanked when entered, the caret before the blank.
    reader.wait_for(lambda: reader.text_of(boxes["Company"]) == "acme ", "the company typed")
    for text in ("1500", "25.8", "10", "2.8"):
        keys.press("Tab")
        keys.type(text)
    keys.press("Tab")
    reader.wait_for(lambda: reader.text_of(labels["Option Return"]), "the figures")
    for name, figure in results:
        check(reader.text_of(labels[name]) == figure,
              "%s reads %r on the bus, not %r" % (name, reader.text_of(labels[name]), figure))
    for name, text in (("# Shares", "1500 "), ("Price", "25 1/2"), ("# Option Contracts", "10 "),
                       ("Premium", "2 1/2")):
        check(reader.text_of(boxes[name]) == text, "the %s box reads %r, not %r"
              % (name, reader.text_of(boxes[name]), text))
    check(reader.text_inside(labels["Stock Cost"]), "the stock cost's characters are not where the label shows them")

    # Every figure that appeared was announced with its text.
    reader.settle(lambda: all(reader.announced(labels[n], "insert", f) for n, f in results))
    for name, figure in results:
        check(reader.announced(labels[name], "insert", figure), "%s was not announced as %r" % (name, figure))

    # A changed figure is announced as the old text going and the new one coming.
    reader.wait_for(lambda: reader.focused(boxes["Company"]), "the focus back in the Company box")
    keys.press("Tab")
    keys.type("400")
    keys.press("Tab")
    cost = labels["Stock Cost"]
    reader.wait_for(lambda: reader.text_of(cost) == "10,200.00", "the new stock cost")
    reader.settle(lambda: reader.announced(cost, "insert", "10,200.00"))
    check(reader.announced(cost, "insert", "10,200.00"), "the new stock cost was not announced")
    check(reader.announced(cost, "delete", "38,250.00"), "the old stock cost was not announced as gone")

    # The clock line: its name, and the time as its text, announced when it
    # first showed. The line may lag the minute by a tick.
    clock = reader.find(main, pyatspi.ROLE_LABEL, "Date and time")
    if clock is None:
        raise Failure("no clock line named 'Date and time'")
    before = datetime.datetime.now() - datetime.timedelta(seconds=2)
    shown = reader.wait_for(lambda: reader.text_of(clock), "the clock line's text")
    after = datetime.datetime.now()
    check(shown in (english_clock(before), english_clock(after)),
          "the clock reads %r, not %r" % (shown, english_clock(after)))
    minutes = {english_clock(started + datetime.timedelta(minutes=m))
               for m in range(int((after - started).total_seconds() // 60) + 2)}
    first = reader.inserted(clock)[:1]
    check(first and first[0] in minutes, "the clock's first line was announced as %r" % first)


def check_order_form(reader, app, keys):
    pyatspi = reader.pyatspi
    check = reader.check
    # Help > Registration Form from the keyboard: F10, along the bar to Help.
    keys.press("F10", "Right", "Right", "Down", "Down", "Return")
    order = reader.wait_for(lambda: reader.window(app, "Registration Form"), "the order form")
    reader.wait_for(lambda: reader.focused(reader.find(order, pyatspi.ROLE_TEXT, "Name")),
                    "the focus in the order form's Name box")
    shown = {name: reader.find(order, pyatspi.ROLE_LABEL, name) for name, _, _ in AMOUNTS}
    for name, label in shown.items():
        check(label is not None, "no amount named %r on the order form" % name)
    if None in shown.values():
        raise Failure("the order form's amounts are not all on the bus")
    for name, caption, _ in AMOUNTS:
        check(reader.text_of(shown[name]) == "", "%s reads %r before any quantity"
              % (name, reader.text_of(shown[name])))
        check(reader.labelled_by(shown[name]) == [caption],
              "%s is labelled by %r, not by %r" % (name, reader.labelled_by(shown[name]), caption))
    # Tab to the single copies, 3 of them, and 2 site licences.
    keys.press(*(["Tab"] * 8))
    keys.type("3")
    keys.press("Tab")
    keys.type("2")
    keys.press("Tab")
    reader.wait_for(lambda: reader.text_of(shown["Total"]) == "$110.00", "the order total")
    reader.settle(lambda: all(reader.announced(shown[n], "insert", a) for n, _, a in AMOUNTS))
    for name, _, amount in AMOUNTS:
        check(reader.text_of(shown[name]) == amount, "%s reads %r, not %r" % (name, reader.text_of(shown[name]), amount))
        check(reader.announced(shown[name], "insert", amount), "%s was not announced as %r" % (name, amount))
    # The total was $30.00 before the site licences.
    check(reader.announced(shown["Total"], "delete", "$30.00"), "the total's change was not announced")


def run(zvcalc, desktop):
    desktop.start()
    # Bound to the private bus now that its address is in the environment.
    import pyatspi
    from gi.repository import GLib

    reader = Reader(pyatspi, GLib.MainContext.default())
    # A reader listens before the program starts, as Orca does, so the
    # program knows from its first moment which events are wanted.
    reader.listen()

    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C")
    # In a sanitizer build: a system library's buffer is not the program's leak.
    supp = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shell", "xvfb_lsan.supp")
    env["LSAN_OPTIONS"] = "suppressions=" + supp + (":" + env["LSAN_OPTIONS"] if env.get("LSAN_OPTIONS") else "")
    started = datetime.datetime.now() - datetime.timedelta(seconds=2)
    with desktop.log("zvcalc") as log:
        program = subprocess.Popen([zvcalc], stdout=log, stderr=subprocess.STDOUT, env=env)
    try:
        app = reader.wait_for(lambda: reader.application("zvcalc"), "the program on the accessibility bus")
        keys = Keyboard()
        check_main_window(reader, app, keys, started)
        check_order_form(reader, app, keys)
    except Failure as error:
        reader.check(False, str(error))
    finally:
        # Ended as the session ends it.
        if program.poll() is None:
            program.send_signal(signal.SIGTERM)
        try:
            status = program.wait(timeout=DEADLINE_S)
        except subprocess.TimeoutExpired:
            program.kill()
            status = program.wait()
        reader.check(status == 0, "the program exited with status %s" % status)
    return reader.failures


def main():
    if len(sys.argv) != 2:
        print("usage: screen_reader_test.py ZVCALC")
        return 2
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        import Xlib  # noqa: F401
    except (ImportError, ValueError) as error:
        skip("a Python module of the desktop stack is missing: %s" % error)
    desktop = Desktop()
    try:
        failures = run(os.path.abspath(sys.argv[1]), desktop)
    except Failure as error:
        failures = [str(error)]
        print("FAILED: " + str(error))
    finally:
        desktop.stop()
    if failures:
        desktop.show_logs()
    desktop.remove()
    print("%d failure(s)" % len(failures) if failures else "every check held")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
