// SPDX-License-Identifier: LGPL-2.1-or-later
// zoltool: drives components from outside, through the component registry
// and their dispatch interfaces.

#include "commandline.h"
#include "controlcommand.h"
#include "librarycommand.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>

namespace {

constexpr int exitUsage = 2;

void printLine(FILE *stream, const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stream);
    std::fflush(stream);
}

QString usage()
{
    return QStringLiteral("usage: zoltool control [OPTIONS]   (zoltool control --help lists the options)\n"
                          "       zoltool lib SUBCOMMAND ...  (zoltool lib --help lists the subcommands)");
}

// Qt warns on stderr when a root shell has no runtime folder; the tool's
// stderr is kept for its own one-line errors.
void dropRuntimeDirWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')), stderr);
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(dropRuntimeDirWarning);
    // Works without a display unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The bytes as typed; QApplication has taken its own options (such as
    // -platform) out of argv.
    QList<QByteArray> typed;
    for (int i = 1; i < argc; ++i)
        typed.append(QByteArray(argv[i]));
    const CommandLine::Decoded decoded = CommandLine::decode(typed);
    if (!decoded.error.isEmpty()) {
        printLine(stderr, QStringLiteral("zoltool: ") + decoded.error);
        return exitUsage;
    }
    const QStringList &arguments = decoded.arguments;
    if (arguments.isEmpty()) {
        printLine(stderr, usage());
        return exitUsage;
    }
    const QString command = arguments.first();
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        printLine(stdout, usage());
        return 0;
    }
    if (command == QLatin1String("control")) {
        const bool interactive = QGuiApplication::platformName() != QLatin1String("offscreen")
            && QGuiApplication::platformName() != QLatin1String("minimal");
        ControlCommand control([](const QString &line) { printLine(stdout, line); },
            [](const QString &line) { printLine(stderr, line); }, interactive);
        return control.run(arguments.mid(1));
    }
    if (command == QLatin1String("lib")) {
        LibraryCommand library([](const QString &line) { printLine(stdout, line); },
            [](const QString &line) { printLine(stderr, line); });
        return library.run(arguments.mid(1));
    }
    printLine(stderr, QStringLiteral("zoltool: unknown command \"%1\"; ").arg(command) + usage());
    return exitUsage;
}
