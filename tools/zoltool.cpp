// zoltool: drives components from outside, through the component registry
// and their dispatch interfaces.

#include "controlcommand.h"

#include <QApplication>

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
    return QStringLiteral("usage: zoltool control [OPTIONS]   (zoltool control --help lists the options)");
}

} // namespace

int main(int argc, char **argv)
{
    // Works without a display unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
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
        ControlCommand control([](const QString &line) { printLine(stdout, line); },
                               [](const QString &line) { printLine(stderr, line); });
        return control.run(arguments.mid(1));
    }
    printLine(stderr, QStringLiteral("zoltool: unknown command \"%1\"; ").arg(command) + usage());
    return exitUsage;
}
