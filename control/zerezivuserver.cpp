// SPDX-License-Identifier: LGPL-2.1-or-later
// The component server entry points of the control library and the class
// factories behind them.

#include "aboutdialog.h"
#include "classfactory.h"
#include "componentserver.h"
#include "controldialogs.h"
#include "controlpages.h"
#include "pagefactory.h"
#include "propertypage.h"
#include "zerezivu.h"
#include "zerezivuids.h"
#include "zerezivumembers.h"
#include "zerezivupages.h"

#include <QString>

#include <array>

// Gives each entry point C linkage and default visibility, so the component server finds it under
// its plain name in the library.
#define ZEREZIVU_ENTRY_POINT extern "C" __attribute__((visibility("default")))

namespace zerezivu {

namespace {

constexpr const char *TypeLibraryName = "zolZerezivu";
constexpr const char *TypeLibraryHelpString = "ZOL Zerezivu ActiveX Control 3.0";
constexpr const char *TypeLibraryHelpFile = "C:\\Program Files\\ZOL\\Bin\\Zerezivu.hlp";
constexpr const char *ServerVersion = "3.00";

// One static instance serves every request for the control's class id, and each createControl call
// makes a new ZerEzivu.
class ControlFactory : public zol::ClassFactory
{
public:
    QUuid classId() const override { return ControlClassId; }
    std::unique_ptr<zol::ControlObject> createControl() override { return std::make_unique<ZerEzivu>(); }
};

// There is one factory per property page entry. It holds the entry by reference, so the entry must
// outlive the factory.
class PageFactory : public zol::PageFactory
{
public:
    explicit PageFactory(const PageEntry &page)
        : m_page(page)
    { }
    QUuid classId() const override { return m_page.classId; }
    const char *name() const { return m_page.name; }
    std::unique_ptr<zol::PropertyPage> createPage(QWidget *parent) override
    {
        return createPropertyPage(QLatin1String(m_page.name), parent);
    }

private:
    const PageEntry &m_page;
};

ControlFactory controlFactory;
// The controls of this library show the dialogs linked into it.
[[maybe_unused]] const bool dialogsGiven = [] {
    setControlDialogs(&linkedControlDialogs());
    return true;
}();
// The four initialisers take entries 0 to 3. PageFactory has no default constructor, so PageCount
// must be exactly four for this to compile.
std::array<PageFactory, PageCount> pageFactories { {
    PageFactory(propertyPages()[0]),
    PageFactory(propertyPages()[1]),
    PageFactory(propertyPages()[2]),
    PageFactory(propertyPages()[3]),
} };

// Builds what registration writes and unregistration removes: the type library with the dispatch
// interface and its member table, an event interface with no members, then the control class and
// one class per page in table order.
zol::ServerDescription serverDescription()
{
    zol::ServerDescription server;
    server.version = QLatin1String(ServerVersion);
    server.typeLibrary.id = TypeLibraryId;
    server.typeLibrary.name = QLatin1String(TypeLibraryName);
    server.typeLibrary.majorVersion = TypeLibraryMajorVersion;
    server.typeLibrary.minorVersion = TypeLibraryMinorVersion;
    server.typeLibrary.helpString = QLatin1String(TypeLibraryHelpString);
    server.typeLibrary.helpFile = QLatin1String(TypeLibraryHelpFile);
    server.typeLibrary.interfaces = {
        { DispatchInterfaceId, QStringLiteral("_ZerEzivu"), memberTable() },
        { EventInterfaceId, QStringLiteral("__ZerEzivu"), {} },
    };
    zol::ClassDescription control;
    control.id = ControlClassId;
    control.name = QStringLiteral("ZerEzivu");
    control.progId = QLatin1String(ControlProgId);
    control.isControl = true;
    control.dispatchInterface = DispatchInterfaceId;
    control.eventInterface = EventInterfaceId;
    server.classes.append(control);
    for (const PageFactory &page : pageFactories) {
        zol::ClassDescription description;
        description.id = page.classId();
        description.name = QLatin1String(page.name());
        // A page's progId joins the type library name, a dot and the page's own name, as in
        // "zolZerezivu." followed by that name.
        description.progId = QLatin1String(TypeLibraryName) + QLatin1Char('.') + QLatin1String(page.name());
        server.classes.append(description);
    }
    return server;
}

// Checks the control's id first, then the pages in table order, so the first match wins. An
// unknown id gives nullptr.
zol::ClassFactory *factoryFor(const QUuid &id)
{
    if (id == ControlClassId)
        return &controlFactory;
    for (PageFactory &page : pageFactories) {
        if (page.classId() == id)
            return &page;
    }
    return nullptr;
}

} // namespace

} // namespace zerezivu

ZEREZIVU_ENTRY_POINT long DllRegisterServer()
{
    // The address of an exported function of this library locates the file it was loaded from, and
    // that path is registered.
    const QString path
        = zol::ComponentServer::libraryPathOf(reinterpret_cast<const void *>(&DllRegisterServer));
    return zol::ComponentServer::registerServer(zerezivu::serverDescription(), path);
}

ZEREZIVU_ENTRY_POINT long DllUnregisterServer()
{
    return zol::ComponentServer::unregisterServer(zerezivu::serverDescription());
}

ZEREZIVU_ENTRY_POINT long DllGetClassObject(const char *classId, void **factory)
{
    if (!factory)
        return zol::HResult::InvalidArgument;
    *factory = nullptr;
    if (!classId)
        return zol::HResult::InvalidArgument;
    const QUuid id = QUuid::fromString(QLatin1String(classId));
    zol::ClassFactory *found = zerezivu::factoryFor(id);
    if (!found)
        return zol::HResult::ClassNotAvailable;
    *factory = found;
    return zol::HResult::Ok;
}

ZEREZIVU_ENTRY_POINT long DllCanUnloadNow()
{
    // While any control lives or the About dialog is loaded, False tells the caller to keep the
    // library.
    const bool inUse = zerezivu::ZerEzivu::liveObjects() > 0 || zerezivu::AboutDialog::isLoaded();
    return inUse ? zol::HResult::False : zol::HResult::Ok;
}
