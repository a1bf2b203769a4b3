# SPDX-License-Identifier: LGPL-2.1-or-later
"""The Python module Zerezivu under Debian's PyQt6: the widget's properties,
a roll tick by tick, the events as Python signals, the painter into a QImage,
the delegate in a view, and the QML module from a QQmlApplicationEngine."""

import os

import pytest
from PyQt6.QtCore import QMetaObject, QObject, QPoint, Qt, QUrl, Q_ARG, Q_RETURN_ARG
from PyQt6.QtGui import QColor, QImage, QPainter, QStandardItemModel
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QApplication, QTableView

from Zerezivu import ZerEzivuDelegate, ZerEzivuPainter, ZerEzivuWidget

ROLL_TIMER = "timLater"


@pytest.fixture(scope="module")
def app():
    return QApplication.instance() or QApplication([])


def roll_timer(widget):
    timer = widget.findChild(QObject, ROLL_TIMER)
    assert timer is not None
    return timer


def tick(widget):
    return QMetaObject.invokeMethod(roll_timer(widget), "deliverTick",
                                    Qt.ConnectionType.DirectConnection, Q_RETURN_ARG(bool))


@pytest.mark.parametrize("name, value, expected", [
    ("DigitNum", 6, 6),
    ("DigitNum", 0, 10),  # out of range: ignored, the first placement's 10 stays
    ("Decimals", 2, 2),
    ("DigitColor", QColor("red"), QColor("red")),
    ("DigitShape", ZerEzivuWidget.DigitShape.Ellipse, ZerEzivuWidget.DigitShape.Ellipse),
    ("DigitShape", 2, ZerEzivuWidget.DigitShape.RoundedRectangle),
    ("Motion", ZerEzivuWidget.Motion.SmoothMotion, ZerEzivuWidget.Motion.SmoothMotion),
])
def test_properties(app, name, value, expected):
    widget = ZerEzivuWidget()
    getattr(widget, "set" + name)(value)
    getter = name[0].lower() + name[1:]
    assert getattr(widget, getter)() == expected


def test_roll_by_ticks(app):
    widget = ZerEzivuWidget()
    QMetaObject.invokeMethod(roll_timer(widget), "setManualTicks",
                             Qt.ConnectionType.DirectConnection, Q_ARG(bool, True))
    shown, finished = [], []
    widget.displayedTextChanged.connect(shown.append)
    widget.rollFinished.connect(lambda: finished.append(True))
    widget.setDecayEnabled(True)
    widget.setValue(0.3)
    assert widget.rolling()
    assert widget.value() == pytest.approx(0.3)
    ticks = 0
    while tick(widget):
        ticks += 1
        assert ticks < 1000
    assert ticks > 3
    assert not widget.rolling()
    assert widget.displayedText() == "0.3"
    assert finished == [True]
    assert shown[-1] == "0.3"


def test_events_are_python_signals(app):
    widget = ZerEzivuWidget()
    widget.setResetEnabled(True)
    widget.setValue(5)
    widget.show()
    heard = []
    widget.clicked.connect(lambda: heard.append("clicked"))
    widget.mouseDown.connect(lambda button, shift, x, y: heard.append(("mouseDown", button, shift)))
    widget.resetPressed.connect(lambda: heard.append("resetPressed"))
    widget.keyPressNotified.connect(lambda key: heard.append(("keyPress", key)))
    # The widget is the one window of the control: the mouse reaches it there.
    middle = QPoint(widget.width() // 2, widget.height() // 2)
    QTest.mouseClick(widget, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier, middle)
    assert "clicked" in heard
    assert ("mouseDown", 1, 0) in heard
    QTest.mouseClick(widget, Qt.MouseButton.RightButton, Qt.KeyboardModifier.NoModifier, QPoint(4, 4))
    assert "resetPressed" in heard
    assert widget.value() == 0
    widget.setFocus()
    QTest.keyClick(widget, Qt.Key.Key_A)
    assert ("keyPress", ord("a")) in heard


def test_painter_paints_what_the_widget_shows(app):
    widget = ZerEzivuWidget()
    widget.setDigitNum(5)
    widget.setWheelLibrary(ZerEzivuWidget.WheelPreset.BlueWheels)
    widget.setValue(42.5)
    painter = ZerEzivuPainter()
    painter.setLook(widget)
    assert painter.property("digitNum") == 5
    assert not painter.setProperty("digitNum", 0)
    assert painter.sizeHint() == widget.size()
    image = QImage(painter.sizeHint(), QImage.Format.Format_ARGB32_Premultiplied)
    image.fill(0)
    on_image = QPainter(image)
    painter.paint(on_image, image.rect(), 42.5)
    on_image.end()
    shown = widget.grab().toImage().convertToFormat(QImage.Format.Format_ARGB32_Premultiplied)
    assert image == shown


def test_delegate_paints_a_column(app):
    model = QStandardItemModel(100, 1)
    for row in range(100):
        model.setData(model.index(row, 0), row * 2.5)
    view = QTableView()
    view.setModel(model)
    delegate = ZerEzivuDelegate(view)
    assert delegate.setLookProperty("digitNum", 4)
    view.setItemDelegateForColumn(0, delegate)
    view.resize(300, 300)
    view.show()
    view.resizeRowsToContents()
    cell = view.visualRect(model.index(1, 0))
    painter = ZerEzivuPainter()
    painter.setProperty("digitNum", 4)
    assert cell.height() >= painter.sizeHint().height()
    picture = view.viewport().grab(cell).toImage()
    assert len({picture.pixel(x, picture.height() // 2) for x in range(picture.width())}) > 2


def test_qml_module_from_an_engine(app):
    from PyQt6.QtQml import QQmlComponent, QQmlEngine
    engine = QQmlEngine()
    for path in os.environ.get("QML_IMPORT_PATH", "").split(os.pathsep):
        if path:
            engine.addImportPath(path)
    component = QQmlComponent(engine)
    component.setData(b"import Zerezivu\n"
                      b"Odometer { decimals: 2; value: 12.345; motion: Odometer.SmoothMotion }", QUrl())
    odometer = component.create()
    assert odometer is not None, component.errorString()
    assert odometer.property("displayedText") == "12.35"
    # The latest value wins, in smooth motion too.
    odometer.setProperty("decayEnabled", True)
    odometer.setProperty("value", 20)
    assert odometer.property("rolling")
    odometer.setProperty("value", 30)
    assert odometer.property("value") == 30
