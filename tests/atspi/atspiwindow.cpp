// SPDX-License-Identifier: LGPL-2.1-or-later
// A window for the screen reader test: a line edit, then an odometer
// labelled "Distance travelled:" through a buddy label, then an odometer
// nothing names. It takes commands on standard input, one a line, and
// answers each on standard output once it is done:
//   value NAME NUMBER   sets the odometer's Value; its wheels jump
//   roll NAME NUMBER    rolls the odometer's wheels to NUMBER, tick by tick
//   focus               the objectName of the widget with keyboard focus
//   quit                ends the program
#include "commandchannel.h"
#include "zerezivuwidget.h"
#include "zerezivuwidgettesthook.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// More ticks than any roll here needs.
constexpr int MaxTicks = 10000;
QString run(QWidget &window, const QStringList &words)
{
    const QString command = words.value(0);
    if (command == QLatin1String("focus")) {
        const QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("none");
    }
    if (command != QLatin1String("value") && command != QLatin1String("roll"))
        return QStringLiteral("error unknown command");
    auto *odometer = window.findChild<ZerEzivuWidget *>(words.value(1));
    bool isNumber = false;
    const double value = words.value(2).toDouble(&isNumber);
    if (!odometer || !isNumber)
        return QStringLiteral("error no such odometer or number");
    const bool roll = command == QLatin1String("roll");
    ZerEzivuWidgetTestHook::setManualTicks(odometer, roll);
    odometer->setDecayEnabled(roll);
    odometer->setValue(value);
    for (int i = 0; i < MaxTicks && ZerEzivuWidgetTestHook::isRolling(odometer); ++i)
        ZerEzivuWidgetTestHook::deliverTick(odometer);
    return ZerEzivuWidgetTestHook::isRolling(odometer) ? QStringLiteral("error still rolling")
                                                       : odometer->displayedText();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Odometers"));
    auto *layout = new QVBoxLayout(&window);
    auto *note = new QLineEdit(&window);
    note->setObjectName(QStringLiteral("note"));
    note->setAccessibleName(QStringLiteral("Note"));
    auto *label = new QLabel(QStringLiteral("Distance &travelled:"), &window);
    auto *distance = new ZerEzivuWidget(&window);
    distance->setObjectName(QStringLiteral("distance"));
    distance->setValue(12.34);
    label->setBuddy(distance);
    auto *trip = new ZerEzivuWidget(&window);
    trip->setObjectName(QStringLiteral("trip"));
    trip->setDecimals(0);
    trip->setValue(7);
    layout->addWidget(note);
    layout->addWidget(label);
    layout->addWidget(distance);
    layout->addWidget(trip);
    note->setFocus();
    window.show();
    window.activateWindow();

    return serveCommands([&](const QStringList &words) { return run(window, words); });
}
