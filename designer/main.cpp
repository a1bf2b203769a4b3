// SPDX-License-Identifier: LGPL-2.1-or-later
// zoldesigner: a small form designer for Zerezivu odometers.

#include "designerwindow.h"
#include "dialogservice.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    // With no platform chosen and neither an X11 nor a Wayland display, Qt is set to the offscreen
    // platform so the designer runs headless. This has to happen before QApplication is built,
    // because that is where the platform is picked.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zoldesigner"));
    QApplication::setApplicationVersion(QStringLiteral("3.00"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A form designer for Zerezivu odometers."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption place(
        QStringLiteral("place"), QStringLiteral("Place N odometers on a new form."), QStringLiteral("N"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
        QStringLiteral("Save the window to FILE after --quit-after seconds, then quit."),
        QStringLiteral("FILE"));
    const QCommandLineOption quitAfter(QStringLiteral("quit-after"), QStringLiteral("Quit after SECONDS."),
        QStringLiteral("SECONDS"), QStringLiteral("2"));
    parser.addOptions({ place, screenshot, quitAfter });
    parser.addPositionalArgument(QStringLiteral("FORM"), QStringLiteral("A form file to open."));
    // process() handles --help and --version itself and ends the program on an unknown option.
    parser.process(app);

    zoldesigner::DesignerWindow window;
    window.show();
    const QStringList forms = parser.positionalArguments();
    // Only the first FORM is opened; an unreadable one ends the program with status 1 before
    // anything is placed.
    if (!forms.isEmpty()) {
        if (const zol::Status opened = window.openForm(forms.first()); !opened) {
            std::fprintf(stderr, "zoldesigner: %s\n", qPrintable(opened.error().message));
            return 1;
        }
    }
    // A missing or non-numeric --place gives 0 from toInt, so nothing is placed; any placements
    // come after the opened form.
    for (int i = 0; i < parser.value(place).toInt(); ++i) {
        if (const auto placed = window.placeOdometer(); !placed) {
            std::fprintf(stderr, "zoldesigner: %s\n", qPrintable(placed.error().message));
            return 1;
        }
    }
    // quit-after has a default of 2, but isSet is true only when the option is given, so without
    // either option the designer runs until it is closed.
    if (parser.isSet(screenshot) || parser.isSet(quitAfter)) {
        const QString file = parser.value(screenshot);
        // Fractional seconds are allowed: 1.5 becomes 1500 ms.
        QTimer::singleShot(int(parser.value(quitAfter).toDouble() * 1000), &app, [&window, file] {
            // A device or a FIFO is never written into: only a new or a
            // regular file takes the screenshot.
            const QFileInfo target(file);
            if (!file.isEmpty() && target.exists() && !target.isFile())
                std::fprintf(stderr, "zoldesigner: cannot write %s: not a regular file\n", qPrintable(file));
            else if (!file.isEmpty() && window.grab().save(file, "PNG"))
                std::printf("zoldesigner: screenshot saved to %s\n", qPrintable(file));
            // Quits with status 0 even when no screenshot was written or the save failed.
            QApplication::exit(0);
        });
    }
    return app.exec();
}
