#!/usr/bin/python3
"""Stopping a wheel search with real input: the real program on its own X server, controls
found through the accessibility bus, clicks and keys sent with xdotool.

Row 1's edit button opens the number selection window; twenty numbers are ticked and
"System ..." opens the wheel window; the guarantee 5 if 5 on twenty numbers is searched for
ten seconds unless stopped. The test clicks "Stoppen" once the first wheel is there and checks
that the search ends within a moment, with a proved wheel shown.

    wheel_stop.py PATH/TO/tessaro [SCREENSHOT.png]

TESSARO_TEST_DISPLAY chooses the display (default: a free one). Exits 77 (skipped) when Xvfb,
xdotool, dbus-launch or pyatspi are missing.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77


def need(tool):
    if shutil.which(tool) is None:
        print(f"skipped: {tool} is not installed")
        sys.exit(SKIP)


def start_x_server():
    display = os.environ.get("TESSARO_TEST_DISPLAY")
    if display:
        server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x900x24", "-nolisten",
                                   "tcp"], stderr=subprocess.DEVNULL)
        # Ready once its socket is there (a busy machine may take some seconds).
        socket = "/tmp/.X11-unix/X" + display.lstrip(":")
        wait_for("the X server", lambda: os.path.exists(socket) or server.poll() is not None)
        if server.poll() is not None:
            raise AssertionError(f"Xvfb could not start on {display}")
        return server, display
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x900x24",
                               "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    return server, ":" + number.decode().strip()


def wait_for(what, condition, seconds=60):
    end = time.time() + seconds
    while time.time() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = sys.argv[1]
    screenshot = sys.argv[2] if len(sys.argv) > 2 else None
    for tool in ("Xvfb", "xdotool", "dbus-launch"):
        need(tool)
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        print("skipped: python3-pyatspi is not installed")
        return SKIP

    server, display = start_x_server()
    folder = tempfile.mkdtemp(prefix="tessaro-realinput-")
    env = dict(os.environ, DISPLAY=display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_CONFIG_HOME=os.path.join(folder, "config"),
               XDG_DATA_HOME=os.path.join(folder, "share"))
    env.pop("QT_QPA_PLATFORM", None)
    bus = subprocess.run(["dbus-launch", "--sh-syntax"], env=env, capture_output=True,
                         text=True, check=True).stdout
    bus_pid = None
    for line in bus.splitlines():
        if line.startswith("DBUS_SESSION_BUS_ADDRESS="):
            env["DBUS_SESSION_BUS_ADDRESS"] = line.split("=", 1)[1].strip("';")
        if line.startswith("DBUS_SESSION_BUS_PID="):
            bus_pid = int(line.split("=", 1)[1].strip("';"))
    os.environ.update(DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=env["DBUS_SESSION_BUS_ADDRESS"])
    app = subprocess.Popen([program, "--data", os.path.join(folder, "data")], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        run(app, env, screenshot)
    finally:
        app.send_signal(signal.SIGTERM)
        try:
            app.wait(5)
        except subprocess.TimeoutExpired:
            app.kill()
        if bus_pid:
            os.kill(bus_pid, signal.SIGTERM)
        server.terminate()
        server.wait(5)
        shutil.rmtree(folder, ignore_errors=True)
    print("passed")
    return 0


def run(app, env, screenshot):
    import pyatspi

    def tree():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            try:
                if child is not None and child.get_process_id() == app.pid:
                    return child
            except Exception:  # an application that is going away
                continue
        return None

    def find_all(role, name=None, root=None):
        """The showing nodes of the role (and name) below root, the whole program by default.
        Every question goes to the program, so a small root keeps the walk short."""
        found = []
        root = root if root is not None else tree()
        if root is None:
            return found

        def walk(node, depth):
            if node is None or depth > 40:
                return
            try:
                if node.getRole() == role and (name is None or node.name == name):
                    if node.getState().contains(pyatspi.STATE_SHOWING):
                        found.append(node)
                for i in range(node.childCount):
                    walk(node.getChildAtIndex(i), depth + 1)
            except Exception:
                return

        walk(root, 0)
        return found

    def one(role, name, root=None):
        return wait_for(f"{name!r}", lambda: (find_all(role, name, root) or [None])[0])

    def click(node):
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y = box.x + box.width // 2, box.y + box.height // 2
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=env,
                       check=True)

    def type_into(node, text):
        click(node)
        subprocess.run(["xdotool", "key", "ctrl+a", "type", text], env=env, check=True)

    # Row 1's edit button, by the name a screen reader reads.
    click(one(pyatspi.ROLE_PUSH_BUTTON, "Tipp 1 bearbeiten"))
    boxes = wait_for("the number boxes", lambda: len(find_all(pyatspi.ROLE_CHECK_BOX)) >= 49 and
                     {box.name: box for box in find_all(pyatspi.ROLE_CHECK_BOX)})
    for number in range(1, 21):
        click(boxes[str(number)])
    wait_for("twenty ticks", lambda: sum(
        1 for n in range(1, 21) if boxes[str(n)].getState().contains(pyatspi.STATE_CHECKED)) == 20)
    click(one(pyatspi.ROLE_PUSH_BUTTON, "System …"))

    wheel = one(pyatspi.ROLE_DIALOG, "System aus den gewählten Zahlen")
    type_into(one(pyatspi.ROLE_SPIN_BUTTON, "Richtige", wheel), "5")
    type_into(one(pyatspi.ROLE_SPIN_BUTTON, "wenn gezogen", wheel), "5")
    compute = one(pyatspi.ROLE_PUSH_BUTTON, "Berechnen", wheel)
    labels = find_all(pyatspi.ROLE_LABEL, None, wheel)
    started = time.time()
    click(compute)
    # While the search runs the program answers between its steps: ask only these few nodes.
    # The first (greedy) wheel is there once the status names its size.
    wait_for("the first wheel", lambda: any(label.name.startswith("Erste Lösung:")
                                            for label in labels), 30)
    time.sleep(0.5)
    assert compute.name == "Stoppen", compute.name
    stopped_at = time.time()
    click(compute)
    wait_for("the search to end", lambda: compute.name == "Berechnen", 5)
    ended = time.time()
    texts = [label.name for label in labels]
    if screenshot:
        subprocess.run(["import", "-window", "root", screenshot], env=env, check=False)
    assert ended - stopped_at < 2.0, f"the search ran on {ended - stopped_at:.1f} s after Stoppen"
    assert ended - started < 9.0, "the search was not stopped before its ten seconds"
    assert any(text.startswith("Gestoppt") for text in texts), texts
    assert any("Reihen auf" in text and "für alle 15504 Möglichkeiten geprüft" in text
               for text in texts), texts


if __name__ == "__main__":
    sys.exit(main())
