#pragma once

#include "configrecord.h"

#include <QString>
#include <QStringList>

#include <cstdio>

namespace zerezivu {

// How a library-file operation ended. Every outcome but Done, Created,
// Missing and NoSuchEntry has shown its message through the dialog service.
enum class LibraryOutcome {
    Done,
    // The operation created the library (the record is its first entry).
    Created,
    // The file does not exist.
    Missing,
    // The user answered No to the create question.
    Declined,
    // The file's header or one of its records is not of the format.
    BadFormat,
    // Refused before any file was touched: an overwrite of the library, an
    // import of the library itself, a text too long for the format.
    Refused,
    // The file holds no record at that position.
    NoSuchEntry,
    // A file could not be opened, read, written or replaced.
    Failed,
};

struct LibraryListing
{
    QStringList descriptions;
    LibraryOutcome outcome = LibraryOutcome::Done;
};

// The configuration library and the library-file operations of the Library
// page, with their messages and questions through zol::DialogService. Every
// record read or imported passes through one working record, which the page
// fills with captureConfig(). Each operation opens and closes its files
// within itself and streams them one record at a time.
class LibraryFile
{
public:
    // The library at libraryPath. Files are written whole through
    // ReplacementFile: a temporary file of a fresh name beside the file
    // that the path leads to, renamed over it.
    explicit LibraryFile(const QString &libraryPath);

    const QString &libraryPath() const { return m_libraryPath; }

    // All zero and empty at first; never cleared between operations.
    ConfigRecord &workingRecord() { return m_working; }
    const ConfigRecord &workingRecord() const { return m_working; }

    // Whether path names the library file (the same file, however it is
    // spelt; the same cleaned absolute path when either does not exist).
    bool isLibrary(const QString &path) const;
    // Done or Created: the record was written.
    static bool wasWritten(LibraryOutcome outcome);

    // The descriptions of path's records, in file order; the working record
    // ends holding the last one. Missing: empty, no message. A wrong header
    // gives the format message and an empty list; a record cut short gives
    // it with the descriptions of the whole records before it.
    LibraryListing readLibrary(const QString &path);
    // Done: the working record holds path's record at index.
    LibraryOutcome readEntry(const QString &path, qsizetype index);
    // Makes path a file of the header and the record, replacing its content
    // whole. Refused with the overwrite message when path is the existing
    // library; Created when it made the library.
    LibraryOutcome writeConfigFile(const QString &path, const ConfigRecord &record);
    // Adds the record at the end of the library; asks the create question
    // when the library is missing (Declined on No, Created on Yes). A
    // library that is not of the format is refused with the format message.
    LibraryOutcome appendEntry(const ConfigRecord &record);
    // Rewrite the library through a temporary file, which replaces it by
    // one rename: the library is never left missing or half-written. A
    // library reached through a symbolic link is rewritten where the link
    // points, and the link stays.
    LibraryOutcome replaceEntry(qsizetype index, const ConfigRecord &record);
    LibraryOutcome removeEntry(qsizetype index);
    // Appends path's records to the library through the working record and
    // gives the descriptions of those written, in order. While the library
    // is missing each record asks the create question anew. A source that is
    // not of the format is refused whole.
    LibraryListing importLibrary(const QString &path);

private:
    LibraryOutcome rewrite(qsizetype index, const ConfigRecord *replacement);
    LibraryOutcome writeWhole(const QString &path, const ConfigRecord &record);
    LibraryOutcome checkLibrary(std::FILE *library);
    LibraryOutcome appendTo(std::FILE *library, const ConfigRecord &record, bool sync);
    bool refuseOversized(const ConfigRecord &record);

    QString m_libraryPath;
    ConfigRecord m_working;
};

} // namespace zerezivu
