// SPDX-License-Identifier: LGPL-2.1-or-later
#include <Zerezivu/ZerEzivuDelegate>
#include <Zerezivu/ZerEzivuPainter>
#include <Zerezivu/ZerEzivuWidget>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>

// Shows an odometer rolling from 0 to 123.4 for a moment, then quits.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    ZerEzivuWidget odometer;
    odometer.setDigitNum(6);
    odometer.setDecimals(1);
    odometer.setDecayEnabled(true);
    odometer.setDecayRate(10);
    QObject::connect(&odometer, &ZerEzivuWidget::displayedTextChanged, &app,
        [](const QString &text) { qInfo("The odometer shows %s", qPrintable(text)); });
    odometer.show();
    odometer.setValue(123.4);

    constexpr int ShowMilliseconds = 500;
    QTimer::singleShot(ShowMilliseconds, &app, &QApplication::quit);
    const int result = app.exec();
    // The same look painted into an image, and a delegate for item views.
    ZerEzivuPainter painter;
    painter.setLook(&odometer);
    QImage image(painter.sizeHint(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter onImage(&image);
        painter.paint(&onImage, image.rect(), 123.4);
    }
    ZerEzivuDelegate delegate;
    const bool painted = !image.isNull() && image.pixel(0, 0) != 0 && delegate.setLookProperty("digitNum", 4);
    return result == 0 && odometer.sizeHint().isValid() && painted ? 0 : 1;
}
