// SPDX-License-Identifier: LGPL-2.1-or-later
// zolregsvr [-u] LIBRARY: registers or unregisters a component library in
// the per-user component registry.

#include "componentloader.h"
#include "componentregistry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int exitUsage = 2;
constexpr int exitFailure = 1;

// qPrintable converts the text to the local 8-bit encoding. The newline is appended first so that
// each line is written by one fputs.
void printLine(FILE *stream, const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stream);
}

QString usage()
{
    return QStringLiteral(
        "usage: zolregsvr [-u] LIBRARY   (register, or with -u unregister, a component library)");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Drops the program name.
    QStringList arguments = app.arguments().mid(1);
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        printLine(stdout, usage());
        return 0;
    }
    bool unregister = false;
    // -u counts only as the first argument. "LIBRARY -u" leaves two arguments and prints the usage
    // with exit 2.
    if (!arguments.isEmpty() && arguments.first() == QStringLiteral("-u")) {
        unregister = true;
        arguments.removeFirst();
    }
    // Exactly one argument must remain, and it must not start with '-'. A library whose name
    // begins with '-' therefore has to be given with a directory in front, such as "./-name".
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1Char('-'))) {
        printLine(stderr, usage());
        return exitUsage;
    }
    // A registry that is a device or a FIFO is neither read nor replaced.
    const QFileInfo registry(zol::ComponentRegistry::path());
    // A registry that does not exist yet passes, so the first registration can create it.
    if (registry.exists() && !registry.isFile()) {
        printLine(stderr,
            QStringLiteral("zolregsvr: the component registry %1 is not a regular file")
                .arg(zol::ComponentRegistry::path()));
        return exitFailure;
    }
    // Made absolute against the current directory before it is passed to the loader.
    const QString library = QFileInfo(arguments.first()).absoluteFilePath();
    const zol::Status status = unregister ? zol::ComponentLoader::unregisterLibrary(library)
                                          : zol::ComponentLoader::registerLibrary(library);
    if (!status) {
        printLine(stderr, QStringLiteral("zolregsvr: ") + status.error().message);
        return exitFailure;
    }
    // Success prints the action, the absolute library path and the registry path.
    printLine(stdout,
        QStringLiteral("%1 %2 in %3")
            .arg(unregister ? QStringLiteral("unregistered") : QStringLiteral("registered"), library,
                zol::ComponentRegistry::path()));
    return 0;
}
