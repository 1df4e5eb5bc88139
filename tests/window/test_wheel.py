"""Stopping a wheel search with real input. Row 1's edit button opens the number selection
window; twenty numbers are ticked and "System …" opens the wheel window; the guarantee 5 if 5
on twenty numbers is searched for ten seconds unless stopped. "Stoppen" is clicked once the
first wheel is there: the search ends within a moment and shows a proved wheel."""

import os
import sys
import time
import unittest

import realwindow as rw

APP = os.environ.get("TESSARO_APP", "")

desktop = None


def setUpModule():
    global desktop
    desktop = rw.Desktop(1280, 900)


def tearDownModule():
    desktop.close()


def below(control, ancestor):
    while control is not None:
        if control is ancestor:
            return True
        control = control.parent
    return False


class WheelStop(unittest.TestCase):
    def test_stoppen_ends_the_search_with_a_proved_wheel(self):
        import pyatspi

        program = rw.Program(desktop, APP)
        self.addCleanup(program.close)
        program.wait_mapped()
        program.click(program.find("Tipp 1 bearbeiten", "push button"))

        def number_boxes():
            boxes = program.controls(lambda c: c.role == "check box" and c.showing)
            return len(boxes) >= 49 and {box.known_name: box for box in boxes}

        boxes, _ = rw.wait_until(number_boxes, 30, interval=0.1)
        for number in range(1, 21):
            program.click(boxes[str(number)])
        rw.wait_until(lambda: all(boxes[str(n)].states().contains(pyatspi.STATE_CHECKED)
                                  for n in range(1, 21)), 20, interval=0.1)
        program.click(program.find("System …", "push button"))

        title = "System aus den gewählten Zahlen"
        program.find(title, "dialog")
        walked = program.controls()
        wheel = next(c for c in walked if c.role == "dialog" and c.known_name == title)
        for name in ("Richtige", "wenn gezogen"):
            spinner = next(c for c in walked if c.role == "spin button" and c.known_name == name
                           and below(c, wheel))
            program.click(spinner)
            program.key("ctrl+a", main_window=False)
            program.type("5")
        compute = next(c for c in walked if c.role == "push button"
                       and c.known_name == "Berechnen" and below(c, wheel))
        # While the search runs the program answers between its steps: ask only these nodes.
        labels = [c for c in walked if c.role == "label" and below(c, wheel)]

        started = time.monotonic()
        program.click(compute)
        # The first (greedy) wheel is there once the status names its size.
        rw.wait_until(lambda: any(label.name.startswith("Erste Lösung:") for label in labels),
                      30, interval=0.1)
        time.sleep(0.5)
        self.assertEqual(compute.name, "Stoppen")
        stopped_at = time.monotonic()
        program.click(compute)
        rw.wait_until(lambda: compute.name == "Berechnen", 5, interval=0.02)
        ended = time.monotonic()
        texts = [label.name for label in labels]
        self.assertLess(ended - stopped_at, 2.0, "the search ran on after Stoppen")
        self.assertLess(ended - started, 9.0, "the search was not stopped before its ten seconds")
        self.assertTrue(any(text.startswith("Gestoppt") for text in texts), texts)
        self.assertTrue(any("Reihen auf" in text and "für alle 15504 Möglichkeiten geprüft" in text
                            for text in texts), texts)


if __name__ == "__main__":
    if rw.missing_tools():
        print("missing:", ", ".join(rw.missing_tools()), "(scripts/install-deps.sh installs them)")
        sys.exit(77)
    unittest.main(verbosity=2)
