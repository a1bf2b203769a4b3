// SPDX-License-Identifier: LGPL-2.1-or-later
// A Qt Quick window for the screen reader test: an Odometer named
// "Distance travelled:" by its Accessible attached object, then an Odometer
// nothing names. It takes commands on standard input, one a line, and
// answers each on standard output once it is done:
//   value NAME NUMBER   sets the odometer's value; its wheels jump
//   roll NAME NUMBER    rolls the odometer's wheels to NUMBER, tick by tick
//   quit                ends the program
#include "commandchannel.h"
#include "timer.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

namespace {

// More ticks than any roll here needs.
constexpr int MaxTicks = 10000;
QString run(QObject &window, const QStringList &words)
{
    const QString command = words.value(0);
    if (command != QLatin1String("value") && command != QLatin1String("roll"))
        return QStringLiteral("error unknown command");
    auto *odometer = window.findChild<QQuickItem *>(words.value(1));
    bool isNumber = false;
    const double value = words.value(2).toDouble(&isNumber);
    zol::Timer *timer = odometer ? odometer->findChild<zol::Timer *>() : nullptr;
    if (!timer || !isNumber)
        return QStringLiteral("error no such odometer or number");
    const bool roll = command == QLatin1String("roll");
    timer->setManualTicks(roll);
    odometer->setProperty("decayEnabled", roll);
    odometer->setProperty("value", value);
    for (int i = 0; i < MaxTicks && odometer->property("rolling").toBool(); ++i)
        timer->deliverTick();
    return odometer->property("rolling").toBool() ? QStringLiteral("error still rolling")
                                                  : odometer->property("displayedText").toString();
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt Quick's software renderer: the test reads the accessibility tree
    // and needs no graphics driver, whose libraries leave memory behind.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZEREZIVU_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "import Zerezivu\n"
                      "Window {\n"
                      "    title: \"Odometers\"\n"
                      "    width: 300; height: 200; visible: true\n"
                      "    Column {\n"
                      "        Odometer { objectName: \"distance\"; value: 12.34\n"
                      "                   Accessible.name: \"Distance travelled:\" }\n"
                      "        Odometer { objectName: \"trip\"; decimals: 0; value: 7 }\n"
                      "    }\n"
                      "}\n",
        QUrl());
    const std::unique_ptr<QObject> window(component.create());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }

    return serveCommands([&](const QStringList &words) { return run(*window, words); });
}
