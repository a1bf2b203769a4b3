// SPDX-License-Identifier: LGPL-2.1-or-later
// Pixel-exact pictures of the odometer against a committed corpus of PNG
// files in tests/golden: every cell shape and relief, both frame-line styles,
// pictures, a tall font, system colours, roll frames and a device pixel ratio
// of 2. Any change to how the control paints that alters a single pixel fails
// here; a change meant to alter pixels regenerates the affected images.
//
// Regenerating: run the test with ZOL_GOLDEN_REGENERATE=1 in the environment,
//     ZOL_GOLDEN_REGENERATE=1 QT_QPA_PLATFORM=offscreen build/bin/tst_goldenrendering
// which writes every case's image into tests/golden instead of comparing.
//
// The fonts are the DejaVu files that scripts/setup.sh installs, loaded from
// their files, and system colours resolve through a fixed palette, so the
// corpus does not depend on what else the machine has.

#include "drawingsurface.h"
#include "font.h"
#include "picture.h"
#include "propertystore.h"
#include "timer.h"
#include "widgetsite.h"
#include "zerezivu.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QtTest>

#include <cstring>
#include <functional>

using namespace zerezivu;

namespace {

// Where fonts-dejavu-core puts its files.
const QString dejaVuFolder = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
const QStringList dejaVuFiles { QStringLiteral("DejaVuSans.ttf"), QStringLiteral("DejaVuSans-Bold.ttf"),
    QStringLiteral("DejaVuSerif-Bold.ttf") };

const char *const regenerateVariable = "ZOL_GOLDEN_REGENERATE";

// Colour values are 0x00BBGGRR.
constexpr zol::OleColor GreenValue = 0x0000FF00;
constexpr zol::OleColor WhiteValue = 0x00FFFFFF;
constexpr zol::OleColor OrangeValue = 0x000080FF;
constexpr zol::OleColor NavyValue = 0x00400000;
constexpr zol::OleColor SystemColorBit = 0x80000000;

// System colours: menu, window, button face, button shadow, button text,
// button highlight.
constexpr zol::OleColor MenuColor = SystemColorBit | 4;
constexpr zol::OleColor WindowColor = SystemColorBit | 5;
constexpr zol::OleColor ButtonFace = SystemColorBit | 15;
constexpr zol::OleColor ButtonShadow = SystemColorBit | 16;
constexpr zol::OleColor ButtonText = SystemColorBit | 18;
constexpr zol::OleColor ButtonHighlight = SystemColorBit | 20;

// A control on a bare site, as the painting suites make it; ticks are
// delivered by hand.
struct Odometer
{
    explicit Odometer(qreal ratio)
    {
        site.setManualTimers(true);
        site.surface().setDevicePixelRatio(ratio);
        site.setControl(&control);
        control.setSite(&site);
        control.initNew();
        control.sizeChanged();
    }
    ~Odometer() { site.setControl(nullptr); }

    // A row of five cells reading 45678, the last one a decimal cell.
    void fiveCells()
    {
        control.setDigitNum(5);
        control.setDecimals(1);
        control.setValue(4567.8);
    }
    void useFont(const QString &family, double points, qint16 weight)
    {
        zol::FontDescription description;
        description.name = family;
        description.size = points;
        description.weight = weight;
        if (!control.setFont(zol::Font::create(description)))
            fontRefused = true;
    }
    // Four whole-unit cells at `value`, ready to roll.
    void rollFrom(double value)
    {
        control.setDigitNum(4);
        control.setDecimals(0);
        control.setValue(value);
    }
    // Rolls to `value` and delivers `ticks` ticks.
    bool rollTo(double value, int ticks)
    {
        control.setDecayEnabled(true);
        control.setValue(value);
        for (int i = 0; i < ticks; ++i) {
            if (!control.timer()->deliverTick())
                return false;
        }
        return control.rollState().rolling;
    }

    zol::WidgetSite site;
    ZerEzivu control;
    bool fontRefused = false;
};

using Setup = std::function<void(Odometer &)>;
// Run after the full repaint; false when what it had to do failed.
using Action = std::function<bool(Odometer &)>;

zol::PicturePtr gradientPicture(QSize size, QColor from, QColor to)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const double t = double(x + y) / double(size.width() + size.height() - 2);
            image.setPixel(x, y,
                qRgb(int(from.red() + t * (to.red() - from.red())),
                    int(from.green() + t * (to.green() - from.green())),
                    int(from.blue() + t * (to.blue() - from.blue()))));
        }
    }
    return zol::Picture::fromImage(image);
}

zol::PicturePtr checkerPicture()
{
    constexpr int side = 8;
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, ((x / 2 + y / 2) % 2) ? qRgb(30, 90, 30) : qRgb(200, 200, 120));
    }
    return zol::Picture::fromImage(image);
}

void thickFrame(ZerEzivu &control, qint32 outStyle, qint32 inStyle)
{
    control.setOutLineWidth(3);
    control.setBorderWidth(2);
    control.setInLineWidth(4);
    control.setDigitSeparation(2);
    control.setBorderLight(WhiteValue);
    control.setBorderShadow(NavyValue);
    control.setBorderColor(OrangeValue);
    control.setOutLineStyle(outStyle);
    control.setInLineStyle(inStyle);
}

QString goldenPath(const QString &name)
{
    return QStringLiteral(ZOL_GOLDEN_DIR "/") + name + QStringLiteral(".png");
}

// The first differing pixel and how many differ, for a readable failure.
QString difference(const QImage &expected, const QImage &actual)
{
    if (expected.size() != actual.size()) {
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    }
    int count = 0;
    QString first;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) == expected.pixel(x, y))
                continue;
            if (count++ == 0) {
                first = QStringLiteral("(%1, %2) is #%3, expected #%4")
                            .arg(x)
                            .arg(y)
                            .arg(actual.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                            .arg(expected.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
            }
        }
    }
    return QStringLiteral("%1 pixels differ, first %2").arg(count).arg(first);
}

bool sameBytes(const QImage &expected, const QImage &actual)
{
    if (expected.size() != actual.size() || expected.format() != actual.format())
        return false;
    const auto rowBytes = size_t(actual.width()) * 4;
    for (int y = 0; y < actual.height(); ++y) {
        if (std::memcmp(expected.constScanLine(y), actual.constScanLine(y), rowBytes) != 0)
            return false;
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Action)

namespace {
// The corpus: one row per image, in the columns ratio, setup and action.
void addCorpusRows();
} // namespace

class TestGoldenRendering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void matchesCorpus_data();
    void matchesCorpus();
    void repaintsMatchWholeRepaints_data();
    void repaintsMatchWholeRepaints();
    void newValueRepaintsChangedCellsOnly();

private:
    void compare(const QImage &expected, const QImage &actual, const QString &name);
};

void TestGoldenRendering::initTestCase()
{
    for (const QString &file : dejaVuFiles) {
        const QString path = dejaVuFolder + file;
        QVERIFY2(QFontDatabase::addApplicationFont(path) >= 0,
            qPrintable(QStringLiteral("cannot load %1 (scripts/setup.sh installs it)").arg(path)));
    }
    // System colours resolve through the application palette; a fixed one
    // keeps them apart from the machine's theme.
    QPalette palette(QColor(0xC0, 0xC0, 0xC0));
    palette.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Light, QColor(0xFF, 0xFF, 0xFF));
    palette.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8));
    palette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xF0));
    palette.setColor(QPalette::ButtonText, QColor(0x10, 0x20, 0x60));
    QGuiApplication::setPalette(palette);
}

void TestGoldenRendering::matchesCorpus_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Action>("action");
    addCorpusRows();
}

namespace {

void addCorpusRows()
{
    const Action none;
    const auto five = [](Odometer &o) { o.fiveCells(); };

    QTest::newRow("default") << 1.0 << Setup([](Odometer &o) { o.control.setValue(1234567.8); }) << none;
    for (qint32 shape = 0; shape <= 2; ++shape) {
        for (qint32 style = 0; style <= 2; ++style) {
            QTest::addRow("shape%d-style%d", shape, style) << 1.0 << Setup([shape, style](Odometer &o) {
                o.fiveCells();
                o.control.setDigitShape(shape);
                o.control.setDigitStyle(style);
                o.control.setWheelColor(0x00806040);
                o.control.setDigitColor(0x0040E0FF);
            }) << none;
        }
    }
    QTest::newRow("lines-raised") << 1.0 << Setup([five](Odometer &o) {
        five(o);
        thickFrame(o.control, 1, 1);
    }) << none;
    QTest::newRow("lines-sunken") << 1.0 << Setup([five](Odometer &o) {
        five(o);
        thickFrame(o.control, 2, 2);
    }) << none;
    QTest::newRow("wheel-preset") << 1.0 << Setup([five](Odometer &o) {
        five(o);
        o.control.setDigitShape(1);
        o.control.setWheelLibrary(2);
    }) << none;
    QTest::newRow("wheel-picture") << 1.0 << Setup([five](Odometer &o) {
        five(o);
        o.control.setDigitShape(2);
        o.control.setDigitStyle(1);
        o.control.setWheelPicture(gradientPicture(QSize(6, 20), QColor(20, 40, 160), QColor(220, 220, 255)));
    }) << none;
    QTest::newRow("back-picture") << 1.0 << Setup([five](Odometer &o) {
        five(o);
        thickFrame(o.control, 1, 2);
        o.control.setDigitShape(1);
        o.control.setBackPicture(checkerPicture());
    }) << none;
    QTest::newRow("reset-colour") << 1.0 << Setup([five](Odometer &o) {
        five(o);
        o.control.setResetEnabled(true);
        o.control.setResetColor(GreenValue);
    }) << none;
    QTest::newRow("reset-picture") << 1.0 << Setup([five](Odometer &o) {
        five(o);
        o.control.setResetEnabled(true);
        o.control.setResetPicture(gradientPicture(QSize(5, 5), QColor(255, 0, 0), QColor(255, 255, 0)));
    }) << none;
    QTest::newRow("bold-font") << 1.0 << Setup([five](Odometer &o) {
        five(o);
        o.control.setDigitStyle(2);
        o.useFont(QStringLiteral("DejaVu Sans"), 16, zol::FontDescription::BoldWeight);
    }) << none;
    QTest::newRow("font-taller-than-cell") << 1.0 << Setup([five](Odometer &o) {
        five(o);
        o.control.setDigitShape(1);
        o.control.setDigitStyle(1);
        o.useFont(QStringLiteral("DejaVu Serif"), 40, zol::FontDescription::BoldWeight);
    }) << none;
    QTest::newRow("system-colours") << 1.0 << Setup([five](Odometer &o) {
        five(o);
        o.control.setBackColor(MenuColor);
        o.control.setWheelColor(WindowColor);
        o.control.setDigitColor(ButtonText);
        o.control.setBorderColor(ButtonFace);
        o.control.setBorderLight(ButtonHighlight);
        o.control.setBorderShadow(ButtonShadow);
        o.control.setResetEnabled(true);
        o.control.setResetColor(ButtonShadow);
    }) << none;
    // Mid-roll frames: a carry turns every wheel, upwards or downwards; a
    // long roll jumps.
    QTest::newRow("roll-fine-up") << 1.0 << Setup([](Odometer &o) {
        o.rollFrom(1999);
        o.control.setDigitStyle(1);
    }) << Action([](Odometer &o) { return o.rollTo(2000, 2); });
    QTest::newRow("roll-fine-down") << 1.0 << Setup([](Odometer &o) {
        o.rollFrom(2000);
        o.control.setDigitStyle(2);
        o.control.setDigitShape(2);
    }) << Action([](Odometer &o) { return o.rollTo(1999, 3); });
    QTest::newRow("roll-coarse") << 1.0 << Setup([](Odometer &o) {
        o.rollFrom(0);
        o.control.setDigitStyle(1);
    }) << Action([](Odometer &o) { return o.rollTo(5000, 3); });
    // At a device pixel ratio of 2.
    QTest::newRow("ratio2-default") << 2.0 << Setup([five](Odometer &o) {
        five(o);
        o.control.setDigitStyle(1);
    }) << none;
    QTest::newRow("ratio2-lines") << 2.0 << Setup([five](Odometer &o) {
        five(o);
        thickFrame(o.control, 1, 2);
        o.control.setDigitShape(1);
    }) << none;
    QTest::newRow("ratio2-roll-fine-up") << 2.0 << Setup([](Odometer &o) {
        o.rollFrom(1999);
        o.control.setDigitStyle(2);
    }) << Action([](Odometer &o) { return o.rollTo(2000, 2); });
}

} // namespace

void TestGoldenRendering::matchesCorpus()
{
    QFETCH(qreal, ratio);
    QFETCH(Setup, setup);
    QFETCH(Action, action);

    Odometer odometer(ratio);
    odometer.control.setAutoRedraw(false);
    setup(odometer);
    QVERIFY(!odometer.fontRefused);
    odometer.control.setAutoRedraw(true);
    // Resize and full repaint.
    odometer.control.sizeChanged();
    if (action)
        QVERIFY2(action(odometer), "the roll did not run as set up");
    const QImage actual = odometer.site.surface().image().convertToFormat(QImage::Format_RGB32);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QString path = goldenPath(name);
    if (qEnvironmentVariableIsSet(regenerateVariable)) {
        QImage written = actual;
        written.setDevicePixelRatio(1.0);
        QVERIFY2(written.save(path, "PNG"), qPrintable(QStringLiteral("cannot write %1").arg(path)));
        return;
    }
    QImage expected(path, "PNG");
    QVERIFY2(!expected.isNull(), qPrintable(QStringLiteral("no golden image %1").arg(path)));
    expected = expected.convertToFormat(QImage::Format_RGB32);
    compare(expected, actual, name);
    if (!action && !QTest::currentTestFailed()) {
        // Painted again, from whatever the first repaint left the surface
        // to reuse: the same picture.
        odometer.control.redraw();
        compare(expected, odometer.site.surface().image().convertToFormat(QImage::Format_RGB32),
            name + QStringLiteral(".again"));
    }
}

void TestGoldenRendering::repaintsMatchWholeRepaints_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Action>("action");
    addCorpusRows();
    const Action none;
    const auto five = [](Odometer &o) { o.fiveCells(); };
    // Neighbouring device pixels shared between logical ones; cells with
    // no room between them or the frame; no frame at all.
    QTest::newRow("ratio1.5-reset") << 1.5 << Setup([five](Odometer &o) {
        five(o);
        o.control.setDigitShape(2);
        o.control.setDigitStyle(1);
        o.control.setResetEnabled(true);
    }) << none;
    QTest::newRow("ratio1.5-lines") << 1.5 << Setup([five](Odometer &o) {
        five(o);
        thickFrame(o.control, 1, 2);
    }) << none;
    QTest::newRow("touching-cells") << 1.0 << Setup([five](Odometer &o) {
        five(o);
        o.control.setDigitSeparation(0);
        o.control.setDigitStyle(2);
        o.control.setResetEnabled(true);
    }) << none;
    QTest::newRow("ratio1.5-touching-cells") << 1.5 << Setup([five](Odometer &o) {
        five(o);
        o.control.setDigitSeparation(0);
        o.control.setDigitWidth(21);
        o.control.setDigitStyle(1);
    }) << none;
    // A stored shape number without a name: nothing clips the numerals.
    QTest::newRow("unnamed-shape-tall-font") << 1.0 << Setup([five](Odometer &o) {
        zol::PropertyStore stored;
        stored.set(QStringLiteral("DigitShape"), zol::Variant::fromInt32(7));
        o.control.readProperties(stored);
        five(o);
        o.useFont(QStringLiteral("DejaVu Serif"), 40, zol::FontDescription::BoldWeight);
    }) << none;
    // The cell face blends over what lies under it.
    QTest::newRow("translucent-wheel-picture") << 1.0 << Setup([five](Odometer &o) {
        five(o);
        QImage stripes(4, 8, QImage::Format_ARGB32);
        for (int y = 0; y < stripes.height(); ++y) {
            for (int x = 0; x < stripes.width(); ++x)
                stripes.setPixel(x, y, y % 2 ? qRgba(0, 0, 0, 0) : qRgba(200, 40, 40, 128));
        }
        o.control.setWheelPicture(zol::Picture::fromImage(stripes));
    }) << none;
    QTest::newRow("no-frame") << 1.0 << Setup([five](Odometer &o) {
        five(o);
        o.control.setOutLineWidth(0);
        o.control.setBorderWidth(0);
        o.control.setInLineWidth(0);
        o.control.setDigitStyle(1);
    }) << none;
}

// Every step taken by one odometer that repaints only what changed and by
// one that forgets before each step what its image shows, as a repaint did
// before it kept track: the images stay the same, byte for byte, after
// every step and every tick of the rolls it starts.
void TestGoldenRendering::repaintsMatchWholeRepaints()
{
    QFETCH(qreal, ratio);
    QFETCH(Setup, setup);

    Odometer partial(ratio);
    Odometer whole(ratio);
    for (Odometer *odometer : { &partial, &whole }) {
        odometer->control.setAutoRedraw(false);
        setup(*odometer);
        QVERIFY(!odometer->fontRefused);
        odometer->control.setAutoRedraw(true);
        odometer->control.sizeChanged();
    }

    using Step = std::function<void(Odometer &)>;
    const auto jump = [](double value) {
        return Step([value](Odometer &o) {
            o.control.setDecayEnabled(false);
            o.control.setValue(value);
        });
    };
    const auto roll = [](double value) {
        return Step([value](Odometer &o) {
            o.control.setDecayEnabled(true);
            o.control.setValue(value);
        });
    };
    QPalette otherPalette(QColor(0x30, 0x60, 0x90));
    otherPalette.setColor(QPalette::ButtonText, QColor(0xF0, 0xE0, 0x10));
    const std::vector<std::pair<QString, Step>> steps {
        { QStringLiteral("jump to 1234.5"), jump(1234.5) },
        { QStringLiteral("last cell"), jump(1234.6) },
        { QStringLiteral("same value"), jump(1234.6) },
        { QStringLiteral("one cell in the middle"), jump(1239.6) },
        { QStringLiteral("carry"), jump(1240.0) },
        // Cells that show a character they showed before are put back.
        { QStringLiteral("back to a value shown before"), jump(1234.6) },
        { QStringLiteral("and forth again"), jump(1240.0) },
        { QStringLiteral("shorter"), jump(7) },
        { QStringLiteral("longer than the row"), jump(9876543.2) },
        { QStringLiteral("negative"), jump(-12.5) },
        { QStringLiteral("before the fine rolls"), jump(1999) },
        { QStringLiteral("fine roll up"), roll(2000) },
        { QStringLiteral("fine roll down"), roll(1998) },
        { QStringLiteral("coarse roll"), roll(6000) },
        { QStringLiteral("jump in the middle of a roll"),
            [](Odometer &o) {
                o.control.setDecayEnabled(true);
                o.control.setValue(2000);
                o.control.timer()->deliverTick();
                o.control.timer()->deliverTick();
                o.control.setDecayEnabled(false);
                o.control.setValue(2000.5);
            } },
        { QStringLiteral("digit colour"), [](Odometer &o) { o.control.setDigitColor(0x00123456); } },
        { QStringLiteral("after the digit colour"), jump(2001) },
        { QStringLiteral("palette"),
            [otherPalette](Odometer &o) {
                o.site.surface().setPalette(otherPalette);
                o.control.setValue(2002);
            } },
        { QStringLiteral("font"),
            [](Odometer &o) {
                o.useFont(QStringLiteral("DejaVu Sans"), 11, zol::FontDescription::BoldWeight);
                o.control.setValue(2003);
            } },
        { QStringLiteral("image at another ratio"),
            [](Odometer &o) {
                o.site.surface().imageAt(3.0, [&o] { o.control.redraw(); });
                o.control.setValue(2004);
            } },
        { QStringLiteral("pictures"),
            [](Odometer &o) {
                o.control.setWheelPicture(checkerPicture());
                o.control.setValue(2005);
                o.control.setWheelPicture(nullptr);
                o.control.setValue(2006);
            } },
        { QStringLiteral("refresh"),
            [](Odometer &o) {
                o.control.refresh();
                o.control.setValue(2107);
            } },
    };

    // A roll ends well within this many ticks.
    constexpr int tickLimit = 500;
    const auto same = [&](const QString &what) {
        compare(whole.site.surface().image().convertToFormat(QImage::Format_RGB32),
            partial.site.surface().image().convertToFormat(QImage::Format_RGB32),
            QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(", ") + what);
    };
    for (const auto &[name, step] : steps) {
        // Forgets what the image shows: a change of nothing, as far as
        // the pixels go.
        zol::DrawingSurface &surface = whole.site.surface();
        surface.setTwipsPerPixel(surface.twipsPerPixelX(), surface.twipsPerPixelY());
        step(partial);
        step(whole);
        same(name);
        if (QTest::currentTestFailed())
            return;
        for (int tick = 1; partial.control.rollState().rolling; ++tick) {
            QVERIFY2(tick < tickLimit, qPrintable(name));
            surface.setTwipsPerPixel(surface.twipsPerPixelX(), surface.twipsPerPixelY());
            partial.control.timer()->deliverTick();
            whole.control.timer()->deliverTick();
            same(name + QStringLiteral(", tick %1").arg(tick));
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(!whole.control.rollState().rolling);
    }
}

void TestGoldenRendering::newValueRepaintsChangedCellsOnly()
{
    Odometer odometer(1.0);
    odometer.fiveCells();
    zol::DrawingSurface &surface = odometer.site.surface();
    // What each show reports as changed, in place of the site's flush.
    QList<QRect> shown;
    surface.setShowHandler([&] { shown.append(surface.takeChangedRect()); });
    const QRect client(QPoint(0, 0), surface.clientPixelSize());
    const auto describe = [](const QList<QRect> &rects) {
        QStringList parts;
        for (const QRect &rect : rects) {
            parts.append(QStringLiteral("%1,%2 %3x%4")
                             .arg(rect.x())
                             .arg(rect.y())
                             .arg(rect.width())
                             .arg(rect.height()));
        }
        return parts.join(QStringLiteral("; "));
    };

    odometer.control.setValue(4567.9);
    const QRect lastCell = odometer.control.geometry().cellRect(4);
    QVERIFY2(shown.size() == 1 && !shown.first().isEmpty() && lastCell.contains(shown.first()),
        qPrintable(describe(shown)));

    // A value that shows the same leaves the image alone, but is still shown.
    shown.clear();
    odometer.control.setValue(4567.94);
    QCOMPARE(shown, QList<QRect> { QRect() });

    // Refresh repaints everything; so does any change to the surface.
    shown.clear();
    odometer.control.refresh();
    QCOMPARE(shown, QList<QRect> { client });
    shown.clear();
    surface.setPalette(QPalette(Qt::darkGreen));
    odometer.control.setValue(4567.8);
    QCOMPARE(shown, QList<QRect> { client });
}

void TestGoldenRendering::compare(const QImage &expected, const QImage &actual, const QString &name)
{
    if (!sameBytes(expected, actual)) {
        const QString saved = QDir::temp().filePath(name + QStringLiteral(".actual.png"));
        actual.save(saved, "PNG");
        QFAIL(qPrintable(
            QStringLiteral("%1: %2 (this rendering: %3)").arg(name, difference(expected, actual), saved)));
    }
}

QTEST_MAIN(TestGoldenRendering)
#include "tst_goldenrendering.moc"
