// SPDX-License-Identifier: LGPL-2.1-or-later
#include "recordreader.h"

#include "libraryformat.h"
#include "recordcodec.h"

#include <cerrno>

namespace zerezivu {

// Walks the fields of a record to find its length, reading each run of
// fixed-size fields up to a text count with one read.
class RecordScanner
{
public:
    // Visitor over a default ConfigRecord, used only for the order of its fields. Sizes of fixed
    // fields gather in m_pending and are read together once a text count or the end of the record
    // is reached, so one record takes a read per text plus one.
    RecordScanner(RecordReader &reader, std::string &bytes)
        : m_reader(reader)
        , m_bytes(bytes)
    { }

    template<typename T>
    void flag(T &)
    {
        m_pending += LibraryFormat::FlagSize;
    }
    template<typename T>
    void int16(T &)
    {
        m_pending += LibraryFormat::Int16Size;
    }
    template<typename T>
    void int32(T &)
    {
        m_pending += LibraryFormat::Int32Size;
    }
    template<typename T>
    void color(T &)
    {
        m_pending += LibraryFormat::ColorSize;
    }
    template<typename T>
    void real(T &)
    {
        m_pending += LibraryFormat::DoubleSize;
    }
    template<typename T>
    void text(T &, LibraryFormat::TextField)
    {
        m_pending += LibraryFormat::TextCountSize;
        if (!readPending())
            return;
        // The count's two bytes were read last with the pending fields, so they end the buffer;
        // little-endian, bytes 0x05 0x01 give 261.
        const std::size_t countAt = m_bytes.size() - LibraryFormat::TextCountSize;
        const std::size_t count = std::size_t(static_cast<unsigned char>(m_bytes[countAt]))
            | std::size_t(static_cast<unsigned char>(m_bytes[countAt + 1])) << 8;
        read(count);
    }

    RecordReader::Status finish()
    {
        // Reads the fixed-size fields after the last text.
        readPending();
        return m_status;
    }

private:
    bool readPending()
    {
        const std::size_t size = m_pending;
        m_pending = 0;
        return read(size);
    }

    bool read(std::size_t size)
    {
        // After any status other than Ok, reads do nothing and keep that status; a zero-size read
        // succeeds without touching the stream.
        if (m_status != RecordReader::Status::Ok || size == 0)
            return m_status == RecordReader::Status::Ok;
        // Only the very first read of a record may find the end of the file.
        m_status = m_reader.append(m_bytes, size, m_bytes.empty());
        return m_status == RecordReader::Status::Ok;
    }

    RecordReader &m_reader;
    std::string &m_bytes;
    std::size_t m_pending = 0;
    RecordReader::Status m_status = RecordReader::Status::Ok;
};

RecordReader::RecordReader(std::FILE *stream)
    : m_stream(stream)
{ }

RecordReader::Status RecordReader::append(std::string &bytes, std::size_t size, bool endAllowed)
{
    // Grown first, then cut back to what fread gave, so bytes hold only real file data even after
    // a short read.
    const std::size_t start = bytes.size();
    bytes.resize(start + size);
    // Cleared so that a stale errno is not reported; EIO stands in when the stream sets none.
    errno = 0;
    const std::size_t got = std::fread(bytes.data() + start, 1, size, m_stream);
    bytes.resize(start + got);
    if (got == size)
        return Status::Ok;
    if (std::ferror(m_stream)) {
        m_error = errno != 0 ? errno : EIO;
        return Status::Failed;
    }
    // Only a read that got nothing at all, where end is allowed, is End; a record cut anywhere
    // inside is Malformed.
    return got == 0 && endAllowed ? Status::End : Status::Malformed;
}

RecordReader::Status RecordReader::readHeader()
{
    m_buffer.clear();
    // The header may not meet the end, so an empty file is Malformed rather than End.
    const Status status = append(m_buffer, LibraryFormat::HeaderSize, false);
    if (status != Status::Ok)
        return status;
    return m_buffer == LibraryFormat::Header ? Status::Ok : Status::Malformed;
}

RecordReader::Status RecordReader::nextRaw(std::string &bytes)
{
    bytes.clear();
    ConfigRecord shape;
    RecordScanner scanner(*this, bytes);
    LibraryFormat::forEachField(shape, scanner);
    return scanner.finish();
}

RecordReader::Status RecordReader::next(ConfigRecord &record)
{
    // Reuses m_buffer, so decoding holds one record's bytes at a time.
    const Status status = nextRaw(m_buffer);
    if (status != Status::Ok)
        return status;
    std::optional<ConfigRecord> decoded = RecordCodec::decode(m_buffer);
    if (!decoded)
        return Status::Malformed;
    record = std::move(*decoded);
    return Status::Ok;
}

RecordReader::Status RecordReader::skip() { return nextRaw(m_buffer); }

} // namespace zerezivu
