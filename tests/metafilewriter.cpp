// SPDX-License-Identifier: LGPL-2.1-or-later
#include "metafilewriter.h"

#include <QtEndian>

#include <algorithm>

namespace zol::test {

namespace {

// Record functions.
constexpr quint16 SetWindowOrg = 0x020B;
constexpr quint16 SetWindowExt = 0x020C;
constexpr quint16 CreateBrushIndirect = 0x02FC;
constexpr quint16 CreatePenIndirect = 0x02FA;
constexpr quint16 SelectObject = 0x012D;
constexpr quint16 DeleteObject = 0x01F0;
constexpr quint16 Rectangle = 0x041B;
constexpr quint16 Ellipse = 0x0418;
constexpr quint16 EndOfFile = 0x0000;

constexpr quint16 SolidBrush = 0;
constexpr quint16 NullPen = 5;
// Each shape holds a brush and a pen in the object table, slots 0 and 1.
constexpr quint16 ObjectSlots = 2;
// Each record starts with its size in 16-bit words as a 32-bit value, then its 16-bit function:
// three words before the parameters.
constexpr quint32 RecordHeaderWords = 3;
constexpr quint32 PlaceableKey = 0x9AC6CDD7;
constexpr quint16 MemoryMetafile = 1;
constexpr quint16 HeaderWords = 9;
constexpr quint16 Version3 = 0x0300;

// Writes the value's bytes in little-endian order on any host: quint16 0x020B appends the bytes 0B
// 02.
template<typename T>
void append(QByteArray &bytes, T value)
{
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    bytes.append(raw, sizeof(T));
}

// A COLORREF as two 16-bit words: red and green, then blue.
QList<qint16> colourRef(QRgb colour)
{
    // Packs red into the low byte and blue into the third: red 0x11, green 0x22, blue 0x33 give
    // 0x00332211, split into the words 0x2211 and 0x0033.
    const quint32 value = quint32(qRed(colour)) | quint32(qGreen(colour)) << 8 | quint32(qBlue(colour)) << 16;
    return { qint16(value & 0xFFFF), qint16(value >> 16) };
}

} // namespace

MetafileWriter::MetafileWriter(int width, int height, int unitsPerInch)
    : m_width(width)
    , m_height(height)
    , m_unitsPerInch(unitsPerInch)
{
    record(SetWindowOrg, { 0, 0 }); // y, x
    // Height before width, in the same reversed order as the origin's parameters.
    record(SetWindowExt, { qint16(height), qint16(width) });
}

void MetafileWriter::record(quint16 function, const QList<qint16> &parameters)
{
    // The size counts the header too: Rectangle's four parameters make a 7-word record. The
    // largest size seen goes into the metafile header.
    const quint32 words = RecordHeaderWords + quint32(parameters.size());
    append<quint32>(m_records, words);
    append<quint16>(m_records, function);
    for (const qint16 parameter : parameters)
        append<qint16>(m_records, parameter);
    m_largestRecord = std::max(m_largestRecord, words);
}

void MetafileWriter::fill(quint16 function, const QRect &units, QRgb colour)
{
    // Brush parameters: style, the colour's two words and a zero hatch, so 7 words in all.
    record(
        CreateBrushIndirect, QList<qint16> { qint16(SolidBrush) } + colourRef(colour) + QList<qint16> { 0 });
    record(SelectObject, { 0 });
    record(CreatePenIndirect, QList<qint16> { qint16(NullPen), 0, 0 } + colourRef(0));
    record(SelectObject, { 1 });
    // Bottom, right, top, left: the parameters come in reverse order.
    const auto right = qint16(units.x() + units.width());
    // Right and bottom are the exclusive edges x + width and y + height, not QRect::right():
    // QRect(2, 3, 10, 4) gives the parameters {7, 12, 3, 2}.
    const auto bottom = qint16(units.y() + units.height());
    record(function, { bottom, right, qint16(units.y()), qint16(units.x()) });
    // Deleting both objects after each shape frees slots 0 and 1 for the next shape's brush and
    // pen, so the object table never needs more than ObjectSlots entries.
    record(DeleteObject, { 0 });
    record(DeleteObject, { 1 });
}

void MetafileWriter::fillRectangle(const QRect &units, QRgb colour) { fill(Rectangle, units, colour); }

void MetafileWriter::fillEllipse(const QRect &units, QRgb colour) { fill(Ellipse, units, colour); }

QByteArray MetafileWriter::metafile() const
{
    // Works on a copy so the end-of-file record, three words with no parameters, is added on every
    // call without changing the writer.
    QByteArray records = m_records;
    append<quint32>(records, RecordHeaderWords);
    append<quint16>(records, EndOfFile);
    QByteArray bytes;
    append<quint16>(bytes, MemoryMetafile);
    append<quint16>(bytes, HeaderWords);
    append<quint16>(bytes, Version3);
    // The size counts the nine header words and the records; records.size() is always even, as
    // every append writes two or four bytes.
    append<quint32>(bytes, quint32(HeaderWords + records.size() / 2)); // in words
    append<quint16>(bytes, ObjectSlots);
    append<quint32>(bytes, m_largestRecord);
    append<quint16>(bytes, 0); // no parameters
    return bytes + records;
}

QByteArray MetafileWriter::placeable() const
{
    QByteArray header;
    append<quint32>(header, PlaceableKey);
    append<quint16>(header, 0); // no handle
    append<qint16>(header, 0);
    append<qint16>(header, 0);
    append<qint16>(header, qint16(m_width));
    append<qint16>(header, qint16(m_height));
    append<quint16>(header, quint16(m_unitsPerInch));
    append<quint32>(header, 0); // reserved
    // The checksum is the exclusive or of the ten words before it.
    quint16 checksum = 0;
    // The header is 20 bytes at this point (4 + 6 × 2 + 4), so the loop covers the ten words the
    // checksum is taken over.
    for (int i = 0; i < header.size(); i += 2)
        checksum ^= qFromLittleEndian<quint16>(header.constData() + i);
    append<quint16>(header, checksum);
    return header + metafile();
}

QByteArray MetafileWriter::plain() const { return metafile(); }

} // namespace zol::test
