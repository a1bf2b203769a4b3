/*
 * Keeps the configuration library, a header followed by records, and reports each failure through
 * zol::DialogService before it returns a LibraryOutcome. Reads go through RecordReader one record
 * at a time, and each decoded record lands in m_working. Whole-file writes (writeWhole, rewrite)
 * go through ReplacementFile and touch the target only at commit(). An append first walks the
 * library with checkWhole up to End, then writes the encoded record with write() at the end of the
 * file, and truncates back if that fails. importLibrary chains these: it checks the whole source
 * and the library, then appends record by record, creating the library on the first record the
 * user agrees to.
 */
#include "libraryfile.h"

#include "dialogservice.h"
#include "libraryformat.h"
#include "recordcodec.h"
#include "recordreader.h"
#include "recordtext.h"
#include "recordwriter.h"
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

// Full buffering of this size is set on every stdio stream that openFile opens.
constexpr std::size_t streamBufferSize = 64 * 1024;
// Breaks a message into two lines.
const QChar carriageReturn(13);

// Closes the stream when its FilePtr leaves scope; the result of fclose is ignored.
struct FileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Converts to the local 8-bit file-name encoding that the C and POSIX calls below expect.
std::string localPath(const QString &path) { return QFile::encodeName(path).toStdString(); }

// Opens a file with fopen's mode; nullptr with errno set on failure.
FilePtr openFile(const QString &path, const char *mode)
{
    // Clearing errno first means a caller that tests errno after a nullptr sees what this fopen
    // set.
    errno = 0;
    FilePtr file(std::fopen(localPath(path).c_str(), mode));
    // setvbuf is called before any read or write on the stream, which is when it must be called.
    if (file)
        std::setvbuf(file.get(), nullptr, _IOFBF, streamBufferSize);
    return file;
}

// True for anything stat reaches, a directory included; used only to decide whether the library
// already exists.
bool fileExists(const QString &path)
{
    struct stat info
    {
    };
    return ::stat(localPath(path).c_str(), &info) == 0;
}

// strerror's text is in the local encoding, hence fromLocal8Bit.
QString reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The messages of the library-file operations: error icon and OK, or the
// question icon with Yes and No.
const QString errorTitle = QStringLiteral("错误！");

void formatMessage(const QString &path)
{
    zol::DialogService::instance().error(QStringLiteral("不能识别文件格式！ ") + path, errorTitle);
}

void overwriteMessage(const QString &libraryPath)
{
    zol::DialogService::instance().error(QStringLiteral("不能覆盖库文件！ ") + libraryPath + carriageReturn
            + QStringLiteral("请选择其它文件名！"),
        errorTitle);
}

bool createQuestion(const QString &libraryPath)
{
    return zol::DialogService::instance().question(
               libraryPath + QStringLiteral(" 不存在 ") + carriageReturn + QStringLiteral("是否创建？"),
               QStringLiteral("创建？"))
        == zol::MessageResult::Yes;
}

void sameLibraryMessage()
{
    zol::DialogService::instance().error(QStringLiteral("不能导入相同的库文件"), errorTitle);
}

void readFailedMessage(const QString &path, int error)
{
    zol::DialogService::instance().error(
        QStringLiteral("不能读取文件！ ") + path + carriageReturn + reason(error), errorTitle);
}

void writeFailedMessage(const QString &path, int error)
{
    zol::DialogService::instance().error(
        QStringLiteral("不能写入文件！ ") + path + carriageReturn + reason(error), errorTitle);
}

// Reserved, and any value not named in the switch, falls through to the reserved-text name.
QString textName(LibraryFormat::TextField field)
{
    switch (field) {
    case LibraryFormat::TextField::FontName:
        return QStringLiteral("字体名称");
    case LibraryFormat::TextField::Notes:
        return QStringLiteral("备注");
    case LibraryFormat::TextField::Description:
        return QStringLiteral("描述");
    case LibraryFormat::TextField::Reserved:
        break;
    }
    return QStringLiteral("保留文本");
}

void tooLongMessage(LibraryFormat::TextField field)
{
    zol::DialogService::instance().error(textName(field) + QStringLiteral("太长，不能写入文件！")
            + carriageReturn + QStringLiteral("每段文本最多 %1 字节。").arg(LibraryFormat::MaxTextBytes),
        errorTitle);
}

// The outcome of a failed read of path, with its message.
LibraryOutcome readProblem(const QString &path, Status status, int error)
{
    // Failed carries errno for the read message; any other non-Ok status, End at the header
    // included, counts as a format problem.
    if (status == Status::Failed) {
        readFailedMessage(path, error);
        return LibraryOutcome::Failed;
    }
    formatMessage(path);
    return LibraryOutcome::BadFormat;
}

// Reads the whole file from its header to its end: Done when it is of the format.
LibraryOutcome checkWhole(std::FILE *file, const QString &path)
{
    // This reader reads from the stream's current position. Skipping every record without decoding
    // it leaves the stream at end of file, which is why importLibrary seeks back afterwards.
    RecordReader reader(file);
    Status status = reader.readHeader();
    while (status == Status::Ok)
        status = reader.skip();
    if (status == Status::End)
        return LibraryOutcome::Done;
    return readProblem(path, status, reader.error());
}

// Opens path to read and checks its header. Done with the reader at the
// first record; Missing, without a message, when there is no file.
LibraryOutcome openToRead(const QString &path, FilePtr &file, std::optional<RecordReader> &reader)
{
    // The stream goes into the caller's FilePtr and the reader holds its raw pointer. The callers
    // declare file before reader, so the reader is destroyed first.
    file = openFile(path, "rb");
    if (!file) {
        // Only a file that does not exist returns silently; every other open error shows the read
        // message.
        if (errno == ENOENT)
            return LibraryOutcome::Missing;
        readFailedMessage(path, errno);
        return LibraryOutcome::Failed;
    }
    reader.emplace(file.get());
    if (const Status header = reader->readHeader(); header != Status::Ok)
        return readProblem(path, header, reader->error());
    return LibraryOutcome::Done;
}

} // namespace

LibraryFile::LibraryFile(const QString &libraryPath)
    : m_libraryPath(libraryPath)
{ }

bool LibraryFile::isLibrary(const QString &path) const
{
    struct stat library
    {
    };
    struct stat other
    {
    };
    // Comparing device and inode makes hard links, symbolic links and different spellings of one
    // file match. If either stat fails, cleaned absolute paths are compared instead.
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

bool LibraryFile::refuseOversized(const ConfigRecord &record)
{
    // Refuses a record whose text field is too long before any file is opened; the message names
    // the first field RecordCodec reports.
    const std::optional<LibraryFormat::TextField> field = RecordCodec::oversizedText(record);
    if (!field)
        return false;
    tooLongMessage(*field);
    return true;
}

LibraryListing LibraryFile::readLibrary(const QString &path)
{
    LibraryListing listing;
    FilePtr file;
    std::optional<RecordReader> reader;
    // The outcome is set in the if-initialiser, so every early return carries it. On a later
    // error, the descriptions of the records already read stay in the listing.
    if (listing.outcome = openToRead(path, file, reader); listing.outcome != LibraryOutcome::Done)
        return listing;
    for (;;) {
        // Each record decoded here overwrites m_working.
        const Status status = reader->next(m_working);
        if (status == Status::End)
            return listing;
        if (status != Status::Ok) {
            listing.outcome = readProblem(path, status, reader->error());
            return listing;
        }
        listing.descriptions.append(RecordText::decode(m_working.description));
    }
}

LibraryOutcome LibraryFile::readEntry(const QString &path, qsizetype index)
{
    FilePtr file;
    std::optional<RecordReader> reader;
    if (const LibraryOutcome opened = openToRead(path, file, reader); opened != LibraryOutcome::Done)
        return opened;
    // A negative index is rejected only after the open, so a missing file still gives Missing.
    // Example: index 2 in a file of two records skips positions 0 and 1, then next() reaches End
    // at position 2 and gives NoSuchEntry.
    if (index < 0)
        return LibraryOutcome::NoSuchEntry;
    // The records before index pass by; only the one at index is decoded.
    for (qsizetype position = 0; position <= index; ++position) {
        const Status status = position < index ? reader->skip() : reader->next(m_working);
        if (status == Status::End)
            return LibraryOutcome::NoSuchEntry;
        if (status != Status::Ok)
            return readProblem(path, status, reader->error());
    }
    return LibraryOutcome::Done;
}

LibraryOutcome LibraryFile::writeWhole(const QString &path, const ConfigRecord &record)
{
    // Until commit() succeeds, the file at path keeps its old content; every failure before that
    // returns without committing.
    ReplacementFile file(localPath(path));
    if (!file.open()) {
        writeFailedMessage(path, file.error());
        return LibraryOutcome::Failed;
    }
    RecordWriter writer(file.stream());
    if (!writer.writeHeader() || !writer.write(record)) {
        writeFailedMessage(path, writer.error());
        return LibraryOutcome::Failed;
    }
    if (!file.commit()) {
        writeFailedMessage(path, file.error());
        return LibraryOutcome::Failed;
    }
    return LibraryOutcome::Done;
}

LibraryOutcome LibraryFile::writeConfigFile(const QString &path, const ConfigRecord &record)
{
    // The size check comes first, so a refusal touches no file. The overwrite refusal applies only
    // to a library that already exists, so writing to a missing library path creates it and gives
    // Created.
    if (refuseOversized(record))
        return LibraryOutcome::Refused;
    const bool toLibrary = isLibrary(path);
    if (toLibrary && fileExists(m_libraryPath)) {
        overwriteMessage(m_libraryPath);
        return LibraryOutcome::Refused;
    }
    const LibraryOutcome outcome = writeWhole(path, record);
    if (outcome != LibraryOutcome::Done)
        return outcome;
    return toLibrary ? LibraryOutcome::Created : LibraryOutcome::Done;
}

LibraryOutcome LibraryFile::checkLibrary(std::FILE *library) { return checkWhole(library, m_libraryPath); }

// The record is encoded whole and written through the descriptor at the offset lseek finds, past
// anything buffered in the stdio stream. Remembering that offset is what allows the cut-back
// below.
LibraryOutcome LibraryFile::appendTo(std::FILE *library, const ConfigRecord &record, bool sync)
{
    // Written with one write where the disk takes it, past the stream's
    // buffer, so that a failed record can be cut away for good.
    const int fd = ::fileno(library);
    std::string bytes;
    RecordCodec::encode(record, bytes);
    const off_t end = ::lseek(fd, 0, SEEK_END);
    if (end < 0) {
        const int error = errno;
        writeFailedMessage(m_libraryPath, error);
        return LibraryOutcome::Failed;
    }
    std::size_t done = 0;
    int error = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted write is retried. A write of zero bytes is treated as EIO, so the loop
        // cannot spin without progress.
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            error = count < 0 ? errno : EIO;
            break;
        }
        done += std::size_t(count);
    }
    // appendEntry syncs each record here, while importLibrary passes false and syncs once at its
    // end.
    if (error == 0 && sync && ::fsync(fd) != 0)
        error = errno;
    if (error == 0)
        return LibraryOutcome::Done;
    // A record that did not fit (a full disk) is cut away again, so the
    // library never ends in half a record.
    (void)::ftruncate(fd, end);
    writeFailedMessage(m_libraryPath, error);
    return LibraryOutcome::Failed;
}

LibraryOutcome LibraryFile::appendEntry(const ConfigRecord &record)
{
    if (refuseOversized(record))
        return LibraryOutcome::Refused;
    // r+b never creates the file, so a missing library reaches the create question below, not an
    // empty file.
    const FilePtr library = openFile(m_libraryPath, "r+b");
    if (!library) {
        if (errno != ENOENT) {
            writeFailedMessage(m_libraryPath, errno);
            return LibraryOutcome::Failed;
        }
        if (!createQuestion(m_libraryPath))
            return LibraryOutcome::Declined;
        const LibraryOutcome created = writeWhole(m_libraryPath, record);
        return created == LibraryOutcome::Done ? LibraryOutcome::Created : created;
    }
    // A record after a damaged end would be lost to every reader.
    if (const LibraryOutcome checked = checkLibrary(library.get()); checked != LibraryOutcome::Done)
        return checked;
    return appendTo(library.get(), record, true);
}

LibraryOutcome LibraryFile::replaceEntry(qsizetype index, const ConfigRecord &record)
{
    if (refuseOversized(record))
        return LibraryOutcome::Refused;
    return rewrite(index, &record);
}

LibraryOutcome LibraryFile::removeEntry(qsizetype index) { return rewrite(index, nullptr); }

// Unchanged records are copied as raw bytes without decoding. The record at index is written from
// replacement, or dropped when replacement is nullptr. Example: index 1 of three records copies 0,
// writes or drops 1, copies 2, then reaches End at position 3, which is past 1, and commits.
LibraryOutcome LibraryFile::rewrite(qsizetype index, const ConfigRecord *replacement)
{
    const FilePtr library = openFile(m_libraryPath, "rb");
    if (!library) {
        const int error = errno;
        readFailedMessage(m_libraryPath, error);
        // On this path a missing library also shows the read message before Missing is returned.
        return error == ENOENT ? LibraryOutcome::Missing : LibraryOutcome::Failed;
    }
    RecordReader reader(library.get());
    if (const Status header = reader.readHeader(); header != Status::Ok)
        return readProblem(m_libraryPath, header, reader.error());
    if (index < 0)
        return LibraryOutcome::NoSuchEntry;

    ReplacementFile rewritten(localPath(m_libraryPath));
    if (!rewritten.open()) {
        writeFailedMessage(m_libraryPath, rewritten.error());
        return LibraryOutcome::Failed;
    }
    RecordWriter writer(rewritten.stream());
    // The header read is the header itself: it compared equal.
    bool written = writer.writeHeader();
    std::string bytes;
    // The loop ends at End or as soon as a write fails and leaves written false.
    for (qsizetype position = 0; written; ++position) {
        const Status status = reader.nextRaw(bytes);
        if (status == Status::End) {
            // End at or before index means the record does not exist. Returning here without
            // commit() leaves the library as it was; for example, index 3 of a three-record file
            // ends here.
            if (position <= index)
                return LibraryOutcome::NoSuchEntry;
            break;
        }
        if (status != Status::Ok)
            return readProblem(m_libraryPath, status, reader.error());
        if (position != index)
            written = writer.writeRaw(bytes);
        else if (replacement)
            written = writer.write(*replacement);
    }
    if (!written) {
        writeFailedMessage(m_libraryPath, writer.error());
        return LibraryOutcome::Failed;
    }
    if (!rewritten.commit()) {
        writeFailedMessage(m_libraryPath, rewritten.error());
        return LibraryOutcome::Failed;
    }
    return LibraryOutcome::Done;
}

LibraryListing LibraryFile::importLibrary(const QString &path)
{
    LibraryListing imported;
    if (isLibrary(path)) {
        sameLibraryMessage();
        imported.outcome = LibraryOutcome::Refused;
        return imported;
    }
    const FilePtr source = openFile(path, "rb");
    if (!source) {
        if (errno == ENOENT) {
            imported.outcome = LibraryOutcome::Missing;
            return imported;
        }
        readFailedMessage(path, errno);
        imported.outcome = LibraryOutcome::Failed;
        return imported;
    }
    // The whole source is checked first, so that a file that is not of the
    // format is refused before anything of it is imported.
    if (imported.outcome = checkWhole(source.get(), path); imported.outcome != LibraryOutcome::Done)
        return imported;
    RecordReader reader(source.get());
    Status status = Status::Ok;
    // checkWhole left the stream at its end. Seeking to just past the header lets this reader
    // start at the first record without reading the header again.
    if (std::fseek(source.get(), long(LibraryFormat::HeaderSize), SEEK_SET) != 0) {
        readFailedMessage(path, errno);
        imported.outcome = LibraryOutcome::Failed;
        return imported;
    }

    FilePtr library = openFile(m_libraryPath, "r+b");
    // A missing library is allowed here; it is created when the first record arrives.
    if (!library && errno != ENOENT) {
        writeFailedMessage(m_libraryPath, errno);
        imported.outcome = LibraryOutcome::Failed;
        return imported;
    }
    if (library) {
        // The library is checked whole before anything is appended to it.
        if (const LibraryOutcome checked = checkLibrary(library.get()); checked != LibraryOutcome::Done) {
            imported.outcome = checked;
            return imported;
        }
    }

    for (;;) {
        status = reader.next(m_working);
        if (status == Status::End)
            break;
        if (status != Status::Ok) {
            imported.outcome = readProblem(path, status, reader.error());
            break;
        }
        // While the library is missing, each record asks the create question. No skips that record
        // and leaves it out of the list, so the next record asks again. Yes writes the library
        // with this record and reopens it for the rest.
        if (!library) {
            if (!createQuestion(m_libraryPath))
                continue;
            const LibraryOutcome created = writeWhole(m_libraryPath, m_working);
            if (created != LibraryOutcome::Done) {
                imported.outcome = created;
                break;
            }
            library = openFile(m_libraryPath, "r+b");
            // The record was already written, so its description is still added below before the
            // loop stops on the Failed outcome.
            if (!library) {
                writeFailedMessage(m_libraryPath, errno);
                imported.outcome = LibraryOutcome::Failed;
            }
        } else if (const LibraryOutcome appended = appendTo(library.get(), m_working, false);
                   appended != LibraryOutcome::Done) {
            imported.outcome = appended;
            break;
        }
        // Only records that reached the library are listed, in source order.
        imported.descriptions.append(RecordText::decode(m_working.description));
        if (imported.outcome != LibraryOutcome::Done)
            break;
    }
    // One fsync covers every record appended with sync off. Its failure replaces only a Done
    // outcome, never an earlier problem.
    if (library && ::fsync(::fileno(library.get())) != 0 && imported.outcome == LibraryOutcome::Done) {
        writeFailedMessage(m_libraryPath, errno);
        imported.outcome = LibraryOutcome::Failed;
    }
    return imported;
}

} // namespace zerezivu
