// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QRgb>

namespace zol::test {

// Writes small Windows metafiles for tests: a placeable header, the
// metafile header, a window of the picture's extent and filled shapes, each
// drawn with a solid brush and no pen.
class MetafileWriter
{
public:
    // A picture width x height units large, unitsPerInch to the inch.
    MetafileWriter(int width, int height, int unitsPerInch);

    void fillRectangle(const QRect &units, QRgb colour);
    void fillEllipse(const QRect &units, QRgb colour);

    // The metafile with its placeable header.
    QByteArray placeable() const;
    // The same records without the placeable header.
    QByteArray plain() const;

private:
    void fill(quint16 function, const QRect &units, QRgb colour);
    void record(quint16 function, const QList<qint16> &parameters);
    QByteArray metafile() const;

    int m_width;
    int m_height;
    int m_unitsPerInch;
    QByteArray m_records;
    quint32 m_largestRecord = 0;
};

} // namespace zol::test
