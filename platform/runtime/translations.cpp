// SPDX-License-Identifier: LGPL-2.1-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QPointer>
#include <QTranslator>
#include <QtDebug>

#include <optional>

namespace zol {

namespace {

const QString catalogueFolder = QStringLiteral(":/zerezivu/i18n/");
const QString englishSuffix = QStringLiteral("_en");

struct TranslationState
{
    QMutex mutex;
    std::optional<UiLanguage> pinned;
    // Every catalogue asked for, with its translator while one is installed.
    // A translator is a child of its application: one that went with it is
    // null here and installed again on the next application.
    QHash<QString, QPointer<QTranslator>> catalogues;
};

TranslationState &state()
{
    static TranslationState instance;
    return instance;
}

UiLanguage currentLanguage(const TranslationState &s)
{
    if (s.pinned)
        return *s.pinned;
    return Translations::languageFor(QLocale::system().uiLanguages());
}

void load(const QString &catalogue, QPointer<QTranslator> &slot)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || slot)
        return;
    auto *translator = new QTranslator(application);
    if (!translator->load(catalogueFolder + catalogue + englishSuffix)) {
        // A catalogue built into the library is always there; its absence
        // is a build fault, and the texts stay as written.
        qWarning("No English texts for %s", qPrintable(catalogue));
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    slot = translator;
}

void unload(QPointer<QTranslator> &slot)
{
    if (!slot)
        return;
    QCoreApplication::removeTranslator(slot);
    delete slot.data();
    slot.clear();
}

} // namespace

UiLanguage Translations::languageFor(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
            return UiLanguage::Chinese;
        // "en-Latn-US", "zh_CN": the language is the first subtag.
        const QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        switch (QLocale::codeToLanguage(code)) {
        case QLocale::English:
            return UiLanguage::English;
        case QLocale::Chinese:
            return UiLanguage::Chinese;
        default:
            break;
        }
    }
    return UiLanguage::Chinese;
}

UiLanguage Translations::language()
{
    TranslationState &s = state();
    QMutexLocker locker(&s.mutex);
    return currentLanguage(s);
}

void Translations::setLanguage(UiLanguage language)
{
    TranslationState &s = state();
    QMutexLocker locker(&s.mutex);
    s.pinned = language;
    for (auto it = s.catalogues.begin(); it != s.catalogues.end(); ++it) {
        if (language == UiLanguage::English)
            load(it.key(), it.value());
        else
            unload(it.value());
    }
}

void Translations::install(const QString &catalogue)
{
    TranslationState &s = state();
    QMutexLocker locker(&s.mutex);
    QPointer<QTranslator> &slot = s.catalogues[catalogue];
    if (currentLanguage(s) == UiLanguage::English)
        load(catalogue, slot);
}

} // namespace zol
