// SPDX-License-Identifier: LGPL-2.1-or-later
// ZerEzivuWidget in a program whose screens are scaled by 2 (QT_SCALE_FACTOR):
// grab() and render() give images at device resolution, drawn at it.

#include "zerezivuwidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QtTest>

namespace {

constexpr qreal ScaleFactor = 2.0;
constexpr int Scale = 2;
// The digit colour of a new widget, yellow.
constexpr QRgb Ink = 0xFFFFFF00;

// Logical pixels of which some but not all device pixels are ink: text
// drawn at device resolution has them, text stretched from logical pixels
// has none.
int partlyInkedBlocks(const QImage &device)
{
    int count = 0;
    for (int y = 0; y + Scale <= device.height(); y += Scale) {
        for (int x = 0; x + Scale <= device.width(); x += Scale) {
            int ink = 0;
            for (int dy = 0; dy < Scale; ++dy) {
                for (int dx = 0; dx < Scale; ++dx)
                    ink += device.pixel(x + dx, y + dy) == Ink ? 1 : 0;
            }
            count += ink > 0 && ink < Scale * Scale ? 1 : 0;
        }
    }
    return count;
}

// A cell outline drawn at device resolution is as symmetric as at ratio 1:
// where the background shows inside a cell's rectangle, mirrored left to
// right about the cell's centre.
QString firstAsymmetry(const QImage &device, QRgb background, QRect cell)
{
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const int mirrored = cell.left() + cell.right() - x;
            if ((device.pixel(x, y) == background) != (device.pixel(mirrored, y) == background))
                return QStringLiteral("(%1, %2) and (%3, %2) differ").arg(x).arg(y).arg(mirrored);
        }
    }
    return {};
}

} // namespace

class TestWidgetScaled : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void grabIsAtDeviceResolution_data();
    void grabIsAtDeviceResolution();
};

void TestWidgetScaled::grabIsAtDeviceResolution_data()
{
    QTest::addColumn<int>("shape");
    QTest::newRow("square cells") << 0;
    QTest::newRow("ellipse cells") << 1;
    QTest::newRow("rounded cells") << 2;
}

void TestWidgetScaled::grabIsAtDeviceResolution()
{
    QFETCH(int, shape);
    // Shown on a screen, with the focus elsewhere: no focus frame.
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *other = new QLineEdit(&window);
    layout->addWidget(other);
    auto *odometer = new ZerEzivuWidget(&window);
    layout->addWidget(odometer);
    ZerEzivuWidget &widget = *odometer;
    widget.setDigitShape(shape);
    widget.setDigitWidth(21);
    widget.setValue(1234567.8);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    other->setFocus();
    QCOMPARE(widget.devicePixelRatioF(), ScaleFactor);
    // The control's size is in logical pixels, as at a scale of 1.
    QCOMPARE(widget.size(), widget.sizeHint());

    const QPixmap grabbed = widget.grab();
    QCOMPARE(grabbed.devicePixelRatio(), ScaleFactor);
    const QImage device = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(device.size(), widget.size() * Scale);
    QVERIFY(partlyInkedBlocks(device) > 0);

    // The cells' outlines: the first cell starts after the two-pixel frame
    // and the separation, at logical (4, 4), and is the digit width wide.
    const QRgb background = device.pixel(Scale * 3, device.height() / 2);
    const QRect cell(4 * Scale, 4 * Scale, widget.digitWidth() * Scale, widget.digitHeight() * Scale);
    if (shape != 0) {
        QCOMPARE(device.pixel(cell.topLeft()), background);
        const QString asymmetry = firstAsymmetry(device, background, cell);
        QVERIFY2(asymmetry.isEmpty(), qPrintable(asymmetry));
    }

    // render() into a pixmap of the same ratio draws the same pixels.
    QPixmap target(widget.size() * Scale);
    target.setDevicePixelRatio(ScaleFactor);
    widget.render(&target);
    QCOMPARE(target.toImage().convertToFormat(QImage::Format_RGB32), device);
}

int main(int argc, char **argv)
{
    // Before the application reads it: every screen then has a device pixel
    // ratio of 2.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestWidgetScaled test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgetscaled.moc"
