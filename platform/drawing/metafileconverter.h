// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "result.h"
#include "zolplatform_export.h"

#include <QByteArray>
#include <QString>

namespace zol {

// Turns a Windows metafile into SVG with libwmf's wmf2svg, run as a helper
// process: a file that makes the decoder crash, hang or write without end
// ends only that process. The helper runs with a time limit, an output
// limit and resource limits (memory, processor time, no core files) in a
// temporary working folder; its messages are dropped. libwmf's SVG writer
// names each colour by the nearest SVG colour keyword, so colours without a
// keyword of their own come out slightly changed.
class ZOLPLATFORM_EXPORT MetafileConverter
{
public:
    static constexpr int DefaultTimeLimitMs = 10'000;
    static constexpr qint64 DefaultOutputLimit = qint64(32) * 1024 * 1024;
    // Address space of the helper.
    static constexpr qint64 MemoryLimit = qint64(1) * 1024 * 1024 * 1024;
    // The environment variable that names another helper program.
    static constexpr const char *ProgramVariable = "ZOL_WMF2SVG";

    // The helper that ZOL_WMF2SVG names, or wmf2svg on the search path.
    MetafileConverter();

    QString program() const { return m_program; }
    void setProgram(const QString &program) { m_program = program; }
    void setTimeLimit(int milliseconds) { m_timeLimitMs = milliseconds; }
    void setOutputLimit(qint64 bytes) { m_outputLimit = bytes; }

    // The SVG document of the metafile in the file; an error (invalid
    // picture) when the helper is missing, fails, crashes, runs past the
    // time limit or writes more than the output limit.
    Result<QByteArray> toSvg(const QString &path) const;

private:
    QString m_program;
    int m_timeLimitMs = DefaultTimeLimitMs;
    qint64 m_outputLimit = DefaultOutputLimit;
};

} // namespace zol
