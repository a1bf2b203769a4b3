#!/usr/bin/python3
# SPDX-License-Identifier: LGPL-2.1-or-later
"""Reads Odometer items of a Qt Quick window through the AT-SPI stack, as a
screen reader does, with the X server and D-Bus session of atspireader.py:
role, names, descriptions, values after a jump and after a roll, and the
events a reader hears.

Usage: atspiquickreader.py --program WINDOW --xvfb XVFB --dbus-run-session DRS
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspireader  # noqa: E402
from atspireader import Failure, Window, check  # noqa: E402


def inner(arguments):
    reader = atspireader.Reader()
    pyatspi = reader.pyatspi
    heard = reader.heard
    wait_for = reader.wait_for
    fresh = reader.fresh

    def describe(accessible):
        accessible = fresh(accessible)
        return "role=%r name=%r description=%r value=%r children=%d" % (
            accessible.getRoleName(), accessible.name, accessible.description,
            accessible.queryValue().currentValue, accessible.childCount)

    window = Window(arguments.program)
    try:
        found = reader.odometers(reader.application(window.process.pid))
        distance = next(node for node in found if node.name == "Distance travelled:")
        trip = next(node for node in found if node is not distance)
        print("named odometer:  ", describe(distance))
        print("unnamed odometer:", describe(trip))

        for odometer in (distance, trip):
            check(odometer.getRole() == pyatspi.ROLE_LABEL, "role %r, not label" % odometer.getRoleName())
            check(odometer.childCount == 0, "the odometer has %d children" % odometer.childCount)
        check(distance.description == "12.3", "description %r, not the number" % distance.description)
        check(abs(distance.queryValue().currentValue - 12.3) < 1e-9, "value is not 12.3")
        check(trip.name == "7", "name %r, not the number" % trip.name)
        check(trip.description == "", "description %r repeats the name" % trip.description)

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

        # A roll: the number at its end, under the unnamed odometer's name.
        heard.clear()
        window.ask("roll trip 12")
        wait_for("the unnamed odometer's new name", lambda: fresh(trip).name == "12")
        wait_for("the value after the roll", lambda: abs(fresh(trip).queryValue().currentValue - 12) < 1e-9)
        wait_for("the name event", lambda: any(
            kind == "object:property-change:accessible-name" and source == trip for kind, source in heard))
        print("after a roll to 12:", describe(trip))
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
        if arguments.inner:
            return inner(arguments)
        return atspireader.outer(arguments, os.path.abspath(__file__))
    except Failure as failure:
        print("FAIL:", failure)
        return 1


if __name__ == "__main__":
    sys.exit(main())
