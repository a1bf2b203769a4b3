// SPDX-License-Identifier: LGPL-2.1-or-later
// A dashboard of four odometers in layouts, each in a look of its own, fed
// by timers; a check box moves them all between stepped and smooth motion.
// With --screenshot FILE it saves a picture of its window once the wheels
// have turned for a moment, and quits.

#include <Zerezivu/ZerEzivuWidget>

#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

struct Gauge
{
    const char *label;
    ZerEzivuWidget::WheelPreset wheels;
    int digits;
    int decimals;
    double step;
    int intervalMs;
    Qt::GlobalColor digitColor;
};

constexpr Gauge Gauges[] = {
    { "Distance (km)", ZerEzivuWidget::BlackWheels, 7, 1, 0.1, 400, Qt::yellow },
    { "Visitors", ZerEzivuWidget::BlueWheels, 6, 0, 3, 700, Qt::white },
    { "Energy (kWh)", ZerEzivuWidget::RedWheels, 6, 2, 0.37, 300, Qt::white },
    { "Packets", ZerEzivuWidget::YellowWheels, 8, 0, 1234, 1000, Qt::black },
};

constexpr int ScreenshotDelayMs = 1200;

} // namespace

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
    window.setWindowTitle(QStringLiteral("Dashboard"));
    auto *layout = new QVBoxLayout(&window);
    auto *meters = new QGroupBox(QStringLiteral("Meters"));
    auto *form = new QFormLayout(meters);
    QList<ZerEzivuWidget *> odometers;
    for (const Gauge &gauge : Gauges) {
        auto *odometer = new ZerEzivuWidget;
        odometer->setWheelLibrary(gauge.wheels);
        odometer->setDigitNum(gauge.digits);
        odometer->setDecimals(gauge.decimals);
        odometer->setDigitColor(QColor(gauge.digitColor));
        odometer->setDecayEnabled(true);
        odometer->setDecayRate(40);
        auto *label = new QLabel(QString::fromUtf8(gauge.label));
        // The label names the odometer for screen readers too.
        label->setBuddy(odometer);
        form->addRow(label, odometer);
        auto *timer = new QTimer(odometer);
        QObject::connect(timer, &QTimer::timeout, odometer,
            [odometer, step = gauge.step] { odometer->setValue(odometer->value() + step); });
        timer->start(gauge.intervalMs);
        odometers.append(odometer);
    }
    layout->addWidget(meters);
    auto *smooth = new QCheckBox(QStringLiteral("Smooth motion"));
    QObject::connect(smooth, &QCheckBox::toggled, &window, [&odometers](bool on) {
        for (ZerEzivuWidget *odometer : std::as_const(odometers))
            odometer->setMotion(on ? ZerEzivuWidget::SmoothMotion : ZerEzivuWidget::SteppedMotion);
    });
    layout->addWidget(smooth);
    window.show();

    if (parser.isSet(screenshot)) {
        smooth->setChecked(true);
        const QString file = parser.value(screenshot);
        QTimer::singleShot(ScreenshotDelayMs, &app, [&] { app.exit(window.grab().save(file) ? 0 : 1); });
    }
    return app.exec();
}
