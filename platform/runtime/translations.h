// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolplatform_export.h"

#include <QString>
#include <QStringList>

namespace zol {

// The languages the user interface speaks: Chinese, the language its texts
// are written in, and English, from translations shipped in the libraries.
enum class UiLanguage { Chinese, English };

// The translations of the project's libraries and programs. Each one keeps
// its English texts as a catalogue in its resources, compiled from
// <catalogue>_en.ts under ":/zerezivu/i18n/", and installs it with install()
// before it first shows a text.
class ZOLPLATFORM_EXPORT Translations
{
public:
    // The language for the user's UI languages, most wanted first
    // ("de-DE", "en-GB", "zh-Hans-CN", "C"): the first one that is English
    // or Chinese decides, and "C" or "POSIX" ask for the texts as written.
    // None of them: Chinese.
    static UiLanguage languageFor(const QStringList &uiLanguages);

    // The language shown: the one setLanguage() pinned, else the one of
    // QLocale::system().uiLanguages().
    static UiLanguage language();

    // Pins the language for the rest of the process (tests pin theirs) and
    // puts every catalogue installed so far into it.
    static void setLanguage(UiLanguage language);

    // Installs a catalogue's translator on the application, once for each
    // application object. Before the application exists it only remembers
    // the catalogue; the next call after that installs it.
    static void install(const QString &catalogue);
};

} // namespace zol
