// SPDX-License-Identifier: LGPL-2.1-or-later
#include "bitmapresources.h"

#include <QFile>

namespace zerezivu {

zol::Result<zol::PicturePtr> loadBitmapResource(int number)
{
    // The number goes into the path as is, so 3 looks for :/zerezivu/bitmaps/3.bmp; a missing file
    // is reported before any read.
    const QString path = QStringLiteral(":/zerezivu/bitmaps/%1.bmp").arg(number);
    if (!QFile::exists(path))
        return zol::DispError { zol::ErrorCode::InvalidPicture,
            QStringLiteral("the control library holds no bitmap %1").arg(number) };
    return zol::Picture::fromFile(path);
}

} // namespace zerezivu
