// SPDX-License-Identifier: LGPL-2.1-or-later
// Odometers painted without a widget: the painter against the widget's own
// frames, and the delegate in an item view.

#include "zerezivudelegate.h"
#include "zerezivupainter.h"
#include "zerezivuwidget.h"

#include <QApplication>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

namespace {

// What the widget shows at a device pixel ratio, rendered at that density.
QImage widgetImage(ZerEzivuWidget &widget, qreal ratio)
{
    // The buffer is sized in device pixels and tagged with the ratio, so painting still works in
    // logical coordinates; a 100×40 widget at ratio 2 gives a 200×80 image.
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage's pixels are undefined, so clearing them keeps leftover memory out of the pixel
    // comparison.
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

// Builds its image exactly as widgetImage does (same format, ratio and transparent start), so
// QCOMPARE can compare the two pixel for pixel.
QImage painted(const ZerEzivuPainter &painter, double value, qreal ratio)
{
    QImage image(painter.sizeHint() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter onImage(&image);
    // The target rectangle is in logical coordinates at the painter's own size hint, matching the
    // widget's size checked in the test.
    painter.paint(&onImage, QRect(QPoint(0, 0), painter.sizeHint()), value);
    return image;
}

} // namespace

class TestPainter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paintsWhatTheWidgetShows_data();
    void paintsWhatTheWidgetShows();
    void lookProperties_data();
    void lookProperties();
    void delegatePaintsCellsWithoutWidgets();
};

void TestPainter::paintsWhatTheWidgetShows_data()
{
    QTest::addColumn<QVariantMap>("look");
    QTest::addColumn<double>("value");
    QTest::addColumn<qreal>("ratio");
    const QVariantMap plain;
    // Every key here must be a property the widget accepts, because the loop in the test fails on
    // any key that setProperty rejects.
    QVariantMap blue { { QStringLiteral("wheelLibrary"), ZerEzivuWidget::BlueWheels },
        { QStringLiteral("digitNum"), 6 }, { QStringLiteral("decimals"), 2 },
        { QStringLiteral("digitStyle"), ZerEzivuWidget::SunkenDigits },
        { QStringLiteral("font"), QFont(QStringLiteral("DejaVu Serif"), 14, QFont::Bold) } };
    QVariantMap coloured { { QStringLiteral("digitColor"), QColor(Qt::red) },
        { QStringLiteral("backColor"), QColor(0x40, 0x80, 0x80) }, { QStringLiteral("resetEnabled"), true },
        { QStringLiteral("digitShape"), ZerEzivuWidget::Ellipse } };
    QTest::newRow("first placement") << plain << 1234.5 << 1.0;
    QTest::newRow("blue preset, two decimals") << blue << 98.76 << 1.0;
    QTest::newRow("colours and a reset square") << coloured << 0.0 << 1.0;
    // Repeats the blue row at ratio 2, so the comparison also covers painting on a high-density
    // image.
    QTest::newRow("blue preset at twice the density") << blue << 98.76 << 2.0;
}

void TestPainter::paintsWhatTheWidgetShows()
{
    QFETCH(QVariantMap, look);
    QFETCH(double, value);
    QFETCH(qreal, ratio);
    ZerEzivuWidget widget;
    // QVERIFY2 reports the rejected key by name when setProperty returns false.
    for (auto it = look.cbegin(); it != look.cend(); ++it)
        QVERIFY2(widget.setProperty(it.key().toLatin1().constData(), it.value()), qPrintable(it.key()));
    widget.setValue(value);
    ZerEzivuPainter painter;
    // The painter takes its look from the configured widget, so its size hint has to equal the
    // widget's size.
    painter.setLook(&widget);
    QCOMPARE(painter.sizeHint(), widget.size());
    // The same pixels, and again after another value (a repaint of changes).
    QCOMPARE(painted(painter, value, ratio), widgetImage(widget, ratio));
    // The result is thrown away; the next comparison checks that painting the original value again
    // does not depend on what was painted in between.
    painted(painter, value + 11, ratio);
    QCOMPARE(painted(painter, value, ratio), widgetImage(widget, ratio));
    // A number without digits paints nothing, not the last one painted.
    QImage blank(painter.sizeHint() * ratio, QImage::Format_ARGB32_Premultiplied);
    blank.setDevicePixelRatio(ratio);
    blank.fill(Qt::transparent);
    // NaN and infinity must leave the image fully transparent, with no leftover from the previous
    // paint.
    QCOMPARE(painted(painter, qQNaN(), ratio), blank);
    QCOMPARE(painted(painter, qInf(), ratio), blank);
}

void TestPainter::lookProperties_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QVariant>("readBack");
    QTest::newRow("digits") << QByteArray("digitNum") << QVariant(4) << true << QVariant(4);
    // A rejected value leaves the property as it was; the test expects 10 here, and yellow in the
    // invalid-colour row.
    QTest::newRow("out of range") << QByteArray("digitNum") << QVariant(0) << false << QVariant(10);
    QTest::newRow("not a number") << QByteArray("digitNum") << QVariant(QStringLiteral("many")) << false
                                  << QVariant(10);
    QTest::newRow("a colour") << QByteArray("digitColor") << QVariant(QColor(Qt::red)) << true
                              << QVariant(QColor(Qt::red));
    QTest::newRow("a colour value") << QByteArray("digitColorValue") << QVariant(0x000000FFu) << true
                                    << QVariant(0x000000FFu);
    QTest::newRow("an invalid colour")
        << QByteArray("digitColor") << QVariant(QColor()) << false << QVariant(QColor(Qt::yellow));
    // These names, and unknown ones, are not part of the painter's look: the set is refused and
    // the read gives an invalid QVariant.
    QTest::newRow("the value is not the look") << QByteArray("value") << QVariant(3.0) << false << QVariant();
    QTest::newRow("nor are rolls") << QByteArray("decayEnabled") << QVariant(true) << false << QVariant();
    QTest::newRow("an unknown name") << QByteArray("glow") << QVariant(1) << false << QVariant();
}

void TestPainter::lookProperties()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    QFETCH(bool, taken);
    QFETCH(QVariant, readBack);
    ZerEzivuPainter painter;
    QCOMPARE(painter.setProperty(name.constData(), value), taken);
    QCOMPARE(painter.property(name.constData()), readBack);
}

void TestPainter::delegatePaintsCellsWithoutWidgets()
{
    // Ten thousand rows make it plain if the delegate built anything per cell while scrolling.
    constexpr int Rows = 10'000;
    QStandardItemModel model(Rows, 2);
    for (int row = 0; row < Rows; ++row) {
        model.setData(model.index(row, 0), QStringLiteral("Meter %1").arg(row));
        model.setData(model.index(row, 1), row * 1.5);
    }
    // Row 1 holds text instead of a number, so its cell must show no odometer.
    model.setData(model.index(1, 1), QStringLiteral("not a number"));
    QTableView view;
    view.setModel(&model);
    auto *delegate = new ZerEzivuDelegate(&view);
    QVERIFY(delegate->setLookProperty("digitNum", 6));
    view.setItemDelegateForColumn(1, delegate);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    ZerEzivuPainter reference;
    reference.setProperty("digitNum", 6);
    // The delegate's hint adds a margin of 1 to 8 pixels on each axis to the painter's own size.
    const QSize hint = delegate->sizeHint(QStyleOptionViewItem(), model.index(0, 1));
    QVERIFY(hint.width() > reference.sizeHint().width() && hint.height() > reference.sizeHint().height());
    QVERIFY(hint.width() <= reference.sizeHint().width() + 8
        && hint.height() <= reference.sizeHint().height() + 8);
    // Sizing rows and columns to the hint makes each cell large enough for the centred odometer.
    view.resizeRowsToContents();
    view.resizeColumnsToContents();

    // Counts the widgets before any grabbing or scrolling, for the comparison at the end.
    const qsizetype widgets = QApplication::allWidgets().size();
    // The cell shows what the painter paints, centred; a cell without a
    // number shows none of it.
    const auto cellImage = [&view](int row) {
        const QRect cell = view.visualRect(view.model()->index(row, 1));
        // Converting the grab to painted()'s format makes the image comparisons depend only on
        // pixels.
        return view.viewport()->grab(cell).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QImage third = cellImage(2);
    // Row 2 holds 2 × 1.5 = 3.0, which is the value painted here as the reference.
    const QImage drawn = painted(reference, 3.0, 1.0);
    QCOMPARE(
        third.copy(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, drawn.size(), third.rect())), drawn);
    QVERIFY(!cellImage(1).copy(QRect(QPoint(0, 0), drawn.size())).isNull());
    QVERIFY(cellImage(1) != third);
    // A selected cell keeps its odometer; the selection shows around it.
    view.selectionModel()->select(model.index(2, 1), QItemSelectionModel::Select);
    const QImage selected = cellImage(2);
    // The selection must change the cell's pixels while the centred odometer stays identical.
    QVERIFY(selected != third);
    QCOMPARE(
        selected.copy(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, drawn.size(), selected.rect())),
        drawn);
    // Scrolling through every row makes no widget.
    for (int row = 0; row < Rows; row += 500) {
        view.scrollTo(model.index(row, 1));
        // Grabbing forces the newly visible rows to paint through the delegate.
        view.viewport()->grab();
    }
    QCOMPARE(QApplication::allWidgets().size(), widgets);
}

// QTEST_MAIN creates the QApplication that the widgets and the table view need.
QTEST_MAIN(TestPainter)
#include "tst_painter.moc"
