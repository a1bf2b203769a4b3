// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "configrecord.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace zerezivu {

// Writes the header and records of a library file to a stream it does not
// own. Every call reports whether the stream took the bytes; error() holds
// the errno of the first failure.
class RecordWriter
{
public:
    explicit RecordWriter(std::FILE *stream);

    bool writeHeader();
    // A record with a text too long for its count is refused (EOVERFLOW)
    // and nothing of it is written.
    bool write(const ConfigRecord &record);
    // Bytes of a record as RecordReader::nextRaw gives them.
    bool writeRaw(std::string_view bytes);

    int error() const { return m_error; }

private:
    std::FILE *m_stream;
    std::string m_buffer;
    int m_error = 0;
};

} // namespace zerezivu
