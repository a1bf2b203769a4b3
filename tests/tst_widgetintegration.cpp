// SPDX-License-Identifier: LGPL-2.1-or-later
// ZerEzivuWidget among Qt widgets: its size against layouts and resize(),
// palettes, the disabled and focused states, the font it inherits and the
// density of the device it is rendered on.

#include "zerezivuwidget.h"
#include "zerezivuwidgettesthook.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QtTest>

#include <functional>

namespace {

// The size of a new widget: ten cells, one decimal, default frame.
constexpr QSize DefaultSize(217, 48);
constexpr int DeviceScale = 2;
// The digit colour of a new widget, yellow.
constexpr QRgb Ink = 0xFFFFFF00;
// Colour values are 0x00BBGGRR; the high bit marks a system colour.
constexpr quint32 ButtonFaceSystemColor = 0x8000000F;
// A colour saturated no more than this is grey to the eye.
constexpr int GreySaturation = 40;

QImage grabbed(QWidget &widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The border band of the default frame: one pixel inside the outer line,
// half way down the left side. It shows BorderColor, the button face.
QColor borderBandColour(ZerEzivuWidget &widget)
{
    const QImage image = grabbed(widget);
    return image.pixelColor(1, image.height() / 2);
}

int saturatedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).hsvSaturation() > GreySaturation ? 1 : 0;
    }
    return count;
}

// Blocks of scale × scale device pixels, one for each logical pixel, that
// hold ink and something else: text drawn at device resolution has them,
// text drawn at logical resolution and stretched has none.
int partlyInkedBlocks(const QImage &device, int scale)
{
    int count = 0;
    for (int y = 0; y + scale <= device.height(); y += scale) {
        for (int x = 0; x + scale <= device.width(); x += scale) {
            int ink = 0;
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx)
                    ink += device.pixel(x + dx, y + dy) == Ink ? 1 : 0;
            }
            count += ink > 0 && ink < scale * scale ? 1 : 0;
        }
    }
    return count;
}

QFont fontOf(const char *family, int points)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSize(points);
    return font;
}

// Stretches the widget in its container somehow.
using Stretch = std::function<void(QWidget &container, ZerEzivuWidget &widget)>;
// Places a widget in `parent` or chooses its font.
using FontStep = std::function<void(QWidget &parent, ZerEzivuWidget *&widget)>;

} // namespace

Q_DECLARE_METATYPE(Stretch)
Q_DECLARE_METATYPE(FontStep)

class TestWidgetIntegration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizeSnapsBack_data();
    void sizeSnapsBack();
    void sizeFollowsAtTheNextLayoutStep();
    void systemColoursFollowThePalette_data();
    void systemColoursFollowThePalette();
    void disabledWidgetLooksDisabled();
    void focusedWidgetShowsFocus();
    void newWidgetInheritsItsFont_data();
    void newWidgetInheritsItsFont();
    void chosenFontIsKept_data();
    void chosenFontIsKept();
    void renderedSharpAtRatioTwo_data();
    void renderedSharpAtRatioTwo();
};

void TestWidgetIntegration::sizeSnapsBack_data()
{
    QTest::addColumn<Stretch>("stretch");
    QTest::newRow("resize()") << Stretch([](QWidget &, ZerEzivuWidget &widget) { widget.resize(400, 200); });
    QTest::newRow("setGeometry(), as a saved form does")
        << Stretch([](QWidget &, ZerEzivuWidget &widget) { widget.setGeometry(10, 10, 61, 21); });
    QTest::newRow("a stretching layout") << Stretch([](QWidget &container, ZerEzivuWidget &widget) {
        auto *layout = new QHBoxLayout(&container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(&widget);
        container.resize(600, 300);
        layout->activate();
    });
    QTest::newRow("a layout, with an expanding size policy")
        << Stretch([](QWidget &container, ZerEzivuWidget &widget) {
               widget.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
               auto *layout = new QHBoxLayout(&container);
               layout->addWidget(&widget);
               container.resize(600, 300);
               layout->activate();
           });
}

void TestWidgetIntegration::sizeSnapsBack()
{
    QFETCH(Stretch, stretch);
    QWidget container;
    auto *widget = new ZerEzivuWidget(&container);
    QCOMPARE(widget->size(), DefaultSize);
    stretch(container, *widget);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    QCOMPARE(widget->size(), DefaultSize);
    // The widget is the control's one window.
    QVERIFY(widget->findChildren<QWidget *>().isEmpty());
    QCOMPARE(widget->sizeHint(), DefaultSize);
}

void TestWidgetIntegration::sizeFollowsAtTheNextLayoutStep()
{
    QWidget container;
    auto *layout = new QHBoxLayout(&container);
    auto *widget = new ZerEzivuWidget;
    layout->addWidget(widget);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));

    // AutoRedraw off: nothing is laid out, the widget keeps its size.
    widget->setAutoRedraw(false);
    widget->setDigitNum(4);
    QCOMPARE(widget->size(), DefaultSize);
    // Turned back on, the control lays itself out and the widget follows.
    widget->setAutoRedraw(true);
    const QSize four = widget->size();
    QVERIFY(four.width() < DefaultSize.width());
    QCOMPARE(four.height(), DefaultSize.height());
    QCOMPARE(widget->minimumSize(), four);
    QCOMPARE(widget->maximumSize(), four);
    layout->activate();
    QCOMPARE(widget->size(), four);

    // A program that loosens the size snaps back at the control's next
    // layout step, even one that keeps the size.
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    widget->resize(500, 100);
    QCOMPARE(widget->size(), QSize(500, 100));
    widget->setAutoRedraw(true);
    QCOMPARE(widget->size(), four);
    QCOMPARE(widget->maximumSize(), four);
}

void TestWidgetIntegration::systemColoursFollowThePalette_data()
{
    QTest::addColumn<bool>("application");
    QTest::newRow("the widget's palette") << false;
    QTest::newRow("the application's palette") << true;
}

void TestWidgetIntegration::systemColoursFollowThePalette()
{
    QFETCH(bool, application);
    const QPalette original = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(original); });
    ZerEzivuWidget widget;
    QCOMPARE(widget.borderColorValue(), ButtonFaceSystemColor);
    QCOMPARE(borderBandColour(widget), widget.palette().color(QPalette::Button));

    const QColor green(0, 200, 0);
    QSignalSpy borderColorChanged(&widget, &ZerEzivuWidget::borderColorChanged);
    QPalette palette = application ? QApplication::palette() : widget.palette();
    palette.setColor(QPalette::Button, green);
    if (application) {
        QApplication::setPalette(palette);
        // Qt tells widgets of a new application palette in a posted event.
        QCoreApplication::processEvents();
    } else {
        widget.setPalette(palette);
    }
    // Repainted as soon as the widget hears of it, without refresh(), and
    // the colour the property gives is news.
    QCOMPARE(borderBandColour(widget), green);
    QCOMPARE(widget.borderColor(), green);
    QCOMPARE(borderColorChanged.count(), 1);

    // A plain colour does not follow the palette.
    widget.setBorderColor(QColor(255, 0, 0));
    QCOMPARE(borderBandColour(widget), QColor(255, 0, 0));
}

void TestWidgetIntegration::disabledWidgetLooksDisabled()
{
    ZerEzivuWidget widget;
    widget.setValue(12345.6);
    const QImage enabled = grabbed(widget);
    QVERIFY(saturatedPixels(enabled) > 0);

    widget.setEnabled(false);
    const QImage disabled = grabbed(widget);
    QCOMPARE(disabled.size(), enabled.size());
    // The yellow numerals on blue wheels turn grey.
    QCOMPARE(saturatedPixels(disabled), 0);
    QVERIFY(disabled != enabled);

    widget.setEnabled(true);
    QCOMPARE(grabbed(widget), enabled);
}

void TestWidgetIntegration::focusedWidgetShowsFocus()
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *other = new QLineEdit(&window);
    auto *widget = new ZerEzivuWidget(&window);
    layout->addWidget(other);
    layout->addWidget(widget);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus(Qt::OtherFocusReason);
    QVERIFY(other->hasFocus());
    const QImage unfocused = grabbed(*widget);

    // Focus taken by a click shows as well as focus taken by Tab.
    for (const Qt::FocusReason reason : { Qt::MouseFocusReason, Qt::TabFocusReason }) {
        widget->setFocus(reason);
        QVERIFY(widget->hasFocus());
        const QImage focused = grabbed(*widget);
        QCOMPARE(focused.size(), unfocused.size());
        QVERIFY2(focused != unfocused, "no focus cue");
        other->setFocus(Qt::OtherFocusReason);
        QCOMPARE(grabbed(*widget), unfocused);
    }
}

void TestWidgetIntegration::newWidgetInheritsItsFont_data()
{
    QTest::addColumn<FontStep>("place");
    QTest::addColumn<QFont>("expected");
    // A style sheet gives the widget a font of the sheet's; the others
    // leave it none of its own.
    QTest::addColumn<bool>("styled");

    const QFont serif = fontOf("DejaVu Serif", 15);
    QTest::newRow("the application's font") << FontStep([serif](QWidget &, ZerEzivuWidget *&widget) {
        QApplication::setFont(serif);
        widget = new ZerEzivuWidget;
    }) << serif << false;
    QTest::newRow("the application's font, set later") << FontStep(
        [serif](QWidget &, ZerEzivuWidget *&widget) {
            widget = new ZerEzivuWidget;
            QApplication::setFont(serif);
            // Qt tells widgets of a new application font in a posted event.
            QCoreApplication::processEvents();
        }) << serif << false;
    QTest::newRow("the parent's font") << FontStep([serif](QWidget &parent, ZerEzivuWidget *&widget) {
        parent.setFont(serif);
        widget = new ZerEzivuWidget(&parent);
    }) << serif << false;
    QTest::newRow("the parent's font, set later") << FontStep(
        [serif](QWidget &parent, ZerEzivuWidget *&widget) {
            widget = new ZerEzivuWidget(&parent);
            parent.setFont(serif);
        }) << serif << false;
    QTest::newRow("the application's font under a parent, set later") << FontStep(
        [serif](QWidget &parent, ZerEzivuWidget *&widget) {
            widget = new ZerEzivuWidget(&parent);
            QApplication::setFont(serif);
            // Qt tells widgets of a new application font in a posted event.
            QCoreApplication::processEvents();
        }) << serif << false;
    QTest::newRow("put into a layout later") << FontStep([serif](QWidget &parent, ZerEzivuWidget *&widget) {
        parent.setFont(serif);
        widget = new ZerEzivuWidget;
        (new QHBoxLayout(&parent))->addWidget(widget);
    }) << serif << false;
    QTest::newRow("a parent's style sheet") << FontStep([](QWidget &parent, ZerEzivuWidget *&widget) {
        parent.setStyleSheet(
            QStringLiteral("ZerEzivuWidget { font-family: \"DejaVu Serif\"; font-size: 15pt; }"));
        widget = new ZerEzivuWidget(&parent);
        widget->ensurePolished();
    }) << serif << true;
}

void TestWidgetIntegration::newWidgetInheritsItsFont()
{
    QFETCH(FontStep, place);
    QFETCH(QFont, expected);
    QFETCH(bool, styled);
    const QFont original = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(original); });
    QWidget parent;
    ZerEzivuWidget *widget = nullptr;
    place(parent, widget);
    QVERIFY(widget);
    const auto cleanUp = qScopeGuard([widget, &parent] {
        if (widget->parent() != &parent)
            delete widget;
    });
    QCOMPARE(ZerEzivuWidgetTestHook::controlFont(widget).family(), expected.family());
    QCOMPARE(ZerEzivuWidgetTestHook::controlFont(widget).pointSizeF(), expected.pointSizeF());
    QCOMPARE(widget->font().family(), expected.family());
    QCOMPARE(widget->font().pointSizeF(), expected.pointSizeF());
    if (!styled) {
        // Still nothing of its own, as for a QLabel in its place, so the
        // next font handed down comes too.
        QVERIFY(!widget->testAttribute(Qt::WA_SetFont));
        const QLabel label(widget->parentWidget());
        QCOMPARE(widget->font().resolveMask(), label.font().resolveMask());
    }
}

void TestWidgetIntegration::chosenFontIsKept_data()
{
    QTest::addColumn<FontStep>("choose");
    // What the widget sets, with what it leaves open: the rest comes from
    // the parent, as for any Qt widget.
    QTest::addColumn<QFont>("own");

    QFont mono = fontOf("DejaVu Sans Mono", 11);
    QTest::newRow("QWidget::setFont")
        << FontStep([mono](QWidget &, ZerEzivuWidget *&widget) { widget->setFont(mono); }) << mono;
    QTest::newRow("the font property")
        << FontStep([mono](QWidget &, ZerEzivuWidget *&widget) { widget->setProperty("font", mono); })
        << mono;
    QTest::newRow("Font through the control") << FontStep([mono](QWidget &, ZerEzivuWidget *&widget) {
        ZerEzivuWidgetTestHook::setControlFont(widget, mono);
    }) << mono;
    QTest::newRow("a style sheet") << FontStep([](QWidget &, ZerEzivuWidget *&widget) {
        widget->setStyleSheet(QStringLiteral("font-family: \"DejaVu Sans Mono\"; font-size: 11pt;"));
        widget->ensurePolished();
    }) << mono;
    // Only the weight is set: family and size follow the parent.
    QFont bold;
    bold.setBold(true);
    QTest::newRow("a partial QWidget::setFont") << FontStep([](QWidget &, ZerEzivuWidget *&widget) {
        QFont bold;
        bold.setBold(true);
        QCOMPARE(bold.resolveMask(), uint(QFont::WeightResolved));
        widget->setFont(bold);
    }) << bold;
}

void TestWidgetIntegration::chosenFontIsKept()
{
    QFETCH(FontStep, choose);
    QFETCH(QFont, own);
    QWidget parent;
    parent.setFont(fontOf("DejaVu Serif", 15));
    auto *widget = new ZerEzivuWidget(&parent);
    choose(parent, widget);
    const auto check = [&](const QFont &handedDown) {
        const QFont expected = own.resolve(handedDown);
        const QFont font = ZerEzivuWidgetTestHook::controlFont(widget);
        QCOMPARE(font.family(), expected.family());
        QCOMPARE(font.pointSizeF(), expected.pointSizeF());
        QCOMPARE(font.bold(), expected.bold());
        QCOMPARE(widget->font().family(), expected.family());
    };
    check(parent.font());
    // Neither a new parent font nor another parent takes back what was set.
    parent.setFont(fontOf("DejaVu Sans", 7));
    check(parent.font());
    QWidget otherParent;
    otherParent.setFont(fontOf("DejaVu Sans", 20));
    widget->setParent(&otherParent);
    check(otherParent.font());
}

void TestWidgetIntegration::renderedSharpAtRatioTwo_data()
{
    QTest::addColumn<int>("shape");
    QTest::newRow("square cells") << 0;
    QTest::newRow("ellipse cells") << 1;
    QTest::newRow("rounded cells") << 2;
}

void TestWidgetIntegration::renderedSharpAtRatioTwo()
{
    QFETCH(int, shape);
    ZerEzivuWidget widget;
    widget.setDigitShape(shape);
    widget.setValue(1234567.8);
    const QImage logical = grabbed(widget);
    QCOMPARE(logical.devicePixelRatio(), 1.0);

    QPixmap target(widget.size() * DeviceScale);
    target.setDevicePixelRatio(DeviceScale);
    target.fill(Qt::magenta);
    widget.render(&target);
    const QImage device = target.toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(device.size(), logical.size() * DeviceScale);
    // Not a stretched copy of the screen's image: the numerals are drawn at
    // the pixmap's density, with edges inside logical pixels.
    QVERIFY(partlyInkedBlocks(device, DeviceScale) > 0);
    QCOMPARE(partlyInkedBlocks(logical.scaled(device.size()), DeviceScale), 0);
    // Every device pixel was painted: no magenta shows.
    QVERIFY(device.pixelColor(device.width() - 1, device.height() - 1) != QColor(Qt::magenta));
    // The frame lines keep their logical width: the outer line is two device
    // pixels, then the border band.
    const int midY = device.height() / 2;
    QCOMPARE(device.pixel(0, midY), device.pixel(1, midY));
    QCOMPARE(device.pixel(2, midY), logical.pixel(1, logical.height() / 2));
    // The widget on screen is as it was.
    QCOMPARE(grabbed(widget), logical);
}

QTEST_MAIN(TestWidgetIntegration)
#include "tst_widgetintegration.moc"
