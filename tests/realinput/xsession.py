"""The real program on a real X display, driven the way a user drives it.

A Session starts Xvfb on its own display, the program on a temporary data folder and settings
folder, with Qt's accessibility bridge on. Controls are found through AT-SPI (by role, name and
place), clicked and typed at with xdotool (XTEST, through the X server like a real mouse and
keyboard), and read back from what AT-SPI reports the window shows.

Run the test scripts under their own D-Bus session (dbus-run-session), which also starts the
accessibility bus for them.
"""

import os
import shutil
import subprocess
import tempfile
import time


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=20.0, step=0.1):
    """Calls probe until it returns something true; returns that, or fails naming `what`."""
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(step)


class Session:
    def __init__(self, app, display, settings=None, cli=None, csv=None):
        """app: the program; display: ":80"; settings: values for the stored settings file;
        cli and csv: the command-line tool and a history to import into the data folder."""
        self.app = app
        self.display = display
        self.root = tempfile.mkdtemp(prefix="tessaro-realinput-")
        self.data = os.path.join(self.root, "data")
        self.config = os.path.join(self.root, "config")
        os.makedirs(self.data)
        os.makedirs(os.path.join(self.config, "Brandel"))
        if settings:
            self.write_settings(settings)
        if cli and csv:
            subprocess.run([cli, "--data", self.data, "import", csv], check=True,
                           stdout=subprocess.DEVNULL)
        self.xvfb = None
        self.program = None
        self.env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=self.config,
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                        QT_ACCESSIBILITY="1", LANG="de_DE.UTF-8")
        self.env.pop("QT_QPA_PLATFORMTHEME", None)

    # ---- the settings file the program restores and writes ----

    def settings_path(self):
        return os.path.join(self.config, "Brandel", "Quintar.conf")

    def write_settings(self, values):
        with open(self.settings_path(), "w", encoding="utf-8") as f:
            f.write("[General]\n")
            for name, value in values.items():
                f.write("%s=%s\n" % (name, value))

    def stored(self):
        """The values the program wrote when it closed."""
        values = {}
        with open(self.settings_path(), encoding="utf-8") as f:
            for line in f:
                if "=" in line:
                    name, value = line.rstrip("\n").split("=", 1)
                    values[name] = value
        return values

    # ---- start and end ----

    def __enter__(self):
        socket = "/tmp/.X11-unix/X" + self.display.lstrip(":")
        if os.path.exists(socket):
            raise Failure("display %s is taken" % self.display)
        self.xvfb = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1280x1024x24",
                                      "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
        wait_for("Xvfb", lambda: os.path.exists(socket))
        os.environ["DISPLAY"] = self.display
        self.program = subprocess.Popen([self.app, "--data", self.data], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return self

    def __exit__(self, *exc):
        if self.program and self.program.poll() is None:
            self.program.terminate()
            try:
                self.program.wait(10)
            except subprocess.TimeoutExpired:
                self.program.kill()
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait(10)
        shutil.rmtree(self.root, ignore_errors=True)
        return False

    def wait_closed(self, timeout=20):
        self.program.wait(timeout)

    # ---- what the window shows, through AT-SPI ----

    def window(self):
        """The program's main window as AT-SPI sees it."""
        import pyatspi

        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is None:
                    continue
                for frame in app:
                    if frame is not None and frame.name == "Brandels Tessaro Griechenland":
                        return frame
            return None

        return wait_for("the main window", find, timeout=30)

    def controls(self, root=None):
        """Every showing control below root (default: the main window), depth first."""
        import pyatspi

        found = []

        def walk(acc):
            for child in acc:
                if child is None:
                    continue
                if not child.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                found.append(child)
                walk(child)

        walk(root or self.window())
        return found

    def find(self, role, name, root=None):
        for acc in self.controls(root):
            if acc.getRoleName() == role and acc.name == name:
                return acc
        return None

    def wait_find(self, role, name, timeout=20):
        return wait_for("%s \"%s\"" % (role, name), lambda: self.find(role, name), timeout)

    @staticmethod
    def extents(acc):
        import pyatspi

        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    @staticmethod
    def text(acc):
        try:
            return acc.queryText().getText(0, -1)
        except NotImplementedError:
            return acc.name

    def focused(self):
        import pyatspi

        for acc in self.controls():
            if acc.getState().contains(pyatspi.STATE_FOCUSED):
                return acc
        return None

    # ---- a user's hands, through xdotool ----

    def xdotool(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], check=True,
                       env=dict(os.environ, DISPLAY=self.display))

    def click(self, acc):
        x, y, w, h = self.extents(acc)
        self.xdotool("mousemove", x + w // 2, y + h // 2)
        time.sleep(0.1)
        self.xdotool("click", 1)

    def key(self, *keys):
        for k in keys:
            self.xdotool("key", "--delay", 60, k)
            time.sleep(0.08)

    def type(self, text):
        self.xdotool("type", "--delay", 60, text)

    def screenshot(self, path):
        subprocess.run(["import", "-display", self.display, "-window", "root", path],
                       check=False)
