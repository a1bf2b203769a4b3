// SPDX-License-Identifier: LGPL-2.1-or-later
// readings.ui compiled by uic into the program: the form's odometers are
// members of Ui::Readings, set as Qt Designer left them. The gas meter
// moves on every half second. With --screenshot FILE it saves a picture of
// its window and quits.

#include "ui_readings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
        QStringLiteral("Save a picture of the window to FILE and quit."), QStringLiteral("FILE"));
    parser.addOption(screenshot);
    parser.process(app);

    QWidget window;
    Ui::Readings form;
    form.setupUi(&window);
    QTimer meter;
    QObject::connect(
        &meter, &QTimer::timeout, form.gas, [&form] { form.gas->setValue(form.gas->value() + 0.3); });
    meter.start(500);
    window.show();

    if (parser.isSet(screenshot)) {
        const QString file = parser.value(screenshot);
        QTimer::singleShot(700, &app, [&] { app.exit(window.grab().save(file) ? 0 : 1); });
    }
    return app.exec();
}
