// SPDX-License-Identifier: LGPL-2.1-or-later
// Many odometers in one window, each changing its value on a timer of its
// own: the load of a dashboard. Runs for a given time and quits, so that
// scripts/bench-scale.sh can measure its CPU time and the X server's.

#include "zerezivuwidget.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGridLayout>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <vector>

namespace {

// These defaults also appear as plain numbers in the help texts below ("(100)", "(25)", "(50)"),
// so a change here needs the matching help text changed too.
constexpr int DefaultCount = 100;
constexpr int DefaultSeconds = 25;
constexpr int DefaultIntervalMs = 50;
// A change under 1.5 decay steps rolls fine; the default step is 10.
constexpr double FineChange = 1;
// One hundred units is ten default decay steps of 10, well past the 1.5-step limit, so each change
// rolls coarse.
constexpr double CoarseChange = 100;

// Idle: the timers tick and change nothing, which gives what the event
// loop and its wake-ups cost on the machine alone.
enum class Mode { Jump, Fine, Coarse, Idle };

// Filled by parse from the command line; the defaults here match the option defaults, so a run
// without options gets the same values.
struct Settings
{
    Mode mode = Mode::Jump;
    bool spread = true;
    int count = DefaultCount;
    int seconds = DefaultSeconds;
    int interval = DefaultIntervalMs;
};

// Returns false on an unknown mode or timers name, or on a count, seconds or interval that is not
// a positive integer; settings may then be partly written. QCommandLineParser::process itself
// handles --help and unknown options by printing and exiting.
bool parse(const QApplication &app, Settings &settings)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Odometers changing on timers in one window."));
    parser.addHelpOption();
    const QCommandLineOption mode(QStringLiteral("mode"),
        QStringLiteral("jump, fine, coarse or idle (jump)."), QStringLiteral("MODE"), QStringLiteral("jump"));
    const QCommandLineOption timers(QStringLiteral("timers"),
        QStringLiteral("in-phase (all change together) or spread over the interval (spread)."),
        QStringLiteral("TIMERS"), QStringLiteral("spread"));
    const QCommandLineOption count(QStringLiteral("count"), QStringLiteral("How many odometers (100)."),
        QStringLiteral("N"), QString::number(DefaultCount));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Quit after SECONDS (25)."),
        QStringLiteral("SECONDS"), QString::number(DefaultSeconds));
    const QCommandLineOption interval(QStringLiteral("interval"),
        QStringLiteral("Each odometer changes every MS milliseconds (50)."), QStringLiteral("MS"),
        QString::number(DefaultIntervalMs));
    parser.addOptions({ mode, timers, count, seconds, interval });
    parser.process(app);

    const QString modeName = parser.value(mode);
    if (modeName == QLatin1String("jump"))
        settings.mode = Mode::Jump;
    else if (modeName == QLatin1String("fine"))
        settings.mode = Mode::Fine;
    else if (modeName == QLatin1String("coarse"))
        settings.mode = Mode::Coarse;
    else if (modeName == QLatin1String("idle"))
        settings.mode = Mode::Idle;
    else
        return false;
    const QString timersName = parser.value(timers);
    if (timersName != QLatin1String("spread") && timersName != QLatin1String("in-phase"))
        return false;
    // Only "spread" gives true; "in-phase", the one other accepted name, starts every timer at
    // once.
    settings.spread = timersName == QLatin1String("spread");
    bool countOk = false;
    bool secondsOk = false;
    bool intervalOk = false;
    settings.count = parser.value(count).toInt(&countOk);
    settings.seconds = parser.value(seconds).toInt(&secondsOk);
    settings.interval = parser.value(interval).toInt(&intervalOk);
    // Count must be positive because the spread offset divides by it; interval and seconds must be
    // positive so timers and the quit timer have real delays.
    return countOk && secondsOk && intervalOk && settings.count > 0 && settings.seconds > 0
        && settings.interval > 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Settings settings;
    if (!parse(app, settings)) {
        std::fprintf(stderr, "bench_scale: bad option; see --help\n");
        // Exit code 2 tells a bad option apart from a normal run, which returns the 0 of quit.
        return 2;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("bench_scale"));
    auto *grid = new QGridLayout(&window);
    // Ten to a row: the default 100 odometers make a 10 x 10 grid, and 25 make three rows, the
    // last half full.
    const int columns = 10;
    // Jump and Idle take the fine change; Idle never uses it.
    const double change = settings.mode == Mode::Coarse ? CoarseChange : FineChange;
    std::vector<ZerEzivuWidget *> odometers;
    for (int i = 0; i < settings.count; ++i) {
        auto *odometer = new ZerEzivuWidget(&window);
        // Decay is off for Jump, so each setValue shows the new value at once with no roll.
        odometer->setDecayEnabled(settings.mode == Mode::Fine || settings.mode == Mode::Coarse);
        grid->addWidget(odometer, i / columns, i % columns);
        odometers.push_back(odometer);
    }
    // Shown before any timer starts, so every change repaints a visible window.
    window.show();

    for (int i = 0; i < settings.count; ++i) {
        ZerEzivuWidget *odometer = odometers[std::size_t(i)];
        // The timer is a child of its odometer and goes with it; PreciseTimer keeps the interval
        // to the millisecond rather than the coarse timer's slack.
        auto *timer = new QTimer(odometer);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(settings.interval);
        // Idle still connects a slot, so the wake-ups and slot calls cost the same as a change.
        if (settings.mode == Mode::Idle)
            QObject::connect(timer, &QTimer::timeout, odometer, [] {});
        else
            QObject::connect(timer, &QTimer::timeout, odometer,
                [odometer, change] { odometer->setValue(odometer->value() + change); });
        // Spread: the odometers' changes are evenly apart within the interval.
        const int offset = settings.spread ? int(qint64(i) * settings.interval / settings.count) : 0;
        // Each timer starts after its offset, e.g. odometer 37 of 100 at 50 ms starts at 37 * 50 /
        // 100 = 18 ms; the qint64 keeps i * interval from overflowing.
        QTimer::singleShot(offset, timer, qOverload<>(&QTimer::start));
    }
    // Quits after seconds * 1000 ms, 25,000 ms by default, so an outside script measures a fixed
    // span.
    QTimer::singleShot(settings.seconds * 1000, &app, &QApplication::quit);
    return app.exec();
}
