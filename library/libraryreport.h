// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "libraryformat.h"

#include <QString>

#include <string>
#include <vector>

namespace zerezivu {

// How a library-file operation ended.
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

// What the user is to be told about an operation, if anything. Every
// outcome but Done, Created, Missing and NoSuchEntry comes with one; a
// library that an edit finds missing comes with ReadFailed as well.
enum class LibraryProblem {
    None,
    // path is not of the format.
    NotOfTheFormat,
    // path is the existing library, which an export may not overwrite.
    LibraryOverwrite,
    // The source of an import is the library itself.
    SameLibrary,
    // path could not be opened or read; error tells why.
    ReadFailed,
    // path could not be opened, written or replaced; error tells why.
    WriteFailed,
    // The record's text field is longer than the format holds.
    TextTooLong,
    // path names something other than a regular file (a device, a FIFO, a
    // folder), which is neither read nor written.
    NotAFile,
    // Another program kept path locked for the whole wait.
    Busy,
};

// The report of one operation: what happened, the file it concerns and the
// system's error number.
struct LibraryReport
{
    LibraryOutcome outcome = LibraryOutcome::Done;
    LibraryProblem problem = LibraryProblem::None;
    QString path;
    int error = 0;
    LibraryFormat::TextField field = LibraryFormat::TextField::Description;
};

// The descriptions of records as the file holds them, in the code page's
// bytes and in file order, with the report of the operation that read them.
struct LibraryDescriptions
{
    std::vector<std::string> descriptions;
    LibraryReport report;
};

} // namespace zerezivu
