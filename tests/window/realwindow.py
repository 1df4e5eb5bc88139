"""The real program on a virtual X display, driven the way a user drives it.

A Desktop is one Xvfb server with its own D-Bus session (and so its own accessibility bus);
a Program is the real `tessaro` on it, with its own data folder and settings. Controls are
found by their accessible name through AT-SPI, clicked and typed into with XTEST input from
xdotool, and what the window shows is read back from the same accessibility tree, from the X
server (is the window mapped?) and from screenshots.

Every process started here is ended here, by its own id.
"""

import http.server
import os
import shutil
import signal
import socketserver
import subprocess
import tempfile
import threading
import time

TOOLS = ("Xvfb", "dbus-daemon", "xdotool", "xwininfo", "import")


def missing_tools():
    """The programs this module needs that are not installed, and a missing pyatspi."""
    missing = [t for t in TOOLS if shutil.which(t) is None]
    try:
        import gi  # noqa: F401  (only probing)

        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError):
        missing.append("python3-pyatspi")
    return missing


def wait_until(predicate, timeout, interval=0.02):
    """Polls predicate until it returns something true; returns (value, seconds waited).
    Raises TimeoutError with the last value when it never does."""
    start = time.monotonic()
    value = None
    while True:
        value = predicate()
        if value:
            return value, time.monotonic() - start
        if time.monotonic() - start > timeout:
            raise TimeoutError(f"still {value!r} after {timeout} s")
        time.sleep(interval)


def _displays_to_try():
    """TESSARO_TEST_DISPLAYS="71-74" names the displays this run may use; without it the X
    server picks a free one itself."""
    wanted = os.environ.get("TESSARO_TEST_DISPLAYS", "")
    if not wanted:
        return [None]
    first, _, last = wanted.partition("-")
    return list(range(int(first), int(last or first) + 1))


class Desktop:
    """One virtual screen with a session bus; every Program of a test process runs on it."""

    def __init__(self, width=1024, height=768):
        self.size = (width, height)
        self._xvfb = None
        self._bus = None
        self.display = None
        for number in _displays_to_try():
            if self._start_x(number, width, height):
                break
        if self._xvfb is None:
            raise RuntimeError("no free X display for Xvfb")
        self._bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            start_new_session=True,  # the accessibility buses it starts end with its group
        )
        self.bus_address = self._bus.stdout.readline().decode().strip()
        # The accessibility client reads both when it first connects.
        os.environ["DISPLAY"] = self.display
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)

    def _start_x(self, number, width, height):
        # -noreset: by default the X server resets whenever its last client leaves, and a
        # program connecting in that moment is refused ("could not connect to display") and
        # never shows; the probes below and xdotool come and go before the program is there.
        screen = ["-screen", "0", f"{width}x{height}x24", "-noreset", "-nolisten", "tcp"]
        if number is None:
            read_end, write_end = os.pipe()
            proc = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end)] + screen,
                pass_fds=(write_end,),
                stderr=subprocess.DEVNULL,
            )
            os.close(write_end)
            text = b""
            while not text.endswith(b"\n"):
                chunk = os.read(read_end, 16)
                if not chunk:
                    break
                text += chunk
            os.close(read_end)
            if not text.strip():
                proc.wait()
                return False
            self.display = ":" + text.decode().strip()
        else:
            if os.path.exists(f"/tmp/.X{number}-lock"):
                return False
            proc = subprocess.Popen(["Xvfb", f":{number}"] + screen, stderr=subprocess.DEVNULL)
            self.display = f":{number}"

            def owner():
                try:
                    with open(f"/tmp/.X{number}-lock") as lock:
                        return int(lock.read().strip() or 0)
                except (OSError, ValueError):
                    return 0

            # Another test may start a server on the same number at the same moment: the
            # display is ours only when the lock file names our server and it answers.
            try:
                wait_until(
                    lambda: proc.poll() is not None or (owner() == proc.pid and self._x_answers()),
                    timeout=10,
                    interval=0.05,
                )
            except TimeoutError:
                pass
            if proc.poll() is not None or owner() != proc.pid:
                if proc.poll() is None:
                    proc.terminate()
                    proc.wait()
                return False
        self._xvfb = proc
        return True

    def _x_answers(self):
        return (
            subprocess.run(
                ["xdpyinfo", "-display", self.display],
                stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL,
            ).returncode
            == 0
        )

    def screenshot(self, path, crop=None):
        """The whole screen (or the part crop=(width, height) from its top left corner) as a
        PNG, as a user would see it."""
        area = ["-crop", f"{crop[0]}x{crop[1]}+0+0"] if crop else []
        subprocess.run(
            ["import", "-display", self.display, "-window", "root", *area, path], check=True
        )

    def close(self):
        if self._bus is not None:
            try:
                os.killpg(self._bus.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            self._bus.wait()
        if self._xvfb is not None:
            self._xvfb.terminate()
            self._xvfb.wait()


_registry = None


def _atspi():
    """pyatspi, imported once the Desktop has set the display and the session bus."""
    global _registry
    if _registry is None:
        import pyatspi

        _registry = pyatspi
    return _registry


class Control:
    """A control as the accessibility tree shows it. Its role and the name it had when it was
    found are kept; name, states and text are asked anew each time."""

    def __init__(self, accessible, parent=None):
        self.accessible = accessible
        self.parent = parent
        self.known_name = accessible.name or ""
        self.role = accessible.getRoleName()
        self.depth = 0 if parent is None else parent.depth + 1

    @property
    def name(self):
        self.accessible.clearCache()
        self.known_name = self.accessible.name or ""
        return self.known_name

    @property
    def description(self):
        self.accessible.clearCache()
        return self.accessible.description or ""

    def states(self):
        self.accessible.clearCache()
        return self.accessible.getState()

    @property
    def showing(self):
        return self.states().contains(_atspi().STATE_SHOWING)

    @property
    def enabled(self):
        return self.states().contains(_atspi().STATE_ENABLED)

    def text(self):
        """The text of an editable or a text control (a label's text is its name)."""
        try:
            t = self.accessible.queryText()
            return t.getText(0, t.characterCount)
        except NotImplementedError:
            return self.name

    def extents(self):
        """(x, y, width, height) on the screen."""
        e = self.accessible.queryComponent().getExtents(_atspi().DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def centre(self):
        x, y, w, h = self.extents()
        return x + w // 2, y + h // 2

    def __repr__(self):
        return f"<{self.role} {self.known_name!r}>"


def _xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


class Program:
    """The real program on a Desktop, over a data folder and settings of its own."""

    TITLE = "Brandels Tessaro Griechenland"

    def __init__(self, desktop, executable, history=None, settings=None, args=()):
        """history: a draw file copied into the data folder; settings: values for the settings
        file (name -> value), both in place before the start."""
        self.desktop = desktop
        self.folder = tempfile.mkdtemp(prefix="tessaro-window-")
        self.home = os.path.join(self.folder, "home")
        os.makedirs(self.home)
        if history:
            shutil.copy(history, os.path.join(self.home, "ZahlenGR.dat"))
        self.config = os.path.join(self.folder, "config")
        if settings:
            self.write_settings(settings)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=self.config)
        env["XDG_RUNTIME_DIR"] = os.path.join(self.folder, "runtime")
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        env.pop("QT_QPA_PLATFORM", None)  # the real X display, not offscreen
        self.started = time.monotonic()
        # What the program says goes to a log that a failing wait quotes.
        self.log = os.path.join(self.folder, "program.log")
        with open(self.log, "wb") as log:
            self.process = subprocess.Popen(
                [executable, "--data", self.home, *args],
                env=env,
                stdout=log,
                stderr=subprocess.STDOUT,
            )
        self._app = None
        self._window_id = None

    def write_settings(self, values):
        folder = os.path.join(self.config, "Brandel")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "Quintar.conf"), "w", encoding="utf-8") as f:
            f.write("[General]\n")
            for name, value in values.items():
                f.write(f"{name}={value}\n")

    # --- the window as the X server sees it

    def window_id(self):
        """The id of the main window once it exists (mapped or not), else None."""
        if self._window_id is None:
            found = subprocess.run(
                ["xdotool", "search", "--pid", str(self.process.pid), "--name", f"^{self.TITLE}$"],
                capture_output=True,
                text=True,
            ).stdout.split()
            if found:
                self._window_id = found[0]
        return self._window_id

    def mapped(self):
        """True when the main window is viewable on the screen."""
        wid = self.window_id()
        if wid is None:
            return False
        info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True).stdout
        return "IsViewable" in info

    def wait_mapped(self, timeout=90):
        """Seconds from the program's start until its window is viewable."""
        try:
            wait_until(self.mapped, timeout, interval=0.02)
        except TimeoutError:
            raise AssertionError(f"the window did not show within {timeout} s"
                                 + self.what_it_said()) from None
        return time.monotonic() - self.started

    def what_it_said(self, lines=15):
        """Whether the program still runs and the last lines it printed, for a failure message."""
        state = self.process.poll()
        text = f" (the program is {'running' if state is None else f'ended with {state}'}"
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                tail = log.read().splitlines()[-lines:]
        except OSError:
            tail = []
        return text + (", its last output:\n  " + "\n  ".join(tail) if tail else ")")

    # --- controls by accessible name

    def app(self, timeout=30):
        if self._app is None:

            def find():
                desktop = _atspi().Registry.getDesktop(0)
                for i in range(desktop.childCount):
                    a = desktop.getChildAtIndex(i)
                    if a is not None and a.get_process_id() == self.process.pid:
                        return a
                return None

            try:
                self._app, _ = wait_until(find, timeout, interval=0.1)
            except TimeoutError:
                raise AssertionError("the program is not on the accessibility bus"
                                     + self.what_it_said()) from None
        return self._app

    def controls(self, predicate=lambda c: True):
        """Every control of the program's windows that satisfies predicate, in tree order. A
        walk asks the program for every node; while a long run pumps its events only now and
        then, that takes seconds, so the walk is kept for find() to try first."""
        app = self.app()
        app.clearCache()
        walked = []

        def walk(node, parent):
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is None:
                    continue
                c = Control(child, parent)
                walked.append(c)
                walk(child, c)

        walk(app, None)
        self._walked = walked
        return [c for c in walked if predicate(c)]

    def find(self, name, role=None, showing=True, enabled=None, timeout=20):
        """The control of this accessible name (and role) that shows (and is enabled or not),
        waiting until there is one."""

        def fits(c):
            return (
                c.known_name == name
                and (role is None or c.role == role)
                and (not showing or c.showing)
                and (enabled is None or c.enabled == enabled)
            )

        return self._find(fits, timeout, f"{role or 'control'} named {name!r}")

    def find_where(self, predicate, timeout=20):
        """The first control that satisfies predicate, waiting until there is one."""
        return self._find(predicate, timeout, "control as asked for")

    def _find(self, fits, timeout, what):
        # The last walk first: the controls of a window stay; only new windows need a walk.
        for c in getattr(self, "_walked", []):
            try:
                if fits(c):
                    return c
            except Exception:  # a node of a window that has gone
                continue
        try:
            return wait_until(
                lambda: next(iter(self.controls(fits)), None), timeout, interval=0.05
            )[0]
        except TimeoutError:
            raise AssertionError(f"no showing {what}" + self.what_it_said()) from None

    def message_line(self):
        """The control of the message line under the pages (found once, without a walk of the
        whole tree: main window, its central area, the label beside the page control)."""
        if getattr(self, "_message_line", None) is None:

            def find():
                app = self.app()
                app.clearCache()
                for i in range(app.childCount):
                    frame = app.getChildAtIndex(i)
                    if frame is None or frame.name != self.TITLE:
                        continue
                    for j in range(frame.childCount):
                        central = frame.getChildAtIndex(j)
                        if central is None or central.getRoleName() != "filler":
                            continue
                        for k in range(central.childCount):
                            child = central.getChildAtIndex(k)
                            if child is not None and child.getRoleName() == "label":
                                return Control(child)
                return None

            try:
                self._message_line = wait_until(find, 10, interval=0.1)[0]
            except TimeoutError:
                raise AssertionError("no message line beside the pages") from None
        return self._message_line

    def name_of(self, control):
        """A control's accessible name now (the tree may hold an old one)."""
        return control.name

    # --- real input

    def click(self, control):
        x, y = control.centre()
        _xdotool("mousemove", x, y)
        _xdotool("click", "1")

    def click_at(self, x, y):
        """A click at a point of the screen (a place within a control)."""
        _xdotool("mousemove", x, y)
        _xdotool("click", "1")

    def hover(self, control):
        x, y = control.centre()
        _xdotool("mousemove", x, y)

    def key(self, *keys, main_window=True):
        """Keys pressed on the main window (or on whatever has the focus), e.g.
        key("Escape"), key("ctrl+r")."""
        if main_window:
            _xdotool("windowfocus", "--sync", self.window_id())
        _xdotool("key", *keys)

    def screenshot(self, path):
        """The main window as a PNG, as a user sees it."""
        subprocess.run(
            ["import", "-display", self.desktop.display, "-window", self.window_id(), path],
            check=True,
        )

    def type(self, text):
        _xdotool("type", "--delay", "20", text)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


_histories = {}


def sample_history(cli, csv):
    """A draw file made from the CSV history by the command-line tool, once per process."""
    if csv not in _histories:
        folder = tempfile.mkdtemp(prefix="tessaro-history-")
        subprocess.run(
            [cli, "--data", folder, "import", csv], check=True, stdout=subprocess.DEVNULL
        )
        _histories[csv] = os.path.join(folder, "ZahlenGR.dat")
    return _histories[csv]


class SlowFeed:
    """An update server on 127.0.0.1 that answers each day after a delay, or never answers
    (it accepts the connection and keeps it open). draws: {"YYYYMMDD": "x,1,2,3,4,5,6,7;0;0;"}."""

    def __init__(self, delay=0.0, never_answer=False, draws=None):
        feed = self
        self.delay = delay
        self.never_answer = never_answer
        self.draws = draws or {}
        self.requests = 0
        self._release = threading.Event()

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                feed.requests += 1
                if feed.never_answer:
                    feed._release.wait()
                    return
                time.sleep(feed.delay)
                day = self.path.rpartition("Datum=")[2]
                body = feed.draws.get(day)
                if body is None:
                    self.send_response(500)
                    self.end_headers()
                    return
                data = body.encode()
                self.send_response(200)
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)

            def log_message(self, *args):
                pass

        class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
            daemon_threads = True

        self._server = Server(("127.0.0.1", 0), Handler)
        self.url = f"http://127.0.0.1:{self._server.server_address[1]}"
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    def close(self):
        self._release.set()
        self._server.shutdown()
        self._server.server_close()
