// SPDX-License-Identifier: LGPL-2.1-or-later
// libFuzzer target for the library-file record reader: any bytes, as a file
// and behind a valid header, are read record by record; every record read
// must decode, encode to as many bytes and decode again to the same bytes.

#include "libraryformat.h"
#include "recordcodec.h"
#include "recordreader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using zerezivu::ConfigRecord;
using zerezivu::RecordCodec;
using zerezivu::RecordReader;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkRecord(const std::string &raw)
{
    const std::optional<ConfigRecord> record = RecordCodec::decode(raw);
    require(record.has_value());
    std::string encoded;
    require(RecordCodec::encode(*record, encoded));
    require(encoded.size() == raw.size());
    require(RecordCodec::encodedSize(*record) == raw.size());
    // Flags come back as -1 or 0; after one pass the bytes are fixed.
    const std::optional<ConfigRecord> again = RecordCodec::decode(encoded);
    require(again.has_value());
    std::string reencoded;
    require(RecordCodec::encode(*again, reencoded));
    require(reencoded == encoded);
}

void readFile(std::string bytes)
{
    if (bytes.empty())
        return;
    std::FILE *stream = fmemopen(bytes.data(), bytes.size(), "rb");
    require(stream != nullptr);
    RecordReader reader(stream);
    RecordReader::Status status = reader.readHeader();
    require(status == RecordReader::Status::Ok || status == RecordReader::Status::Malformed);
    std::string raw;
    while (status == RecordReader::Status::Ok) {
        status = reader.nextRaw(raw);
        if (status == RecordReader::Status::Ok)
            checkRecord(raw);
    }
    require(status != RecordReader::Status::Failed);
    std::fclose(stream);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    readFile(bytes);
    readFile(std::string(zerezivu::LibraryFormat::Header) + bytes);
    // The decoder on its own, on bytes no reader has measured.
    if (const std::optional<ConfigRecord> record = RecordCodec::decode(bytes)) {
        std::string encoded;
        require(RecordCodec::encode(*record, encoded));
        require(encoded.size() == size);
    }
    return 0;
}
