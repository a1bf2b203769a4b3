// SPDX-License-Identifier: LGPL-2.1-or-later
// Spinview: shows the Zerezivu odometer control at work.

#include "dialogservice.h"
#include "mainwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QTimer>

#include <cstdio>

namespace {

constexpr const char *version = "3.00";
constexpr int closeAboutAfterMs = 300;
constexpr int exitFailure = 1;

// The offscreen and minimal platforms count as no display; every other platform counts as one.
bool hasDisplay()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// For screenshots: whatever modal form is up (the start-up About dialog) is closed.
void closeModalForms()
{
    // Only the top modal widget is closed. A QDialog is rejected so that its exec returns as
    // cancelled; any other modal widget is just closed.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Without any display, run on the offscreen platform (screenshots, --version).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created after QT_QPA_PLATFORM may have been set, because the platform is chosen at
    // construction.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("spinview"));
    QApplication::setApplicationVersion(QLatin1String(version));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the Zerezivu odometer control at work."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
        QStringLiteral("Close the start-up About dialog, run, save the main window to FILE and quit."),
        QStringLiteral("FILE"));
    const QCommandLineOption quitAfter(QStringLiteral("quit-after"),
        QStringLiteral("Quit after SECONDS (with --screenshot: take it then)."), QStringLiteral("SECONDS"),
        QStringLiteral("5"));
    parser.addOption(screenshot);
    parser.addOption(quitAfter);
    // For --help and --version, process prints and exits before any window is built.
    parser.process(app);

    spinview::MainWindow window;
    // A failure is always printed to stderr and shown in a dialog only when there is a display. It
    // ends with code 1, before any option value is checked.
    if (const zol::Status loaded = window.loadOdometers(); !loaded) {
        const QString text = QCoreApplication::translate(
            "main", "无法创建 Zerezivu 控件：%1\n请先注册控件库，例如：zolregsvr build/lib/libZerezivu.so")
                                 .arg(loaded.error().message);
        std::fprintf(stderr, "spinview: %s\n", qPrintable(text.simplified()));
        if (hasDisplay())
            zol::DialogService::instance().error(text, QCoreApplication::translate("main", "错误！"));
        return exitFailure;
    }

    bool secondsOk = false;
    // --quit-after defaults to 5, so --screenshot alone waits 5 seconds. A bad or negative value
    // exits with code 2, and only when timed.
    const double seconds = parser.value(quitAfter).toDouble(&secondsOk);
    const bool timed = parser.isSet(screenshot) || parser.isSet(quitAfter);
    if (timed && (!secondsOk || seconds < 0)) {
        std::fprintf(stderr, "spinview: --quit-after takes a number of seconds\n");
        return 2;
    }
    // Without a display, the About dialog is closed automatically even when no screenshot is asked
    // for.
    const bool unattended = parser.isSet(screenshot) || !hasDisplay();
    if (unattended) {
        // Nobody is there to close the About dialog: close it shortly after it opens.
        QTimer::singleShot(closeAboutAfterMs, &app, closeModalForms);
    }
    if (timed) {
        const QString file = parser.value(screenshot);
        // The milliseconds truncate; for example, 2.5 seconds gives 2500 ms. The window is
        // captured by reference, which holds because it outlives app.exec().
        QTimer::singleShot(int(seconds * 1000), &app, [&window, file] {
            if (!file.isEmpty()) {
                if (window.grab().save(file, "PNG"))
                    std::printf("spinview: screenshot saved to %s\n", qPrintable(file));
                else
                    std::fprintf(stderr, "spinview: cannot write %s\n", qPrintable(file));
            }
            // Closing the main window ends the run, with or without a saved screenshot.
            window.close();
        });
    }
    // Started only after both timers are armed, so the About dialog timer is already counting when
    // it opens.
    window.start();
    return app.exec();
}
