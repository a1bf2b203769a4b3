// SPDX-License-Identifier: LGPL-2.1-or-later
#include "metafileconverter.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace zol {

namespace {

const QString DefaultProgram = QStringLiteral("wmf2svg");
// Embedded bitmaps go into the SVG as data rather than into files beside it.
const QString InlineImagesOption = QStringLiteral("--inline");
constexpr int MillisecondsPerSecond = 1000;
// Time to reap a helper after killing it.
constexpr int ReapTimeMs = 1000;

void limit(int resource, rlim_t value)
{
    const rlimit limits { value, value };
    // A limit that cannot be set leaves the helper as it is; the time and
    // output limits still hold.
    (void)setrlimit(resource, &limits);
}

DispError failure(const QString &reason) { return DispError::invalidPicture(reason); }

} // namespace

MetafileConverter::MetafileConverter()
{
    const QString configured = qEnvironmentVariable(ProgramVariable);
    m_program = configured.isEmpty() ? QStandardPaths::findExecutable(DefaultProgram) : configured;
}

Result<QByteArray> MetafileConverter::toSvg(const QString &path) const
{
    if (m_program.isEmpty()) {
        return failure(QStringLiteral("Windows metafiles need the program wmf2svg (Debian package "
                                      "libwmf-bin), which is not installed"));
    }
    const QTemporaryDir workFolder;
    if (!workFolder.isValid())
        return failure(QStringLiteral("cannot make a working folder: %1").arg(workFolder.errorString()));

    QProcess helper;
    helper.setProgram(m_program);
    // An absolute path never reads as an option.
    helper.setArguments({ InlineImagesOption, QFileInfo(path).absoluteFilePath() });
    helper.setWorkingDirectory(workFolder.path());
    helper.setStandardInputFile(QProcess::nullDevice());
    // Unread messages would pile up without bound.
    helper.setStandardErrorFile(QProcess::nullDevice());
    const rlim_t cpuSeconds = rlim_t(m_timeLimitMs / MillisecondsPerSecond + 1);
    helper.setChildProcessModifier([cpuSeconds] {
        limit(RLIMIT_AS, rlim_t(MemoryLimit));
        limit(RLIMIT_CPU, cpuSeconds);
        limit(RLIMIT_CORE, 0);
    });

    const QDeadlineTimer deadline(m_timeLimitMs);
    helper.start(QIODevice::ReadOnly);
    if (!helper.waitForStarted(int(deadline.remainingTime())))
        return failure(QStringLiteral("cannot run %1: %2").arg(m_program, helper.errorString()));

    const auto stop = [&helper] {
        helper.kill();
        helper.waitForFinished(ReapTimeMs);
    };
    QByteArray svg;
    while (helper.state() != QProcess::NotRunning) {
        if (deadline.hasExpired()) {
            stop();
            return failure(QStringLiteral("%1 took longer than %2 ms").arg(m_program).arg(m_timeLimitMs));
        }
        const bool read = helper.waitForReadyRead(int(deadline.remainingTime()));
        svg += helper.readAllStandardOutput();
        if (svg.size() > m_outputLimit) {
            stop();
            return failure(QStringLiteral("%1 wrote more than %2 bytes").arg(m_program).arg(m_outputLimit));
        }
        // Nothing to read while the helper runs on: its output has ended.
        if (!read && helper.state() != QProcess::NotRunning && !deadline.hasExpired())
            helper.waitForFinished(int(deadline.remainingTime()));
    }
    svg += helper.readAllStandardOutput();
    if (svg.size() > m_outputLimit)
        return failure(QStringLiteral("%1 wrote more than %2 bytes").arg(m_program).arg(m_outputLimit));
    if (helper.exitStatus() == QProcess::CrashExit)
        return failure(QStringLiteral("%1 crashed on the metafile").arg(m_program));
    if (helper.exitCode() != 0) {
        return failure(QStringLiteral("%1 cannot read the metafile (exit code %2)")
                           .arg(m_program)
                           .arg(helper.exitCode()));
    }
    if (svg.isEmpty())
        return failure(QStringLiteral("%1 made nothing of the metafile").arg(m_program));
    return svg;
}

} // namespace zol
