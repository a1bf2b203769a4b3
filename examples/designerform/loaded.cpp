// SPDX-License-Identifier: LGPL-2.1-or-later
// readings.ui loaded at run time with QUiLoader. The loader makes custom
// widgets only through Qt Designer plugins, so it is pointed at the folder
// holding the project's (the build's own here; after an install, Qt's
// plugins/designer folder below the prefix). The odometers are then found
// by their object names. With --screenshot FILE it saves a picture of its
// window and quits.

#include <Zerezivu/ZerEzivuWidget>

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTimer>
#include <QUiLoader>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
        QStringLiteral("Save a picture of the window to FILE and quit."), QStringLiteral("FILE"));
    parser.addOption(screenshot);
    parser.process(app);

    QUiLoader loader;
    loader.addPluginPath(QStringLiteral(ZEREZIVU_DESIGNER_PLUGIN_DIR));
    QFile file(QStringLiteral(READINGS_UI));
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical("Cannot open %s", qPrintable(file.fileName()));
        return 1;
    }
    const std::unique_ptr<QWidget> window(loader.load(&file));
    auto *gas = window ? window->findChild<ZerEzivuWidget *>(QStringLiteral("gas")) : nullptr;
    if (!gas) {
        qCritical("The form has no odometer named gas: %s", qPrintable(loader.errorString()));
        return 1;
    }
    QTimer meter;
    QObject::connect(&meter, &QTimer::timeout, gas, [gas] { gas->setValue(gas->value() + 0.3); });
    meter.start(500);
    window->show();

    if (parser.isSet(screenshot)) {
        const QString picture = parser.value(screenshot);
        QTimer::singleShot(700, &app, [&] { app.exit(window->grab().save(picture) ? 0 : 1); });
    }
    return app.exec();
}
