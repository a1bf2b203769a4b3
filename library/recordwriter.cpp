// SPDX-License-Identifier: LGPL-2.1-or-later
#include "recordwriter.h"

#include "libraryformat.h"
#include "recordcodec.h"

#include <cerrno>

namespace zerezivu {

RecordWriter::RecordWriter(std::FILE *stream)
    : m_stream(stream)
{ }

bool RecordWriter::writeHeader() { return writeRaw(LibraryFormat::Header); }

bool RecordWriter::write(const ConfigRecord &record)
{
    // The buffer is reused across records; cleared so encode appends to an empty string.
    m_buffer.clear();
    if (!RecordCodec::encode(record, m_buffer)) {
        m_error = EOVERFLOW;
        return false;
    }
    return writeRaw(m_buffer);
}

bool RecordWriter::writeRaw(std::string_view bytes)
{
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_stream) == bytes.size())
        return true;
    // Keeps the errno of the first failure; EIO when fwrite set none.
    if (m_error == 0)
        m_error = errno != 0 ? errno : EIO;
    return false;
}

} // namespace zerezivu
