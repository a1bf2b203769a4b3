// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pngfile.h"

#include "localfile.h"

#include <QFile>
#include <QImage>
#include <QSaveFile>

// A path naming an existing non-regular file is refused before anything is opened. QSaveFile
// writes to a temporary file that commit renames over the path. cancelWriting after an encoding
// failure leaves any existing file as it was.
std::optional<QString> PngFile::save(const QImage &image, const QString &path)
{
    if (zol::existsNotRegular(path))
        return zol::notRegularFileReason();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return QStringLiteral("the image could not be encoded");
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
