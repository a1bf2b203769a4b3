// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QString>

#include <optional>

class QImage;

// The PNG files the tools write. The file is written whole beside its place
// and renamed over it, and a path that names something other than a regular
// file (a device, a FIFO, a folder) is refused: it is never written into or
// replaced.
class PngFile
{
public:
    // Writes image to path; the reason, for a message, when it cannot.
    static std::optional<QString> save(const QImage &image, const QString &path);
};
