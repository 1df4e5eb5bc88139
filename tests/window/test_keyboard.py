"""The keyboard on the real program: Ctrl+Z takes back a run that replaced the tips (started from
the button and from the menu title "Berechnen") and Ctrl+Y does it again; Tab reaches each row's
lock label, its numbers and its edit button in turn, where the space bar acts; a date typed into
a date field is taken as typed."""

import os
import sys
import time
import unittest

import realwindow as rw

APP = os.environ.get("TESSARO_APP", "")
CLI = os.environ.get("TESSARO_CLI", "")
SAMPLE_CSV = os.environ.get("TESSARO_SAMPLE_CSV", "")

# Row r holds r + offset: twelve sorted rows within 1..49, and a run limit that keeps runs short.
OFFSETS = [0, 8, 16, 24, 32, 37]
FIRST_EDIT = [1, 7, 13, 19, 25, 31, 43, 49, 56, 62, 68, 74]
SETTINGS = {"UpDown7": 1, "UpDown8": 12}
for _r in range(1, 13):
    for _p, _offset in enumerate(OFFSETS):
        SETTINGS[f"Edit{FIRST_EDIT[_r - 1] + _p}"] = _r + _offset
START = [[str(r + o) for o in OFFSETS] for r in range(1, 13)]

desktop = None
history = None


def setUpModule():
    global desktop, history
    desktop = rw.Desktop()
    history = rw.sample_history(CLI, SAMPLE_CSV)


def tearDownModule():
    desktop.close()


def focused(control):
    import pyatspi

    return control.states().contains(pyatspi.STATE_FOCUSED)


class Keyboard(unittest.TestCase):
    def start(self):
        program = rw.Program(desktop, APP, history=history, settings=SETTINGS)
        self.addCleanup(program.close)
        program.wait_mapped()
        return program

    def slot(self, program, row, position):
        return program.find(f"Tipp {row}, Zahl {position}", "text")

    def sheet(self, program):
        return [[self.slot(program, r, p).text() for p in range(1, 7)] for r in range(1, 13)]

    def wait_for(self, what, predicate, timeout=30):
        try:
            return rw.wait_until(predicate, timeout, interval=0.1)[0]
        except TimeoutError:
            self.fail("timed out waiting for " + what)

    def close_and_read_settings(self, program):
        program.click(program.find("Schließen", "menu item"))
        program.process.wait(timeout=20)
        values = {}
        with open(os.path.join(program.config, "Brandel", "Quintar.conf"), encoding="utf-8") as f:
            for line in f:
                name, _, value = line.rstrip("\n").partition("=")
                values[name] = value
        return values

    def run_from(self, program, control, before):
        """Clicks a control that starts a generation; the rows once the run is over."""
        program.click(control)
        button = program.find("Tipps berechnen", "push button", showing=False)
        return self.wait_for("the new rows", lambda: (
            lambda rows: rows if button.name == "Tipps berechnen" and rows != before else None)(
                self.sheet(program)))

    def test_ctrl_z_takes_a_run_back_and_ctrl_y_does_it_again(self):
        program = self.start()
        self.wait_for("the stored tips", lambda: self.sheet(program) == START)
        generated = self.run_from(program, program.find("Tipps berechnen", "push button"), START)

        program.key("ctrl+z")
        self.wait_for("Ctrl+Z to bring the tips back", lambda: self.sheet(program) == START)
        self.assertIn("Rückgängig: die Tipps sind wieder wie vor „Tipps berechnen“",
                      program.message_line().name)
        program.key("ctrl+y")
        self.wait_for("Ctrl+Y to make the run's rows again",
                      lambda: self.sheet(program) == generated)

        # The menu title "Berechnen" starts a run too, and Ctrl+Z takes it back.
        again = self.run_from(program, program.find("Berechnen", "menu item"), generated)
        self.assertNotEqual(again, generated)
        program.key("ctrl+z")
        self.wait_for("Ctrl+Z after the menu's run", lambda: self.sheet(program) == generated)

        stored = self.close_and_read_settings(program)
        self.assertEqual([stored[f"Edit{e}"] for e in range(1, 7)], generated[0])

    def test_tab_reaches_lock_labels_and_edit_buttons_where_space_acts(self):
        program = self.start()
        self.wait_for("the stored tips", lambda: self.sheet(program) == START)
        program.click(self.slot(program, 1, 6))
        self.wait_for("the focus in row 1, number 6",
                      lambda: focused(self.slot(program, 1, 6)))

        order = [program.find("Tipp 1 bearbeiten", "push button"),
                 program.find("2. Tipp", "label")]
        for control in order:
            program.key("Tab")
            self.wait_for(f"the focus on {control}", lambda: focused(control))
        program.key("space")  # locks row 2
        program.key("Tab")
        self.wait_for("the focus in row 2, number 1", lambda: focused(self.slot(program, 2, 1)))
        program.type("7")
        for _ in range(6):
            program.key("Tab")
        edit_row_2 = program.find("Tipp 2 bearbeiten", "push button")
        self.wait_for("the focus on row 2's edit button", lambda: focused(edit_row_2))
        program.key("space")  # opens row 2 in the number selection window
        window = program.find_where(lambda c: c.known_name == "2. Tipp"
                                    and c.role in ("dialog", "frame") and c.showing)
        program.click(program.find("Abbrechen", "push button"))
        self.wait_for("the number selection window to close", lambda: not window.showing)

        stored = self.close_and_read_settings(program)
        self.assertEqual(stored.get("GesperrteTipps"), "2")
        self.assertEqual(stored.get("Edit7"), "7")

    def test_a_typed_date_is_taken(self):
        program = self.start()
        program.click(program.find("Datenbank", "page tab"))
        field = program.find_where(lambda c: c.role == "spin button" and c.showing
                                   and c.text().count(".") == 2)
        x, y, w, h = field.extents()
        cases = [(True, w // 2, "07102015", "07.10.2015"),  # a click that brings the focus
                 (False, w // 2 + 10, "2019", "07.10.2019"),  # a click into the whole year
                 (True, 4, "3.4.2017", "03.04.2017")]
        for focus_first, at, typed, shown in cases:
            with self.subTest(typed):
                if focus_first:
                    for _ in range(6):  # the focus goes on from the field, or from elsewhere
                        program.key("Tab")
                        time.sleep(0.2)
                        if not focused(field):
                            break
                program.click_at(x + at, y + h // 2)
                time.sleep(0.2)
                program.type(typed)
                program.key("Return", main_window=False)
                self.wait_for("the field to show " + shown, lambda: field.text() == shown)


if __name__ == "__main__":
    if rw.missing_tools():
        print("missing:", ", ".join(rw.missing_tools()), "(scripts/install-deps.sh installs them)")
        sys.exit(77)
    unittest.main(verbosity=2)
