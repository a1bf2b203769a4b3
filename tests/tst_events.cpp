// SPDX-License-Identifier: LGPL-2.1-or-later
#include "browserservice.h"
#include "componentloader.h"
#include "controlfixture.h"
#include "controlobject.h"
#include "inputcodes.h"
#include "pagefactory.h"
#include "propertypage.h"
#include "scripteddialogservice.h"
#include "timer.h"
#include "widgetsite.h"
#include "zerezivuids.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <functional>

using namespace zol;
using zol::test::ControlFixture;
using zol::test::IsolatedEnvironment;

namespace {

// Records every address it is asked to open and answers with startable. Tests put it in place with
// BrowserService::install and remove it with install(nullptr) while it still exists.
class RecordingBrowser : public BrowserService
{
public:
    // The address is appended before the answer is returned, so a failed open is still recorded.
    // linkOpensHomePage relies on this when startable is false.
    bool open(const QUrl &address) override
    {
        opened.append(address);
        return startable;
    }
    QList<QUrl> opened;
    // The value open reports. False answers that the browser could not start.
    bool startable = true;
};

// Sends a single press with no release, synchronously through sendEvent, so the control has
// handled it when this returns. The global position comes from mapToGlobal, and the pressed button
// is also the only button held.
void press(QWidget *widget, QPointF at, Qt::MouseButton button = Qt::LeftButton,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, modifiers);
    QCoreApplication::sendEvent(widget, &event);
}

// What a host's input to the control is made of, in the tests that end the
// control from a handler.
enum class Input { ResetSquarePress, Press, Move, PressRelease, DoubleClick, TwoCharacterKey, KeyRelease };

// Inside the reset square of a first-placed control with the square on, and
// beside it.
const QPointF inResetSquare(20, 20);
// At x 80 this is well right of the reset square. resetSquarePresses_data shows the square ending
// at 44, because a press at 45 does not reset. Both points share y 20.
const QPointF besideResetSquare(80, 20);

// Picks the held-buttons state that follows the event. After a release or a move no button is
// held; after a press or double click the left one is. A move names no button of its own.
void sendMouse(QWidget *widget, QEvent::Type type, QPointF at)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
        ? Qt::MouseButtons(Qt::NoButton)
        : Qt::MouseButtons(Qt::LeftButton);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Turns each Input into the events a host sends the site. Only PressRelease sends two events;
// every other case sends one.
void deliverToSite(Input input, QWidget *site)
{
    switch (input) {
    case Input::ResetSquarePress:
        sendMouse(site, QEvent::MouseButtonPress, inResetSquare);
        break;
    case Input::Press:
        sendMouse(site, QEvent::MouseButtonPress, besideResetSquare);
        break;
    case Input::Move:
        sendMouse(site, QEvent::MouseMove, besideResetSquare);
        break;
    case Input::PressRelease: {
        // If a MouseDown handler ended the control, the site is deleted once the press returns.
        // The guard then keeps the release from reaching a destroyed widget. When the press leaves
        // the control alive, the release still follows, giving MouseUp and Click.
        const QPointer<QWidget> alive(site);
        sendMouse(site, QEvent::MouseButtonPress, besideResetSquare);
        if (alive)
            sendMouse(site, QEvent::MouseButtonRelease, besideResetSquare);
        break;
    }
    // Only the double-click event is sent, with no press before it. That is why the DblClick row
    // hears DblClick alone.
    case Input::DoubleClick:
        sendMouse(site, QEvent::MouseButtonDblClick, besideResetSquare);
        break;
    case Input::TwoCharacterKey: {
        // One key event that types two characters, as an input method sends.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("ab"));
        QCoreApplication::sendEvent(site, &key);
        break;
    }
    // A release alone, so the host hears KeyUp with no KeyDown before it.
    case Input::KeyRelease: {
        QKeyEvent key(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(site, &key);
        break;
    }
    }
}

// The notification that raises the named event, as a container sends it to
// the control object; the object may be gone when it returns.
void notifyControl(const QString &event, ControlObject *control)
{
    // These arguments match what the site input would give. Button 1 is the left button and shift
    // is 0. The position is besideResetSquare. Key code 65 is what KeyDown reports for Qt::Key_A
    // in eventArguments, and 97 is the character 'a' that the key types.
    qint16 button = 1;
    qint16 shift = 0;
    float x = float(besideResetSquare.x());
    float y = float(besideResetSquare.y());
    qint16 keyCode = 65;
    qint16 keyAscii = 97;
    // Reset has no notification of its own. A MouseDown at (20, 20) falls inside the square, so
    // the control raises Reset before any MouseDown. A name matched by no branch sends nothing.
    if (event == QLatin1String("Reset")) {
        x = float(inResetSquare.x());
        control->mouseDown(button, shift, x, y);
    } else if (event == QLatin1String("MouseDown")) {
        control->mouseDown(button, shift, x, y);
    } else if (event == QLatin1String("MouseMove")) {
        control->mouseMove(button, shift, x, y);
    } else if (event == QLatin1String("MouseUp")) {
        control->mouseUp(button, shift, x, y);
    } else if (event == QLatin1String("Click")) {
        control->click();
    } else if (event == QLatin1String("DblClick")) {
        control->doubleClick();
    } else if (event == QLatin1String("KeyDown")) {
        control->keyDown(keyCode, shift);
    } else if (event == QLatin1String("KeyPress")) {
        control->keyPress(keyAscii);
    } else if (event == QLatin1String("KeyUp")) {
        control->keyUp(keyCode, shift);
    }
}

// Builds lines in the form fixture.log uses for raised events. For example, {"Reset", "MouseDown"}
// becomes "event Reset", "event MouseDown".
QStringList eventLines(std::initializer_list<const char *> names)
{
    QStringList lines;
    for (const char *name : names)
        lines.append(QStringLiteral("event ") + QLatin1String(name));
    return lines;
}

// A host whose handler of endingEvent ends the control: the input runs to
// its end without touching freed memory, the host hears only what came up
// to the ending event, and the end completes when the outermost call returns.
void checkHandlerEndsControl(
    const QString &endingEvent, const std::function<void(ControlFixture &)> &input, const QStringList &heard)
{
    // With ResetEnabled on, the reset square exists, and a nonzero Value gives Reset something to
    // clear.
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("ResetEnabled"), Variant::fromBool(true));
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(42));
    HostContainer &container = fixture.container();
    // A QPointer reads null once the site is deleted, so the test can watch the deletion without
    // holding a dangling pointer.
    const QPointer<WidgetSite> site(&fixture.site());
    QStringList pending;
    // A direct connection runs the handler inside the control's own raise call. That puts the end
    // inside the callback, which is the case under test.
    QObject::connect(
        &container, &HostContainer::eventRaised, &container,
        [&](HostedControl *raiser, DispId, const QString &name, ArgumentList &) {
            // Events other than the ending one pass through, so the earlier events of the same
            // input are still raised and logged.
            if (name != endingEvent)
                return;
            container.endControl(raiser);
            // Pending: off the container's list and out of the host's
            // reach, but not freed while the control still runs.
            pending
                << QStringLiteral("listed %1").arg(container.controls().size())
                << QStringLiteral("by name %1").arg(container.control(QStringLiteral("Odometer")) != nullptr)
                << QStringLiteral("dispatch %1").arg(raiser->dispatch() != nullptr)
                << QStringLiteral("site %1").arg(!site.isNull());
        },
        Qt::DirectConnection);
    // Drops what the setup's property changes logged, so the log holds only what the input raised.
    fixture.log.clear();
    input(fixture);
    // The host hears every event up to and including the ending one, and nothing raised after it.
    QCOMPARE(fixture.log, heard);
    // Inside the handler the control is already off the list, cannot be found by its name, and its
    // raiser has no dispatch. Its site is still alive, because the control is still running.
    QCOMPARE(pending,
        (QStringList { QStringLiteral("listed 0"), QStringLiteral("by name 0"), QStringLiteral("dispatch 0"),
            QStringLiteral("site 1") }));
    // Once the outermost call returns, the end has completed: the site is deleted and the
    // container holds no control.
    QVERIFY(site.isNull());
    QVERIFY(container.controls().isEmpty());
}

// The KeyDown and KeyUp codes and shift states the host hears for one key
// pressed and released through the site, as "code/shift" lines.
QStringList keyCodesHeard(
    ControlFixture &fixture, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // Only KeyDown and KeyUp are recorded, each as "code/shift", for example "65/0".
    QStringList heard;
    const QMetaObject::Connection connection = QObject::connect(
        &fixture.container(), &HostContainer::eventRaised, &fixture.container(),
        [&heard](HostedControl *, DispId, const QString &name, ArgumentList &arguments) {
            // For both events, argument 0 is the key code and argument 1 the shift state.
            if (name == QLatin1String("KeyDown") || name == QLatin1String("KeyUp"))
                heard.append(QStringLiteral("%1/%2")
                                 .arg(arguments[0].toInt16().value())
                                 .arg(arguments[1].toInt16().value()));
        },
        Qt::DirectConnection);
    // The press and release carry the same key, modifiers and text. The KeyPress that the text may
    // raise is filtered out above, so one key gives two lines.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&fixture.site(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(&fixture.site(), &release);
    // heard is a local captured by reference. Without the disconnect, a later key event on the
    // same fixture would write into a destroyed list. keyCodeIsTheKeys calls this twice on one
    // fixture.
    QObject::disconnect(connection);
    return heard;
}

// Sends a press and then a release at the widget's centre; after the release no button is held.
// Tests use it on labels inside dialogs and pages.
void click(QWidget *widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    QMouseEvent pressEvent(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &pressEvent);
    QMouseEvent releaseEvent(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &releaseEvent);
}

} // namespace

// Registers Input and Variant as metatypes so they can serve as QTest data columns and be read
// back with QFETCH.
Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(zol::Variant)

class TestEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resetSquarePresses_data();
    void resetSquarePresses();
    void pressWithoutResetSquare();
    void eventArguments();
    void handlersChangeArgumentsByReference();
    void keyCodeIsTheKeys_data();
    void keyCodeIsTheKeys();
    void keypadKeyCodes_data();
    void keypadKeyCodes();
    void deleteTypesNothing();
    void resetDuringRoll();
    void handlerEndsControlOnSiteInput_data();
    void handlerEndsControlOnSiteInput();
    void handlerEndsControlOnNotification_data();
    void handlerEndsControlOnNotification();
    void resetHandlerEndsControlThroughDispatch();
    void resetHandlerEndsControlInAWindow();
    void changeNoticeEndsControl_data();
    void changeNoticeEndsControl();
    void endOutsideCallbacksIsImmediate();
    void resetAndRefreshRepaintWithAutoRedrawOff();
    void showAboutRunsFreshDialogEachTime();
    void showAboutWhileOpenReopens();
    void endingUnderItsOwnAboutBoxClosesIt();
    void okAndEnterCloseTheDialog();
    void endOfLifeClosesTheDialog();
    void linkOpensHomePage();
    void aboutPage();
};

// The rows probe the square's edges. Points at 4 and 44 reset on either axis, while 3 and 45 do
// not, so the square spans 4 through 44 in x and y. The right and middle buttons reset just as the
// left one does.
void TestEvents::resetSquarePresses_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("resets");
    QTest::newRow("top left") << QPointF(4, 4) << int(Qt::LeftButton) << true;
    QTest::newRow("bottom right edge") << QPointF(44, 44) << int(Qt::LeftButton) << true;
    QTest::newRow("bottom left edge") << QPointF(4, 44) << int(Qt::LeftButton) << true;
    QTest::newRow("right button") << QPointF(20, 20) << int(Qt::RightButton) << true;
    QTest::newRow("middle button") << QPointF(20, 20) << int(Qt::MiddleButton) << true;
    QTest::newRow("left of it") << QPointF(3, 10) << int(Qt::LeftButton) << false;
    QTest::newRow("right of it") << QPointF(45, 10) << int(Qt::LeftButton) << false;
    QTest::newRow("below it") << QPointF(10, 45) << int(Qt::LeftButton) << false;
}

// A press inside the square raises Reset before MouseDown and takes Value from 42 to 0. A press
// outside raises only MouseDown and keeps 42.
void TestEvents::resetSquarePresses()
{
    QFETCH(QPointF, at);
    QFETCH(int, button);
    QFETCH(bool, resets);
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("ResetEnabled"), Variant::fromBool(true));
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(42));
    fixture.log.clear();
    press(&fixture.site(), at, Qt::MouseButton(button));
    const QStringList expectedLog = resets
        ? QStringList { QStringLiteral("event Reset"), QStringLiteral("event MouseDown") }
        : QStringList { QStringLiteral("event MouseDown") };
    QCOMPARE(fixture.log, expectedLog);
    QCOMPARE(fixture.get(QStringLiteral("Value")).toDouble().value(), resets ? 0.0 : 42.0);
}

// ResetEnabled is never put here. A press at (10, 10), which lies inside the square's area, raises
// only MouseDown and leaves Value at 42.
void TestEvents::pressWithoutResetSquare()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(42));
    fixture.log.clear();
    press(&fixture.site(), QPointF(10, 10));
    QCOMPARE(fixture.log, QStringList { QStringLiteral("event MouseDown") });
    QCOMPARE(fixture.get(QStringLiteral("Value")).toDouble().value(), 42.0);
}

// The handler keeps only events whose name matches the control's name for the raised id. It copies
// each argument list into raised as it is raised.
void TestEvents::eventArguments()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    QList<std::pair<QString, ArgumentList>> raised;
    QObject::connect(
        &fixture.container(), &HostContainer::eventRaised, &fixture.container(),
        [&](HostedControl *, DispId id, const QString &name, ArgumentList &arguments) {
            if (fixture.hosted().control()->eventName(id) == name)
                raised.append({ name, arguments });
        },
        Qt::DirectConnection);
    // Right button with Shift and Control is expected as button 2 and shift 3, that is Shift 1
    // plus Control 2. The F1 release with Alt below shows Alt as 4.
    press(&fixture.site(), QPointF(30.5, 12), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    QKeyEvent keyDown(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    QCoreApplication::sendEvent(&fixture.site(), &keyDown);
    QKeyEvent f1(QEvent::KeyRelease, Qt::Key_F1, Qt::AltModifier);
    QCoreApplication::sendEvent(&fixture.site(), &f1);

    // The four events are MouseDown, KeyDown, KeyPress and KeyUp. The press has no release, so no
    // MouseUp or Click follows, and the F1 release types nothing.
    QCOMPARE(raised.size(), 4);
    QCOMPARE(raised[0].first, QStringLiteral("MouseDown"));
    const ArgumentList &mouse = raised[0].second;
    QCOMPARE(mouse.size(), 4);
    QCOMPARE(mouse[0].type(), Variant::Type::Int16);
    QCOMPARE(mouse[0].toInt16().value(), qint16(2));
    QCOMPARE(mouse[1].toInt16().value(), qint16(3));
    QCOMPARE(mouse[2].type(), Variant::Type::Float);
    // Coordinates reach the host as floats, unchanged: 30.5 keeps its fraction.
    QCOMPARE(mouse[2].toFloat().value(), 30.5f);
    QCOMPARE(mouse[3].toFloat().value(), 12.0f);
    QCOMPARE(raised[1].first, QStringLiteral("KeyDown"));
    QCOMPARE(raised[1].second[0].toInt16().value(), qint16(65));
    QCOMPARE(raised[1].second[1].toInt16().value(), qint16(1));
    QCOMPARE(raised[2].first, QStringLiteral("KeyPress"));
    // KeyPress carries the typed character 'A', while KeyDown gave key code 65 with shift 1.
    QCOMPARE(raised[2].second[0].toInt16().value(), qint16('A'));
    QCOMPARE(raised[3].first, QStringLiteral("KeyUp"));
    QCOMPARE(raised[3].second[0].toInt16().value(), qint16(112));
    QCOMPARE(raised[3].second[1].toInt16().value(), qint16(4));
}

// Both handlers receive the same ArgumentList by reference. Direct connections are called in the
// order they were made, so the second handler sees the 0 the first one stored.
void TestEvents::handlersChangeArgumentsByReference()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    qint16 seenBySecond = -1;
    QObject::connect(
        &fixture.container(), &HostContainer::eventRaised, &fixture.container(),
        [](HostedControl *, DispId, const QString &name, ArgumentList &arguments) {
            if (name == QLatin1String("KeyPress"))
                arguments[0] = Variant::fromInt16(0);
        },
        Qt::DirectConnection);
    QObject::connect(
        &fixture.container(), &HostContainer::eventRaised, &fixture.container(),
        [&](HostedControl *, DispId, const QString &name, ArgumentList &arguments) {
            if (name == QLatin1String("KeyPress"))
                seenBySecond = arguments[0].toInt16().value();
        },
        Qt::DirectConnection);
    // The image and show count are taken so the test can prove that the key changed nothing on
    // screen.
    const QImage before = fixture.image().copy();
    const int shows = fixture.shows;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QCoreApplication::sendEvent(&fixture.site(), &key);
    QCOMPARE(seenBySecond, qint16(0));
    // The control itself makes no use of the key.
    QCOMPARE(fixture.shows, shows);
    QCOMPARE(fixture.image(), before);
    // Value stays 0, so typing 7 does not enter a value.
    QCOMPARE(fixture.get(QStringLiteral("Value")).toDouble().value(), 0.0);
}

void TestEvents::keyCodeIsTheKeys_data()
{
    QTest::addColumn<int>("plainKey");
    QTest::addColumn<int>("shiftedKey");
    // Linux input code of the key; X and Wayland give it plus 8 as keycode.
    QTest::addColumn<uint>("inputCode");
    QTest::addColumn<int>("keyCode");
    const auto row = [](const char *name, int plain, int shifted, uint inputCode, int keyCode) {
        QTest::newRow(name) << plain << shifted << inputCode << keyCode;
    };
    // The digit rows: '1' sits at input code 2, so digit i gets 2 + i, with '0' last at 11. The
    // key code is the digit's character code, for example '7' gives 55. The shifted key is the
    // symbol on the same key in a US layout.
    const QString digits = QStringLiteral("1234567890");
    const std::array<int, 10> shiftedDigits { Qt::Key_Exclam, Qt::Key_At, Qt::Key_NumberSign, Qt::Key_Dollar,
        Qt::Key_Percent, Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk, Qt::Key_ParenLeft,
        Qt::Key_ParenRight };
    for (int i = 0; i < digits.size(); ++i) {
        const int key = digits[i].unicode();
        // Each row is named by its digit, and the plain key also serves as the expected key code.
        QTest::addRow("%c", char(key)) << key << shiftedDigits[std::size_t(i)] << uint(2 + i) << key;
    }
    // The letter rows of the keyboard and the input code of each row's first key.
    for (const auto &[letters, first] :
        { std::pair { "QWERTYUIOP", 16u }, { "ASDFGHJKL", 30u }, { "ZXCVBNM", 44u } }) {
        // The loop walks each row's letters up to the string's terminator. Within a row the input
        // codes are consecutive, so Q is 16, W 17 and E 18. An uppercase letter's character code
        // is both its Qt key and its key code.
        for (uint i = 0; letters[i] != '\0'; ++i) {
            const int key = letters[i];
            QTest::addRow("%c", char(key)) << key << key << first + i << key;
        }
    }
    // Punctuation keys name both characters of the key. The last column is the expected key code,
    // which differs from the character codes.
    row("- _", Qt::Key_Minus, Qt::Key_Underscore, 12, 189);
    row("= +", Qt::Key_Equal, Qt::Key_Plus, 13, 187);
    row("[ {", Qt::Key_BracketLeft, Qt::Key_BraceLeft, 26, 219);
    row("] }", Qt::Key_BracketRight, Qt::Key_BraceRight, 27, 221);
    row("; :", Qt::Key_Semicolon, Qt::Key_Colon, 39, 186);
    row("' \"", Qt::Key_Apostrophe, Qt::Key_QuoteDbl, 40, 222);
    row("` ~", Qt::Key_QuoteLeft, Qt::Key_AsciiTilde, 41, 192);
    row("\\ |", Qt::Key_Backslash, Qt::Key_Bar, 43, 220);
    row(", <", Qt::Key_Comma, Qt::Key_Less, 51, 188);
    row(". >", Qt::Key_Period, Qt::Key_Greater, 52, 190);
    row("/ ?", Qt::Key_Slash, Qt::Key_Question, 53, 191);
    row("space", Qt::Key_Space, Qt::Key_Space, 57, 32);
}

void TestEvents::keyCodeIsTheKeys()
{
    QFETCH(int, plainKey);
    QFETCH(int, shiftedKey);
    QFETCH(uint, inputCode);
    QFETCH(int, keyCode);
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // Offscreen events carry no native code: the Qt key decides.
    const QString plain = QStringLiteral("%1/0").arg(keyCode);
    const QString shifted = QStringLiteral("%1/1").arg(keyCode);
    // The text is lowercased, so letters type lowercase, as an unshifted press would. Digits and
    // symbols are unchanged by toLower.
    QCOMPARE(keyCodesHeard(fixture, plainKey, Qt::NoModifier, QString(QChar(plainKey)).toLower()),
        (QStringList { plain, plain }));
    QCOMPARE(keyCodesHeard(fixture, shiftedKey, Qt::ShiftModifier, QString(QChar(shiftedKey))),
        (QStringList { shifted, shifted }));
    // With an X keycode the key's place decides, whatever the layout makes of it.
    const quint32 xkbKeycode = inputCode + 8;
    // For row "1" the X keycode is 10, and the result is 49 whichever Qt key is passed.
    QCOMPARE(virtualKeyCode(shiftedKey, Qt::ShiftModifier, xkbKeycode), qint16(keyCode));
    // Key_Udiaeresis appears in no row. Passing it shows that a known X keycode outranks the Qt
    // key.
    QCOMPARE(virtualKeyCode(Qt::Key_Udiaeresis, Qt::NoModifier, xkbKeycode), qint16(keyCode));
}

// Keypad digits 0 to 9 expect 96 to 105. Keypad operators expect codes unlike the main keys':
// Minus is 109 here but 189 on the main row.
void TestEvents::keypadKeyCodes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("keyCode");
    for (int digit = 0; digit <= 9; ++digit)
        QTest::addRow("keypad %d", digit) << int(Qt::Key_0) + digit << 96 + digit;
    QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << 106;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << 107;
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << 109;
    QTest::newRow("keypad .") << int(Qt::Key_Period) << 110;
    QTest::newRow("keypad /") << int(Qt::Key_Slash) << 111;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 13;
    // Without Num Lock the keypad's 7 is Home.
    QTest::newRow("keypad Home") << int(Qt::Key_Home) << 36;
}

// The keys are sent with KeypadModifier and no text. KeypadModifier is what separates them from
// the same Qt keys on the main keyboard.
void TestEvents::keypadKeyCodes()
{
    QFETCH(int, key);
    QFETCH(int, keyCode);
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    const QString expected = QStringLiteral("%1/0").arg(keyCode);
    QCOMPARE(
        keyCodesHeard(fixture, key, Qt::KeypadModifier, QString()), (QStringList { expected, expected }));
}

// The Delete key carries the text DEL (0x7f), yet only KeyDown and KeyUp are raised, both with
// code 46. No KeyPress is logged for that character.
void TestEvents::deleteTypesNothing()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    fixture.log.clear();
    // X gives the Delete key the text DEL.
    QCOMPARE(keyCodesHeard(fixture, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f))),
        (QStringList { QStringLiteral("46/0"), QStringLiteral("46/0") }));
    QCOMPARE(fixture.log, (QStringList { QStringLiteral("event KeyDown"), QStringLiteral("event KeyUp") }));
}

// zeros is the display before any value is set. DecayEnabled with Value 50 and two timer ticks
// moves the display away from it.
void TestEvents::resetDuringRoll()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    const QImage zeros = fixture.image().copy();
    PUT(fixture, QStringLiteral("DecayEnabled"), Variant::fromBool(true));
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(50));
    fixture.hosted().deliverTimerTicks();
    fixture.hosted().deliverTimerTicks();
    QVERIFY(fixture.image() != zeros);
    fixture.log.clear();
    // Reset raises only Reset, sets Value to 0, restores the zero image at once and stops the
    // first timer.
    QVERIFY(fixture.call(QStringLiteral("Reset")));
    QCOMPARE(fixture.log, QStringList { QStringLiteral("event Reset") });
    QCOMPARE(fixture.get(QStringLiteral("Value")).toDouble().value(), 0.0);
    QCOMPARE(fixture.image(), zeros);
    QVERIFY(!fixture.site().timers().first()->isEnabled());
    // The next value is taken and rolls up from 0.
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(1));
    QCOMPARE(fixture.get(QStringLiteral("Value")).toDouble().value(), 1.0);
    // A new value turns the timer back on.
    QVERIFY(fixture.site().timers().first()->isEnabled());
}

// Each row gives the event whose handler ends the control, the input that raises it, and the lines
// heard.
void TestEvents::handlerEndsControlOnSiteInput_data()
{
    QTest::addColumn<QString>("endingEvent");
    QTest::addColumn<Input>("input");
    // What the host heard; later events of the same input are never raised.
    QTest::addColumn<QStringList>("heard");
    // Ending at Reset keeps the same press's MouseDown from being raised.
    QTest::newRow("Reset, before MouseDown")
        << QStringLiteral("Reset") << Input::ResetSquarePress << eventLines({ "Reset" });
    QTest::newRow("MouseDown") << QStringLiteral("MouseDown") << Input::Press << eventLines({ "MouseDown" });
    QTest::newRow("MouseMove") << QStringLiteral("MouseMove") << Input::Move << eventLines({ "MouseMove" });
    // Both MouseUp and Click come from one press and release. Ending at MouseUp drops Click;
    // ending at Click hears all three.
    QTest::newRow("MouseUp, before Click")
        << QStringLiteral("MouseUp") << Input::PressRelease << eventLines({ "MouseDown", "MouseUp" });
    QTest::newRow("Click") << QStringLiteral("Click") << Input::PressRelease
                           << eventLines({ "MouseDown", "MouseUp", "Click" });
    QTest::newRow("DblClick") << QStringLiteral("DblClick") << Input::DoubleClick
                              << eventLines({ "DblClick" });
    QTest::newRow("KeyDown, before KeyPress")
        << QStringLiteral("KeyDown") << Input::TwoCharacterKey << eventLines({ "KeyDown" });
    // The key types two characters, but only one KeyPress is heard, because the end stops the
    // second.
    QTest::newRow("KeyPress, before the second character")
        << QStringLiteral("KeyPress") << Input::TwoCharacterKey << eventLines({ "KeyDown", "KeyPress" });
    QTest::newRow("KeyUp") << QStringLiteral("KeyUp") << Input::KeyRelease << eventLines({ "KeyUp" });
}

// input is captured by value; the helper calls this lambda once.
void TestEvents::handlerEndsControlOnSiteInput()
{
    QFETCH(QString, endingEvent);
    QFETCH(Input, input);
    QFETCH(QStringList, heard);
    checkHandlerEndsControl(
        endingEvent, [input](ControlFixture &fixture) { deliverToSite(input, &fixture.site()); }, heard);
}

void TestEvents::handlerEndsControlOnNotification_data()
{
    QTest::addColumn<QString>("endingEvent");
    QTest::addColumn<QStringList>("heard");
    // A Reset handler's end also keeps the press's MouseDown from being raised.
    for (const char *event :
        { "Reset", "Click", "DblClick", "KeyDown", "KeyPress", "KeyUp", "MouseDown", "MouseMove", "MouseUp" })
        QTest::newRow(event) << QString::fromLatin1(event) << eventLines({ event });
}

// endingEvent is captured by reference, which is fine because checkHandlerEndsControl runs the
// lambda before this slot returns.
void TestEvents::handlerEndsControlOnNotification()
{
    QFETCH(QString, endingEvent);
    QFETCH(QStringList, heard);
    checkHandlerEndsControl(
        endingEvent,
        [&endingEvent](ControlFixture &fixture) { notifyControl(endingEvent, fixture.hosted().control()); },
        heard);
}

// The ending comes through a dispatch method call rather than through input. The handler ends the
// control on whatever event it hears first.
void TestEvents::resetHandlerEndsControlThroughDispatch()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    HostContainer &container = fixture.container();
    const QPointer<WidgetSite> site(&fixture.site());
    Dispatch &dispatch = fixture.dispatch();
    bool siteAliveInHandler = false;
    QObject::connect(
        &container, &HostContainer::eventRaised, &container,
        [&](HostedControl *raiser, DispId, const QString &, ArgumentList &) {
            container.endControl(raiser);
            siteAliveInHandler = !site.isNull();
        },
        Qt::DirectConnection);
    fixture.log.clear();
    // The call still succeeds although the control ended inside it. The site is alive in the
    // handler and gone once callMethod returns.
    const Result<Variant> result = dispatch.callMethod(u"Reset");
    QVERIFY(result);
    QCOMPARE(fixture.log, QStringList { QStringLiteral("event Reset") });
    QVERIFY(siteAliveInHandler);
    QVERIFY(site.isNull());
    QVERIFY(container.controls().isEmpty());
}

void TestEvents::resetHandlerEndsControlInAWindow()
{
    // A host program as users write one: a window, a container on it, a
    // control restored there and a Reset handler that closes it.
    IsolatedEnvironment environment;
    QString error;
    QVERIFY2(environment.registerControlLibrary(&error), qPrintable(error));
    QWidget window;
    // The container is a child of the window, so showing the window shows it.
    HostContainer container(&window);
    const Result<HostedControl *> created
        = container.createControl(zerezivu::ControlClassId, QStringLiteral("Odometer"));
    QVERIFY(created);
    // First placement puts the control where inResetSquare lands inside its reset square.
    container.firstPlacement(created.value());
    QVERIFY(created.value()->dispatch()->putProperty(u"ResetEnabled", Variant::fromBool(true)));
    QStringList heard;
    QObject::connect(
        &container, &HostContainer::eventRaised, &container,
        [&](HostedControl *raiser, DispId, const QString &name, ArgumentList &) {
            heard.append(name);
            if (name == QLatin1String("Reset"))
                container.endControl(raiser);
        },
        Qt::DirectConnection);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPointer<WidgetSite> site(created.value()->site());
    // The press raises Reset, and the handler ends the control. The site is already deleted when
    // mousePress returns, because the end completes as the press's delivery unwinds.
    QTest::mousePress(site, Qt::LeftButton, {}, inResetSquare.toPoint());
    QVERIFY(site.isNull());
    // The site is gone, so the release goes to the window. The host has still heard only Reset: no
    // MouseDown, MouseUp or Click.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, inResetSquare.toPoint());
    QCOMPARE(heard, QStringList { QStringLiteral("Reset") });
    QVERIFY(container.controls().isEmpty());
}

void TestEvents::changeNoticeEndsControl_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<Variant>("value");
    QTest::addColumn<QString>("notice");
    // Repaints made before the notice; none may follow it.
    QTest::addColumn<int>("repaints");
    FontDescription bold = HostContainer::defaultAmbientFont();
    bold.weight = FontDescription::BoldWeight;
    // Font reports before it repaints.
    QTest::newRow("Font") << QStringLiteral("Font") << Variant::fromFont(Font::create(bold))
                          << QStringLiteral("changed Font") << 0;
    // Value repaints once before it reports its change; the other three properties report before
    // any repaint.
    QTest::newRow("Value") << QStringLiteral("Value") << Variant::fromDouble(7)
                           << QStringLiteral("changed Value") << 1;
    QTest::newRow("Enabled") << QStringLiteral("Enabled") << Variant::fromBool(false)
                             << QStringLiteral("changed Enabled") << 0;
    QTest::newRow("MousePointer") << QStringLiteral("MousePointer") << Variant::fromInt16(2)
                                  << QStringLiteral("changed MousePointer") << 0;
}

// The changeReported handler ends the control that reported. Only the notice is logged, and only
// repaints made before it are counted.
void TestEvents::changeNoticeEndsControl()
{
    QFETCH(QString, property);
    QFETCH(Variant, value);
    QFETCH(QString, notice);
    QFETCH(int, repaints);
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    HostContainer &container = fixture.container();
    const QPointer<WidgetSite> site(&fixture.site());
    Dispatch &dispatch = fixture.dispatch();
    QObject::connect(&container, &HostContainer::changeReported, &container,
        [&](HostedControl *reporter, const QString &) { container.endControl(reporter); });
    fixture.log.clear();
    const int shows = fixture.shows;
    QVERIFY(dispatch.putProperty(property, value));
    QCOMPARE(fixture.log, QStringList { notice });
    QCOMPARE(fixture.shows, shows + repaints);
    QVERIFY(site.isNull());
    QVERIFY(container.controls().isEmpty());
}

// No control call is running here, so endControl deletes the site before returning. The destroyed
// signal is therefore recorded first.
void TestEvents::endOutsideCallbacksIsImmediate()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    const QPointer<WidgetSite> site(&fixture.site());
    QStringList order;
    QObject::connect(
        site, &QObject::destroyed, site, [&order] { order.append(QStringLiteral("site deleted")); });
    fixture.container().endControl(&fixture.hosted());
    order.append(QStringLiteral("endControl returned"));
    QCOMPARE(order, (QStringList { QStringLiteral("site deleted"), QStringLiteral("endControl returned") }));
    QVERIFY(fixture.container().controls().isEmpty());
}

// With AutoRedraw off, Refresh and Reset each still repaint exactly once. Refresh logs a bare
// "changed" line.
void TestEvents::resetAndRefreshRepaintWithAutoRedrawOff()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("AutoRedraw"), Variant::fromBool(false));
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(5));
    fixture.log.clear();
    int shows = fixture.shows;
    QVERIFY(fixture.call(QStringLiteral("Refresh")));
    QCOMPARE(fixture.shows, shows + 1);
    QCOMPARE(fixture.log, QStringList { QStringLiteral("changed") });
    shows = fixture.shows;
    QVERIFY(fixture.call(QStringLiteral("Reset")));
    QCOMPARE(fixture.shows, shows + 1);
    QCOMPARE(fixture.log.last(), QStringLiteral("event Reset"));
}

// ScopedDialogService routes the control's modal dialogs to dialogs for this scope. Each answer
// queues one script, used in order, one per modal show. Both scripts record the dialog and reject
// it.
void TestEvents::showAboutRunsFreshDialogEachTime()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(dialogs);
    QList<QPointer<QDialog>> shown;
    const auto record = [&](QDialog &dialog) {
        shown.append(&dialog);
        return int(QDialog::Rejected);
    };
    dialogs.answer(ScriptedDialogService::ModalScript(record));
    dialogs.answer(ScriptedDialogService::ModalScript(record));
    QVERIFY(fixture.call(QStringLiteral("ShowAbout")));
    QVERIFY(fixture.call(QStringLiteral("ShowAbout")));
    QCOMPARE(dialogs.modalForms(), (QStringList { QStringLiteral("frmAbout"), QStringLiteral("frmAbout") }));
    QCOMPARE(shown.size(), 2);
    // The two shows used two distinct dialog objects.
    QVERIFY(shown[0] != shown[1]);
    // Both dialogs are freed once the posted deferred deletes are delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(shown[0].isNull());
    QVERIFY(shown[1].isNull());
}

void TestEvents::showAboutWhileOpenReopens()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(dialogs);
    QPointer<QDialog> first;
    QPointer<QDialog> second;
    // The first script reopens the box from inside its own modal run. That nested call takes the
    // second script.
    dialogs.answer(ScriptedDialogService::ModalScript([&](QDialog &dialog) {
        first = &dialog;
        (void)fixture.call(QStringLiteral("ShowAbout")); // from a handler while the dialog is open
        return int(QDialog::Rejected);
    }));
    dialogs.answer(ScriptedDialogService::ModalScript([&](QDialog &dialog) {
        second = &dialog;
        // The first one was closed before this one came up.
        return first && first->isHidden() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    }));
    QVERIFY(fixture.call(QStringLiteral("ShowAbout")));
    // Two modal shows ran from one outer ShowAbout call, and they used different dialogs.
    QCOMPARE(dialogs.modalForms().size(), 2);
    QVERIFY(first && second && first != second);
    QCOMPARE(second->result(), int(QDialog::Rejected)); // unloaded after it returned
}

void TestEvents::endingUnderItsOwnAboutBoxClosesIt()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(dialogs);
    const QPointer<WidgetSite> site(&fixture.site());
    int closedUnderTheEnd = 0;
    bool siteHeldMeanwhile = false;
    dialogs.answer(ScriptedDialogService::ModalScript([&](QDialog &dialog) {
        // The spy counts finished signals, to check that the dialog closed during the end.
        QSignalSpy closed(&dialog, &QDialog::finished);
        // A handler that runs under the dialog ends the control: the box
        // closes at once, so that the modal call returns.
        fixture.container().endControl(&fixture.hosted());
        closedUnderTheEnd = int(closed.size());
        // The site still exists here because ShowAbout is still on the stack.
        siteHeldMeanwhile = !site.isNull();
        return dialog.result();
    }));
    QVERIFY(fixture.call(QStringLiteral("ShowAbout")));
    QCOMPARE(closedUnderTheEnd, 1);
    QVERIFY(siteHeldMeanwhile);
    // The end completed when the call returned.
    QVERIFY(site.isNull());
    // Delivers the dialog's deferred deletion before the fixture is torn down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestEvents::okAndEnterCloseTheDialog()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(dialogs);
    bool okAccepted = false;
    bool enterAccepted = false;
    QString title;
    QSize size;
    QSize iconSize;
    bool okIsDefault = false;
    // The first show checks the dialog's contents and closes it with OK. The second closes it with
    // Return.
    dialogs.answer(ScriptedDialogService::ModalScript([&](QDialog &dialog) -> int {
        title = dialog.windowTitle();
        size = dialog.size();
        auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"));
        auto *product = dialog.findChild<QLabel *>(QStringLiteral("lblTitle0"));
        auto *icon = dialog.findChild<QLabel *>(QStringLiteral("imgIcon"));
        // If a child is missing the script rejects at once, so the comparisons below fail instead
        // of dereferencing null.
        if (!ok || !product || !icon)
            return QDialog::Rejected;
        title += QLatin1Char('|') + product->text();
        iconSize = icon->pixmap().size();
        okIsDefault = ok->isDefault();
        // The click runs synchronously, so the dialog's result is already Accepted when it
        // returns.
        ok->click();
        okAccepted = dialog.result() == QDialog::Accepted;
        return dialog.result();
    }));
    dialogs.answer(ScriptedDialogService::ModalScript([&](QDialog &dialog) -> int {
        // The dialog is shown because Qt's Return handling looks for a visible default button.
        dialog.show();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &enter);
        enterAccepted = dialog.result() == QDialog::Accepted;
        return dialog.result();
    }));
    QVERIFY(fixture.call(QStringLiteral("ShowAbout")));
    QVERIFY(fixture.call(QStringLiteral("ShowAbout")));
    // The expected value is the window title and the product label, joined by the '|' added above.
    QCOMPARE(title, QStringLiteral("关于 Zerezivu 控件|Zerezivu 控件 版本3.0"));
    QCOMPARE(size, QSize(371, 251));
    QCOMPARE(iconSize, QSize(32, 32));
    QVERIFY(okIsDefault);
    QVERIFY(okAccepted);
    QVERIFY(enterAccepted);
}

void TestEvents::endOfLifeClosesTheDialog()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // A second control is created in the same container and placed.
    auto other = fixture.container().createControl(zerezivu::ControlClassId, QStringLiteral("Other"));
    QVERIFY(other);
    fixture.container().firstPlacement(other.value());
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(dialogs);
    bool closedByEnd = false;
    dialogs.answer(ScriptedDialogService::ModalScript([&](QDialog &dialog) {
        dialog.show();
        // The box was opened through the fixture's control, yet ending the other control hides it.
        fixture.container().endControl(other.value());
        closedByEnd = dialog.isHidden();
        return int(QDialog::Rejected);
    }));
    QVERIFY(fixture.call(QStringLiteral("ShowAbout")));
    QVERIFY(closedByEnd);
}

void TestEvents::linkOpensHomePage()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    RecordingBrowser browser;
    // The browser records the address but reports that it could not start.
    browser.startable = false; // a browser that cannot start is ignored
    BrowserService::install(&browser);
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(dialogs);
    QString toolTip;
    QFont linkFont;
    QColor linkColour;
    QCursor linkCursor;
    dialogs.answer(ScriptedDialogService::ModalScript([&](QDialog &dialog) -> int {
        auto *link = dialog.findChild<QLabel *>(QStringLiteral("lblHomePage"));
        if (!link)
            return QDialog::Rejected;
        toolTip = link->toolTip();
        linkFont = link->font();
        linkColour = link->palette().color(QPalette::WindowText);
        linkCursor = link->cursor();
        // Clicking the home-page label asks the installed browser service to open an address.
        click(link);
        return QDialog::Rejected;
    }));
    QVERIFY(fixture.call(QStringLiteral("ShowAbout")));
    BrowserService::install(nullptr);
    QCOMPARE(browser.opened.size(), 1);
    // The address opened is exactly the label's tooltip and uses an http scheme.
    QCOMPARE(browser.opened.first().toString(), toolTip);
    QVERIFY(browser.opened.first().scheme().startsWith(QLatin1String("http")));
    QCOMPARE(linkColour, QColor(0, 0, 255));
    // The link shows a bitmap cursor whose hot spot is at (12, 1).
    QCOMPARE(linkCursor.shape(), Qt::BitmapCursor);
    QCOMPARE(linkCursor.hotSpot(), QPoint(12, 1));
    QCOMPARE(linkFont.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(linkFont.pointSize(), 12);
    QVERIFY(linkFont.bold() && linkFont.underline());
    // A browser that fails to start produces no message box.
    QVERIFY(dialogs.messages().isEmpty());
}

void TestEvents::aboutPage()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // The about page is built from the page registry by its class id, not through a control.
    auto page = PageFactory::createRegistered(zerezivu::AboutPageClassId);
    QVERIFY(page);
    PropertyPage &about = *page.value();
    QCOMPARE(about.objectName(), QStringLiteral("pageZOL"));
    QCOMPARE(about.caption(), QStringLiteral("Brantor Vell"));
    QCOMPARE(about.size(), QSize(420, 300));
    auto *title = about.findChild<QLabel *>(QStringLiteral("lblTitle0"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Zerezivu 控件 版本3.0"));
    RecordingBrowser browser;
    BrowserService::install(&browser);
    // Clicking the page's home-page label opens one address through the browser service.
    click(about.findChild<QLabel *>(QStringLiteral("lblHomePage")));
    BrowserService::install(nullptr);
    QCOMPARE(browser.opened.size(), 1);
    // Applying the page leaves it unchanged.
    about.apply();
    QVERIFY(!about.isChanged());
}

// Creates the application object and runs every private slot of TestEvents, once for each data row
// where a slot has one.
QTEST_MAIN(TestEvents)
#include "tst_events.moc"
