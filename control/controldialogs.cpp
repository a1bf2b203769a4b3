// SPDX-License-Identifier: LGPL-2.1-or-later
#include "controldialogs.h"

#include "dialogservice.h"
#include "disperror.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <dlfcn.h>

namespace zerezivu {

namespace {

// The entry point of the dialogs library.
using DialogsFunction = const ControlDialogs *(*)();
constexpr char DialogsSymbol[] = "zerezivu_controlDialogs";

const ControlDialogs *&givenDialogs()
{
    static const ControlDialogs *dialogs = nullptr;
    return dialogs;
}

// Where the dialogs library may lie: beside the file that holds this code
// (a library installed or built beside it), or in the library folder next
// to a program's folder (bin/ and lib/); last, the loader's own search.
QStringList dialogsLibraryCandidates()
{
    const QString fileName = QStringLiteral(ZOL_DIALOGS_LIBRARY);
    QStringList candidates;
    Dl_info info {};
    if (dladdr(reinterpret_cast<const void *>(&givenDialogs), &info) != 0 && info.dli_fname) {
        const QDir folder = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteDir();
        candidates << folder.filePath(fileName) << folder.filePath(QStringLiteral("../lib/") + fileName);
    }
    candidates << fileName;
    return candidates;
}

} // namespace

void setControlDialogs(const ControlDialogs *dialogs) { givenDialogs() = dialogs; }

const ControlDialogs *loadedControlDialogs() { return givenDialogs(); }

zol::Result<const ControlDialogs *> controlDialogs()
{
    if (const ControlDialogs *dialogs = givenDialogs())
        return dialogs;
    if (!zol::dialogsAvailable())
        return zol::DispError { zol::ErrorCode::General,
            QStringLiteral("No dialog can be shown: the program has no QApplication") };
    QString failure;
    for (const QString &candidate : dialogsLibraryCandidates()) {
        // Never unloaded: its dialogs may be open until the program ends.
        QLibrary library(candidate);
        const auto entry = reinterpret_cast<DialogsFunction>(library.resolve(DialogsSymbol));
        if (entry && entry()) {
            givenDialogs() = entry();
            return givenDialogs();
        }
        if (failure.isEmpty())
            failure = library.errorString();
    }
    return zol::DispError { zol::ErrorCode::FileNotFound,
        QStringLiteral("The control's dialogs cannot be loaded: %1").arg(failure) };
}

} // namespace zerezivu
