// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivupages.h"

#include "aboutpage.h"
#include "backgroundpage.h"
#include "generalpage.h"
#include "librarypage.h"
#include "zerezivuids.h"
#include "zerezivumembers.h"

#include <iterator>

namespace zerezivu {

namespace {

template<typename Page>
std::unique_ptr<zol::PropertyPage> makePage(QWidget *parent)
{
    return std::make_unique<Page>(parent);
}

} // namespace

const std::array<PageEntry, PageCount> &propertyPages()
{
    static const std::array<PageEntry, PageCount> pages { {
        { AboutPageClassId, "pageZOL", &makePage<AboutPage> },
        { LibraryPageClassId, "pageLibrary", &makePage<LibraryPage> },
        { GeneralPageClassId, "pageDigit", &makePage<GeneralPage> },
        { BackgroundPageClassId, "pageBackGround", &makePage<BackgroundPage> },
    } };
    return pages;
}

std::unique_ptr<zol::PropertyPage> createPropertyPage(const QString &name, QWidget *parent)
{
    for (const PageEntry &page : propertyPages()) {
        if (name == QLatin1String(page.name))
            return page.make(parent);
    }
    return nullptr;
}

} // namespace zerezivu
