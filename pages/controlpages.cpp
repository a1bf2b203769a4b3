// SPDX-License-Identifier: LGPL-2.1-or-later
#include "controlpages.h"

#include "aboutdialog.h"
#include "aboutpage.h"
#include "backgroundpage.h"
#include "controldialogs.h"
#include "generalpage.h"
#include "librarypage.h"
#include "propertydialog.h"
#include "translations.h"
#include "zerezivuids.h"
#include "zerezivupages.h"

namespace zerezivu {

namespace {

// Pairs a page class id with the function that builds a page of that class; createPropertyPage
// looks up these ids through the entries of propertyPages().
struct PageMaker
{
    QUuid classId;
    std::unique_ptr<zol::PropertyPage> (*make)(QWidget *parent);
};

// One instantiation per page type gives each table row a plain function pointer, which lets
// pageMakers be constexpr.
template<typename Page>
std::unique_ptr<zol::PropertyPage> makePage(QWidget *parent)
{
    return std::make_unique<Page>(parent);
}

constexpr PageMaker pageMakers[] = {
    { AboutPageClassId, &makePage<AboutPage> },
    { LibraryPageClassId, &makePage<LibraryPage> },
    { GeneralPageClassId, &makePage<GeneralPage> },
    { BackgroundPageClassId, &makePage<BackgroundPage> },
};

// Releases ownership: the caller of the ControlDialogs entry takes the raw page and must delete
// it. An unknown name passes nullptr through.
zol::PropertyPage *createOwnedPage(const QString &name, QWidget *parent)
{
    return createPropertyPage(name, parent).release();
}

void showPropertyPages(zol::ControlObject *control, const QString &controlName)
{
    zol::PropertyDialog::run({ control }, ControlClassId, controlName, nullptr,
        [](const QString &name) { return createPropertyPage(name, nullptr); });
}

} // namespace

void installPageTexts() { zol::Translations::install(QStringLiteral("zerezivu_pages")); }

// A name first picks a propertyPages() entry, and that entry's class id picks a maker. A name
// matching no entry, or an entry whose id has no maker, ends in nullptr.
std::unique_ptr<zol::PropertyPage> createPropertyPage(const QString &name, QWidget *parent)
{
    for (const PageEntry &page : propertyPages()) {
        if (name != QLatin1String(page.name))
            continue;
        for (const PageMaker &maker : pageMakers) {
            if (maker.classId == page.classId)
                return maker.make(parent);
        }
    }
    return nullptr;
}

const ControlDialogs &linkedControlDialogs()
{
    // A function-local static, built on the first call. Its address is what dialogslibrary
    // returns, so it must live in static storage.
    static const ControlDialogs dialogs {
        &AboutDialog::showModal,
        &AboutDialog::unload,
        &AboutDialog::isLoaded,
        &createOwnedPage,
        &showPropertyPages,
    };
    return dialogs;
}

} // namespace zerezivu
