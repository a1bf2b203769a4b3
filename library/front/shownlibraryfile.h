// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "libraryfile.h"

#include <QString>
#include <QStringList>

namespace zerezivu {

struct LibraryListing
{
    QStringList descriptions;
    LibraryOutcome outcome = LibraryOutcome::Done;
};

// The library-file operations as the Library page runs them: what each one
// reports is shown through zol::DialogService (the error icon and OK), the
// create question is asked there with Yes and No, and descriptions are
// decoded from the code page.
class ShownLibraryFile final : private LibraryQuestions
{
public:
    explicit ShownLibraryFile(const QString &libraryPath);

    const QString &libraryPath() const { return m_file.libraryPath(); }
    ConfigRecord &workingRecord() { return m_file.workingRecord(); }
    const ConfigRecord &workingRecord() const { return m_file.workingRecord(); }

    // The operations of LibraryFile, each with its message shown before it
    // returns.
    LibraryListing readLibrary(const QString &path);
    LibraryOutcome readEntry(const QString &path, qsizetype index);
    LibraryOutcome writeConfigFile(const QString &path, const ConfigRecord &record);
    LibraryOutcome appendEntry(const ConfigRecord &record);
    LibraryOutcome replaceEntry(qsizetype index, const ConfigRecord &record);
    LibraryOutcome removeEntry(qsizetype index);
    LibraryListing importLibrary(const QString &path);

private:
    bool createLibrary(const QString &libraryPath) override;
    static LibraryOutcome shown(const LibraryReport &report);
    static LibraryListing shown(const LibraryDescriptions &read);

    LibraryFile m_file;
};

} // namespace zerezivu
