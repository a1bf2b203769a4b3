#!/usr/bin/python3
# SPDX-License-Identifier: LGPL-2.1-or-later
"""Reads odometers through the AT-SPI stack, as a screen reader does.

Starts its own X server (Xvfb, on a display it picks with -displayfd) and
its own D-Bus session (dbus-run-session, which brings up the accessibility
bus on demand), then the window program, which shows a labelled odometer and
an unnamed one, and checks what pyatspi reads: role, names, descriptions,
values after a jump and after a roll, the events a reader hears, and where
keyboard focus lands.

Usage: atspireader.py --program WINDOW --xvfb XVFB --dbus-run-session DRS
"""

import argparse
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Every wait is bounded; generous, as the machine may be busy.
TIMEOUT_SECONDS = 30
POLL_SECONDS = 0.02
# From <linux/prctl.h>.
PR_SET_CHILD_SUBREAPER = 36
# The X keysym of the Tab key.
KEYSYM_TAB = 0xFF09


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def read_line(stream, what):
    ready, _, _ = select.select([stream], [], [], TIMEOUT_SECONDS)
    check(ready, "no answer from %s within %d s" % (what, TIMEOUT_SECONDS))
    return stream.readline()


def start_xvfb(xvfb):
    """An X server on a free display; -displayfd makes it choose one."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        [xvfb, "-displayfd", str(write_end), "-screen", "0", "800x600x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = read_line(pipe, "Xvfb").strip()
    check(display.isdigit(), "Xvfb did not report its display")
    return server, ":" + display


def adopt_orphans():
    """Makes the services of the D-Bus session this process's children once
    their parents end, so that they are waited for here and none is left."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def children():
    own = str(os.getpid())
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                # The parent follows the name, which may hold spaces.
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if fields[1] == own:
            found.append(int(entry))
    return found


def reap_children():
    """Waits for every child; those still running when time is up are ended."""
    deadline = time.monotonic() + TIMEOUT_SECONDS
    ended = False
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid:
            continue
        if not ended and time.monotonic() > deadline:
            for child in children():
                os.kill(child, signal.SIGKILL)
            ended = True
        time.sleep(POLL_SECONDS)


def outer(arguments, script=None):
    """Starts the X server, then the script (this one unless given) again
    inside a D-Bus session."""
    adopt_orphans()
    runtime = tempfile.mkdtemp(prefix="zol-atspi-")
    server = None
    try:
        server, display = start_xvfb(arguments.xvfb)
        environment = dict(os.environ)
        # The session bus and the accessibility bus belong to this test
        # alone: nothing reaches a display or bus of the desktop around it.
        for name in ("AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            environment.pop(name, None)
        environment["DISPLAY"] = display
        environment["XDG_RUNTIME_DIR"] = runtime
        return subprocess.call(
            [arguments.dbus_run_session, "--", sys.executable, script or os.path.abspath(__file__), "--inner",
             "--program", arguments.program], env=environment, timeout=4 * TIMEOUT_SECONDS)
    finally:
        if server:
            server.terminate()
            server.wait()
        reap_children()
        shutil.rmtree(runtime, ignore_errors=True)


class Window:
    """The window program, driven through its standard input."""

    def __init__(self, program):
        environment = dict(os.environ)
        environment["QT_QPA_PLATFORM"] = "xcb"
        environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.process = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        env=environment, text=True, bufsize=1)
        check(self.read() == "ready", "the window program did not start")

    def read(self):
        return read_line(self.process.stdout, "the window program").strip()

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = self.read()
        check(not answer.startswith("error"), "%s: %s" % (command, answer))
        return answer

    def close(self):
        try:
            self.process.stdin.write("quit\n")
            self.process.stdin.close()
            self.process.wait(timeout=TIMEOUT_SECONDS)
        except (OSError, subprocess.TimeoutExpired):
            self.process.kill()
            self.process.wait()


class Reader:
    """What a screen reader does here: hears the name, description and value
    events, waits while the accessibility bus delivers them, and finds the
    window program's two odometers."""

    EVENTS = ("object:property-change:accessible-name", "object:property-change:accessible-description",
              "object:property-change:accessible-value")

    def __init__(self):
        import pyatspi
        from gi.repository import GLib

        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.heard = []
        # Listening before the program starts, so that its bridge knows from
        # the outset that these events have a listener.
        for kind in self.EVENTS:
            pyatspi.Registry.registerEventListener(self.hear, kind)

    def hear(self, event):
        self.heard.append((event.type, event.source))

    def wait_for(self, what, condition):
        """Polls, letting events in, until condition() is true or time is up."""
        deadline = time.monotonic() + TIMEOUT_SECONDS
        while True:
            while self.context.iteration(False):
                pass
            result = condition()
            if result:
                return result
            check(time.monotonic() < deadline, "timed out waiting for " + what)
            time.sleep(POLL_SECONDS)

    @staticmethod
    def fresh(accessible):
        accessible.clearCache()
        return accessible

    @classmethod
    def nodes(cls, root):
        yield root
        for index in range(root.childCount):
            child = root.getChildAtIndex(index)
            if child is not None:
                yield from cls.nodes(child)

    def application(self, pid):
        """The program of the process on the accessibility bus, once it is there."""
        def find():
            desktop = self.pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                candidate = desktop.getChildAtIndex(index)
                if candidate is not None and candidate.get_process_id() == pid and candidate.childCount > 0:
                    return candidate
            return None
        return self.wait_for("the program on the accessibility bus", find)

    def odometers(self, app):
        """The two nodes with a value, once both are there."""
        def find():
            found = [node for node in self.nodes(app) if "Value" in self.pyatspi.utils.listInterfaces(node)]
            return found if len(found) == 2 else None
        return self.wait_for("both odometers", find)


def inner(arguments):
    reader = Reader()
    pyatspi = reader.pyatspi
    heard = reader.heard
    wait_for = reader.wait_for
    fresh = reader.fresh
    nodes = reader.nodes

    def describe(accessible):
        accessible = fresh(accessible)
        states = accessible.getState()
        value = accessible.queryValue().currentValue if "Value" in pyatspi.utils.listInterfaces(accessible) else None
        return "role=%r name=%r description=%r value=%r children=%d focusable=%s focused=%s" % (
            accessible.getRoleName(), accessible.name, accessible.description, value, accessible.childCount,
            states.contains(pyatspi.STATE_FOCUSABLE), states.contains(pyatspi.STATE_FOCUSED))

    window = Window(arguments.program)
    try:
        app = reader.application(window.process.pid)
        distance, trip = reader.odometers(app)
        label = next(node for node in nodes(app) if node.getRole() == pyatspi.ROLE_LABEL
                     and node not in (distance, trip))
        print("labelled odometer:", describe(distance))
        print("unnamed odometer: ", describe(trip))

        # What it is: a role the reader announces.
        for odometer in (distance, trip):
            check(odometer.getRole() == pyatspi.ROLE_LABEL,
                  "role %r, not label" % odometer.getRoleName())
        # What it is for: the buddy label's text; what it shows: the number.
        check(distance.name == "Distance travelled:", "name %r, not the buddy label's" % distance.name)
        check(distance.description == "12.3", "description %r, not the number" % distance.description)
        check(abs(distance.queryValue().currentValue - 12.3) < 1e-9, "value is not 12.3")
        labelled_by = [relation.getTarget(0) for relation in distance.getRelationSet()
                       if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        check(labelled_by == [label], "not labelled by the buddy label")
        # Nothing names the other one: the number is its name.
        check(trip.name == "7", "name %r, not the number" % trip.name)
        check(trip.description == "", "description %r repeats the name" % trip.description)

        # One node each: no children, and no other focusable node in the window.
        for odometer in (distance, trip):
            check(odometer.childCount == 0, "the odometer has %d children" % odometer.childCount)
        focusable = [node for node in nodes(app) if node.getState().contains(pyatspi.STATE_FOCUSABLE)]
        print("focusable nodes:", [(node.getRoleName(), node.name) for node in focusable])
        check(len(focusable) == 3 and distance in focusable and trip in focusable,
              "focusable nodes: %r" % [(node.getRoleName(), node.name) for node in focusable])

        # A jump: the reader reads the new number and hears of it.
        heard.clear()
        window.ask("value distance 42.5")
        wait_for("the new value", lambda: abs(fresh(distance).queryValue().currentValue - 42.5) < 1e-9)
        wait_for("the new description", lambda: fresh(distance).description == "42.5")
        wait_for("the value and description events", lambda: {
            "object:property-change:accessible-value",
            "object:property-change:accessible-description"} <= {kind for kind, source in heard if source == distance})
        check(fresh(distance).name == "Distance travelled:", "a jump replaced the name")
        print("after a jump to 42.5:", describe(distance))

        # A roll: nothing to hear on the way, the number at its end.
        heard.clear()
        window.ask("roll distance 97")
        wait_for("the value after the roll", lambda: abs(fresh(distance).queryValue().currentValue - 97) < 1e-9)
        wait_for("the description after the roll", lambda: fresh(distance).description == "97.0")
        wait_for("the events of the roll's end", lambda: {
            "object:property-change:accessible-value",
            "object:property-change:accessible-description"} <= {kind for kind, source in heard if source == distance})
        check(not any(kind.endswith("accessible-name") for kind, source in heard if source == distance),
              "the roll announced a new name for a labelled odometer")
        print("after a roll to 97:", describe(distance))
        heard.clear()
        window.ask("roll trip 12")
        wait_for("the unnamed odometer's new name", lambda: fresh(trip).name == "12")
        wait_for("the name event", lambda: any(
            kind == "object:property-change:accessible-name" and source == trip for kind, source in heard))
        print("after a roll to 12:", describe(trip))

        # Focus: Tab from the line edit before it lands on the widget itself,
        # with the key typed on the X server as a user types it.
        note = next(node for node in focusable if node not in (distance, trip))
        wait_for("the focus on the line edit", lambda: fresh(note).getState().contains(pyatspi.STATE_FOCUSED))
        pyatspi.Registry.generateKeyboardEvent(KEYSYM_TAB, None, pyatspi.KEY_SYM)
        wait_for("the focus on the labelled odometer after Tab",
                 lambda: fresh(distance).getState().contains(pyatspi.STATE_FOCUSED))
        check(window.ask("focus") == "distance", "keyboard focus is not on the widget")
        print("after Tab:", describe(distance))
        # Asked for through the reader, it lands on the widget itself.
        check(trip.queryComponent().grabFocus(), "the odometer refused the focus")
        wait_for("the focus on the unnamed odometer", lambda: fresh(trip).getState().contains(pyatspi.STATE_FOCUSED))
        check(window.ask("focus") == "trip", "keyboard focus is not on the widget")
        check(distance.queryComponent().grabFocus(), "the odometer refused the focus")
        wait_for("the focus on the labelled odometer",
                 lambda: fresh(distance).getState().contains(pyatspi.STATE_FOCUSED))
        check(window.ask("focus") == "distance", "keyboard focus is not on the widget")
        focused = [node for node in nodes(app) if fresh(node).getState().contains(pyatspi.STATE_FOCUSED)]
        check(focused == [distance], "focused nodes: %r" % [(node.getRoleName(), node.name) for node in focused])
        print("focused:", describe(distance))
    finally:
        window.close()
    print("PASS")
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--xvfb")
    parser.add_argument("--dbus-run-session")
    parser.add_argument("--inner", action="store_true")
    arguments = parser.parse_args()
    try:
        return inner(arguments) if arguments.inner else outer(arguments)
    except Failure as failure:
        print("FAIL:", failure)
        return 1


if __name__ == "__main__":
    sys.exit(main())
