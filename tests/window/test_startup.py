"""What the real program shows while it starts with an update address set, and where results
stay: the window is on the screen while a slow update runs, shows the update's progress and
ends with its summary; a server that never answers is stopped with Escape; results stay in the
message line while the mouse moves on; the search ends with one list of its finds."""

import datetime
import os
import subprocess
import sys
import tempfile
import time
import unittest

import realwindow as rw

APP = os.environ.get("TESSARO_APP", "")
CLI = os.environ.get("TESSARO_CLI", "")
SAMPLE_CSV = os.environ.get("TESSARO_SAMPLE_CSV", "")

desktop = None


def setUpModule():
    global desktop
    desktop = rw.Desktop()


def tearDownModule():
    desktop.close()


def draw_days(first, last):
    """The Wednesdays and Saturdays from first to last."""
    day = first
    while day <= last:
        if day.weekday() in (2, 5):
            yield day
        day += datetime.timedelta(days=1)


def numbers_of(day):
    """Six different numbers and a bonus, fixed per day."""
    picked = []
    state = day.toordinal()
    while len(picked) < 7:
        state = (state * 1103515245 + 12345) % 2**31
        if state % 49 + 1 not in picked:
            picked.append(state % 49 + 1)
    return sorted(picked[:6]), picked[6]


def recent_history(days_ago):
    """A draw file of a year of draws that ends days_ago before today."""
    today = datetime.date.today()
    folder = tempfile.mkdtemp(prefix="tessaro-recent-")
    csv = os.path.join(folder, "draws.csv")
    with open(csv, "w") as f:
        f.write("date,n1,n2,n3,n4,n5,n6,bonus\n")
        last = today - datetime.timedelta(days=days_ago)
        for day in draw_days(last - datetime.timedelta(days=365), last):
            main, bonus = numbers_of(day)
            f.write(f"{day.isoformat()},{','.join(map(str, main))},{bonus}\n")
    subprocess.run([CLI, "--data", folder, "import", csv], check=True, stdout=subprocess.DEVNULL)
    return os.path.join(folder, "ZahlenGR.dat")


class Startup(unittest.TestCase):
    def start(self, **kwargs):
        program = rw.Program(desktop, APP, **kwargs)
        self.addCleanup(program.close)
        return program

    def test_window_shows_at_once_and_the_update_runs_after_it(self):
        # 20 days to fetch, half a second each; the feed has the draws of those days.
        today = datetime.date.today()
        fed = {}
        for day in draw_days(today - datetime.timedelta(days=19), today):
            main, bonus = numbers_of(day)
            fed[day.strftime("%Y%m%d")] = f"x,{','.join(map(str, main))},{bonus};0;0;\r\n"
        feed = rw.SlowFeed(delay=0.5, draws=fed)
        self.addCleanup(feed.close)
        program = self.start(history=recent_history(20), settings={"URLEdit": feed.url})

        seconds = program.wait_mapped(timeout=20)
        print(f"window mapped {seconds:.2f} s after the start, after {feed.requests} of 20 "
              f"requests", file=sys.stderr)
        self.assertLess(feed.requests, 20, "the window waited for the update")
        # Progress while it runs, over the history the window had at its start: its latest
        # draw, not the hint of an empty history.
        rw.wait_until(lambda: program.message_line().name.startswith("Tag "), 10)
        if SHOTS:
            program.screenshot(os.path.join(SHOTS, "startup-update-running.png"))
        program.find("vorhergehende Ziehung anzeigen", "push button")
        self.assertEqual(program.controls(lambda c: c.known_name.startswith("Noch keine")
                                          and c.showing), [])
        # Then the summary, which stays.
        new = len(fed)
        rw.wait_until(lambda: program.message_line().name == f"{new} neue Ziehungen", 40)
        # The update ends with the evaluation of the newest draw it brought.
        newest = max(fed)
        caption = datetime.datetime.strptime(newest, "%Y%m%d").strftime("%d.%m.%y")
        program.find_where(lambda c: c.role == "label" and caption in c.known_name and c.showing)
        if SHOTS:
            program.screenshot(os.path.join(SHOTS, "startup-update-done.png"))

    def test_a_server_that_never_answers_leaves_the_window_usable(self):
        feed = rw.SlowFeed(never_answer=True)
        self.addCleanup(feed.close)
        history = rw.sample_history(CLI, SAMPLE_CSV)
        program = self.start(history=history, settings={"URLEdit": feed.url})
        seconds = program.wait_mapped(timeout=10)
        print(f"window mapped {seconds:.2f} s after the start (server never answers)",
              file=sys.stderr)
        rw.wait_until(lambda: feed.requests > 0, 10)
        # While the first day waits for its answer, the message line says which day it is.
        rw.wait_until(lambda: program.message_line().name.startswith("Tag 1 von "), 10)
        if SHOTS:
            program.screenshot(os.path.join(SHOTS, "startup-update-waiting.png"))
        program.key("Escape")
        rw.wait_until(
            lambda: program.message_line().name == "Aktualisierung gestoppt: Keine neuen Ziehungen",
            10)
        # No error box: the main window is the program's only window.
        self.assertEqual([c for c in program.controls(lambda c: c.role in ("dialog", "alert"))], [])

    def test_results_stay_while_the_mouse_moves_and_the_search_lists_its_finds(self):
        program = self.start()
        program.wait_mapped()
        program.click(program.find("Beispieldaten laden", "push button"))
        line = program.message_line()
        imported = rw.wait_until(
            lambda: line.name.startswith("3622 Ziehungen übernommen") and line.name, 20)[0]
        for hinted in ("Tipps in DB suchen", "Glückszahl setzen", "vorhergehende Ziehung anzeigen"):
            program.hover(program.find(hinted, "push button"))
            time.sleep(0.1)
            self.assertEqual(program.message_line().name, imported)
        if SHOTS:
            program.screenshot(os.path.join(SHOTS, "result-kept-while-hovering.png"))

        # Row 1 holds the numbers of a stored draw (the sample's newest): one find of six.
        for position, number in enumerate((14, 17, 28, 31, 42, 48), start=1):
            program.click(program.find(f"Tipp 1, Zahl {position}", "text"))
            program.type(str(number))
        program.click(program.find("Tipps in DB suchen", "push button"))
        # The question in full inside the dialog, whatever its title bar cuts.
        program.find_where(lambda c: c.role == "label" and c.known_name ==
                           "Bei wievielen Zahlen Übereinstellung stoppen?\nTipp-Test")
        if SHOTS:
            desktop.screenshot(os.path.join(SHOTS, "search-question.png"))
        program.click(program.find("OK", "push button"))
        program.click(program.find("Yes", "push button") if program.controls(
            lambda c: c.known_name == "Yes" and c.showing) else program.find("Ja", "push button"))
        listing = program.find_where(
            lambda c: c.known_name.startswith("1 Treffer (Datum, Tipp, Richtige):") and c.showing)
        self.assertIn("19.11.2025   Tipp 1   6 Richtige", listing.known_name)
        if SHOTS:
            desktop.screenshot(os.path.join(SHOTS, "search-finds.png"))


SHOTS = os.environ.get("TESSARO_SHOT_DIR", "")

if __name__ == "__main__":
    if rw.missing_tools():
        print("missing:", ", ".join(rw.missing_tools()), "(scripts/install-deps.sh installs them)")
        sys.exit(77)
    unittest.main(verbosity=2)
