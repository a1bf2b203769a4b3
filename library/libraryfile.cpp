// SPDX-License-Identifier: LGPL-2.1-or-later
#include "libraryfile.h"

#include "libraryformat.h"
#include "librarylock.h"
#include "recordcodec.h"
#include "recordreader.h"
#include "recordwriter.h"
#include "regularfile.h"
#include "replacementfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zerezivu {

namespace {

using Status = RecordReader::Status;

using LockOutcome = LibraryLock::Outcome;
using LockMode = LibraryLock::Mode;

// How often an append finds the missing library created by another program
// between its look and its own creation, before it gives up.
constexpr int createAttempts = 3;

std::string localPath(const QString &path) { return QFile::encodeName(path).toStdString(); }

bool fileExists(const QString &path)
{
    struct stat info
    {
    };
    return ::stat(localPath(path).c_str(), &info) == 0;
}

// The reports of the operations that end with something to tell.
LibraryReport problem(LibraryOutcome outcome, LibraryProblem what, const QString &path, int error = 0)
{
    LibraryReport report;
    report.outcome = outcome;
    report.problem = what;
    report.path = path;
    report.error = error;
    return report;
}

LibraryReport outcomeOnly(LibraryOutcome outcome)
{
    LibraryReport report;
    report.outcome = outcome;
    return report;
}

LibraryReport readFailed(const QString &path, int error)
{
    return problem(LibraryOutcome::Failed, LibraryProblem::ReadFailed, path, error);
}

LibraryReport writeFailed(const QString &path, int error)
{
    if (error == RegularFile::NotRegular)
        return problem(LibraryOutcome::Failed, LibraryProblem::NotAFile, path);
    return problem(LibraryOutcome::Failed, LibraryProblem::WriteFailed, path, error);
}

// The report of a lock that was not taken; Missing has nothing to tell.
LibraryReport notLocked(const LibraryLock &lock, LockOutcome outcome, const QString &path)
{
    switch (outcome) {
    case LockOutcome::Locked:
        break;
    case LockOutcome::Missing:
        return outcomeOnly(LibraryOutcome::Missing);
    case LockOutcome::Busy:
        return problem(LibraryOutcome::Failed, LibraryProblem::Busy, path);
    case LockOutcome::Failed:
        if (lock.error() == RegularFile::NotRegular)
            return problem(LibraryOutcome::Failed, LibraryProblem::NotAFile, path);
        break;
    }
    return problem(LibraryOutcome::Failed, LibraryProblem::ReadFailed, path, lock.error());
}

// A record with a text too long for its count is refused before any file
// is touched.
std::optional<LibraryReport> oversized(const ConfigRecord &record)
{
    const std::optional<LibraryFormat::TextField> field = RecordCodec::oversizedText(record);
    if (!field)
        return std::nullopt;
    LibraryReport report = problem(LibraryOutcome::Refused, LibraryProblem::TextTooLong, {});
    report.field = *field;
    return report;
}

// The report of a failed read of path.
LibraryReport readProblem(const QString &path, Status status, int error)
{
    if (status == Status::Failed)
        return readFailed(path, error);
    return problem(LibraryOutcome::BadFormat, LibraryProblem::NotOfTheFormat, path);
}

// Reads the whole file from its header to its end: Done when it is of the format.
LibraryReport checkWhole(std::FILE *file, const QString &path)
{
    RecordReader reader(file);
    Status status = reader.readHeader();
    while (status == Status::Ok)
        status = reader.skip();
    if (status == Status::End)
        return {};
    return readProblem(path, status, reader.error());
}

// Opens path to read, under a shared lock, and checks its header. Done with
// the reader at the first record; Missing, with nothing to tell, when there
// is no file.
LibraryReport openToRead(const QString &path, std::chrono::milliseconds wait, LibraryLock &lock,
    std::optional<RecordReader> &reader)
{
    if (const LockOutcome locked = lock.acquire(localPath(path), LockMode::Shared, wait);
        locked != LockOutcome::Locked)
        return notLocked(lock, locked, path);
    reader.emplace(lock.stream());
    if (const Status header = reader->readHeader(); header != Status::Ok)
        return readProblem(path, header, reader->error());
    return {};
}

} // namespace

LibraryFile::LibraryFile(const QString &libraryPath)
    : m_libraryPath(libraryPath)
    , m_lockWait(LibraryLock::DefaultWait)
{ }

bool LibraryFile::isLibrary(const QString &path) const
{
    struct stat library
    {
    };
    struct stat other
    {
    };
    if (::stat(localPath(m_libraryPath).c_str(), &library) == 0
        && ::stat(localPath(path).c_str(), &other) == 0)
        return library.st_dev == other.st_dev && library.st_ino == other.st_ino;
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath())
        == QDir::cleanPath(QFileInfo(m_libraryPath).absoluteFilePath());
}

bool LibraryFile::wasWritten(LibraryOutcome outcome)
{
    return outcome == LibraryOutcome::Done || outcome == LibraryOutcome::Created;
}

LibraryDescriptions LibraryFile::readLibrary(const QString &path)
{
    LibraryDescriptions listing;
    LibraryLock lock;
    std::optional<RecordReader> reader;
    if (listing.report = openToRead(path, m_lockWait, lock, reader);
        listing.report.outcome != LibraryOutcome::Done)
        return listing;
    for (;;) {
        const Status status = reader->next(m_working);
        if (status == Status::End)
            return listing;
        if (status != Status::Ok) {
            listing.report = readProblem(path, status, reader->error());
            return listing;
        }
        listing.descriptions.push_back(m_working.description);
    }
}

LibraryReport LibraryFile::readEntry(const QString &path, qsizetype index)
{
    LibraryLock lock;
    std::optional<RecordReader> reader;
    if (LibraryReport opened = openToRead(path, m_lockWait, lock, reader);
        opened.outcome != LibraryOutcome::Done)
        return opened;
    if (index < 0)
        return outcomeOnly(LibraryOutcome::NoSuchEntry);
    // The records before index pass by; only the one at index is decoded.
    for (qsizetype position = 0; position <= index; ++position) {
        const Status status = position < index ? reader->skip() : reader->next(m_working);
        if (status == Status::End)
            return outcomeOnly(LibraryOutcome::NoSuchEntry);
        if (status != Status::Ok)
            return readProblem(path, status, reader->error());
    }
    return {};
}

LibraryReport LibraryFile::writeWhole(const QString &path, const ConfigRecord &record, bool onlyNew)
{
    ReplacementFile file(localPath(path));
    if (!file.open())
        return writeFailed(path, file.error());
    RecordWriter writer(file.stream());
    if (!writer.writeHeader() || !writer.write(record))
        return writeFailed(path, writer.error());
    if (!(onlyNew ? file.commitNew() : file.commit()))
        return writeFailed(path, file.error());
    return {};
}

LibraryReport LibraryFile::lockLibrary(LibraryLock &lock)
{
    const LockOutcome locked = lock.acquire(localPath(m_libraryPath), LockMode::Exclusive, m_lockWait);
    if (locked == LockOutcome::Locked)
        return {};
    LibraryReport report = notLocked(lock, locked, m_libraryPath);
    // A file that is there but cannot be opened for writing, or that its
    // permissions keep from being written, is told as a write that failed.
    if (report.problem == LibraryProblem::ReadFailed)
        report.problem = LibraryProblem::WriteFailed;
    return report;
}

LibraryReport LibraryFile::createLibrary(const ConfigRecord &record)
{
    LibraryReport created = writeWhole(m_libraryPath, record, true);
    if (created.outcome == LibraryOutcome::Done)
        created.outcome = LibraryOutcome::Created;
    return created;
}

LibraryReport LibraryFile::writeConfigFile(const QString &path, const ConfigRecord &record)
{
    if (std::optional<LibraryReport> refused = oversized(record))
        return *refused;
    const bool toLibrary = isLibrary(path);
    if (toLibrary && fileExists(m_libraryPath))
        return problem(LibraryOutcome::Refused, LibraryProblem::LibraryOverwrite, m_libraryPath);
    LibraryReport written = writeWhole(path, record);
    if (written.outcome == LibraryOutcome::Done && toLibrary)
        written.outcome = LibraryOutcome::Created;
    return written;
}

LibraryReport LibraryFile::checkLibrary(std::FILE *library) { return checkWhole(library, m_libraryPath); }

LibraryReport LibraryFile::appendTo(std::FILE *library, const ConfigRecord &record, bool sync)
{
    // Written with one write where the disk takes it, past the stream's
    // buffer, so that a failed record can be cut away for good.
    const int fd = ::fileno(library);
    std::string bytes;
    RecordCodec::encode(record, bytes);
    const off_t end = ::lseek(fd, 0, SEEK_END);
    if (end < 0) {
        const int error = errno;
        return writeFailed(m_libraryPath, error);
    }
    std::size_t done = 0;
    int error = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            error = count < 0 ? errno : EIO;
            break;
        }
        done += std::size_t(count);
    }
    if (error == 0 && sync && ::fsync(fd) != 0)
        error = errno;
    if (error == 0)
        return {};
    // A record that did not fit (a full disk) is cut away again, so the
    // library never ends in half a record.
    (void)::ftruncate(fd, end);
    return writeFailed(m_libraryPath, error);
}

LibraryReport LibraryFile::appendEntry(const ConfigRecord &record, LibraryQuestions &questions)
{
    if (std::optional<LibraryReport> refused = oversized(record))
        return *refused;
    bool asked = false;
    for (int attempt = 0; attempt < createAttempts; ++attempt) {
        LibraryLock lock;
        const LibraryReport locked = lockLibrary(lock);
        if (locked.outcome == LibraryOutcome::Done) {
            // A record after a damaged end would be lost to every reader.
            if (LibraryReport checked = checkLibrary(lock.stream()); checked.outcome != LibraryOutcome::Done)
                return checked;
            return appendTo(lock.stream(), record, true);
        }
        if (locked.outcome != LibraryOutcome::Missing)
            return locked;
        // The question is asked holding nothing; the library is then made
        // only where none has appeared meanwhile, and one that has takes
        // the record at its end.
        if (!asked && !questions.createLibrary(m_libraryPath))
            return outcomeOnly(LibraryOutcome::Declined);
        asked = true;
        LibraryReport created = createLibrary(record);
        if (created.problem != LibraryProblem::WriteFailed || created.error != EEXIST)
            return created;
    }
    return writeFailed(m_libraryPath, EEXIST);
}

LibraryReport LibraryFile::replaceEntry(qsizetype index, const ConfigRecord &record)
{
    if (std::optional<LibraryReport> refused = oversized(record))
        return *refused;
    return rewrite(index, &record);
}

LibraryReport LibraryFile::removeEntry(qsizetype index) { return rewrite(index, nullptr); }

LibraryReport LibraryFile::rewrite(qsizetype index, const ConfigRecord *replacement)
{
    LibraryLock lock;
    if (LibraryReport locked = lockLibrary(lock); locked.outcome != LibraryOutcome::Done) {
        // A library gone since the list was read is told as a failed read.
        if (locked.outcome == LibraryOutcome::Missing)
            locked = problem(LibraryOutcome::Missing, LibraryProblem::ReadFailed, m_libraryPath, ENOENT);
        return locked;
    }
    RecordReader reader(lock.stream());
    if (const Status header = reader.readHeader(); header != Status::Ok)
        return readProblem(m_libraryPath, header, reader.error());
    if (index < 0)
        return outcomeOnly(LibraryOutcome::NoSuchEntry);

    ReplacementFile rewritten(localPath(m_libraryPath));
    if (!rewritten.open())
        return writeFailed(m_libraryPath, rewritten.error());
    RecordWriter writer(rewritten.stream());
    // The header read is the header itself: it compared equal.
    bool written = writer.writeHeader();
    std::string bytes;
    for (qsizetype position = 0; written; ++position) {
        const Status status = reader.nextRaw(bytes);
        if (status == Status::End) {
            if (position <= index)
                return outcomeOnly(LibraryOutcome::NoSuchEntry);
            break;
        }
        if (status != Status::Ok)
            return readProblem(m_libraryPath, status, reader.error());
        if (position != index)
            written = writer.writeRaw(bytes);
        else if (replacement)
            written = writer.write(*replacement);
    }
    if (!written)
        return writeFailed(m_libraryPath, writer.error());
    if (!rewritten.commit())
        return writeFailed(m_libraryPath, rewritten.error());
    return {};
}

LibraryDescriptions LibraryFile::importLibrary(const QString &path, LibraryQuestions &questions)
{
    LibraryDescriptions imported;
    if (isLibrary(path)) {
        imported.report = problem(LibraryOutcome::Refused, LibraryProblem::SameLibrary, path);
        return imported;
    }
    LibraryLock sourceLock;
    if (const LockOutcome locked = sourceLock.acquire(localPath(path), LockMode::Shared, m_lockWait);
        locked != LockOutcome::Locked) {
        imported.report = notLocked(sourceLock, locked, path);
        return imported;
    }
    std::FILE *source = sourceLock.stream();
    // The whole source is checked first, so that a file that is not of the
    // format is refused before anything of it is imported.
    if (imported.report = checkWhole(source, path); imported.report.outcome != LibraryOutcome::Done)
        return imported;
    RecordReader reader(source);
    Status status = Status::Ok;
    if (std::fseek(source, long(LibraryFormat::HeaderSize), SEEK_SET) != 0) {
        imported.report = readFailed(path, errno);
        return imported;
    }

    // The library stays locked from its check to its last record.
    LibraryLock lock;
    std::FILE *library = nullptr;
    if (LibraryReport locked = lockLibrary(lock); locked.outcome == LibraryOutcome::Done) {
        library = lock.stream();
        if (LibraryReport checked = checkLibrary(library); checked.outcome != LibraryOutcome::Done) {
            imported.report = checked;
            return imported;
        }
    } else if (locked.outcome != LibraryOutcome::Missing) {
        imported.report = locked;
        return imported;
    }

    for (;;) {
        status = reader.next(m_working);
        if (status == Status::End)
            break;
        if (status != Status::Ok) {
            imported.report = readProblem(path, status, reader.error());
            break;
        }
        if (!library) {
            // Asked holding no lock on the library, which does not exist.
            if (!questions.createLibrary(m_libraryPath))
                continue;
            const LibraryReport created = createLibrary(m_working);
            const bool appeared = created.problem == LibraryProblem::WriteFailed && created.error == EEXIST;
            if (created.outcome != LibraryOutcome::Created && !appeared) {
                imported.report = created;
                break;
            }
            if (!appeared)
                imported.descriptions.push_back(m_working.description);
            // The rest goes at the end of the library, made here or by
            // another program meanwhile, under its lock.
            if (LibraryReport locked = lockLibrary(lock); locked.outcome != LibraryOutcome::Done) {
                imported.report = locked;
                break;
            }
            library = lock.stream();
            if (!appeared)
                continue;
            if (LibraryReport checked = checkLibrary(library); checked.outcome != LibraryOutcome::Done) {
                imported.report = checked;
                break;
            }
            if (LibraryReport appended = appendTo(library, m_working, false);
                appended.outcome != LibraryOutcome::Done) {
                imported.report = appended;
                break;
            }
        } else if (LibraryReport appended = appendTo(library, m_working, false);
                   appended.outcome != LibraryOutcome::Done) {
            imported.report = appended;
            break;
        }
        imported.descriptions.push_back(m_working.description);
    }
    if (library && ::fsync(::fileno(library)) != 0 && imported.report.outcome == LibraryOutcome::Done)
        imported.report = writeFailed(m_libraryPath, errno);
    return imported;
}

} // namespace zerezivu
