// SPDX-License-Identifier: LGPL-2.1-or-later
#include <Zerezivu/ZerEzivuWidget>

#include <QApplication>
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
    return result == 0 && odometer.sizeHint().isValid() ? 0 : 1;
}
