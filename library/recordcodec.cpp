// SPDX-License-Identifier: LGPL-2.1-or-later
#include "recordcodec.h"

#include <bit>
#include <cstring>

namespace zerezivu {

namespace {

using LibraryFormat::TextField;

// Appends the lowest size bytes of value, least significant first; 0x1234 with size 2 appends 0x34
// then 0x12, and any higher bytes are dropped.
template<typename Unsigned>
void appendLittleEndian(std::string &bytes, Unsigned value, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// Visitor that LibraryFormat::forEachField drives over a record; each call appends one field, in
// file order, to the string it refers to.
class Encoder
{
public:
    explicit Encoder(std::string &bytes)
        : m_bytes(bytes)
    { }

    void flag(std::int16_t value) { int16(value); }
    void int16(std::int16_t value)
    {
        appendLittleEndian(m_bytes, static_cast<std::uint16_t>(value), LibraryFormat::Int16Size);
    }
    void int32(std::int32_t value)
    {
        appendLittleEndian(m_bytes, static_cast<std::uint32_t>(value), LibraryFormat::Int32Size);
    }
    void color(std::uint32_t value) { appendLittleEndian(m_bytes, value, LibraryFormat::ColorSize); }
    void real(double value)
    {
        appendLittleEndian(m_bytes, std::bit_cast<std::uint64_t>(value), LibraryFormat::DoubleSize);
    }
    // The count is the size cut to 16 bits; encode refuses a record with a text over MaxTextBytes
    // before any encoder runs, so through encode no longer text reaches this cast.
    void text(const std::string &value, TextField)
    {
        appendLittleEndian(m_bytes, static_cast<std::uint16_t>(value.size()), LibraryFormat::TextCountSize);
        m_bytes.append(value);
    }

private:
    std::string &m_bytes;
};

// Reads fields back through the same visitor calls. Once a field runs past the end, m_failed stays
// set and every later field reads as 0 or empty, so decode checks failure once, after the whole
// walk.
class Decoder
{
public:
    explicit Decoder(std::string_view bytes)
        : m_bytes(bytes)
    { }

    bool failed() const { return m_failed; }
    bool atEnd() const { return m_position == m_bytes.size(); }

    // Any stored value other than FlagFalse becomes FlagTrue, so a record decoded and encoded
    // again holds just these two values.
    void flag(std::int16_t &value)
    {
        int16(value);
        if (value != LibraryFormat::FlagFalse)
            value = LibraryFormat::FlagTrue;
    }
    // The two bytes are converted modulo 2^16, so 0xFFFF reads as -1.
    void int16(std::int16_t &value) { value = static_cast<std::int16_t>(take(LibraryFormat::Int16Size)); }
    void int32(std::int32_t &value) { value = static_cast<std::int32_t>(take(LibraryFormat::Int32Size)); }
    void color(std::uint32_t &value) { value = static_cast<std::uint32_t>(take(LibraryFormat::ColorSize)); }
    void real(double &value) { value = std::bit_cast<double>(take(LibraryFormat::DoubleSize)); }
    void text(std::string &value, TextField)
    {
        const std::size_t count = take(LibraryFormat::TextCountSize);
        // Remaining bytes are compared before the count is used; the subtraction cannot wrap
        // because m_position never passes the view's size.
        if (m_failed || m_bytes.size() - m_position < count) {
            m_failed = true;
            value.clear();
            return;
        }
        value.assign(m_bytes.substr(m_position, count));
        m_position += count;
    }

private:
    // The next size bytes as a little-endian number; 0 once the bytes ran out.
    std::uint64_t take(std::size_t size)
    {
        if (m_failed || m_bytes.size() - m_position < size) {
            m_failed = true;
            return 0;
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i)
            value |= std::uint64_t(static_cast<unsigned char>(m_bytes[m_position + i])) << (8 * i);
        m_position += size;
        return value;
    }

    std::string_view m_bytes;
    std::size_t m_position = 0;
    bool m_failed = false;
};

// Visitor that skips the fixed-size fields, sums the text lengths and keeps the first field, in
// file order, longer than MaxTextBytes.
class TextMeasure
{
public:
    void flag(std::int16_t) { }
    void int16(std::int16_t) { }
    void int32(std::int32_t) { }
    void color(std::uint32_t) { }
    void real(double) { }
    void text(const std::string &value, TextField field)
    {
        textBytes += value.size();
        if (!oversized && value.size() > LibraryFormat::MaxTextBytes)
            oversized = field;
    }

    std::size_t textBytes = 0;
    std::optional<TextField> oversized;
};

TextMeasure measure(const ConfigRecord &record)
{
    TextMeasure measure;
    LibraryFormat::forEachField(record, measure);
    return measure;
}

} // namespace

std::size_t RecordCodec::encodedSize(const ConfigRecord &record)
{
    // Texts of 3 and 5 bytes give MinimumRecordSize + 8.
    return LibraryFormat::MinimumRecordSize + measure(record).textBytes;
}

std::optional<LibraryFormat::TextField> RecordCodec::oversizedText(const ConfigRecord &record)
{
    return measure(record).oversized;
}

bool RecordCodec::encode(const ConfigRecord &record, std::string &bytes)
{
    const TextMeasure texts = measure(record);
    if (texts.oversized)
        return false;
    // One reservation for the whole record, whose size is known from the same measure.
    bytes.reserve(bytes.size() + LibraryFormat::MinimumRecordSize + texts.textBytes);
    Encoder encoder(bytes);
    LibraryFormat::forEachField(record, encoder);
    return true;
}

std::optional<ConfigRecord> RecordCodec::decode(std::string_view bytes)
{
    ConfigRecord record;
    Decoder decoder(bytes);
    LibraryFormat::forEachField(record, decoder);
    // A record must use up exactly the given bytes: one byte left over after the last field is
    // refused like a short one.
    if (decoder.failed() || !decoder.atEnd())
        return std::nullopt;
    return record;
}

} // namespace zerezivu
