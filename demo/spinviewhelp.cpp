// SPDX-License-Identifier: LGPL-2.1-or-later
// Writes Spinview's help file from its template, with the price and product
// tables filled in from the program's own tables. Used by the build.

#include "helpcontent.h"
#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

// Exit statuses: 1 for any read, template or write failure and 2 for a wrong command line; success
// returns 0.
constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

// Prints the message to standard error after the program name and returns the failure status, so
// each error path in main is a single return.
int fail(const QString &message)
{
    std::fprintf(stderr, "spinviewhelp: %s\n", qPrintable(message));
    return exitFailure;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    // --english fills the English template with the English tables.
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--english")) {
        // Dropping the flag leaves the same three entries (program, template, output) that the
        // count check below expects for either language.
        arguments.removeAt(1);
        zol::Translations::setLanguage(zol::UiLanguage::English);
    } else {
        zol::Translations::setLanguage(zol::UiLanguage::Chinese);
    }
    // Any count other than the program plus two paths ends with the usage line and status 2.
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: spinviewhelp [--english] TEMPLATE OUTPUT\n");
        return exitUsage;
    }
    zol::Translations::install(QStringLiteral("spinview"));
    const QString templatePath = arguments.at(1);
    const QString outputPath = arguments.at(2);

    QFile input(templatePath);
    if (!input.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(templatePath, input.errorString()));
    QStringList missing;
    // fillTemplate puts into missing what the template lacks; any entry stops the run before the
    // output file is opened.
    const QString text = spinview::helpcontent::fillTemplate(QString::fromUtf8(input.readAll()), &missing);
    if (!missing.isEmpty())
        return fail(QStringLiteral("%1 lacks %2").arg(templatePath, missing.join(QStringLiteral(", "))));

    // QSaveFile writes to a temporary file and replaces the output only on commit, so a failed run
    // leaves an earlier output as it was.
    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(outputPath, output.errorString()));
    const QByteArray bytes = text.toUtf8();
    // A short write also counts as failure, and commit is then skipped.
    if (output.write(bytes) != bytes.size() || !output.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(outputPath, output.errorString()));
    return 0;
}
