// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pngfile.h"

#include <QFile>
#include <QImage>
#include <QSaveFile>

#include <sys/stat.h>

std::optional<QString> PngFile::save(const QImage &image, const QString &path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return QStringLiteral("not a regular file");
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
