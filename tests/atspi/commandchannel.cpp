// SPDX-License-Identifier: LGPL-2.1-or-later
#include "commandchannel.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int StandardInput = 0;

void answer(const QString &text)
{
    QTextStream out(stdout);
    out << text << Qt::endl;
}

} // namespace

int serveCommands(const std::function<QString(const QStringList &words)> &run)
{
    // Unbuffered, so the QFile reads nothing ahead of the line asked for; lines read ahead into a
    // buffer would leave the descriptor with nothing new to signal, and they would wait
    // unanswered.
    QFile input;
    if (!input.open(StandardInput, QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        std::fputs("cannot read standard input\n", stderr);
        return 1;
    }
    QSocketNotifier commands(StandardInput, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, QCoreApplication::instance(), [&] {
        const QByteArray line = input.readLine();
        // An empty read means the end of the input, such as the other end of the pipe being
        // closed; quitting here keeps the notifier from firing again and again at end of file.
        if (line.isEmpty()) {
            QCoreApplication::quit();
            return;
        }
        // simplified() trims the line and collapses runs of whitespace, so "  set  value 3\n"
        // becomes the words "set", "value", "3"; a blank line gives one empty word, which still
        // goes to run.
        const QStringList words = QString::fromUtf8(line).simplified().split(QLatin1Char(' '));
        if (words.value(0) == QLatin1String("quit")) {
            QCoreApplication::quit();
            return;
        }
        answer(run(words));
    });
    // Written only once the notifier is connected, just before the loop starts.
    answer(QStringLiteral("ready"));
    return QCoreApplication::exec();
}
