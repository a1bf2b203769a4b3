// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "configrecord.h"

#include <cstdio>
#include <string>

namespace zerezivu {

// Reads a library file one record at a time from a stream it does not own:
// first the header, then records while unread bytes remain. Memory stays
// that of one record, whatever the length of the file.
class RecordReader
{
public:
    enum class Status {
        Ok,
        // No byte left where a record would start.
        End,
        // Not the header, or a record cut short by the end of the file
        // (including a text count running past it).
        Malformed,
        // The stream reported an error; error() holds its errno.
        Failed,
    };

    explicit RecordReader(std::FILE *stream);

    // The first 80 bytes, compared byte for byte with the header.
    Status readHeader();
    // The next record's bytes, exactly as the file holds them.
    Status nextRaw(std::string &bytes);
    // The next record, decoded; record is left as it was unless Ok.
    Status next(ConfigRecord &record);
    // Passes over the next record.
    Status skip();

    int error() const { return m_error; }

private:
    friend class RecordScanner;

    // Appends size bytes; End when none at all could be read and
    // endAllowed, Malformed when the stream ended early.
    Status append(std::string &bytes, std::size_t size, bool endAllowed);

    std::FILE *m_stream;
    std::string m_buffer;
    int m_error = 0;
};

} // namespace zerezivu
