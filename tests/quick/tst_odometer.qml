// SPDX-License-Identifier: LGPL-2.1-or-later
import QtQuick
import QtQuick.Controls
import QtTest
import Zerezivu
import ZerezivuTest

Item {
    id: root
    width: 400
    height: 200

    Component {
        id: odometerComponent
        Odometer {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // A binding to a value that changes while the wheels roll.
    Component {
        id: boundComponent
        Item {
            property real target: 10
            property int motion: Odometer.SteppedMotion
            property alias odometer: bound
            Odometer {
                id: bound
                decayEnabled: true
                digitNum: 4
                decimals: 1
                motion: parent.motion
                value: parent.target
            }
        }
    }

    // An application window with a dark palette and a font of its own, an
    // odometer straight in it and one in a control that sets another font.
    Component {
        id: darkWindowComponent
        ApplicationWindow {
            property alias odometer: inWindow
            property alias pane: pane
            property alias odometerInPane: inPane
            width: 500
            height: 200
            font.family: "DejaVu Serif"
            font.pointSize: 16
            palette.window: "#202020"
            palette.button: "#303030"
            palette.light: "#505050"
            palette.midlight: "#404040"
            palette.dark: "#101010"
            palette.mid: "#282828"
            palette.shadow: "#000000"
            palette.highlight: "#2a82da"
            Item {
                Odometer {
                    id: inWindow
                }
            }
            Pane {
                id: pane
                y: 80
                font.family: "DejaVu Sans Mono"
                font.pointSize: 11
                Odometer {
                    id: inPane
                }
            }
        }
    }

    TestCase {
        name: "Odometer"
        when: windowShown

        function makeOdometer(properties) {
            const odometer = createTemporaryObject(odometerComponent, root, properties || {})
            verify(odometer)
            return odometer
        }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, root, { target: target, signalName: signalName })
        }

        // Sets the same properties, in the same order, on an item and on a
        // widget.
        function setBoth(odometer, widget, names, settings) {
            for (const name of names) {
                odometer[name] = settings[name]
                widget[name] = settings[name]
            }
        }

        function sameFrame(odometer, widget, what) {
            compare(TestHook.difference(TestHook.itemImage(odometer), TestHook.widgetImage(widget)), "", what)
        }

        // Each run compares frames under the scene graph it was started
        // for: a software one, or OpenGL, where the item shows its look's
        // shared textures.
        function test_scene_graph_is_the_one_asked_for() {
            const odometer = makeOdometer()
            waitForRendering(odometer)
            const expected = TestHook.expectedGraphicsApi()
            if (expected !== "")
                compare(TestHook.graphicsApi(odometer), expected)
        }

        function test_new_item_has_the_controls_size_and_defaults() {
            const odometer = makeOdometer()
            compare(odometer.implicitWidth, 217)
            compare(odometer.implicitHeight, 48)
            compare(odometer.width, 217)
            compare(odometer.height, 48)
            compare(odometer.digitNum, 10)
            compare(odometer.decimals, 1)
            compare(odometer.decayRate, 200)
            compare(odometer.wheelLibrary, Odometer.CustomWheels)
            compare(odometer.inLineStyle, Odometer.SunkenLine)
            compare(odometer.digitColor, Qt.rgba(1, 1, 0, 1))
            compare(odometer.wheelColor, Qt.rgba(0, 0, 1, 1))
            compare(odometer.backColor, Qt.rgba(0, 0, 0, 1))
            compare(odometer.displayedText, "0.0")
            compare(odometer.rolling, false)
            compare(odometer.wheelSource, "")
        }

        function test_ranges_data() {
            return [
                { tag: "digitNum", property: "digitNum", min: 1, max: 100, good: 7 },
                { tag: "digitHeight", property: "digitHeight", min: 1, max: 1000, good: 30 },
                { tag: "digitWidth", property: "digitWidth", min: 1, max: 1000, good: 25 },
                { tag: "digitSeparation", property: "digitSeparation", min: 0, max: 100, good: 3 },
                { tag: "decimals", property: "decimals", min: 0, max: 100, good: 2 },
                { tag: "borderWidth", property: "borderWidth", min: 0, max: 1000, good: 4 },
                { tag: "inLineWidth", property: "inLineWidth", min: 0, max: 1000, good: 2 },
                { tag: "outLineWidth", property: "outLineWidth", min: 0, max: 1000, good: 2 },
                { tag: "inLineStyle", property: "inLineStyle", min: 1, max: 2, good: Odometer.RaisedLine },
                { tag: "outLineStyle", property: "outLineStyle", min: 1, max: 2, good: Odometer.RaisedLine },
                { tag: "digitShape", property: "digitShape", min: 0, max: 2, good: Odometer.Ellipse },
                { tag: "digitStyle", property: "digitStyle", min: 0, max: 2, good: Odometer.SunkenDigits },
                { tag: "wheelLibrary", property: "wheelLibrary", min: 0, max: 4, good: Odometer.RedWheels },
                { tag: "wheelStep", property: "wheelStep", min: 2, max: 100, good: 10 },
                { tag: "decayStep", property: "decayStep", min: 2, max: 100, good: 4 },
                { tag: "decayRate", property: "decayRate", min: 0, max: 65535, good: 50 },
            ]
        }

        function test_ranges(data) {
            const odometer = makeOdometer()
            const spy = spyOn(odometer, data.property + "Changed")
            const before = odometer[data.property]
            const imageBefore = TestHook.itemImage(odometer)
            for (const bad of [data.min - 1, data.max + 1]) {
                ignoreWarning(new RegExp(data.property + ": " + bad + " is outside the range "
                                         + data.min + " to " + data.max + " and is ignored"))
                odometer[data.property] = bad
                compare(odometer[data.property], before, "value " + bad)
            }
            compare(spy.count, 0)
            compare(TestHook.difference(TestHook.itemImage(odometer), imageBefore), "")
            for (const edge of [data.min, data.max, data.good]) {
                odometer[data.property] = edge
                compare(odometer[data.property], edge)
            }
            verify(spy.count >= 1)
        }

        function test_layout_side_effects_data() {
            return [
                { tag: "digitNum resizes", property: "digitNum", value: 6, width: 133, height: 48 },
                { tag: "reset square widens", property: "resetEnabled", value: true, width: 258, height: 48 },
                { tag: "decimals keep the size", property: "decimals", value: 3, width: 217, height: 48 },
                { tag: "digitHeight", property: "digitHeight", value: 60, width: 217, height: 68 },
                { tag: "frame bands", property: "borderWidth", value: 4, width: 223, height: 54 },
            ]
        }

        function test_layout_side_effects(data) {
            const odometer = makeOdometer()
            const widthSpy = spyOn(odometer, "implicitWidthChanged")
            odometer[data.property] = data.value
            compare(odometer.implicitWidth, data.width)
            compare(odometer.implicitHeight, data.height)
            compare(odometer.width, data.width)
            compare(widthSpy.count, data.width === 217 ? 0 : 1)
        }

        function test_auto_redraw_holds_back_the_layout() {
            const odometer = makeOdometer()
            odometer.autoRedraw = false
            odometer.digitNum = 6
            compare(odometer.implicitWidth, 217)
            odometer.autoRedraw = true
            compare(odometer.implicitWidth, 133)
        }

        function test_given_size_is_kept_and_the_cells_keep_their_places() {
            const natural = makeOdometer({ value: 8 })
            const stretched = makeOdometer({ value: 8, width: 300, height: 80 })
            compare(stretched.implicitWidth, 217)
            stretched.digitNum = 5
            compare(stretched.implicitWidth, 112)
            compare(stretched.width, 300)
            compare(stretched.height, 80)
            const big = TestHook.itemImage(stretched)
            compare(TestHook.imageSize(big), Qt.size(300, 80))
            natural.digitNum = 5
            const small = TestHook.itemImage(natural)
            // The cells, the last with its 8, are where the natural size has
            // them; the frame is not.
            compare(TestHook.differenceIn(big, small, Qt.rect(4, 4, 104, 40)), "")
            verify(TestHook.differenceIn(big, small, Qt.rect(0, 40, 112, 8)) !== "")
        }

        function test_value_and_displayed_text() {
            const odometer = makeOdometer()
            const valueSpy = spyOn(odometer, "valueChanged")
            const textSpy = spyOn(odometer, "displayedTextChanged")
            odometer.value = 12.34
            compare(odometer.value, 12.34)
            compare(odometer.displayedText, "12.3")
            compare(valueSpy.count, 1)
            compare(textSpy.count, 1)
            odometer.value = -5
            compare(odometer.value, 0)
            compare(odometer.displayedText, "0.0")
        }

        function test_roll_signals_and_reset() {
            const odometer = makeOdometer({ decimals: 0, digitNum: 4, value: 7 })
            odometer.decayEnabled = true
            TestHook.setManualTicks(odometer)
            const rollingSpy = spyOn(odometer, "rollingChanged")
            const finishedSpy = spyOn(odometer, "rollFinished")
            const textSpy = spyOn(odometer, "displayedTextChanged")
            odometer.value = 9
            compare(odometer.value, 9)
            verify(odometer.rolling)
            compare(rollingSpy.count, 1)
            // The latest value wins: the roll turns toward it.
            odometer.value = 3
            compare(odometer.value, 3)
            verify(odometer.rolling)
            compare(rollingSpy.count, 1)
            let ticks = 0
            while (TestHook.tick(odometer))
                ++ticks
            verify(ticks > 0)
            verify(!odometer.rolling)
            compare(finishedSpy.count, 1)
            compare(rollingSpy.count, 2)
            compare(odometer.displayedText, "3")
            compare(textSpy.count, 4) // 6, 5 and 4 on the way, then 3

            const resetSpy = spyOn(odometer, "resetPressed")
            const valueSpy = spyOn(odometer, "valueChanged")
            odometer.value = 20
            verify(odometer.rolling)
            odometer.reset()
            compare(resetSpy.count, 1)
            compare(odometer.value, 0)
            compare(odometer.displayedText, "0")
            verify(!odometer.rolling)
            compare(finishedSpy.count, 2)
            compare(valueSpy.count, 2)
        }

        function test_binding_never_goes_stale_data() {
            // "animated": the target moves on in twenty steps, one a frame,
            // as an animation of it (a Behavior on value) writes it.
            return [
                { tag: "stepped", motion: Odometer.SteppedMotion, steps: 1 },
                { tag: "smooth", motion: Odometer.SmoothMotion, steps: 1 },
                { tag: "stepped, animated", motion: Odometer.SteppedMotion, steps: 20 },
                { tag: "smooth, animated", motion: Odometer.SmoothMotion, steps: 20 },
            ]
        }

        function test_binding_never_goes_stale(data) {
            const holder = createTemporaryObject(boundComponent, root, { motion: data.motion })
            const odometer = holder.odometer
            TestHook.setManualTicks(odometer)
            TestHook.setManualFrames(odometer)
            compare(odometer.motion, data.motion)
            // The wheels on their way to 10, then a new target.
            verify(odometer.rolling)
            TestHook.tick(odometer)
            TestHook.frame(odometer, 16)
            for (let step = 1; step <= data.steps; ++step) {
                holder.target = 10 + (55 - 10) * step / data.steps
                compare(odometer.value, holder.target)
                verify(odometer.rolling)
                TestHook.tick(odometer)
                TestHook.frame(odometer, 16)
            }
            let steps = 0
            while ((TestHook.tick(odometer) | TestHook.frame(odometer, 16)) && steps < 10000)
                ++steps
            compare([odometer.value, odometer.displayedText, odometer.rolling], [55, "55.0", false])
        }

        function test_smooth_motion_draws_frames_and_ends_on_a_repaint() {
            const odometer = makeOdometer({ decayEnabled: true, decayRate: 50, wheelStep: 2,
                                            motion: Odometer.SmoothMotion })
            TestHook.setManualFrames(odometer)
            const motionSpy = spyOn(odometer, "motionChanged")
            odometer.value = 0.1
            verify(odometer.rolling)
            const frames = []
            while (TestHook.frame(odometer, 1000 / 60)) {
                const image = TestHook.itemImage(odometer)
                if (frames.length === 0 || TestHook.difference(frames[frames.length - 1], image) !== "")
                    frames.push(image)
            }
            verify(!odometer.rolling)
            verify(frames.length >= 5, frames.length)
            const widget = TestHook.createWidget(["decayRate", "wheelStep", "value"],
                                                 { decayRate: 50, wheelStep: 2, value: 0.1 })
            compare(TestHook.difference(frames[frames.length - 1], TestHook.widgetImage(widget)), "")
            // Stepped again, and nothing asks for frames at rest.
            odometer.motion = Odometer.SteppedMotion
            compare(motionSpy.count, 1)
            verify(!TestHook.frame(odometer, 1000))
            ignoreWarning(new RegExp("motion: 7 is neither SteppedMotion nor SmoothMotion; ignored"))
            odometer.motion = 7
            compare(odometer.motion, Odometer.SteppedMotion)
        }

        function test_input_events() {
            const odometer = makeOdometer({ resetEnabled: true, value: 5 })
            const names = ["resetPressed", "mouseDown", "mouseUp", "clicked", "doubleClicked",
                           "keyDownNotified", "keyPressNotified", "keyUpNotified"]
            const spies = {}
            for (const name of names)
                spies[name] = spyOn(odometer, name)
            // Outside the reset square: no reset.
            mouseClick(odometer, 100, 20, Qt.LeftButton)
            compare(spies.resetPressed.count, 0)
            compare(spies.clicked.count, 1)
            compare(Array.from(spies.mouseDown.signalArguments[0]), [1, 0, 100, 20])
            compare(odometer.value, 5)
            // A right press in the square resets.
            mouseClick(odometer, 4, 4, Qt.RightButton)
            compare(spies.resetPressed.count, 1)
            compare(spies.mouseDown.count, 2)
            compare(spies.mouseDown.signalArguments[1][0], 2)
            compare(spies.mouseUp.count, 2)
            compare(odometer.value, 0)
            mouseDoubleClickSequence(odometer, 100, 20)
            compare(spies.doubleClicked.count, 1)

            odometer.forceActiveFocus()
            keyClick(Qt.Key_A)
            compare(Array.from(spies.keyDownNotified.signalArguments[0]), [65, 0])
            compare(Array.from(spies.keyPressNotified.signalArguments[0]), [97])
            compare(Array.from(spies.keyUpNotified.signalArguments[0]), [65, 0])
            // The Shift key comes down first, then B with the shift state.
            keyClick(Qt.Key_B, Qt.ShiftModifier)
            compare(Array.from(spies.keyDownNotified.signalArguments[1]), [16, 1])
            compare(Array.from(spies.keyDownNotified.signalArguments[2]), [66, 1])
        }

        function test_refresh_paints_with_auto_redraw_off() {
            const odometer = makeOdometer()
            const before = TestHook.itemImage(odometer)
            odometer.autoRedraw = false
            odometer.digitColor = "red"
            compare(TestHook.difference(TestHook.itemImage(odometer), before), "")
            odometer.refresh()
            verify(TestHook.difference(TestHook.itemImage(odometer), before) !== "")
            verify(TestHook.showsColor(TestHook.itemImage(odometer), "red"))
        }

        function test_roll_frames_match_widget_data() {
            return [
                { tag: "fine up", names: ["digitNum", "decimals", "value"],
                  settings: { digitNum: 4, decimals: 0, value: 7 }, target: 9, ticks: 11 },
                { tag: "fine down, odd height", names: ["digitNum", "decimals", "digitHeight", "value"],
                  settings: { digitNum: 4, decimals: 0, digitHeight: 35, value: 9 }, target: 7, ticks: 11 },
                { tag: "coarse", names: ["value"], settings: { value: 0 }, target: 10, ticks: 11 },
                { tag: "raised ellipses on blue wheels",
                  names: ["wheelLibrary", "digitShape", "digitStyle", "resetEnabled", "decimals", "value"],
                  settings: { wheelLibrary: Odometer.BlueWheels, digitShape: Odometer.Ellipse,
                              digitStyle: Odometer.RaisedDigits, resetEnabled: true, decimals: 2,
                              value: 0.98 }, target: 1.01, ticks: 16 },
                { tag: "sunken rounded, wheel step 3",
                  names: ["digitShape", "digitStyle", "wheelStep", "value"],
                  settings: { digitShape: Odometer.RoundedRectangle, digitStyle: Odometer.SunkenDigits,
                              wheelStep: 3, value: 99.9 }, target: 100, ticks: 5 },
            ]
        }

        function test_roll_frames_match_widget(data) {
            const odometer = makeOdometer()
            const widget = TestHook.createWidget([], {})
            setBoth(odometer, widget, data.names, data.settings)
            sameFrame(odometer, widget, "at rest")
            TestHook.setManualTicks(odometer)
            TestHook.setManualTicks(widget)
            odometer.decayEnabled = true
            widget.decayEnabled = true
            odometer.value = data.target
            widget.value = data.target
            sameFrame(odometer, widget, "roll started")
            for (let tick = 1; tick <= data.ticks; ++tick) {
                verify(TestHook.tick(odometer), "tick " + tick)
                verify(TestHook.tick(widget), "widget tick " + tick)
                sameFrame(odometer, widget, "tick " + tick)
            }
            verify(!odometer.rolling)
            verify(!TestHook.tick(odometer))
        }

        // The scene shows turning wheels as windows on their strip over the
        // image of the rest: every frame of a roll, up and down and across
        // wheels, is the widget's, at every density.
        function test_scene_shows_every_frame_of_a_roll_data() {
            return [
                { tag: "up across wheels", from: 99, to: 101 },
                { tag: "down across wheels", from: 101, to: 99 },
                { tag: "up, rounded cells", from: 8, to: 11, shape: Odometer.RoundedRectangle },
            ]
        }

        function test_scene_shows_every_frame_of_a_roll(data) {
            const settings = { decimals: 0, digitNum: 4, digitShape: data.shape || Odometer.Rectangle,
                               value: data.from }
            const names = ["decimals", "digitNum", "digitShape", "value"]
            const odometer = makeOdometer({})
            const widget = TestHook.createWidget([], {})
            setBoth(odometer, widget, names, settings)
            TestHook.setManualTicks(odometer)
            TestHook.setManualTicks(widget)
            odometer.decayEnabled = true
            widget.decayEnabled = true
            odometer.value = data.to
            widget.value = data.to
            sameFrame(odometer, widget, "roll started")
            let tick = 0
            while (odometer.rolling && tick < 100) {
                ++tick
                verify(TestHook.tick(odometer), "tick " + tick)
                verify(TestHook.tick(widget), "widget tick " + tick)
                sameFrame(odometer, widget, "tick " + tick)
            }
            verify(tick > 2, tick)
            verify(!odometer.rolling)
        }

        function test_wheel_pictures_from_urls() {
            const odometer = makeOdometer({ value: 3 })
            const sourceSpy = spyOn(odometer, "wheelSourceChanged")
            odometer.wheelSource = "qrc:/stripes.svg"
            compare(odometer.wheelSource, "qrc:/stripes.svg")
            compare(sourceSpy.count, 1)
            verify(TestHook.showsColor(TestHook.itemImage(odometer), "#20a040"))

            const file = TestHook.writeWheelPicture("wheel.png")
            odometer.wheelSource = file
            compare(odometer.wheelSource, file)
            verify(TestHook.showsColor(TestHook.itemImage(odometer), "#306090"))
            verify(!TestHook.showsColor(TestHook.itemImage(odometer), "#20a040"))

            // A wheel colour replaces the picture: the source reads empty.
            odometer.wheelColor = "#00ff00"
            compare(odometer.wheelSource, "")
            compare(sourceSpy.count, 3)
            verify(!TestHook.showsColor(TestHook.itemImage(odometer), "#306090"))
        }

        function test_bad_url_changes_nothing_data() {
            return [
                { tag: "missing file", url: "file:///nonexistent/wheel.png", message: /wheelSource: cannot load/ },
                { tag: "missing resource", url: "qrc:/nothing.svg", message: /wheelSource: cannot load/ },
                { tag: "not a picture", url: "qrc:/tst_odometer_notapicture.txt", message: /wheelSource: cannot load/ },
                { tag: "remote", url: "https://example.invalid/wheel.png",
                  message: /wheelSource: .* is neither a local file nor a resource/ },
            ]
        }

        function test_bad_url_changes_nothing(data) {
            const odometer = makeOdometer({ value: 3 })
            odometer.wheelSource = "qrc:/stripes.svg"
            const before = TestHook.itemImage(odometer)
            const sourceSpy = spyOn(odometer, "wheelSourceChanged")
            ignoreWarning(data.message)
            odometer.wheelSource = data.url
            compare(odometer.wheelSource, "qrc:/stripes.svg")
            compare(sourceSpy.count, 0)
            compare(TestHook.difference(TestHook.itemImage(odometer), before), "")
        }

        function test_presets_refuse_wheel_colour_and_picture() {
            const odometer = makeOdometer()
            odometer.wheelLibrary = Odometer.BlackWheels
            const colour = odometer.wheelColor
            ignoreWarning(/wheelColor: ignored while wheelLibrary is a preset/)
            odometer.wheelColor = "red"
            compare(odometer.wheelColor, colour)
            ignoreWarning(/wheelSource: ignored while wheelLibrary is a preset/)
            odometer.wheelSource = "qrc:/stripes.svg"
            compare(odometer.wheelSource, "")
            odometer.wheelLibrary = Odometer.CustomWheels
            odometer.wheelSource = "qrc:/stripes.svg"
            compare(odometer.wheelSource, "qrc:/stripes.svg")
        }

        function test_back_colour_drops_the_back_picture() {
            const odometer = makeOdometer()
            odometer.backSource = "qrc:/stripes.svg"
            compare(odometer.backSource, "qrc:/stripes.svg")
            const spy = spyOn(odometer, "backSourceChanged")
            odometer.backColor = "#123456"
            compare(odometer.backSource, "")
            compare(spy.count, 1)
            compare(odometer.backColor, "#123456")
        }

        function test_accessibility_data() {
            return [
                { tag: "unnamed", name: "", description: "", expectName: "12.3", expectDescription: "" },
                { tag: "named", name: "Total", description: "", expectName: "Total", expectDescription: "12.3" },
                { tag: "named and described", name: "Total", description: "litres",
                  expectName: "Total", expectDescription: "litres" },
            ]
        }

        function test_accessibility(data) {
            const odometer = makeOdometer({ value: 12.34 })
            odometer.Accessible.name = data.name
            odometer.Accessible.description = data.description
            const facts = TestHook.accessibleFacts(odometer)
            compare(facts.role, 0x29) // QAccessible::StaticText, read as a label
            compare(facts.name, data.expectName)
            compare(facts.description, data.expectDescription)
            compare(facts.value, "12.3")
            compare(facts.currentValue, 12.3)
            compare(facts.childCount, 0)
            verify(facts.listed, "the window's tree holds the item")
            odometer.value = 7
            compare(TestHook.accessibleFacts(odometer).value, "7.0")
        }

        // The demo starts without a warning, dressed as Spinview's odometers
        // are, and its button and slider reach the middle odometer.
        function test_demo_runs() {
            failOnWarning(/.*/)
            const component = Qt.createComponent(demoUrl)
            compare(component.status, Component.Ready, component.errorString())
            const demo = createTemporaryObject(component, root)
            verify(demo)
            const children = Array.from(demo.contentItem.children)
            const odometers = children.filter(child => String(child).startsWith("Odometer"))
            compare(odometers.length, 3)
            compare(odometers[0].implicitWidth, 219) // six wheels with a reset square
            compare(odometers[0].implicitHeight, 57)
            compare(odometers[0].wheelLibrary, Odometer.BlueWheels)
            compare(odometers[1].implicitWidth, 240)
            compare(odometers[1].implicitHeight, 62)
            compare(odometers[1].decayRate, 100)
            compare(odometers[2].implicitWidth, 137)
            compare(odometers[2].implicitHeight, 27)
            compare(odometers[2].decayEnabled, false)
            const middle = odometers[1]
            const button = children.find(child => child.objectName === "Command1")
            const slider = children.find(child => child.objectName === "wheelStepSlider")
            verify(button && slider)
            compare(slider.value, middle.wheelStep)
            slider.increase()
            slider.moved()
            compare(middle.wheelStep, 6)
            TestHook.setManualTicks(middle)
            middle.value = 2000.5
            button.clicked()
            compare(middle.value, 0)
            // The switch moves every odometer to the other motion and back.
            const motionSwitch = children.find(child => child.objectName === "smoothMotionSwitch")
            verify(motionSwitch)
            compare(odometers.map(odometer => odometer.motion), [0, 0, 0])
            motionSwitch.toggle()
            compare(odometers.map(odometer => odometer.motion),
                    [Odometer.SmoothMotion, Odometer.SmoothMotion, Odometer.SmoothMotion])
            motionSwitch.toggle()
            compare(odometers.map(odometer => odometer.motion),
                    [Odometer.SteppedMotion, Odometer.SteppedMotion, Odometer.SteppedMotion])
            demo.close()
        }

        function test_font_is_a_property() {
            const odometer = makeOdometer()
            const spy = spyOn(odometer, "fontChanged")
            odometer.font = Qt.font({ family: odometer.font.family, pointSize: 20, bold: true })
            compare(spy.count, 1)
            compare(odometer.font.pointSize, 20)
            compare(odometer.font.bold, true)
        }

        // The border band of the default frame: one pixel inside the outer
        // line, half way down the left side. It shows borderColor, the
        // palette's button colour.
        function borderBand(odometer) {
            return TestHook.pixelColor(TestHook.itemImage(odometer), 1, odometer.height / 2)
        }

        function test_system_colours_follow_the_window_palette() {
            const plain = makeOdometer()
            const window = createTemporaryObject(darkWindowComponent, root)
            verify(window)
            const odometer = window.odometer
            verify(Qt.colorEqual(odometer.borderColor, "#303030"), String(odometer.borderColor))
            verify(Qt.colorEqual(odometer.borderShadow, "#101010"), String(odometer.borderShadow))
            verify(Qt.colorEqual(borderBand(odometer), "#303030"), String(borderBand(odometer)))
            verify(TestHook.difference(TestHook.itemImage(odometer), TestHook.itemImage(plain)) !== "")
            // A later change of the window's palette comes through at once,
            // without refresh().
            const spy = spyOn(odometer, "borderColorChanged")
            window.palette.button = "#402828"
            verify(Qt.colorEqual(odometer.borderColor, "#402828"), String(odometer.borderColor))
            verify(Qt.colorEqual(borderBand(odometer), "#402828"), String(borderBand(odometer)))
            compare(spy.count, 1)
            // A plain colour does not follow the palette.
            odometer.borderColor = "red"
            window.palette.button = "#283040"
            verify(Qt.colorEqual(borderBand(odometer), "red"), String(borderBand(odometer)))
        }

        function test_font_comes_from_the_window_or_control_data() {
            return [
                { tag: "ApplicationWindow", odometer: "odometer", source: "window",
                  family: "DejaVu Serif", pointSize: 16 },
                { tag: "an enclosing control", odometer: "odometerInPane", source: "pane",
                  family: "DejaVu Sans Mono", pointSize: 11 },
            ]
        }

        function test_font_comes_from_the_window_or_control(data) {
            const window = createTemporaryObject(darkWindowComponent, root)
            verify(window)
            const odometer = window[data.odometer]
            const source = data.source === "window" ? window : window[data.source]
            compare(odometer.font.family, data.family)
            compare(odometer.font.pointSize, data.pointSize)

            // It follows the source's later font.
            const spy = spyOn(odometer, "fontChanged")
            source.font.pointSize = 20
            compare(odometer.font.pointSize, 20)
            compare(odometer.font.family, data.family)
            compare(spy.count, 1)

            // A font set on the item is kept.
            odometer.font = Qt.font({ family: "DejaVu Sans", pointSize: 9 })
            source.font.pointSize = 22
            compare(odometer.font.family, "DejaVu Sans")
            compare(odometer.font.pointSize, 9)

            // Reset goes back to inheriting.
            odometer.font = undefined
            compare(odometer.font.family, data.family)
            compare(odometer.font.pointSize, 22)
            source.font.pointSize = 14
            compare(odometer.font.pointSize, 14)
        }

        function test_font_without_controls_is_the_applications() {
            const odometer = makeOdometer()
            compare(odometer.font.family, Qt.application.font.family)
            compare(odometer.font.pointSize, Qt.application.font.pointSize)
            odometer.font = Qt.font({ family: "DejaVu Serif", pointSize: 15 })
            compare(odometer.font.family, "DejaVu Serif")
            odometer.font = undefined
            compare(odometer.font.family, Qt.application.font.family)
            compare(odometer.font.pointSize, Qt.application.font.pointSize)
        }

        function test_disabled_item_is_greyed() {
            const odometer = makeOdometer({ value: 12345.6 })
            const enabled = TestHook.itemImage(odometer)
            verify(TestHook.saturatedPixels(enabled) > 0)
            odometer.enabled = false
            const disabled = TestHook.itemImage(odometer)
            // The yellow numerals on blue wheels turn grey.
            compare(TestHook.saturatedPixels(disabled), 0)
            verify(TestHook.difference(disabled, enabled) !== "")
            odometer.enabled = true
            compare(TestHook.difference(TestHook.itemImage(odometer), enabled), "")
        }

        function test_active_focus_shows_a_focus_frame() {
            const odometer = makeOdometer({ value: 42 })
            const unfocused = TestHook.itemImage(odometer)
            odometer.forceActiveFocus()
            verify(odometer.activeFocus)
            const focused = TestHook.itemImage(odometer)
            verify(TestHook.difference(focused, unfocused) !== "")
            // Only the edge changes: the wheels look the same.
            compare(TestHook.differenceIn(focused, unfocused,
                                          Qt.rect(2, 2, odometer.width - 4, odometer.height - 4)), "")
            odometer.focus = false
            verify(!odometer.activeFocus)
            compare(TestHook.difference(TestHook.itemImage(odometer), unfocused), "")
        }
    }
}
