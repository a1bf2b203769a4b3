#!/usr/bin/python3
# SPDX-License-Identifier: LGPL-2.1-or-later
"""The QML dashboard (examples/qml/odometers.qml) from a PyQt6
QQmlApplicationEngine. Run with Debian's Python (/usr/bin/python3); the QML
module Zerezivu is found on QML_IMPORT_PATH (build/qml in the build tree) or
in Qt's own QML folder after an install. With --screenshot FILE it saves a
picture of the window after a moment and quits."""

import argparse
import pathlib
import sys

from PyQt6.QtCore import QTimer, QUrl
from PyQt6.QtGui import QGuiApplication
from PyQt6.QtQml import QQmlApplicationEngine
from PyQt6.QtQuick import QQuickWindow  # noqa: F401  (the root window is one: grabWindow)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--screenshot", metavar="FILE", help="save a picture of the window and quit")
    arguments, qt_arguments = parser.parse_known_args()
    app = QGuiApplication(sys.argv[:1] + qt_arguments)
    engine = QQmlApplicationEngine()
    dashboard = pathlib.Path(__file__).resolve().parent.parent / "qml" / "odometers.qml"
    engine.load(QUrl.fromLocalFile(str(dashboard)))
    if not engine.rootObjects():
        return 1
    window = engine.rootObjects()[0]
    if arguments.screenshot:
        QTimer.singleShot(1000, lambda: app.exit(0 if window.grabWindow().save(arguments.screenshot) else 1))
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
