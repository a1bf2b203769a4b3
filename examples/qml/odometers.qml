// SPDX-License-Identifier: LGPL-2.1-or-later
// Spinview's three odometers in Qt Quick, dressed and driven as in its main
// window: a slider for the rolling step of the middle one and a button that
// resets it, and a switch between the two motions of the wheels. Run from
// the build tree with
//     qml -I build/qml examples/qml/odometers.qml
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Zerezivu

Window {
    id: window
    // As wide as Spinview's main window; its odometers and controls keep
    // their places, the rest of the window is left out.
    width: 567
    height: 340
    visible: true
    title: "Brantor Vell Zerezivu 控件演示程序V3.0+"
    color: palette.window

    // ZerEzivu4: blue wheel preset, sunken blue digits and a reset square;
    // 0.1 down every two seconds, rolling in steps of 50 ms.
    Odometer {
        id: odometer4
        motion: smoothSwitch.checked ? Odometer.SmoothMotion : Odometer.SteppedMotion
        x: 178
        y: 126
        wheelLibrary: Odometer.BlueWheels
        font.family: "Times New Roman"
        font.pointSize: 15.75
        font.bold: true
        value: 91128.8
        borderShadow: "#408080"
        borderWidth: 0
        inLineWidth: 2
        outLineStyle: Odometer.RaisedLine
        outLineWidth: 8
        decayRate: 50
        digitColor: "#0000ff"
        digitHeight: 33
        digitNum: 6
        digitSeparation: 2
        digitStyle: Odometer.SunkenDigits
        digitWidth: 25
        resetEnabled: true
        decayEnabled: true
    }

    // ZerEzivu2: red wheel preset on a dark red back; 0.1 up every half
    // second, one unit at a time, so each step turns the wheels.
    Odometer {
        id: odometer2
        motion: smoothSwitch.checked ? Odometer.SmoothMotion : Odometer.SteppedMotion
        x: 168
        y: 192
        wheelLibrary: Odometer.RedWheels
        backColor: "#800000"
        font.family: "Arial"
        font.pointSize: 20.25
        font.bold: true
        value: 1999
        borderShadow: "#000000"
        inLineWidth: 5
        outLineStyle: Odometer.RaisedLine
        outLineWidth: 3
        decayRate: 100
        digitSeparation: 2
        decayEnabled: true
    }

    // ZerEzivu1: small cyan wheels, jumping by 1 every 10 ms.
    Odometer {
        id: odometer1
        motion: smoothSwitch.checked ? Odometer.SmoothMotion : Odometer.SteppedMotion
        x: 218
        y: 268
        font.family: "SimSun"
        font.pointSize: 9
        value: 0.3
        borderShadow: "#000000"
        outLineStyle: Odometer.RaisedLine
        decayRate: 50
        digitColor: "#0000a0"
        digitHeight: 19
        digitWidth: 12
        wheelColor: "#00ffff"
    }

    Button {
        id: resetButton
        objectName: "Command1"
        x: 80
        y: 206
        width: 75
        height: 29
        text: "RESET"
        font.family: "Arial"
        font.pointSize: 14.25
        font.bold: true
        onClicked: odometer2.reset()
    }

    Label {
        objectName: "Label3"
        x: 428
        y: 206
        text: "滚动分步："
    }

    Label {
        objectName: "Label1"
        x: 428
        y: 222
        width: 31
        height: 21
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: odometer2.wheelStep
    }

    // The rolling step of the middle odometer, 2 to 10 ticks per unit.
    Slider {
        objectName: "wheelStepSlider"
        x: 428
        y: 246
        width: 120
        from: 2
        to: 10
        stepSize: 1
        snapMode: Slider.SnapAlways
        value: odometer2.wheelStep
        onMoved: odometer2.wheelStep = Math.round(value)
    }

    // Stepped: the wheels move on the odometers' ticks. Smooth: with time, at
    // every frame of the window, turning toward each new value as it comes.
    Switch {
        id: smoothSwitch
        objectName: "smoothMotionSwitch"
        x: 420
        y: 290
        text: "Smooth motion"
    }

    Timer {
        interval: 10
        running: true
        repeat: true
        onTriggered: odometer1.value += 1.0
    }

    Timer {
        interval: 500
        running: true
        repeat: true
        onTriggered: odometer2.value += 0.1
    }

    Timer {
        interval: 2000
        running: true
        repeat: true
        onTriggered: odometer4.value -= 0.1
    }
}
