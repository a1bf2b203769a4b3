#!/usr/bin/python3
# SPDX-License-Identifier: LGPL-2.1-or-later
"""An odometer counting kilometres in a PyQt6 window, with a switch between
stepped and smooth motion. Run with Debian's Python (/usr/bin/python3), the
module Zerezivu on PYTHONPATH. With --screenshot FILE it saves a picture of
its window after a moment and quits."""

import argparse
import sys

from PyQt6.QtCore import QTimer
from PyQt6.QtWidgets import QApplication, QCheckBox, QVBoxLayout, QWidget

from Zerezivu import ZerEzivuWidget


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--screenshot", metavar="FILE", help="save a picture of the window and quit")
    arguments, qt_arguments = parser.parse_known_args()
    app = QApplication(sys.argv[:1] + qt_arguments)

    window = QWidget()
    window.setWindowTitle("Kilometres")
    layout = QVBoxLayout(window)
    odometer = ZerEzivuWidget()
    odometer.setDigitNum(7)
    odometer.setWheelLibrary(ZerEzivuWidget.WheelPreset.BlackWheels)
    odometer.setDecayEnabled(True)
    odometer.setDecayRate(40)
    layout.addWidget(odometer)
    smooth = QCheckBox("Smooth motion")
    smooth.toggled.connect(lambda on: odometer.setMotion(
        ZerEzivuWidget.Motion.SmoothMotion if on else ZerEzivuWidget.Motion.SteppedMotion))
    layout.addWidget(smooth)

    # The latest value wins: each one turns the wheels from where they stand.
    timer = QTimer()
    timer.timeout.connect(lambda: odometer.setValue(odometer.value() + 0.7))
    timer.start(300)
    odometer.rollFinished.connect(lambda: window.setWindowTitle(f"{odometer.displayedText()} km"))
    window.show()

    if arguments.screenshot:
        smooth.setChecked(True)
        QTimer.singleShot(1000, lambda: app.exit(0 if window.grab().save(arguments.screenshot) else 1))
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
