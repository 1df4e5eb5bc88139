"""The window under a real keyboard and mouse: Ctrl+Z takes a generation back (started from the
button and from the menu title "Berechnen"), Ctrl+Y does it again; Tab reaches each row's lock
label and edit button, where the space bar acts; a date typed into a date field is taken.

    dbus-run-session -- python3 keyboard.py --app tessaro --cli tessaro-cli --csv draws.csv
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import Failure, Session, wait_for  # noqa: E402

OFFSETS = [0, 8, 16, 24, 32, 37]  # row r holds r + offset: twelve sorted rows within 1..49
EDIT_FIRST = [1, 7, 13, 19, 25, 31, 43, 49, 56, 62, 68, 74]  # first edit number of each row


def start_settings():
    values = {"UpDown7": 1, "UpDown8": 12}
    for r in range(1, 13):
        for p, offset in enumerate(OFFSETS):
            values["Edit%d" % (EDIT_FIRST[r - 1] + p)] = r + offset
    return values


START = [[str(r + o) for o in OFFSETS] for r in range(1, 13)]


def sheet(s):
    """The twelve rows as the slots show them: the text fields left of the page's buttons."""
    calculate = s.find("push button", "Tipps berechnen") or s.find("push button", "Stoppen")
    right = s.extents(calculate)[0]
    fields = [(s.extents(a), a) for a in s.controls() if a.getRoleName() == "text"]
    fields = [(e, a) for e, a in fields if e[0] < right]
    fields.sort(key=lambda f: (f[0][1], f[0][0]))
    if len(fields) != 72:
        raise Failure("%d slots showing instead of 72" % len(fields))
    texts = [s.text(a) for _, a in fields]
    return [texts[i:i + 6] for i in range(0, 72, 6)]


def status(s):
    """What the status bar's second panel shows."""
    panels = [a for a in s.controls() if a.getRoleName() == "label" and a.name]
    bottom = max(s.extents(a)[1] for a in panels)
    texts = [a.name for a in panels if s.extents(a)[1] == bottom]
    return " | ".join(texts)


def expect(what, actual, wanted):
    if actual != wanted:
        raise Failure("%s: %r, wanted %r" % (what, actual, wanted))


def shown_window(s, title):
    """The program's window of that title while it is shown."""
    import pyatspi

    for frame in s.window().parent:
        if (frame is not None and frame.name == title
                and frame.getState().contains(pyatspi.STATE_SHOWING)):
            return frame
    return None


def generate_by(s, control, before):
    """Clicks a control that starts a generation and waits until its rows are in."""
    s.click(control)

    def done():
        if s.find("push button", "Tipps berechnen") is None:
            return None
        rows = sheet(s)
        return rows if rows != before else None

    rows = wait_for("the generated rows", done, timeout=60)
    time.sleep(0.5)
    return sheet(s) if sheet(s) == rows else rows


def undo_and_redo(args, display):
    with Session(args.app, display, start_settings(), args.cli, args.csv) as s:
        s.window()
        wait_for("the restored sheet", lambda: sheet(s) == START)
        generated = generate_by(s, s.wait_find("push button", "Tipps berechnen"), START)

        s.key("ctrl+z")
        wait_for("Ctrl+Z to bring the sheet back", lambda: sheet(s) == START)
        wait_for("the status to say so", lambda: "Rückgängig: die Tipps sind wieder wie vor "
                 "„Tipps berechnen“" in status(s))
        s.screenshot(os.path.join(args.shots, "undo.png")) if args.shots else None

        s.key("ctrl+y")
        wait_for("Ctrl+Y to do it again", lambda: sheet(s) == generated)

        # The menu title "Berechnen" regenerates the sheet; Ctrl+Z takes that back as well.
        again = generate_by(s, s.wait_find("menu item", "Berechnen"), generated)
        s.key("ctrl+z")
        wait_for("Ctrl+Z after the menu's run", lambda: sheet(s) == generated)

        s.click(s.wait_find("menu item", "Schließen"))
        s.wait_closed()
        stored = s.stored()
        expect("stored row 1", [stored["Edit%d" % e] for e in range(1, 7)], generated[0])
        if again == generated:
            raise Failure("the menu's run gave the same rows")


def tab_reaches_locks_and_edit_buttons(args, display):
    with Session(args.app, display, start_settings(), args.cli, args.csv) as s:
        s.window()
        wait_for("the restored sheet", lambda: sheet(s) == START)
        slots = sorted((a for a in s.controls() if a.getRoleName() == "text"),
                       key=lambda a: (s.extents(a)[1], s.extents(a)[0]))
        s.click(slots[5])  # row 1, slot 6
        wait_for("the focus in row 1, slot 6", lambda: s.focused() is not None
                 and s.text(s.focused()) == "38")
        row1 = s.extents(slots[5])[1]

        s.key("Tab")
        edit_button = wait_for("the focus on row 1's edit button", lambda: (
            lambda f: f if f is not None and f.getRoleName() == "push button"
            and s.extents(f)[1] == row1 else None)(s.focused()))
        s.key("Tab")
        wait_for("the focus on row 2's lock label", lambda: (
            lambda f: f is not None and f.name == "2. Tipp")(s.focused()))
        s.key("space")  # locks row 2
        s.key("Tab")
        wait_for("the focus in row 2, slot 1", lambda: (
            lambda f: f is not None and f.getRoleName() == "text" and s.text(f) == "2")(
                s.focused()))
        s.type("7")
        for _ in range(6):
            s.key("Tab")
        wait_for("the focus on row 2's edit button", lambda: (
            lambda f: f is not None and f.getRoleName() == "push button"
            and s.extents(f)[1] > row1 and s.extents(f)[0] == s.extents(edit_button)[0])(
                s.focused()))
        s.key("space")  # opens row 2 in the number selection window
        wait_for("the number selection window", lambda: shown_window(s, "2. Tipp"))
        s.screenshot(os.path.join(args.shots, "tab.png")) if args.shots else None
        selection = shown_window(s, "2. Tipp")
        s.click(wait_for("its Abbrechen button",
                         lambda: s.find("push button", "Abbrechen", selection)))
        wait_for("the number selection window to close", lambda: not shown_window(s, "2. Tipp"))

        s.click(s.wait_find("menu item", "Schließen"))
        s.wait_closed()
        stored = s.stored()
        expect("stored locks", stored.get("GesperrteTipps"), "2")
        expect("row 2 slot 1 typed", stored.get("Edit7"), "7")


def date_typing(args, display):
    with Session(args.app, display, start_settings(), args.cli, args.csv) as s:
        s.window()
        s.click(s.wait_find("page tab", "Datenbank"))
        field = wait_for("the chosen date's field", lambda: next(
            (a for a in s.controls() if a.getRoleName() == "spin button"
             and s.text(a).count(".") == 2), None))
        x, y, w, h = s.extents(field)
        cases = [(True, w // 2, "07102015", "07.10.2015"),  # a click that brings the focus
                 (False, w // 2 + 10, "2019", "07.10.2019"),  # a click into the complete year
                 (True, 4, "3.4.2017", "03.04.2017")]
        for focus_first, at, typed, shown in cases:
            if focus_first:
                for _ in range(6):  # the focus goes on from the field, or from where it was
                    s.key("Tab")
                    time.sleep(0.2)
                    focus = s.focused()
                    if focus is not None and s.extents(focus) != s.extents(field):
                        break
                else:
                    raise Failure("the focus does not leave the date field")
            s.xdotool("mousemove", x + at, y + h // 2)
            s.xdotool("click", 1)
            time.sleep(0.2)
            s.type(typed)
            s.key("Return")
            wait_for("the field to show " + shown, lambda: s.text(field) == shown)


def free_display(first):
    n = int(first.lstrip(":"))
    while os.path.exists("/tmp/.X11-unix/X%d" % n) or os.path.exists("/tmp/.X%d-lock" % n):
        n += 1
    return ":%d" % n


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--csv", required=True)
    parser.add_argument("--display", default=os.environ.get("TESSARO_REAL_INPUT_DISPLAY", ":80"))
    parser.add_argument("--shots", help="a folder for screenshots of what the tests saw")
    args = parser.parse_args()
    failed = 0
    for test in (undo_and_redo, tab_reaches_locks_and_edit_buttons, date_typing):
        try:
            test(args, free_display(args.display))
            print("PASS", test.__name__)
        except Failure as e:
            failed += 1
            print("FAIL", test.__name__ + ":", e)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
