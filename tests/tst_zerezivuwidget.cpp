// SPDX-License-Identifier: LGPL-2.1-or-later
#include "screenflush.h"
#include "zerezivuwidget.h"
#include "zerezivuwidgettesthook.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QDataWidgetMapper>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The control's colour for a solid red, 0x00BBGGRR.
constexpr quint32 Red = 0x000000FF;
// Enough ticks for any roll these tests start.
constexpr int MaxTicks = 10000;

// The window the control draws on and takes the mouse from: the widget
// itself, which has no child widgets.
QWidget *siteOf(ZerEzivuWidget &widget)
{
    // findChildren searches all descendants, so any child widget, however deep, makes the answer
    // null. Callers that QVERIFY the result fail cleanly, while those that use it at once depend
    // on the widget staying childless.
    return widget.findChildren<QWidget *>().isEmpty() ? &widget : nullptr;
}

// Ticks by hand until the wheels come to rest; false when they never do.
bool rollToEnd(ZerEzivuWidget &widget)
{
    // MaxTicks bounds the loop, so a roll that never comes to rest ends the test instead of
    // hanging it. A widget already at rest on entry gets no ticks at all.
    for (int i = 0; i < MaxTicks && ZerEzivuWidgetTestHook::isRolling(&widget); ++i)
        ZerEzivuWidgetTestHook::deliverTick(&widget);
    // Whether the wheels are at rest after the last tick. A roll that needs exactly MaxTicks ticks
    // still counts as finished.
    return !ZerEzivuWidgetTestHook::isRolling(&widget);
}

// How a test drives a widget that a slot may delete on the way.
enum class Drive {
    // A left press at the centre of the reset square, sent to the site.
    ResetSquarePress,
    // A left press at the point beside, 5 pixels in from the right edge.
    Press,
    // A move with no button held, at the same point.
    Move,
    // Press, then release if the widget survived the press.
    Click,
    // One double-click event with no press before it.
    DoubleClick,
    // One key press whose text holds two characters, so the control can deliver two keyPress
    // signals from one event.
    TwoCharacterKey,
    // A lone key release, with no press before it.
    KeyRelease,
    // A change of value from code rather than input.
    SetValue,
    // A roll on hand-delivered ticks that runs until rest.
    Roll,
    // A roll in smooth motion, whose frames run on a clock the test advances.
    SmoothRoll
};

// Builds one mouse event with local and global positions and delivers it at once. The target must
// not be null: a null site from siteOf is not checked here.
void sendMouse(QWidget *target, QEvent::Type type, QPoint at)
{
    // The buttons held during the event. A press or double-click leaves the left button down, and
    // a release or move leaves none.
    const bool pressed = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    // A move names no button of its own. Press, release and double-click all name the left one.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The global position is found by mapping through the target, so the event matches what a real
    // click at that local point would give.
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button,
        pressed ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(Qt::NoButton), Qt::NoModifier);
    // sendEvent delivers synchronously, so every slot runs, and may delete the widget, before this
    // returns. This is why drive checks alive between steps.
    QCoreApplication::sendEvent(target, &event);
}

// Drives the widget as a user or program would; stops as soon as the widget is gone.
void drive(ZerEzivuWidget *widget, Drive how)
{
    // The QPointer turns null once the widget is deleted. Each step after one that may emit
    // signals checks it before touching the widget again.
    const QPointer<ZerEzivuWidget> alive(widget);
    // Taken before any step, while the widget surely exists. Since the site is the widget itself,
    // it must not be used after a step that deleted it.
    QWidget *site = siteOf(*widget);
    // Five pixels in from the right edge, half way down. A new widget of 217 by 48 gives (212,
    // 24).
    const QPoint beside(widget->width() - 5, widget->height() / 2);
    switch (how) {
    case Drive::ResetSquarePress:
        // The hook gives the square in widget coordinates, and the site is the widget, so no
        // mapping is needed.
        sendMouse(site, QEvent::MouseButtonPress, ZerEzivuWidgetTestHook::resetSquare(widget).center());
        break;
    case Drive::Press:
        sendMouse(site, QEvent::MouseButtonPress, beside);
        break;
    case Drive::Move:
        sendMouse(site, QEvent::MouseMove, beside);
        break;
    case Drive::Click:
        sendMouse(site, QEvent::MouseButtonPress, beside);
        // A slot of the press may have deleted the widget. Sending the release to it then would
        // reach a destroyed object.
        if (alive)
            sendMouse(site, QEvent::MouseButtonRelease, beside);
        break;
    case Drive::DoubleClick:
        sendMouse(site, QEvent::MouseButtonDblClick, beside);
        break;
    case Drive::TwoCharacterKey: {
        // The event's text is two characters for a single key, so a slot that deletes the widget
        // on the first keyPress must stop the second.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("ab"));
        QCoreApplication::sendEvent(widget, &key);
        break;
    }
    case Drive::KeyRelease: {
        // A release with no press before it still reaches keyUp.
        QKeyEvent key(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(widget, &key);
        break;
    }
    case Drive::SetValue:
        // 5 differs from the 42 that slotDeletesWidget sets, so valueChanged and
        // displayedTextChanged both come.
        widget->setValue(5);
        break;
    case Drive::Roll:
        // Manual ticks: no timer advances the roll, only the deliverTick calls below.
        ZerEzivuWidgetTestHook::setManualTicks(widget, true);
        // With decay enabled, setValue starts a roll instead of showing the number at once.
        widget->setDecayEnabled(true);
        widget->setValue(43);
        // alive is checked before isRolling on every pass, because a slot at the roll's end may
        // delete the widget during a tick.
        for (int i = 0; i < MaxTicks && alive && ZerEzivuWidgetTestHook::isRolling(widget); ++i)
            ZerEzivuWidgetTestHook::deliverTick(widget);
        break;
    case Drive::SmoothRoll: {
        // Frames on a clock of the test's, one display frame apart.
        zol::ScreenFlush &flush = ZerEzivuWidgetTestHook::screenFlush(widget);
        // Starts the test's clock at the flush's current time, so the first frame is no earlier
        // than any it already counted.
        qint64 time = flush.now();
        // The clock reads time by reference, so each advance in the loop below moves it. The clock
        // is cleared again before time goes out of scope, whenever the widget survives.
        flush.setClock([&time] { return time; });
        // In manual mode the calls to flushIfDue below run the frames, one per pass.
        flush.setManual(true);
        // Smooth motion moves the wheels on the flush's frames rather than on the hook's ticks.
        widget->setMotion(ZerEzivuWidget::SmoothMotion);
        widget->setDecayEnabled(true);
        widget->setValue(43);
        for (int i = 0; i < MaxTicks && alive && ZerEzivuWidgetTestHook::isRolling(widget); ++i) {
            // One display frame later each time, so every flushIfDue finds a frame due.
            time += flush.frameNanoseconds();
            flush.flushIfDue();
        }
        // The flush is reached through the widget, so it is touched again only while the widget
        // lives.
        if (alive)
            flush.setClock({});
        break;
    }
    }
}

// A step done to a widget in a table of cases.
using WidgetStep = std::function<void(ZerEzivuWidget &)>;

// Counts every change signal of a widget by name.
class ChangeSignalSpies
{
public:
    // Creates one spy per distinct notify signal of the widget's own properties, plus fontChanged.
    // Nothing emitted before construction is counted.
    explicit ChangeSignalSpies(ZerEzivuWidget &widget)
    {
        // The static meta-object lists the properties in declaration order, independent of any
        // instance.
        const QMetaObject &meta = ZerEzivuWidget::staticMetaObject;
        // Starting at propertyOffset skips QWidget's properties and their signals, and keeps only
        // ZerEzivuWidget's own.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            // Properties without a notify signal give an invalid method and are passed over.
            const QMetaMethod signal = meta.property(i).notifySignal();
            // Several properties share one signal, such as value and currentValue, or a colour and
            // its value form. A second spy on the same signal would count each emission twice.
            if (signal.isValid() && !m_spies.contains(signal.name()))
                m_spies.emplace(signal.name(), std::make_unique<QSignalSpy>(&widget, signal));
        }
        // QWidget's font has no change signal; the widget adds one.
        m_spies.emplace("fontChanged", std::make_unique<QSignalSpy>(&widget, &ZerEzivuWidget::fontChanged));
    }
    // The signals emitted since the spies were made, each once per emission.
    QStringList emitted() const
    {
        // Each name is listed once per emission, so a signal emitted twice shows up twice.
        QStringList names;
        for (const auto &[name, spy] : m_spies) {
            // A spy's size is the number of emissions it has recorded.
            for (qsizetype i = 0; i < spy->size(); ++i)
                names.append(QString::fromLatin1(name));
        }
        // Sorting drops the order of emission. The case table sorts its expected names the same
        // way, so only which signals came and how often is compared.
        names.sort();
        return names;
    }
    // map::at throws for a name that was never spied. Every notify signal of the widget's own
    // properties, and fontChanged, has a spy.
    const QSignalSpy &spy(const char *name) const { return *m_spies.at(name); }

private:
    // Keyed by signal name, one spy each. QSignalSpy cannot be copied, so the map owns each spy
    // through a pointer.
    std::map<QByteArray, std::unique_ptr<QSignalSpy>> m_spies;
};

// A fresh 8 by 8 green pixmap, never null, that gives a picture property a value to hold or lose.
QPixmap solidPixmap()
{
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::green);
    return pixmap;
}

} // namespace

// Registers the Drive and WidgetStep types, so QTest table columns can carry them through QFETCH.
Q_DECLARE_METATYPE(Drive)
Q_DECLARE_METATYPE(WidgetStep)

class TestZerEzivuWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs each private slot as a test function. Those ending in _data first fill the table
    // of rows that the matching function is run on.
    void firstPlacementDefaults();
    void propertiesHaveTheControlsNames();
    void colorsAreQColors();
    void rangesAreTheControls();
    void backColorEmptiesBackPicture();
    void fontRoundTrips();
    void widgetFontIsTheControlsFont();
    void formsSetOverridingPropertiesFirst();
    void sizeHintFollowsLayout();
    void valueChangedEmitted();
    void everyPropertyNotifies();
    void changeSignals_data();
    void changeSignals();
    void displayedTextIsAReadOnlyProperty();
    void mapperWritesEachValueIntoItsRow();
    void latestValueWinsDuringARoll();
    void keyEventsByValue();
    void resetSquarePressRaisesResetThenMouseDown();
    void enabledIsTheControls();
    void keysAndClicksRaiseEvents();
    void slotDeletesWidget_data();
    void slotDeletesWidget();
    void accessibleNameAndValue_data();
    void accessibleNameAndValue();
    void accessibleValueAfterRoll();
    void accessibleNameSources_data();
    void accessibleNameSources();
    void accessibleIsOneNode();
    void keyboardFocusIsTheWidgets();
};

// The values a widget has on its first placement, with no properties set.
void TestZerEzivuWidget::firstPlacementDefaults()
{
    ZerEzivuWidget widget;
    QCOMPARE(widget.digitNum(), 10);
    QCOMPARE(widget.decimals(), 1);
    QCOMPARE(widget.value(), 0.0);
    QCOMPARE(widget.digitHeight(), 40);
    // Colour values are 0x00BBGGRR, so 0x0000FFFF is red FF, green FF and blue 00: the yellow
    // compared next.
    QCOMPARE(widget.digitColorValue(), quint32(0x0000FFFF));
    QCOMPARE(widget.digitColor(), QColor(Qt::yellow));
    QVERIFY(widget.autoRedraw());
    QVERIFY(!widget.decayEnabled());
    QCOMPARE(widget.decayRate(), 200);
    // No back picture by default, so the back colour is what shows.
    QVERIFY(widget.backPicture().isNull());
}

void TestZerEzivuWidget::propertiesHaveTheControlsNames()
{
    // Qt's naming, one font property (QWidget's), named enumerations and
    // colours as QColor.
    const QStringList names { QStringLiteral("autoRedraw"), QStringLiteral("mouseIcon"),
        QStringLiteral("mousePointer"), QStringLiteral("borderWidth"), QStringLiteral("borderColor"),
        QStringLiteral("inLineStyle"), QStringLiteral("outLineStyle"), QStringLiteral("inLineWidth"),
        QStringLiteral("outLineWidth"), QStringLiteral("borderLight"), QStringLiteral("borderShadow"),
        QStringLiteral("digitNum"), QStringLiteral("digitColor"), QStringLiteral("wheelColor"),
        QStringLiteral("wheelPicture"), QStringLiteral("wheelLibrary"), QStringLiteral("digitHeight"),
        QStringLiteral("decimals"), QStringLiteral("value"), QStringLiteral("digitSeparation"),
        QStringLiteral("digitWidth"), QStringLiteral("digitShape"), QStringLiteral("decayStep"),
        QStringLiteral("wheelStep"), QStringLiteral("decayEnabled"), QStringLiteral("decayRate"),
        QStringLiteral("digitStyle"), QStringLiteral("backPicture"), QStringLiteral("backColor"),
        QStringLiteral("resetEnabled"), QStringLiteral("resetPicture"), QStringLiteral("resetColor"),
        QStringLiteral("hWnd") };
    // Each listed name must exist as a property, whatever its type. A failure names the missing
    // property.
    const QMetaObject &meta = ZerEzivuWidget::staticMetaObject;
    for (const QString &name : names)
        QVERIFY2(meta.indexOfProperty(name.toLatin1().constData()) >= 0, qPrintable(name));
    // This loop runs from index 0, so QWidget's properties count too. The single font property is
    // QWidget's own font.
    int fontProperties = 0;
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (property.metaType().id() == QMetaType::QFont)
            ++fontProperties;
        // A designable uint property would show a colour as a bare number in a designer. Colours
        // must be designable only as QColor.
        if (property.isDesignable() && property.metaType().id() == QMetaType::UInt)
            QFAIL(qPrintable(QStringLiteral("a colour as a number: %1").arg(QLatin1String(property.name()))));
        // Every property whose name ends in Style must be an enumeration, as in inLineStyle,
        // outLineStyle and digitStyle.
        if (QLatin1String(property.name()).endsWith(QLatin1String("Style")))
            QVERIFY2(property.isEnumType(), property.name());
    }
    QCOMPARE(fontProperties, 1);
    // These names do not all end in Style, so they are checked one by one.
    for (const char *name : { "mousePointer", "inLineStyle", "wheelLibrary", "digitShape", "digitStyle" })
        QVERIFY2(meta.property(meta.indexOfProperty(name)).isEnumType(), name);

    ZerEzivuWidget widget;
    // setProperty returns true only when the property exists, is writable and takes the value.
    QVERIFY(widget.setProperty("digitNum", 4));
    QCOMPARE(widget.property("digitNum").toInt(), 4);
    QVERIFY(widget.setProperty("value", 7.5));
    QCOMPARE(widget.property("value").toDouble(), 7.5);
    QVERIFY(widget.setProperty("wheelColor", QColor(Qt::red)));
    QCOMPARE(widget.property("wheelColor").value<QColor>(), QColor(Qt::red));
    // Qt::red is 255, 0, 0, which gives 0x000000FF with red in the low byte.
    QCOMPARE(widget.wheelColorValue(), Red);
    // Enumerations by name, as a form file or QML give them.
    QVERIFY(widget.setProperty("digitShape", QStringLiteral("Ellipse")));
    QCOMPARE(widget.digitShape(), ZerEzivuWidget::Ellipse);
}

void TestZerEzivuWidget::colorsAreQColors()
{
    ZerEzivuWidget widget;
    // A new widget's colours are system colours, shown through its palette.
    QVERIFY(widget.borderColorValue() & 0x80000000u);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Button, QColor(12, 34, 56));
    widget.setPalette(palette);
    // While the value is a system colour, the QColor getter reads it from the widget's palette, so
    // a palette change shows up here.
    QCOMPARE(widget.borderColor(), QColor(12, 34, 56));

    // A picked colour is a plain RGB colour; alpha is dropped, an invalid
    // colour is ignored.
    QSignalSpy changed(&widget, &ZerEzivuWidget::borderColorChanged);
    // Red 0x10, green 0x20 and blue 0x30 become 0x00302010, and the alpha of 0x40 does not
    // survive.
    widget.setBorderColor(QColor(0x10, 0x20, 0x30, 0x40));
    QCOMPARE(widget.borderColorValue(), quint32(0x00302010));
    QCOMPARE(widget.borderColor(), QColor(0x10, 0x20, 0x30));
    QCOMPARE(changed.count(), 1);
    // The signal carries the stored colour, already without alpha.
    QCOMPARE(changed.first().first().value<QColor>(), QColor(0x10, 0x20, 0x30));
    // An invalid QColor keeps the old value and emits nothing, as the count of 1 that follows
    // shows.
    widget.setBorderColor(QColor());
    QCOMPARE(widget.borderColorValue(), quint32(0x00302010));
    QCOMPARE(changed.count(), 1);

    // Resetting gives the system colour back, which follows the palette.
    const QMetaProperty property
        = widget.metaObject()->property(widget.metaObject()->indexOfProperty("borderColor"));
    QVERIFY(property.isResettable());
    // reset() calls the property's RESET function and returns false when there is none.
    QVERIFY(property.reset(&widget));
    // Compared with a fresh widget, whose border colour is the default system colour.
    QCOMPARE(widget.borderColorValue(), ZerEzivuWidget().borderColorValue());
    // The palette set earlier is still on the widget, so the restored system colour shows as 12,
    // 34, 56 again.
    QCOMPARE(widget.borderColor(), QColor(12, 34, 56));
    // The reset counts as a change and emits once more.
    QCOMPARE(changed.count(), 2);
}

void TestZerEzivuWidget::rangesAreTheControls()
{
    ZerEzivuWidget widget;
    // 0 is outside the range, so the count stays at its default of 10.
    widget.setDigitNum(0);
    QCOMPARE(widget.digitNum(), 10);
    // 101 is one past the top, and is refused the same way.
    widget.setDigitNum(101);
    QCOMPARE(widget.digitNum(), 10);
    // 100 is the largest count accepted.
    widget.setDigitNum(100);
    QCOMPARE(widget.digitNum(), 100);
    widget.setInLineStyle(3);
    QCOMPARE(widget.inLineStyle(), 2);
    widget.setDecayStep(1);
    QCOMPARE(widget.decayStep(), 10);
    // 65536 is refused, and the rate keeps the default of 200 that firstPlacementDefaults checks.
    widget.setDecayRate(65536);
    QCOMPARE(widget.decayRate(), 200);
    widget.setWheelLibrary(5);
    QCOMPARE(widget.wheelLibrary(), 0);
    widget.setMousePointer(40000);
    QCOMPARE(widget.mousePointer(), 0);
    // Value is clamped at zero rather than refused.
    widget.setValue(-3);
    QCOMPARE(widget.value(), 0.0);
}

void TestZerEzivuWidget::backColorEmptiesBackPicture()
{
    ZerEzivuWidget widget;
    QPixmap picture(8, 8);
    picture.fill(Qt::green);
    // The picture is set first, because setting a colour afterwards drops it.
    widget.setBackPicture(picture);
    QCOMPARE(widget.backPicture().size(), QSize(8, 8));
    // The back colour replaces the picture, so the picture getter gives a null pixmap.
    widget.setBackColorValue(Red);
    QCOMPARE(widget.backColorValue(), Red);
    QVERIFY(widget.backPicture().isNull());
}

void TestZerEzivuWidget::fontRoundTrips()
{
    ZerEzivuWidget widget;
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSizeF(14);
    font.setBold(true);
    font.setItalic(true);
    // The font goes in through the control and is read back through QWidget's font property, the
    // only font property there is.
    ZerEzivuWidgetTestHook::setControlFont(&widget, font);
    const QFont result = widget.property("font").value<QFont>();
    QCOMPARE(result.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(result.pointSizeF(), 14.0);
    QVERIFY(result.bold());
    QVERIFY(result.italic());
}

void TestZerEzivuWidget::widgetFontIsTheControlsFont()
{
    QWidget parent;
    auto *widget = new ZerEzivuWidget(&parent);
    const QString originalFamily = ZerEzivuWidgetTestHook::controlFont(widget).family();
    // The default family must differ from the one the parent hands down later, or the inheritance
    // checks below would prove nothing.
    QVERIFY(originalFamily != QStringLiteral("DejaVu Serif"));
    QCOMPARE(widget->font().family(), originalFamily);
    // A new widget claims no font of its own, as a QLabel claims none.
    QVERIFY(!widget->testAttribute(Qt::WA_SetFont));
    // A resolve mask of 0 means no font attribute is set on the widget, so every attribute follows
    // the parent.
    QCOMPARE(widget->font().resolveMask(), 0u);

    // A font the parent hands down reaches both while none is set, also
    // what the control's font leaves open elsewhere.
    QFont parentFont(QStringLiteral("DejaVu Serif"), 20);
    // Underline is set on the parent only, to show that any attribute the parent sets reaches the
    // control's font.
    parentFont.setUnderline(true);
    parent.setFont(parentFont);
    QCOMPARE(widget->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(ZerEzivuWidgetTestHook::controlFont(widget).family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(ZerEzivuWidgetTestHook::controlFont(widget).pointSizeF(), 20.0);
    QVERIFY(ZerEzivuWidgetTestHook::controlFont(widget).underline());
    QVERIFY(!widget->testAttribute(Qt::WA_SetFont));

    // A font set on the widget itself, as uic's code does, is it.
    QFont own(QStringLiteral("DejaVu Sans Mono"), 12);
    own.setBold(true);
    // QWidget::setFont sets WA_SetFont, and from here on the widget's font is its own.
    widget->setFont(own);
    QFont result = ZerEzivuWidgetTestHook::controlFont(widget);
    QCOMPARE(result.family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(result.pointSizeF(), 12.0);
    QVERIFY(result.bold());

    // Font set on the control later becomes the widget's own font, and a
    // parent's font still cannot take it back.
    QFont later(QStringLiteral("DejaVu Serif"), 10);
    // A font set through the control marks the widget's font as its own, as QWidget::setFont does.
    ZerEzivuWidgetTestHook::setControlFont(widget, later);
    QCOMPARE(widget->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(widget->font().pointSizeF(), 10.0);
    QVERIFY(widget->testAttribute(Qt::WA_SetFont));
    // The parent now adds strike-out as well. Neither it nor the earlier underline should reach a
    // control whose font was set.
    parentFont.setStrikeOut(true);
    parent.setFont(parentFont);
    result = ZerEzivuWidgetTestHook::controlFont(widget);
    QCOMPARE(result.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(result.pointSizeF(), 10.0);
    QVERIFY(!result.underline());
    QVERIFY(!result.strikeOut());

    // A style sheet's font, in pixels, arrives in points.
    widget->setStyleSheet(QStringLiteral("font-family: \"DejaVu Sans Mono\"; font-size: 20px;"));
    // ensurePolished applies the style sheet now, rather than when the widget is first shown.
    widget->ensurePolished();
    result = ZerEzivuWidgetTestHook::controlFont(widget);
    QCOMPARE(result.family(), QStringLiteral("DejaVu Sans Mono"));
    // Pixels convert to points by the screen's resolution, so only the direction is checked. At 96
    // dpi, 20 px is 15 pt, above the 10 pt set before.
    QVERIFY(result.pointSizeF() > 10.0);
}

void TestZerEzivuWidget::formsSetOverridingPropertiesFirst()
{
    // Form files set properties in declaration order: a property whose
    // setter replaces or drops another must come before it.
    const QMetaObject &meta = ZerEzivuWidget::staticMetaObject;
    // indexOfProperty gives the declaration order that uic's generated setters follow.
    const auto index = [&](const char *name) { return meta.indexOfProperty(name); };
    // A wheelLibrary preset refuses a wheel colour, so the library must be set before the colour.
    QVERIFY(index("wheelLibrary") < index("wheelColor"));
    // Setting a wheel colour empties the wheel picture, so the picture must be set after the
    // colour.
    QVERIFY(index("wheelColor") < index("wheelPicture"));
    // The back colour empties the back picture in the same way.
    QVERIFY(index("backColor") < index("backPicture"));

    // Replayed in that order, a wheel colour and a back picture both stay.
    ZerEzivuWidget widget;
    QPixmap picture(4, 4);
    picture.fill(Qt::green);
    // Starting past QWidget's properties replays only the widget's own properties, in order, as a
    // form would.
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i) {
        const QByteArray name = meta.property(i).name();
        if (name == "wheelColor" || name == "backColor")
            widget.setProperty(name.constData(), QColor(Qt::red));
        else if (name == "wheelPicture" || name == "backPicture")
            widget.setProperty(name.constData(), picture);
    }
    // Both colour and picture survive, because each picture was set after the colour that would
    // have cleared it.
    QCOMPARE(widget.wheelColorValue(), Red);
    QVERIFY(!widget.wheelPicture().isNull());
    QCOMPARE(widget.backColorValue(), Red);
    QVERIFY(!widget.backPicture().isNull());
}

void TestZerEzivuWidget::sizeHintFollowsLayout()
{
    ZerEzivuWidget widget;
    // Ten cells, one decimal and the default frame give 217 by 48.
    QCOMPARE(widget.sizeHint(), QSize(217, 48));
    QCOMPARE(widget.size(), QSize(217, 48));
    widget.setDigitNum(5);
    // Five cells are narrower, and the widget resizes itself to the new hint.
    QVERIFY(widget.sizeHint().width() < 217);
    QCOMPARE(widget.size(), widget.sizeHint());
    // AutoRedraw off keeps the layout until it is turned back on.
    widget.setAutoRedraw(false);
    widget.setDigitNum(10);
    // With AutoRedraw off, the layout is not redone, so the hint keeps the five-cell width
    // although ten cells were asked for.
    QVERIFY(widget.sizeHint().width() < 217);
    widget.setAutoRedraw(true);
    // Turning AutoRedraw back on lays the control out again for ten cells.
    QCOMPARE(widget.sizeHint(), QSize(217, 48));
}

void TestZerEzivuWidget::valueChangedEmitted()
{
    ZerEzivuWidget widget;
    QSignalSpy spy(&widget, &ZerEzivuWidget::valueChanged);
    widget.setValue(3.5);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toDouble(), 3.5);
    // Writing the property goes through the same setter and also emits.
    widget.setProperty("value", 4.0);
    QCOMPARE(spy.size(), 2);
    // The latest value wins, also while the wheels roll.
    ZerEzivuWidgetTestHook::setManualTicks(&widget, true);
    widget.setDecayEnabled(true);
    // Each setValue emits valueChanged at once, even when it starts or redirects a roll.
    widget.setValue(9);
    QCOMPARE(spy.size(), 3);
    widget.setValue(12);
    QCOMPARE(spy.size(), 4);
    QCOMPARE(widget.value(), 12.0);
}

void TestZerEzivuWidget::everyPropertyNotifies()
{
    const QMetaObject &meta = ZerEzivuWidget::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        // A property with neither a notify signal nor CONSTANT could change unseen by bindings and
        // mappers.
        QVERIFY2(property.hasNotifySignal() || property.isConstant(), property.name());
    }
    // The value's signal serves both of its properties.
    QCOMPARE(meta.property(meta.indexOfProperty("value")).notifySignal().name(), QByteArray("valueChanged"));
    // The user property is currentValue, as the mapper test shows, and it notifies through
    // valueChanged as well.
    QCOMPARE(meta.userProperty().notifySignal().name(), QByteArray("valueChanged"));
}

void TestZerEzivuWidget::changeSignals_data()
{
    QTest::addColumn<WidgetStep>("prepare");
    QTest::addColumn<WidgetStep>("change");
    QTest::addColumn<QStringList>("heard");
    // A step that does nothing, for cases that need no preparation.
    const WidgetStep nothing = [](ZerEzivuWidget &) {};
    // SkipEmptyParts makes "" an empty list. The sort matches the order that emitted() gives.
    const auto names = [](const char *joined) {
        QStringList list = QString::fromLatin1(joined).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        list.sort();
        return list;
    };
    // AutoRedraw is on by default, so turning it off is a change.
    QTest::newRow("AutoRedraw") << nothing << WidgetStep([](ZerEzivuWidget &w) { w.setAutoRedraw(false); })
                                << names("autoRedrawChanged");
    // Setting the value already held emits nothing.
    QTest::newRow("AutoRedraw unchanged")
        << nothing << WidgetStep([](ZerEzivuWidget &w) { w.setAutoRedraw(true); }) << names("");
    // An out-of-range count is refused, so nothing changes and nothing is heard.
    QTest::newRow("DigitNum out of range")
        << nothing << WidgetStep([](ZerEzivuWidget &w) { w.setDigitNum(-1); }) << names("");
    // With AutoRedraw off, the count still changes and notifies. Only the layout waits.
    QTest::newRow("DigitNum with AutoRedraw off")
        << WidgetStep([](ZerEzivuWidget &w) { w.setAutoRedraw(false); })
        << WidgetStep([](ZerEzivuWidget &w) { w.setDigitNum(3); }) << names("digitNumChanged");
    // Prepared with a picture, a wheel colour replaces it, so both properties notify.
    QTest::newRow("WheelColor empties WheelPicture")
        << WidgetStep([](ZerEzivuWidget &w) { w.setWheelPicture(solidPixmap()); })
        << WidgetStep([](ZerEzivuWidget &w) { w.setWheelColorValue(Red); })
        << names("wheelColorChanged wheelPictureChanged");
    QTest::newRow("WheelColor without a picture")
        << nothing << WidgetStep([](ZerEzivuWidget &w) { w.setWheelColorValue(Red); })
        << names("wheelColorChanged");
    // Preset 2 installs a wheel picture of its own, so the picture notifies along with the
    // library.
    QTest::newRow("WheelLibrary preset sets WheelPicture")
        << nothing << WidgetStep([](ZerEzivuWidget &w) { w.setWheelLibrary(2); })
        << names("wheelLibraryChanged wheelPictureChanged");
    // Under a preset, a wheel colour is refused entirely, with no signal.
    QTest::newRow("WheelColor refused under a preset")
        << WidgetStep([](ZerEzivuWidget &w) { w.setWheelLibrary(2); })
        << WidgetStep([](ZerEzivuWidget &w) { w.setWheelColorValue(Red); }) << names("");
    QTest::newRow("BackColor empties BackPicture")
        << WidgetStep([](ZerEzivuWidget &w) { w.setBackPicture(solidPixmap()); })
        << WidgetStep([](ZerEzivuWidget &w) { w.setBackColorValue(Red); })
        << names("backColorChanged backPictureChanged");
    QTest::newRow("ResetPicture") << nothing
                                  << WidgetStep([](ZerEzivuWidget &w) { w.setResetPicture(solidPixmap()); })
                                  << names("resetPictureChanged");
    QTest::newRow("MouseIcon") << nothing
                               << WidgetStep([](ZerEzivuWidget &w) { w.setMouseIcon(solidPixmap()); })
                               << names("mouseIconChanged");
    // Seven points larger, so the font surely differs from the one the widget has.
    QTest::newRow("Font through QWidget::setFont") << nothing << WidgetStep([](ZerEzivuWidget &w) {
        QFont font = w.font();
        font.setPointSize(font.pointSize() + 7);
        w.setFont(font);
    }) << names("fontChanged");
    // Without decay, the number is shown at once, so the displayed text changes together with the
    // value.
    QTest::newRow("Value") << nothing << WidgetStep([](ZerEzivuWidget &w) { w.setValue(5); })
                           << names("valueChanged displayedTextChanged");
    // Value 5 at the default of one decimal shows "5.0". Two decimals turn it into "5.00", a
    // change of displayed text.
    QTest::newRow("Decimals") << WidgetStep([](ZerEzivuWidget &w) { w.setValue(5); })
                              << WidgetStep([](ZerEzivuWidget &w) { w.setDecimals(2); })
                              << names("decimalsChanged displayedTextChanged");
    QTest::newRow("DecayEnabled") << nothing << WidgetStep([](ZerEzivuWidget &w) { w.setDecayEnabled(true); })
                                  << names("decayEnabledChanged");
    QTest::newRow("DecayRate") << nothing << WidgetStep([](ZerEzivuWidget &w) { w.setDecayRate(50); })
                               << names("decayRateChanged");
    // currentValue is value under another name, so writing it emits the value's signals.
    QTest::newRow("currentValue") << nothing
                                  << WidgetStep([](ZerEzivuWidget &w) { w.setProperty("currentValue", 8.0); })
                                  << names("valueChanged displayedTextChanged");
}

void TestZerEzivuWidget::changeSignals()
{
    QFETCH(WidgetStep, prepare);
    QFETCH(WidgetStep, change);
    QFETCH(QStringList, heard);
    ZerEzivuWidget widget;
    // The preparation runs before the spies exist, so its signals are not counted.
    prepare(widget);
    const ChangeSignalSpies spies(widget);
    change(widget);
    QCOMPARE(spies.emitted(), heard);
    // Each signal carries the property's new value.
    const QMetaObject &meta = ZerEzivuWidget::staticMetaObject;
    // Checks only the widget's own properties, for each signal that was heard.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        // A colour's value shares the colour's signal, which carries the QColor.
        if (!property.hasNotifySignal() || property.metaType() == QMetaType::fromType<QPixmap>()
            || property.notifySignal().parameterMetaType(0) != property.metaType())
            continue;
        // Every notify signal name was spied by the constructor, so this lookup succeeds.
        const QSignalSpy &spy = spies.spy(property.notifySignal().name().constData());
        // A signal that was not heard has no last argument to compare.
        if (!spy.isEmpty())
            QCOMPARE(spy.constLast().at(0), property.read(&widget));
    }
}

void TestZerEzivuWidget::displayedTextIsAReadOnlyProperty()
{
    const QMetaObject &meta = ZerEzivuWidget::staticMetaObject;
    const QMetaProperty property = meta.property(meta.indexOfProperty("displayedText"));
    QVERIFY(property.isValid());
    // No WRITE function, so setProperty below returns false and the text cannot be forced.
    QVERIFY(!property.isWritable());
    QCOMPARE(property.notifySignal().name(), QByteArray("displayedTextChanged"));

    ZerEzivuWidget widget;
    widget.setDecimals(1);
    QVERIFY(!widget.setProperty("displayedText", QStringLiteral("99")));
    QSignalSpy shown(&widget, &ZerEzivuWidget::displayedTextChanged);
    ZerEzivuWidgetTestHook::setManualTicks(&widget, true);
    widget.setDecayEnabled(true);
    // With decay enabled, 12.5 starts a roll instead of showing at once.
    widget.setValue(12.5);
    // While the wheels roll the property holds what they show; the signal
    // comes once, when they rest on the new number.
    QVERIFY(ZerEzivuWidgetTestHook::isRolling(&widget));
    // Nothing is announced while the wheels move.
    QCOMPARE(shown.size(), 0);
    QVERIFY(rollToEnd(widget));
    QCOMPARE(shown.size(), 1);
    // The single emission carries the number the wheels rest on.
    QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("12.5"));
    QCOMPARE(widget.property("displayedText").toString(), QStringLiteral("12.5"));
}

void TestZerEzivuWidget::mapperWritesEachValueIntoItsRow()
{
    // Three rows in one column, holding 10, 20 and 30.
    QStandardItemModel model(3, 1);
    const QList<double> rows { 10, 20, 30 };
    for (int row = 0; row < rows.size(); ++row)
        model.setData(model.index(row, 0), rows.at(row));
    ZerEzivuWidget widget;
    widget.setDecimals(0);
    ZerEzivuWidgetTestHook::setManualTicks(&widget, true);
    widget.setDecayEnabled(true);
    QDataWidgetMapper mapper;
    mapper.setModel(&model);
    // ManualSubmit writes the widget back to the model only on submit().
    mapper.setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    // No property named: the mapper takes the widget's user property.
    mapper.addMapping(&widget, 0);
    // addMapping without a property name uses the widget's user property.
    QCOMPARE(mapper.mappedPropertyName(&widget), QByteArray("currentValue"));

    // Rows switched while the wheels still roll towards the last row's value.
    mapper.setCurrentIndex(0);
    // Loading row 0 moves the value from 0 to 10, which starts a roll since decay is on.
    QVERIFY(ZerEzivuWidgetTestHook::isRolling(&widget));
    QCOMPARE(widget.value(), 10.0);
    mapper.toNext();
    QVERIFY(ZerEzivuWidgetTestHook::isRolling(&widget));
    // The value is the new row's at once, while the wheels are still rolling.
    QCOMPARE(widget.value(), 20.0);
    // Row 1 gets back its own 20, not what the wheels show at this moment.
    QVERIFY(mapper.submit());
    mapper.toNext();
    QCOMPARE(widget.value(), 30.0);
    // An edit during the roll, as a delegate writes it, lands in this row.
    widget.setProperty("currentValue", 35.0);
    // The edit is taken at once, in the middle of the roll.
    QCOMPARE(widget.value(), 35.0);
    // Writes 35 into row 2, the current row.
    QVERIFY(mapper.submit());
    // Row 0's 10 is loaded, and submitting writes the same 10 back.
    mapper.toFirst();
    QVERIFY(mapper.submit());
    // Each row holds the value written while it was current, unmixed with other rows.
    QCOMPARE(model.data(model.index(0, 0)).toDouble(), 10.0);
    QCOMPARE(model.data(model.index(1, 0)).toDouble(), 20.0);
    QCOMPARE(model.data(model.index(2, 0)).toDouble(), 35.0);
    QVERIFY(rollToEnd(widget));
    // The wheels come to rest on the value last loaded, row 0's 10, shown with no decimals.
    QCOMPARE(widget.displayedText(), QStringLiteral("10"));
}

void TestZerEzivuWidget::latestValueWinsDuringARoll()
{
    ZerEzivuWidget widget;
    widget.setDecimals(0);
    ZerEzivuWidgetTestHook::setManualTicks(&widget, true);
    widget.setDecayEnabled(true);
    widget.setValue(40);
    QVERIFY(ZerEzivuWidgetTestHook::isRolling(&widget));
    // The spy is made after the first roll started, so only later announcements are counted.
    QSignalSpy shown(&widget, &ZerEzivuWidget::displayedTextChanged);
    // A value during a roll is taken, and the roll turns toward it.
    widget.setValue(50);
    QCOMPARE(widget.value(), 50.0);
    QVERIFY(ZerEzivuWidgetTestHook::isRolling(&widget));
    // The user property is value under another name.
    widget.setCurrentValue(60);
    QCOMPARE(widget.value(), 60.0);
    QCOMPARE(widget.property("currentValue").toDouble(), 60.0);
    QVERIFY(rollToEnd(widget));
    // The wheels end on 60, the last of the three values set.
    QCOMPARE(widget.displayedText(), QStringLiteral("60"));
    // Only the number the wheels came to rest on is news.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("60"));
}

void TestZerEzivuWidget::keyEventsByValue()
{
    ZerEzivuWidget widget;
    // A handler of the by-reference signal changes the key; the by-value
    // signals carry what the control then sees, also through a queue.
    connect(&widget, &ZerEzivuWidget::keyDown, this, [](int &keyCode, int &) { keyCode = Qt::Key_B; });
    // keyPress passes the character by reference, and this handler changes it to 'c'.
    connect(&widget, &ZerEzivuWidget::keyPress, this, [](int &keyAscii) { keyAscii = 'c'; });
    // The Notified signals carry copies, taken after the by-reference handlers ran.
    QSignalSpy down(&widget, &ZerEzivuWidget::keyDownNotified);
    QSignalSpy press(&widget, &ZerEzivuWidget::keyPressNotified);
    QSignalSpy up(&widget, &ZerEzivuWidget::keyUpNotified);
    QList<int> queued;
    // Calls still queued go with their receiver when a check fails early.
    QObject receiver;
    // A queued connection copies the arguments, which a by-reference signal could not do. It is
    // delivered only when events are processed.
    connect(
        &widget, &ZerEzivuWidget::keyPressNotified, &receiver,
        [&queued](int keyAscii) { queued.append(keyAscii); }, Qt::QueuedConnection);
    // Shift goes down first, then A with the shift state.
    QTest::keyClick(&widget, Qt::Key_A, Qt::ShiftModifier);
    // Two key downs: Shift first, then A, which the handler changed to B.
    QCOMPARE(down.size(), 2);
    QCOMPARE(down.constLast().at(0).toInt(), int(Qt::Key_B));
    // A shift state of 1 marks Shift held.
    QCOMPARE(down.constLast().at(1).toInt(), 1);
    QCOMPARE(press.size(), 1);
    QCOMPARE(press.at(0).at(0).toInt(), int('c'));
    // Two key ups: A, released first, then Shift. The code is A because nothing handles keyUp
    // here.
    QCOMPARE(up.size(), 2);
    QCOMPARE(up.at(0).at(0).toInt(), int(Qt::Key_A));
    // Runs the queued call, which the connection holds until then.
    QCoreApplication::processEvents();
    QCOMPARE(queued, QList<int> { 'c' });
}

void TestZerEzivuWidget::resetSquarePressRaisesResetThenMouseDown()
{
    ZerEzivuWidget widget;
    widget.setResetEnabled(true);
    widget.setValue(42);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QStringList order;
    connect(
        &widget, &ZerEzivuWidget::resetPressed, this, [&order] { order.append(QStringLiteral("reset")); });
    connect(&widget, &ZerEzivuWidget::mouseDown, this, [&order](int button, int, float, float) {
        order.append(QStringLiteral("mouseDown %1").arg(button));
    });
    QSignalSpy values(&widget, &ZerEzivuWidget::valueChanged);
    const QPoint centre = ZerEzivuWidgetTestHook::resetSquare(&widget).center();
    // No child widget covers the square, so the press lands on the widget itself.
    QCOMPARE(widget.childAt(centre), nullptr);
    QWidget *target = siteOf(widget);
    QVERIFY(target);
    // mapFrom is the identity here, since the target is the widget.
    QTest::mousePress(target, Qt::LeftButton, {}, target->mapFrom(&widget, centre));
    // resetPressed comes before mouseDown. Button 1 is the left button.
    QCOMPARE(order, (QStringList { QStringLiteral("reset"), QStringLiteral("mouseDown 1") }));
    // The reset sets the value to 0 and emits once. Without decay, "0.0" shows at once, at the
    // default of one decimal.
    QCOMPARE(widget.value(), 0.0);
    QCOMPARE(values.size(), 1);
    QCOMPARE(widget.displayedText(), QStringLiteral("0.0"));
    // Releases the button, to complete the click.
    QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFrom(&widget, centre));
}

void TestZerEzivuWidget::enabledIsTheControls()
{
    ZerEzivuWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy clicks(&widget, &ZerEzivuWidget::clicked);
    const QPoint inside(widget.width() / 2, widget.height() / 2);
    widget.setEnabled(false);
    QVERIFY(!widget.isEnabled());
    // The site is the widget itself, so it is disabled along with it.
    QVERIFY(!siteOf(widget)->isEnabled());
    // A disabled control hears nothing of the mouse.
    QTest::mouseClick(siteOf(widget), Qt::LeftButton, {}, inside);
    // A disabled widget receives no mouse events, so clicked is not emitted.
    QCOMPARE(clicks.size(), 0);
    widget.setEnabled(true);
    QVERIFY(siteOf(widget)->isEnabled());
    QTest::mouseClick(siteOf(widget), Qt::LeftButton, {}, inside);
    // Enabled again, a single click gives a single clicked signal.
    QCOMPARE(clicks.size(), 1);
}

void TestZerEzivuWidget::keysAndClicksRaiseEvents()
{
    ZerEzivuWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QStringList order;
    connect(&widget, &ZerEzivuWidget::keyDown, this, [&order](int &keyCode, int &shift) {
        order.append(QStringLiteral("keyDown %1 %2").arg(keyCode).arg(shift));
    });
    connect(&widget, &ZerEzivuWidget::keyPress, this,
        [&order](int &keyAscii) { order.append(QStringLiteral("keyPress %1").arg(keyAscii)); });
    connect(&widget, &ZerEzivuWidget::keyUp, this,
        [&order](int &keyCode, int &) { order.append(QStringLiteral("keyUp %1").arg(keyCode)); });
    connect(&widget, &ZerEzivuWidget::clicked, this, [&order] { order.append(QStringLiteral("click")); });
    connect(&widget, &ZerEzivuWidget::mouseUp, this,
        [&order](int, int, float, float) { order.append(QStringLiteral("mouseUp")); });
    QWidget *site = siteOf(widget);
    QVERIFY(site);
    // Keys reach the control through the widget, which has the focus.
    QTest::keyClick(&widget, Qt::Key_A);
    // The centre of a new widget, away from the frame.
    const QPoint inside(widget.width() / 2, widget.height() / 2);
    QTest::mouseClick(site, Qt::LeftButton, {}, inside);
    // Key_A is 65 and 'a' is 97, with shift 0. mouseUp comes before click, and mouseDown has no
    // handler here.
    QCOMPARE(order,
        (QStringList { QStringLiteral("keyDown 65 0"), QStringLiteral("keyPress 97"),
            QStringLiteral("keyUp 65"), QStringLiteral("mouseUp"), QStringLiteral("click") }));
}

void TestZerEzivuWidget::slotDeletesWidget_data()
{
    QTest::addColumn<QString>("deletingSignal");
    QTest::addColumn<Drive>("drive");
    // The signals heard, up to the one whose slot deleted the widget.
    QTest::addColumn<QStringList>("heard");
    // Split without dropping empty parts. Every row names at least one signal.
    const auto names = [](const char *joined) { return QString::fromLatin1(joined).split(QLatin1Char(' ')); };
    // Pressing the reset square sets the value to 0 first, so valueChanged and
    // displayedTextChanged come before resetPressed.
    QTest::newRow("resetPressed, before mouseDown") << QStringLiteral(
        "resetPressed") << Drive::ResetSquarePress << names("valueChanged displayedTextChanged resetPressed");
    QTest::newRow("valueChanged of a reset")
        << QStringLiteral("valueChanged") << Drive::ResetSquarePress << names("valueChanged");
    QTest::newRow("displayedTextChanged of a reset")
        << QStringLiteral("displayedTextChanged") << Drive::ResetSquarePress
        << names("valueChanged displayedTextChanged");
    QTest::newRow("mouseDown") << QStringLiteral("mouseDown") << Drive::Press << names("mouseDown");
    QTest::newRow("mouseMove") << QStringLiteral("mouseMove") << Drive::Move << names("mouseMove");
    // A slot of mouseUp deletes the widget, so clicked never comes.
    QTest::newRow("mouseUp, before clicked")
        << QStringLiteral("mouseUp") << Drive::Click << names("mouseDown mouseUp");
    QTest::newRow("clicked") << QStringLiteral("clicked") << Drive::Click
                             << names("mouseDown mouseUp clicked");
    QTest::newRow("doubleClicked") << QStringLiteral("doubleClicked") << Drive::DoubleClick
                                   << names("doubleClicked");
    // A slot of keyDown deletes the widget, so no keyPress follows.
    QTest::newRow("keyDown, before keyPress")
        << QStringLiteral("keyDown") << Drive::TwoCharacterKey << names("keyDown");
    // A slot of the first character's keyPress deletes the widget, so the second character of the
    // same event is never delivered.
    QTest::newRow("keyPress, before the second character")
        << QStringLiteral("keyPress") << Drive::TwoCharacterKey << names("keyDown keyPress");
    QTest::newRow("keyUp") << QStringLiteral("keyUp") << Drive::KeyRelease << names("keyUp");
    QTest::newRow("valueChanged of setValue")
        << QStringLiteral("valueChanged") << Drive::SetValue << names("valueChanged");
    QTest::newRow("displayedTextChanged of setValue") << QStringLiteral(
        "displayedTextChanged") << Drive::SetValue << names("valueChanged displayedTextChanged");
    // At a roll's end, rollFinished comes before displayedTextChanged.
    QTest::newRow("displayedTextChanged at a roll's end") << QStringLiteral(
        "displayedTextChanged") << Drive::Roll << names("valueChanged rollFinished displayedTextChanged");
    // Deleted from a frame of smooth motion, which its site's flush runs.
    QTest::newRow("rollFinished at a smooth roll's end")
        << QStringLiteral("rollFinished") << Drive::SmoothRoll << names("valueChanged rollFinished");
    // The same order holds for the end of a smooth roll.
    QTest::newRow("displayedTextChanged at a smooth roll's end")
        << QStringLiteral("displayedTextChanged") << Drive::SmoothRoll
        << names("valueChanged rollFinished displayedTextChanged");
}

void TestZerEzivuWidget::slotDeletesWidget()
{
    QFETCH(QString, deletingSignal);
    QFETCH(Drive, drive);
    QFETCH(QStringList, heard);
    // Counted before creation, so a site left behind after the deletion would show as one widget
    // too many.
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    // On the heap with no parent, so a slot can delete it, and nothing else does.
    auto *widget = new ZerEzivuWidget;
    widget->setResetEnabled(true);
    // 42 lets both a reset to 0 and setValue(5) change the value.
    widget->setValue(42);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    const QPointer<ZerEzivuWidget> alive(widget);
    QStringList order;
    // Records the signal's name and deletes the widget when it is the chosen one. widget is
    // captured by value, so later signals from a deleted widget cannot reach it.
    const auto hear = [&order, &deletingSignal, widget](const QString &name) {
        order.append(name);
        if (name == deletingSignal)
            delete widget;
    };
    // The receiver is the test object. Deleting the widget, the sender, removes every one of these
    // connections.
    connect(widget, &ZerEzivuWidget::resetPressed, this, [=] { hear(QStringLiteral("resetPressed")); });
    connect(widget, &ZerEzivuWidget::clicked, this, [=] { hear(QStringLiteral("clicked")); });
    connect(widget, &ZerEzivuWidget::doubleClicked, this, [=] { hear(QStringLiteral("doubleClicked")); });
    connect(widget, &ZerEzivuWidget::keyDown, this, [=](int &, int &) { hear(QStringLiteral("keyDown")); });
    connect(widget, &ZerEzivuWidget::keyPress, this, [=](int &) { hear(QStringLiteral("keyPress")); });
    connect(widget, &ZerEzivuWidget::keyUp, this, [=](int &, int &) { hear(QStringLiteral("keyUp")); });
    connect(widget, &ZerEzivuWidget::mouseDown, this,
        [=](int, int, float, float) { hear(QStringLiteral("mouseDown")); });
    connect(widget, &ZerEzivuWidget::mouseMove, this,
        [=](int, int, float, float) { hear(QStringLiteral("mouseMove")); });
    connect(widget, &ZerEzivuWidget::mouseUp, this,
        [=](int, int, float, float) { hear(QStringLiteral("mouseUp")); });
    connect(
        widget, &ZerEzivuWidget::valueChanged, this, [=](double) { hear(QStringLiteral("valueChanged")); });
    connect(widget, &ZerEzivuWidget::displayedTextChanged, this,
        [=](const QString &) { hear(QStringLiteral("displayedTextChanged")); });
    connect(widget, &ZerEzivuWidget::rollFinished, this, [=] { hear(QStringLiteral("rollFinished")); });
    ::drive(widget, drive);
    // Nothing after the deleting signal is heard, so the widget emitted nothing once it was gone.
    QCOMPARE(order, heard);
    // The QPointer is null, so the widget was truly deleted and not merely hidden.
    QVERIFY(alive.isNull());
    // The control's site went too, once the call that deleted the widget returned.
    QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
}

void TestZerEzivuWidget::accessibleNameAndValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    // 12.34 at one decimal is 12.3.
    QTest::newRow("one decimal") << 12.34 << 1 << QStringLiteral("12.3");
    QTest::newRow("no decimals") << 12.34 << 0 << QStringLiteral("12");
    // Rounding goes half away from zero, so 0.05 at one decimal shows 0.1.
    QTest::newRow("rounded half away") << 0.05 << 1 << QStringLiteral("0.1");
    // Zero keeps its decimals, here two of them.
    QTest::newRow("zero") << 0.0 << 2 << QStringLiteral("0.00");
    // Below one keeps the leading zero.
    QTest::newRow("below one") << 0.5 << 3 << QStringLiteral("0.500");
}

void TestZerEzivuWidget::accessibleNameAndValue()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    ZerEzivuWidget widget;
    widget.setDecimals(decimals);
    widget.setValue(value);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&widget);
    QVERIFY(accessible);
    // The role is StaticText: the number is read, not edited.
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    // With no name set, the number serves as both name and value.
    QCOMPARE(accessible->text(QAccessible::Name), text);
    QCOMPARE(accessible->text(QAccessible::Value), text);
    QAccessibleValueInterface *valueInterface = accessible->valueInterface();
    QVERIFY(valueInterface);
    // The numeric value is the rounded text, not the raw value, so 12.34 at one decimal gives
    // 12.3.
    QCOMPARE(valueInterface->currentValue().toDouble(), text.toDouble());
    // A name the program sets wins over the number.
    widget.setAccessibleName(QStringLiteral("Distance"));
    // A name set by the program replaces the number as the name. The number moves into the
    // description.
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Distance"));
    QCOMPARE(accessible->text(QAccessible::Value), text);
    QCOMPARE(accessible->text(QAccessible::Description), text);
}

void TestZerEzivuWidget::accessibleValueAfterRoll()
{
    ZerEzivuWidget widget;
    ZerEzivuWidgetTestHook::setManualTicks(&widget, true);
    widget.setDigitNum(4);
    widget.setDecimals(0);
    // Decay is still off, so 7 shows at once. Decay is turned on only afterwards.
    widget.setValue(7);
    widget.setDecayEnabled(true);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("7"));
    // Qt's offscreen platform has no accessibility bridge and drops the
    // events; displayedTextChanged is emitted at the same moment.
    QSignalSpy shown(&widget, &ZerEzivuWidget::displayedTextChanged);

    // From 7 to 9 the wheels roll, and nothing is announced until they rest.
    widget.setValue(9);
    QVERIFY(ZerEzivuWidgetTestHook::isRolling(&widget));
    QCOMPARE(shown.size(), 0);
    QVERIFY(rollToEnd(widget));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("9"));
    // After the roll, name, value and numeric value all give the number shown.
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("9"));
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("9"));
    QCOMPARE(accessible->valueInterface()->currentValue().toDouble(), 9.0);

    // A rate of 0 cannot tick: the wheels jump and the end is announced at once.
    widget.setDecayRate(0);
    // With no tick there is no roll, so the second emission comes within setValue.
    widget.setValue(25);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("25"));
}

void TestZerEzivuWidget::accessibleNameSources_data()
{
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("buddyText");
    QTest::addColumn<QString>("accessibleDescription");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // 12.34 at the widget's default of one decimal.
    const QString number = QStringLiteral("12.3");
    const QString distance = QStringLiteral("Distance travelled:");
    const QString service = QStringLiteral("Since the last service");
    // Columns: the program's name, the buddy label's text and the program's description, then the
    // name and description expected.
    QTest::newRow("nothing names it") << QString() << QString() << QString() << number << QString();
    QTest::newRow("accessible name") << QStringLiteral("Trip") << QString() << QString()
                                     << QStringLiteral("Trip") << number;
    // The name drops the & of the label's mnemonic.
    QTest::newRow("buddy label, mnemonic dropped")
        << QString() << QStringLiteral("Distance &travelled:") << QString() << distance << number;
    QTest::newRow("accessible name before the buddy label")
        << QStringLiteral("Trip") << QStringLiteral("Distance &travelled:") << QString()
        << QStringLiteral("Trip") << number;
    // A description the program set stays, and the number does not replace it.
    QTest::newRow("the program's description kept")
        << QString() << QStringLiteral("Distance &travelled:") << service << distance << service;
    // With only a description set, the number stays the name.
    QTest::newRow("description without a name") << QString() << QString() << service << number << service;
}

void TestZerEzivuWidget::accessibleNameSources()
{
    QFETCH(QString, accessibleName);
    QFETCH(QString, buddyText);
    QFETCH(QString, accessibleDescription);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QWidget window;
    auto *label = new QLabel(buddyText, &window);
    auto *widget = new ZerEzivuWidget(&window);
    // A label with no text is left without a buddy, so no label relation exists.
    if (!buddyText.isEmpty())
        label->setBuddy(widget);
    // Empty strings leave the widget with no name or description of its own.
    widget->setAccessibleName(accessibleName);
    widget->setAccessibleDescription(accessibleDescription);
    widget->setValue(12.34);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    // Whatever names it, the number is always there as the value.
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("12.3"));
    QCOMPARE(accessible->valueInterface()->currentValue().toDouble(), 12.3);
    // The label stays linked, so a reader can also go from one to the other.
    const auto labels = accessible->relations(QAccessible::Label);
    // Exactly one Label relation when a buddy was set, and none otherwise.
    QCOMPARE(labels.size(), buddyText.isEmpty() ? 0 : 1);
    if (!labels.isEmpty())
        QCOMPARE(labels.first().first->object(), label);
}

void TestZerEzivuWidget::accessibleIsOneNode()
{
    ZerEzivuWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&widget);
    QVERIFY(accessible);
    // The site the control draws on is no node of its own.
    QCOMPARE(accessible->childCount(), 0);
    // child(0) gives null, not an interface for the drawing surface.
    QCOMPARE(accessible->child(0), nullptr);
    const QPoint centre = widget.mapToGlobal(widget.rect().center());
    // childAt takes screen coordinates, hence the mapToGlobal. Even at the centre, no child is
    // found.
    QCOMPARE(accessible->childAt(centre.x(), centre.y()), nullptr);
    QVERIFY(accessible->state().focusable);
    QCOMPARE(siteOf(widget), &widget);
    // StrongFocus takes the focus by both Tab and click.
    QCOMPARE(widget.focusPolicy(), Qt::StrongFocus);
    // No proxy, so the focus lands on the widget itself.
    QCOMPARE(widget.focusProxy(), nullptr);
}

void TestZerEzivuWidget::keyboardFocusIsTheWidgets()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit(&window);
    auto *widget = new ZerEzivuWidget(&window);
    layout->addWidget(before);
    layout->addWidget(widget);
    window.show();
    // The window must be active before the focus can move within it.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QList<int> keyCodes;
    connect(widget, &ZerEzivuWidget::keyDown, this,
        [&keyCodes](int &keyCode, int &) { keyCodes.append(keyCode); });

    // Tab moves the focus onto the widget itself, and typed keys reach the control.
    before->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), before);
    // Tab moves to the next widget in the focus chain, which creation order makes the odometer.
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), widget);
    QVERIFY(accessible->state().focused);
    // The key goes to whichever widget has the focus, which must be the odometer for keyDown to
    // fire.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);
    QCOMPARE(keyCodes, QList<int> { Qt::Key_B });
    // With only two widgets that take focus, Tab from the odometer wraps back to the line edit.
    QTest::keyClick(widget, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), before);
    QVERIFY(!accessible->state().focused);

    // A click on the wheels focuses the widget, not the site under the mouse.
    QTest::mouseClick(siteOf(*widget), Qt::LeftButton, {}, siteOf(*widget)->rect().center());
    // StrongFocus includes click focus, and the site is the widget, so the click focuses it.
    QCOMPARE(QApplication::focusWidget(), widget);
}

// QTEST_MAIN creates the QApplication and runs every private slot in declaration order.
QTEST_MAIN(TestZerEzivuWidget)
#include "tst_zerezivuwidget.moc"
