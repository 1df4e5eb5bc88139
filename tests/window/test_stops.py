"""Every stop of a long run pressed the way a user presses it, on the real program: a click on
its "Stoppen", Escape, and the generator's shortcut Ctrl+R. Each run must end at once and stay
on the page it was started from; the measured stop times are printed. (The similarity analysis
shares the back-test's stop button and Escape, but runs through the whole sample history in
about a second, too short to be caught running.)"""

import os
import sys
import time
import unittest

import realwindow as rw

APP = os.environ.get("TESSARO_APP", "")
CLI = os.environ.get("TESSARO_CLI", "")
SAMPLE_CSV = os.environ.get("TESSARO_SAMPLE_CSV", "")

# Cross sums from 60 to 25 admit no row, and 30,000 thousand attempts take minutes: a
# generation run that ends only when it is stopped.
ENDLESS_RUN = {"UpDown1": 60, "UpDown2": 25, "UpDown7": 30000}
# An ignored stop never ends the run; one that works ends it within a pump or two.
STOP_LIMIT = 1.0

desktop = None
history = None


def setUpModule():
    global desktop, history
    desktop = rw.Desktop()
    history = rw.sample_history(CLI, SAMPLE_CSV)


def tearDownModule():
    desktop.close()


class Stops(unittest.TestCase):
    def start(self, **settings):
        program = rw.Program(desktop, APP, history=history, settings={**ENDLESS_RUN, **settings})
        self.addCleanup(program.close)
        program.wait_mapped()
        return program

    def stop_time(self, how, press, ended):
        """Seconds from the stop until ended() holds; fails when it does not within the limit."""
        pressing = time.monotonic()
        press()
        pressed = time.monotonic()  # the input is with the X server now
        try:
            rw.wait_until(ended, STOP_LIMIT, interval=0.005)
        except TimeoutError:
            self.fail(f"{how} did not stop the run within {STOP_LIMIT} s")
        now = time.monotonic()
        # The stop took effect between pressing (xdotool starting) and seeing it ended.
        print(f"{self._testMethodName}: {how} ended the run {now - pressed:.3f} s after the "
              f"input, {now - pressing:.3f} s after xdotool started", file=sys.stderr)
        return now - pressed

    def page_in_front(self, program):
        """The page in front, told by a button that only it has (found while idle)."""
        markers = {"Tipps in DB suchen": "Lottotipp", "Datenbank aktualisieren": "Datenbank"}
        if not hasattr(program, "page_markers"):
            program.page_markers = {
                page: program.find(name, "push button", showing=False)
                for name, page in markers.items()
            }
        shown = [page for page, c in program.page_markers.items() if c.showing]
        return shown[0] if len(shown) == 1 else None

    def test_generation_run_stops_on_its_button_escape_and_ctrl_r(self):
        program = self.start()
        button = program.find("Tipps berechnen", "push button")
        self.page_in_front(program)
        stops = {
            "click on Stoppen": lambda: program.click(button),
            "Escape": lambda: program.key("Escape"),
            "Ctrl+R": lambda: program.key("ctrl+r"),
        }
        for how, press in stops.items():
            with self.subTest(how):
                program.click(button)
                rw.wait_until(lambda: program.name_of(button) == "Stoppen", 5)
                time.sleep(0.3)  # well inside the run
                self.assertEqual(program.name_of(button), "Stoppen")
                self.stop_time(how, press, lambda: program.name_of(button) == "Tipps berechnen")
                self.assertEqual(self.page_in_front(program), "Lottotipp")

    def test_back_test_stays_on_its_page_and_stops(self):
        program = self.start()
        self.page_in_front(program)
        # One draw back: the back-test then has a pass to run, and its generator never ends.
        program.click(program.find("vorhergehende Ziehung anzeigen", "push button"))
        program.click(program.find("Datenbank", "page tab"))
        start = program.find(
            "Historische Analyse der Parameter beginnenden mit oben gewähltem Datum", "push button"
        )
        stop = program.find("Stoppen", "push button")
        note = program.find_where(lambda c: c.role == "label" and c.parent is not None
                                  and c.parent.role == "status bar" and c.known_name == "")
        stops = {
            "click on Stoppen": lambda: program.click(stop),
            "Escape": lambda: program.key("Escape"),
            "Ctrl+R": lambda: program.key("ctrl+r"),
        }
        for how, press in stops.items():
            with self.subTest(how):
                program.click(start)
                program.click(program.find("OK", "push button"))  # the proposed seed
                rw.wait_until(lambda: stop.enabled, 5)
                time.sleep(0.5)  # several pumps of the first pass
                self.assertEqual(self.page_in_front(program), "Datenbank")
                self.stop_time(how, press, lambda: not stop.enabled)
                self.assertRegex(program.message_line().name, "^Analyse abgebrochen nach")
                self.assertEqual(self.page_in_front(program), "Datenbank")

    def test_update_stops_on_its_button_and_escape(self):
        feed = rw.SlowFeed(delay=0.3)  # some 390 days since the sample's last draw
        self.addCleanup(feed.close)
        program = self.start(URLEdit=feed.url)
        self.page_in_front(program)
        program.click(program.find("Datenbank", "page tab"))
        update = program.find("Datenbank aktualisieren", "push button")
        stop = program.find("Stoppen", "push button", enabled=True)  # not the analysis' stop
        stops = {
            "click on Stoppen": lambda: program.click(stop),
            "Escape": lambda: program.key("Escape"),
        }
        for how, press in stops.items():
            with self.subTest(how):
                if how != "click on Stoppen":  # the first update is the one at start-up
                    program.click(update)
                rw.wait_until(lambda: stop.showing, 5)
                time.sleep(0.3)
                self.stop_time(how, press, lambda: not stop.showing)
                self.assertRegex(program.message_line().name, "^Aktualisierung gestoppt")
                self.assertEqual(self.page_in_front(program), "Datenbank")


if __name__ == "__main__":
    if rw.missing_tools():
        print("missing:", ", ".join(rw.missing_tools()), "(scripts/install-deps.sh installs them)")
        sys.exit(77)
    unittest.main(verbosity=2)
