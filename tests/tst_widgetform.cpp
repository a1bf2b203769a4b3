// SPDX-License-Identifier: LGPL-2.1-or-later
// A form made in Qt Designer and compiled by uic: the code uic writes for
// ZerEzivuWidget's properties reaches the control, Font and pictures included.

#include "ui_inheritedfontform.h"
#include "ui_odometerform.h"

#include <QtTest>
#include <zerezivu/zerezivuwidget.h>

class TestWidgetForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formSetsTheControlsProperties();
    void formFontsAndSizesFollowQt();
};

void TestWidgetForm::formSetsTheControlsProperties()
{
    QWidget form;
    Ui::OdometerForm ui;
    ui.setupUi(&form);
    ZerEzivuWidget *odometer = ui.odometer;

    QCOMPARE(odometer->digitNum(), 11);
    QCOMPARE(odometer->digitColor(), QColor(255, 0, 0));
    QCOMPARE(odometer->digitColorValue(), quint32(0x000000FF));
    QCOMPARE(odometer->decimals(), 2);
    QCOMPARE(odometer->value(), 3.25);
    QVERIFY(odometer->resetEnabled());
    QCOMPARE(odometer->displayedText(), QStringLiteral("3.25"));
    // A named value, and a number as forms of older widgets hold it.
    QCOMPARE(odometer->digitShape(), ZerEzivuWidget::RoundedRectangle);
    QCOMPARE(odometer->inLineStyle(), ZerEzivuWidget::RaisedLine);

    // uic sets the font with QWidget::setFont.
    const QFont font = odometer->font();
    QCOMPARE(font.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(font.pointSizeF(), 14.0);
    QVERIFY(font.bold());

    // The picture comes from the form's resource file, and the back colour
    // set before it did not drop it.
    QCOMPARE(odometer->backColorValue(), quint32(0x00FF0000));
    const QImage back = odometer->backPicture().toImage();
    QCOMPARE(back.size(), QSize(16, 16));
    QCOMPARE(back.pixelColor(8, 8), QColor(0, 192, 0));

    // The control sized itself for eleven cells and the reset square.
    QCOMPARE(odometer->size(), odometer->sizeHint());
    QCOMPARE(odometer->pos(), QPoint(20, 20));
}

void TestWidgetForm::formFontsAndSizesFollowQt()
{
    QWidget form;
    Ui::InheritedFontForm ui;
    ui.setupUi(&form);

    // No font of its own: the form's.
    QFont font = ui.inherited->font();
    QCOMPARE(font.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(font.pointSizeF(), 15.0);
    QVERIFY(!font.bold());
    // Only bold set: the rest from the form.
    font = ui.bold->font();
    QCOMPARE(font.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(font.pointSizeF(), 15.0);
    QVERIFY(font.bold());

    // Geometries saved larger or smaller than the control snap back to it.
    for (ZerEzivuWidget *odometer : { ui.inherited, ui.bold }) {
        QCOMPARE(odometer->size(), odometer->sizeHint());
        QCOMPARE(odometer->maximumSize(), odometer->sizeHint());
    }
    QCOMPARE(ui.bold->pos(), QPoint(10, 220));
}

QTEST_MAIN(TestWidgetForm)
#include "tst_widgetform.moc"
