// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "configrecord.h"
#include "libraryquestions.h"
#include "libraryreport.h"

#include <QString>

#include <chrono>
#include <cstdio>

namespace zerezivu {

class LibraryLock;

// The configuration library and the operations on library files. Each
// operation reports what happened and leaves the message to its caller; the
// one question, whether to create a missing library, goes to the
// LibraryQuestions passed in. Every record read or imported passes through
// one working record, which the caller fills before a write. Each operation
// opens and closes its files within itself and streams them one record at a
// time.
//
// Every operation holds the library under a LibraryLock while it works on
// it: exclusive from the first read to the last write of an append, a
// rewrite or an import, shared while reading; it waits for another holder
// up to lockWait() and is then told LibraryProblem::Busy. No lock is held
// while a question is asked. A path that names something other than a
// regular file, read or written, is told NotAFile and left alone.
class LibraryFile
{
public:
    // The library at libraryPath. Files are written whole through
    // ReplacementFile: a temporary file of a fresh name beside the file
    // that the path leads to, renamed over it.
    explicit LibraryFile(const QString &libraryPath);

    const QString &libraryPath() const { return m_libraryPath; }

    // How long an operation waits for another program's lock.
    std::chrono::milliseconds lockWait() const { return m_lockWait; }
    void setLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }

    // All zero and empty at first; never cleared between operations.
    ConfigRecord &workingRecord() { return m_working; }
    const ConfigRecord &workingRecord() const { return m_working; }

    // Whether path names the library file (the same file, however it is
    // spelt; the same cleaned absolute path when either does not exist).
    bool isLibrary(const QString &path) const;
    // Done or Created: the record was written.
    static bool wasWritten(LibraryOutcome outcome);

    // The descriptions of path's records, in file order; the working record
    // ends holding the last one. Missing: empty, no problem. A wrong header
    // is reported NotOfTheFormat with an empty list; a record cut short is
    // reported so with the descriptions of the whole records before it.
    [[nodiscard]] LibraryDescriptions readLibrary(const QString &path);
    // Done: the working record holds path's record at index.
    [[nodiscard]] LibraryReport readEntry(const QString &path, qsizetype index);
    // Makes path a file of the header and the record, replacing its content
    // whole. Refused as LibraryOverwrite when path is the existing library;
    // Created when it made the library.
    [[nodiscard]] LibraryReport writeConfigFile(const QString &path, const ConfigRecord &record);
    // Adds the record at the end of the library; asks questions whether to
    // create it when the library is missing (Declined on No, Created on
    // Yes). A library that is not of the format is refused NotOfTheFormat.
    // The edits refuse a library whose permissions do not let the user
    // write it as a WriteFailed of EACCES, even where the system would let
    // the process write it.
    [[nodiscard]] LibraryReport appendEntry(const ConfigRecord &record, LibraryQuestions &questions);
    // Rewrite the library through a temporary file, which replaces it by
    // one rename: the library is never left missing or half-written. A
    // library reached through a symbolic link is rewritten where the link
    // points, and the link stays.
    [[nodiscard]] LibraryReport replaceEntry(qsizetype index, const ConfigRecord &record);
    [[nodiscard]] LibraryReport removeEntry(qsizetype index);
    // Appends path's records to the library through the working record and
    // gives the descriptions of those written, in order. While the library
    // is missing each record asks questions anew whether to create it. A
    // source that is not of the format is refused whole.
    [[nodiscard]] LibraryDescriptions importLibrary(const QString &path, LibraryQuestions &questions);

private:
    LibraryReport rewrite(qsizetype index, const ConfigRecord *replacement);
    // onlyNew: made only where no file exists, else WriteFailed of EEXIST.
    LibraryReport writeWhole(const QString &path, const ConfigRecord &record, bool onlyNew = false);
    // Opens the library for writing and locks it: Done, Missing or the
    // problem.
    LibraryReport lockLibrary(LibraryLock &lock);
    // Makes the library with the record where it does not exist: Created.
    LibraryReport createLibrary(const ConfigRecord &record);
    LibraryReport checkLibrary(std::FILE *library);
    LibraryReport appendTo(std::FILE *library, const ConfigRecord &record, bool sync);

    QString m_libraryPath;
    std::chrono::milliseconds m_lockWait;
    ConfigRecord m_working;
};

} // namespace zerezivu
