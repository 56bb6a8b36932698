#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# zvcalc's real windows on a private X server, as a user who switches to
# another program and back meets them, on a bare server and under a real
# window manager (openbox):
#
# - a value typed into the schedule editor, then another program given the
#   keyboard, then a click on UPDATE: the value is saved;
# - a price typed into the main window, another program given the keyboard,
#   then a click into the shares box and a count typed: the price is read
#   when its box is left, and the count typed into a blanked box, so the
#   results are those of the same trade typed without the switch;
# - each window the main window opens is a dialog of it (WM_TRANSIENT_FOR,
#   the dialog window type), and under the window manager it cannot be
#   minimized or put behind on its own.
#
# usage: xvfb_desktop_test.py ZVCALC
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x_session import Failure, Program, Session, WindowManager, XServer, Xatom, wait  # noqa: E402

ZVCALC = sys.argv[1]
MAIN = "Commission Calculator"
EDITOR = "Configure Table"


def twips(x, y):
    """A point of a window's client area given in twips, in pixels (96 dpi)."""
    return round(x / 15), round(y / 15)


# UPDATE, 1440, 6240, 1335 x 375 twips in the editor's client area.
UPDATE = twips(1440 + 1335 // 2, 6240 + 375 // 2)
# The shares box, in pixels from the main window's top left (below its menu bar).
SHARES_BOX = (150, 160)
# The position frames take the lower two fifths of the main window.
RESULTS_FROM = 0.62


def open_from_menu(s, main, keys, title):
    s.focus(main)
    for name in ["F10"] + keys:
        s.key(name)
    return s.window_titled(title)


def give_back_the_keyboard(s, window, managed):
    """What brings the window's program the keyboard back: the window manager
    does on the click; on a bare server the test does, as a user's tool would."""
    if not managed:
        s.focus(window)


def editor_keeps_a_value_typed_before_a_switch(work, server, managed):
    s = Session(server)
    program = Program(work, server, ZVCALC)
    try:
        main = s.window_titled(MAIN)
        time.sleep(0.5)
        editor = open_from_menu(s, main, ["Down", "Down", "Down", "Return"], EDITOR)
        time.sleep(0.5)
        s.focus(editor)
        # The first box has the focus: its text replaced by 3000.
        s.key("End")
        for _ in range(12):
            s.key("BackSpace")
        s.type("3000")
        s.another_program_takes_the_focus()
        s.click(editor, *UPDATE)
        s.gone(EDITOR)
        text = program.ini_text()
        if "Value1= 3000\r\n" not in text:
            raise Failure("UPDATE after a switch to another program did not save the value typed: the file "
                          "holds %r" % [line for line in text.split("\r\n") if line.startswith("Value1=")])
    finally:
        program.stop()
        s.close()


def main_window_results(work, server, managed, switch):
    """The results' pixels of a trade: 25 shares at 7, the price typed first.
    With `switch`, another program takes the keyboard after the price."""
    s = Session(server)
    program = Program(work, server, ZVCALC)
    try:
        main = s.window_titled(MAIN)
        s.settled_image(main, RESULTS_FROM)
        s.focus(main)
        s.key("Tab")
        s.key("Tab")
        s.type("7")
        if switch:
            s.another_program_takes_the_focus()
            s.click(main, *SHARES_BOX)
            give_back_the_keyboard(s, main, managed)
        else:
            s.click(main, *SHARES_BOX)
        s.type("25")
        s.key("Tab")
        return s.settled_image(main, RESULTS_FROM)
    finally:
        program.stop()
        s.close()


def dialogs_belong_to_the_main_window(work, server, managed):
    s = Session(server)
    program = Program(work, server, ZVCALC)
    try:
        main = s.window_titled(MAIN)
        time.sleep(0.5)
        dialog_type = s.atom("_NET_WM_WINDOW_TYPE_DIALOG")
        cases = [
            (EDITOR, ["Down", "Down", "Down", "Return"], ["Escape"]),
            ("Account Data", ["Right", "Return"], None),
            # F10 opens File; Right along the bar opens Help at its first item.
            ("Credits", ["Right", "Right", "Return"], ["Escape"]),
            ("Registration Form", ["Right", "Right", "Down", "Down", "Return"], ["Escape"]),
        ]
        for title, keys, close in cases:
            dialog = open_from_menu(s, main, keys, title)
            owner = dialog.get_full_property(s.atom("WM_TRANSIENT_FOR"), Xatom.WINDOW)
            if not owner or owner.value[0] != main.id:
                raise Failure("%s is no dialog of the main window (WM_TRANSIENT_FOR %s)"
                              % (title, owner and [hex(v) for v in owner.value]))
            kinds = dialog.get_full_property(s.atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM)
            if not kinds or kinds.value[0] != dialog_type:
                raise Failure("%s is not of the dialog window type" % title)
            if managed:
                allowed = dialog.get_full_property(s.atom("_NET_WM_ALLOWED_ACTIONS"), Xatom.ATOM)
                names = [s.d.get_atom_name(a) for a in allowed.value] if allowed else []
                if any(n.startswith("_NET_WM_ACTION_MAXIMIZE") for n in names):
                    raise Failure("%s may be maximized: %r" % (title, names))
                # Minimized, it takes the main window with it: never the main
                # window up and waiting while its dialog is out of sight.
                s.minimize(dialog)
                dialog_up = s.viewable(dialog)
                main_up = s.viewable(main)
                if main_up and not dialog_up:
                    raise Failure("%s was minimized on its own; the main window is up and blocked" % title)
                # The main window brought to the front: its dialog comes with
                # it and stays above it.
                s.activate(main)
                wait(lambda: s.viewable(dialog) and s.viewable(main), "%s and the main window to be up" % title)
                stack = s.stacking()
                if main.id not in stack or dialog.id not in stack or stack.index(dialog.id) < stack.index(main.id):
                    raise Failure("%s went behind the main window" % title)
            s.focus(dialog)
            if close:
                for name in close:
                    s.key(name)
            else:
                # DONE, the account window's only way out: Tab to it and Enter.
                for _ in range(3):
                    s.key("Tab")
                s.key("Return")
            s.gone(title)
    finally:
        program.stop()
        s.close()


def main():
    work = tempfile.mkdtemp()
    server = XServer(work)
    failures = []
    try:
        for managed in (False, True):
            where = "under openbox" if managed else "on a bare X server"
            wm = WindowManager(work, server) if managed else None
            try:
                for name, check in (("the editor", editor_keeps_a_value_typed_before_a_switch),
                                    ("the dialogs", dialogs_belong_to_the_main_window)):
                    try:
                        check(work, server, managed)
                    except Exception as failure:  # a Failure, or the X server's own error
                        failures.append("%s, %s: %s" % (name, where, failure))
                try:
                    straight = main_window_results(work, server, managed, False)
                    switched = main_window_results(work, server, managed, True)
                    if switched != straight:
                        failures.append("the main window, %s: a price typed before a switch to another program "
                                        "was not read, or the count after it was typed into an unblanked box"
                                        % where)
                except Exception as failure:
                    failures.append("the main window, %s: %s" % (where, failure))
            finally:
                if wm:
                    wm.stop()
    finally:
        server.stop()
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        for failure in failures:
            print("FAILED: " + failure)
        sys.exit(1)
    print("values typed before a switch to another program are kept; the dialogs belong to the main window")


if __name__ == "__main__":
    main()
