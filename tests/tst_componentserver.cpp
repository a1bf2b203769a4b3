// SPDX-License-Identifier: LGPL-2.1-or-later
// The component server of the control library as a host meets it: the
// registry entries it writes, creation of its classes by identifier, the
// errors of a broken registration, unload permission, the end of hosted
// controls and the dispatch errors of the control.

#include "componentloader.h"
#include "componentregistry.h"
#include "componentserver.h"
#include "controlfixture.h"
#include "controlobject.h"
#include "hostcontainer.h"
#include "hostedcontrol.h"
#include "pagefactory.h"
#include "propertypage.h"
#include "testsupport.h"
#include "widgetsite.h"
#include "zerezivuids.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPointer>
#include <QTest>

using namespace zol;

// Checks the control library's component server against a registry kept in an isolated per-test
// environment. Each test first builds an IsolatedEnvironment, so that ComponentRegistry::path
// points at a fresh file, and then registers either the built control library through
// ComponentLoader or hand-built ServerDescriptions. It then checks what the registry lookups,
// ComponentLoader::createControl and PageFactory::createRegistered return. Unload permission is
// read by resolving the library's exported DllCanUnloadNow directly. HostContainer and
// ControlFixture cover the order in which a hosted control ends and the numbers of refused
// dispatch calls. InvokeKind is declared a metatype here so that it can be a column in data-driven
// rows.
Q_DECLARE_METATYPE(zol::InvokeKind)
using zol::test::ControlFixture;
using zol::test::IsolatedEnvironment;

namespace {

// The fixed identities, spelled out rather than taken from the header, so
// that a change to the header shows up here.
const QUuid controlClassId = QUuid::fromString(QLatin1String("{691A0470-AD0C-4771-AF62-B24CCA3BBAEA}"));
const QUuid typeLibraryId = QUuid::fromString(QLatin1String("{7AB80C49-B941-4638-8328-75B5EEC5A11E}"));
const QString controlClassText = QStringLiteral("{691A0470-AD0C-4771-AF62-B24CCA3BBAEA}");

// Classes that the control library does not provide.
const QUuid unknownClassId = QUuid::fromString(QLatin1String("{0BADC1A5-1111-4222-8333-444455556666}"));
const QUuid foreignClassId = QUuid::fromString(QLatin1String("{F0E1D2C3-B4A5-4968-8776-655443322110}"));
const QUuid foreignTypeLibraryId = QUuid::fromString(QLatin1String("{F0E1D2C3-0000-4000-8000-000000000001}"));

// Path of the built control library, supplied by IsolatedEnvironment; initTestCase stops the run
// early if no file is there.
QString controlLibrary() { return zol::test::IsolatedEnvironment::controlLibraryPath(); }

// A real library file that exports no component entry points, used as the library path of foreign
// registrations.
QString platformLibrary() { return zol::test::IsolatedEnvironment::platformLibraryPath(); }

// A registration of one class in the given library file, as another
// component library's entry point would write it.
Status registerForeignClass(const QUuid &classId, const QString &libraryPath)
{
    // Registration accepts any library path without loading it: the
    // ClassInLibraryWithoutEntryPoints setup registers the platform library this way and expects
    // success, so a bad file only shows up when a class is created.
    ServerDescription server;
    server.version = QStringLiteral("1.00");
    server.typeLibrary.id = foreignTypeLibraryId;
    server.typeLibrary.name = QStringLiteral("zolForeign");
    ClassDescription description;
    description.id = classId;
    description.name = QStringLiteral("Foreign");
    description.progId = QStringLiteral("zolForeign.Foreign");
    // The creationErrors rows that use this helper create the class through createControl, so the
    // class is marked as a control.
    description.isControl = true;
    server.classes.append(description);
    return ComponentRegistry::registerServer(server, libraryPath);
}

// DllCanUnloadNow of the control library, as a host process calls it.
long canUnloadNow()
{
    // resolve loads the library if needed, and QLibrary's destructor does not unload it, so each
    // call leaves the library loaded in the test process.
    QLibrary library(controlLibrary());
    const auto function = reinterpret_cast<DllCanUnloadNowFunction>(library.resolve(CanUnloadNowSymbol));
    // Without the export none of the unload checks can mean anything, so the whole run is aborted
    // instead of failing one test.
    if (!function)
        qFatal("the control library exports no DllCanUnloadNow: %s", qPrintable(library.errorString()));
    // The raw result is compared against HResult::Ok or HResult::False by the callers.
    return function();
}

template<typename T>
int errorNumber(const Result<T> &result)
{
    // Gives 0 on success, so comparing against an expected nonzero number also fails on an
    // unexpected success, and error() is never read from a successful result.
    return result.ok() ? 0 : result.error().number();
}

// For failure messages, which QVERIFY2 builds before it checks.
template<typename T>
QByteArray errorText(const Result<T> &result)
{
    // Success yields an empty message, so the failure text can be built before the check without
    // touching error().
    return result.ok() ? QByteArray() : result.error().toString().toLocal8Bit();
}

// How creationErrors prepares the registry before it tries to create the class; data rows carry it
// as an int and the test casts it back.
enum Setup {
    NothingRegistered,
    ControlLibraryRegistered,
    ControlClassInMissingFile,
    ClassInLibraryWithoutEntryPoints,
    ClassUnknownToItsLibrary,
};

} // namespace

// QTest runs each private slot as a test, and each slot ending in _data feeds rows to the slot of
// the same name without that suffix.
class TestComponentServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void registrationRoundTrip();
    void registryNotARegularFile_data();
    void registryNotARegularFile();
    void pageClasses_data();
    void pageClasses();
    void controlTypeFacts();
    void unregisteringRemovesTheClasses();
    void reregistrationReplacesMemberFlags();
    void creationErrors_data();
    void creationErrors();

    void canUnloadNowWhileControlsLive();
    void endControlReleasesControlBeforeSite();

    void dispatchErrors_data();
    void dispatchErrors();
    void propertyNamesInAnyCase_data();
    void propertyNamesInAnyCase();
};

void TestComponentServer::initTestCase()
{
    // Runs once before every test, so a missing build output gives one clear message instead of a
    // failure in every test.
    QVERIFY2(
        QFileInfo::exists(controlLibrary()), "ZOL_TEST_CONTROL_LIBRARY must name the built control library");
    QVERIFY2(QFileInfo::exists(platformLibrary()), qPrintable(platformLibrary()));
}

void TestComponentServer::registrationRoundTrip()
{
    // The environment redirects ComponentRegistry::path to its own file, which does not exist
    // until something is registered.
    IsolatedEnvironment environment;
    QCOMPARE(ComponentRegistry::path(), environment.registryPath());
    QVERIFY(!QFileInfo::exists(environment.registryPath()));

    // Registering the control library is what first creates the registry file.
    const Status registered = ComponentLoader::registerLibrary(controlLibrary());
    QVERIFY2(registered.ok(), qPrintable(registered.error().toString()));
    QVERIFY(QFileInfo::exists(environment.registryPath()));

    const auto control = ComponentRegistry::findClass(controlClassId);
    QVERIFY(control.has_value());
    QCOMPARE(control->id, controlClassId);
    // Canonical paths are compared because the registry may store the library path spelled
    // differently from the path it was given.
    QCOMPARE(
        QFileInfo(control->libraryPath).canonicalFilePath(), QFileInfo(controlLibrary()).canonicalFilePath());
    QCOMPARE(control->progId, QStringLiteral("zolZerezivu.ZerEzivu"));
    QVERIFY(control->isControl);
    QCOMPARE(control->version, QStringLiteral("3.00"));
    QCOMPARE(control->typeLibrary, typeLibraryId);

    // The ProgID maps back to the class id, and an unknown ProgID gives nullopt rather than a null
    // id.
    QCOMPARE(ComponentRegistry::classIdFromProgId(QStringLiteral("zolZerezivu.ZerEzivu")),
        std::optional(controlClassId));
    QCOMPARE(ComponentRegistry::classIdFromProgId(QStringLiteral("zolZerezivu.Nothing")), std::nullopt);

    const auto library = ComponentRegistry::findTypeLibrary(typeLibraryId);
    QVERIFY(library.has_value());
    QCOMPARE(library->name, QStringLiteral("zolZerezivu"));
    QCOMPARE(library->version, QStringLiteral("1.1"));
    QCOMPARE(library->helpString, QStringLiteral("ZOL Zerezivu ActiveX Control 3.0"));
    QCOMPARE(library->helpFile, QStringLiteral("C:\\Program Files\\ZOL\\Bin\\Zerezivu.hlp"));
    QCOMPARE(library->libraryPath, control->libraryPath);

    // The dispatch interface records Value's data-binding marks.
    const auto dispatch = ComponentRegistry::findInterface(zerezivu::DispatchInterfaceId);
    QVERIFY(dispatch.has_value());
    QCOMPARE(dispatch->name, QStringLiteral("_ZerEzivu"));
    QCOMPARE(dispatch->typeLibrary, typeLibraryId);
    // Only members that carry flags appear in memberFlags: here that is just Value, and the event
    // interface records none.
    QCOMPARE(dispatch->memberFlags,
        (QMap<QString, MemberFlags> {
            { QStringLiteral("Value"), MemberFlag::Bindable | MemberFlag::DefaultBind } }));
    const auto events = ComponentRegistry::findInterface(zerezivu::EventInterfaceId);
    QVERIFY(events.has_value());
    QCOMPARE(events->name, QStringLiteral("__ZerEzivu"));
    QVERIFY(events->memberFlags.isEmpty());
}

void TestComponentServer::pageClasses_data()
{
    QTest::addColumn<QUuid>("classId");
    QTest::addColumn<QString>("name");

    // Each page class id goes with the objectName that the created page must carry.
    QTest::newRow("about") << QUuid::fromString(QLatin1String("{DF62376C-3BF4-4E26-B300-A1A81BC250FC}"))
                           << QStringLiteral("pageZOL");
    QTest::newRow("library") << QUuid::fromString(QLatin1String("{D1FFC0D9-3694-4912-8E1C-6D96061E0784}"))
                             << QStringLiteral("pageLibrary");
    QTest::newRow("general") << QUuid::fromString(QLatin1String("{107421D8-E0CE-4581-B47A-812695DBAE45}"))
                             << QStringLiteral("pageDigit");
    QTest::newRow("background") << QUuid::fromString(QLatin1String("{0622B3C3-B193-451B-BCD8-0D2F30C9D796}"))
                                << QStringLiteral("pageBackGround");
}

void TestComponentServer::pageClasses()
{
    QFETCH(QUuid, classId);
    QFETCH(QString, name);
    IsolatedEnvironment environment;
    QString error;
    QVERIFY2(environment.registerControlLibrary(&error), qPrintable(error));

    // Pages are registered as non-control classes in the same library file as the control.
    const auto registered = ComponentRegistry::findClass(classId);
    QVERIFY(registered.has_value());
    QVERIFY(!registered->isControl);
    QCOMPARE(registered->libraryPath, ComponentRegistry::findClass(controlClassId)->libraryPath);

    QWidget parent;
    // The page is declared after parent, so its unique_ptr deletes the page first, and the parent
    // never deletes it a second time as a child.
    Result<std::unique_ptr<PropertyPage>> page = PageFactory::createRegistered(classId, &parent);
    QVERIFY2(page.ok(), errorText(page).constData());
    QVERIFY(page.value() != nullptr);
    QCOMPARE(page.value()->objectName(), name);
    QCOMPARE(page.value()->parentWidget(), &parent);
}

void TestComponentServer::controlTypeFacts()
{
    IsolatedEnvironment environment;
    QString error;
    QVERIFY2(environment.registerControlLibrary(&error), qPrintable(error));

    // Creation finds the library through the registry entry for the class id.
    Result<std::unique_ptr<ControlObject>> created = ComponentLoader::createControl(controlClassId);
    QVERIFY2(created.ok(), errorText(created).constData());
    const ControlObject &control = *created.value();

    // Looked up by dispatch id; its name, kind, type and flags must match the registry's record of
    // Value.
    const auto value = control.member(0x6803000E);
    QVERIFY(value.has_value());
    QCOMPARE(QLatin1String(value->name), QLatin1String("Value"));
    QCOMPARE(value->kind, MemberKind::Property);
    QCOMPARE(value->type, MemberType::Double);
    QCOMPARE(value->flags, MemberFlag::Bindable | MemberFlag::DefaultBind);
    // Value is the one bindable property, so data binding has no other to choose.
    for (const MemberDescription &member : control.members()) {
        if (member.id != value->id)
            QVERIFY2(!member.flags, member.name);
    }

    // The page order is part of the contract, with StandardFont last after the library's own
    // pages.
    QCOMPARE(control.propertyPages(),
        (QStringList { QStringLiteral("pageZOL"), QStringLiteral("pageLibrary"), QStringLiteral("pageDigit"),
            QStringLiteral("pageBackGround"), QStringLiteral("StandardFont") }));

    const QStringList expectedEvents { QStringLiteral("Reset"), QStringLiteral("Click"),
        QStringLiteral("DblClick"), QStringLiteral("KeyDown"), QStringLiteral("KeyPress"),
        QStringLiteral("KeyUp"), QStringLiteral("MouseDown"), QStringLiteral("MouseMove"),
        QStringLiteral("MouseUp") };
    const QList<EventDescription> events = control.events();
    QCOMPARE(events.size(), expectedEvents.size());
    // Events are numbered from 1 in declared order, so Reset has id 1 and MouseUp has id 9, and
    // eventName maps each id back.
    for (qsizetype i = 0; i < events.size(); ++i) {
        QCOMPARE(QLatin1String(events[i].name), expectedEvents[i]);
        QCOMPARE(events[i].id, DispId(i + 1));
        QCOMPARE(control.eventName(DispId(i + 1)), expectedEvents[i]);
    }
}

void TestComponentServer::unregisteringRemovesTheClasses()
{
    IsolatedEnvironment environment;
    QString error;
    QVERIFY2(environment.registerControlLibrary(&error), qPrintable(error));
    // This loads the library into the process; the returned control is a temporary and is
    // destroyed at the end of the statement.
    QVERIFY(ComponentLoader::createControl(controlClassId).ok());

    const Status unregistered = ComponentLoader::unregisterLibrary(controlLibrary());
    QVERIFY2(unregistered.ok(), qPrintable(unregistered.error().toString()));

    QCOMPARE(ComponentRegistry::findClass(controlClassId), std::nullopt);
    // Unregistering removes the page classes together with the control class.
    for (const QUuid &page : { zerezivu::AboutPageClassId, zerezivu::LibraryPageClassId,
             zerezivu::GeneralPageClassId, zerezivu::BackgroundPageClassId })
        QVERIFY2(!ComponentRegistry::findClass(page).has_value(), qPrintable(page.toString()));
    QCOMPARE(ComponentRegistry::classIdFromProgId(QStringLiteral("zolZerezivu.ZerEzivu")), std::nullopt);
    QVERIFY(!ComponentRegistry::findTypeLibrary(typeLibraryId).has_value());
    QVERIFY(!ComponentRegistry::findInterface(zerezivu::DispatchInterfaceId).has_value());
    QVERIFY(!ComponentRegistry::findInterface(zerezivu::EventInterfaceId).has_value());

    // The library is still loaded, yet creation goes through the registry.
    const Result<std::unique_ptr<ControlObject>> created = ComponentLoader::createControl(controlClassId);
    QVERIFY(!created.ok());
    QVERIFY2(created.error().message.contains(controlClassText), qPrintable(created.error().message));
    QVERIFY2(created.error().message.contains(QLatin1String("not registered")),
        qPrintable(created.error().message));
    QCOMPARE(created.error().number(), 429);
}

void TestComponentServer::reregistrationReplacesMemberFlags()
{
    IsolatedEnvironment environment;
    // An interface of the foreign type library, registered against the platform library, which
    // registration never loads.
    const QUuid interfaceId = QUuid::fromString(QLatin1String("{F0E1D2C3-0000-4000-8000-000000000002}"));
    ServerDescription server;
    server.version = QStringLiteral("1.00");
    server.typeLibrary.id = foreignTypeLibraryId;
    server.typeLibrary.name = QStringLiteral("zolForeign");
    // Level has one flag, Text has two and Plain has none, so Plain must not appear in
    // memberFlags.
    InterfaceDescription interface {
        interfaceId, QStringLiteral("_Foreign"),
        {
            { "Level", 1, MemberKind::Property, MemberType::Int32, false, MemberFlag::Bindable },
                { "Text", 2, MemberKind::Property, MemberType::Int32, false,
                    MemberFlag::Bindable | MemberFlag::DefaultBind },
            {
                "Plain", 3, MemberKind::Property, MemberType::Int32
            }
        }
    };
    server.typeLibrary.interfaces = { interface };
    QVERIFY(ComponentRegistry::registerServer(server, platformLibrary()).ok());
    QCOMPARE(ComponentRegistry::findInterface(interfaceId)->memberFlags,
        (QMap<QString, MemberFlags> { { QStringLiteral("Level"), MemberFlag::Bindable },
            { QStringLiteral("Text"), MemberFlag::Bindable | MemberFlag::DefaultBind } }));

    // A newer version of the library drops the marks of Level.
    server.typeLibrary.interfaces.first().members[0].flags = {};
    QVERIFY(ComponentRegistry::registerServer(server, platformLibrary()).ok());
    QCOMPARE(ComponentRegistry::findInterface(interfaceId)->memberFlags,
        (QMap<QString, MemberFlags> {
            { QStringLiteral("Text"), MemberFlag::Bindable | MemberFlag::DefaultBind } }));

    // Unregistering takes only the description, not a library path, and removes the interface
    // again.
    QVERIFY(ComponentRegistry::unregisterServer(server).ok());
    QCOMPARE(ComponentRegistry::findInterface(interfaceId), std::nullopt);
}

void TestComponentServer::creationErrors_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QUuid>("classId");
    QTest::addColumn<bool>("asPage");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<int>("expectedError");

    // Each row names a setup, the class to create, whether to create it as a page, a substring of
    // the expected message and the expected error number.
    QTest::newRow("unregistered control class")
        << int(NothingRegistered) << unknownClassId << false
        << QStringLiteral("class {0BADC1A5-1111-4222-8333-444455556666} is not registered") << 429;
    QTest::newRow("unregistered page class")
        << int(NothingRegistered) << unknownClassId << true
        << QStringLiteral("class {0BADC1A5-1111-4222-8333-444455556666} is not registered") << 429;
    // Only the path suffix is matched, because the environment directory differs on each run.
    QTest::newRow("library file missing") << int(ControlClassInMissingFile) << controlClassId << false
                                          << QStringLiteral("moved/libZerezivu.so is missing") << 53;
    QTest::newRow("library without entry points")
        << int(ClassInLibraryWithoutEntryPoints) << foreignClassId << false
        << QStringLiteral(
               "libzolplatform.so is not a component library: it has no entry point DllGetClassObject")
        << 5;
    QTest::newRow("class unknown to its library")
        << int(ClassUnknownToItsLibrary) << foreignClassId << false
        << QStringLiteral("does not provide class {F0E1D2C3-B4A5-4968-8776-655443322110}") << 429;
    // Creating a class through the wrong factory gives 429, the same number as an unregistered
    // class, with a message naming the mismatch.
    QTest::newRow("page class created as control")
        << int(ControlLibraryRegistered) << zerezivu::AboutPageClassId << false
        << QStringLiteral("class {DF62376C-3BF4-4E26-B300-A1A81BC250FC} is not a control") << 429;
    QTest::newRow("control class created as page")
        << int(ControlLibraryRegistered) << controlClassId << true
        << controlClassText + QStringLiteral(" is not a property page") << 429;
}

void TestComponentServer::creationErrors()
{
    QFETCH(int, setup);
    QFETCH(QUuid, classId);
    QFETCH(bool, asPage);
    QFETCH(QString, fragment);
    QFETCH(int, expectedError);

    IsolatedEnvironment environment;
    QString error;
    // Each case leaves the registry in the state its Setup value names before creation is tried.
    switch (Setup(setup)) {
    case NothingRegistered:
        break;
    case ControlLibraryRegistered:
        QVERIFY2(environment.registerControlLibrary(&error), qPrintable(error));
        break;
    case ControlClassInMissingFile: {
        // Registered, then the library file went away.
        const QString moved = QDir(environment.path()).filePath(QStringLiteral("moved/libZerezivu.so"));
        QVERIFY(QDir(environment.path()).mkdir(QStringLiteral("moved")));
        QVERIFY(QFile::copy(controlLibrary(), moved));
        QVERIFY(registerForeignClass(controlClassId, moved).ok());
        QVERIFY(QFile::remove(moved));
        break;
    }
    case ClassInLibraryWithoutEntryPoints:
        // classId here is foreignClassId, registered against a library that has no
        // DllGetClassObject.
        QVERIFY(registerForeignClass(classId, platformLibrary()).ok());
        break;
    case ClassUnknownToItsLibrary:
        // A real component library is registered for a class id that it does not provide.
        QVERIFY(registerForeignClass(classId, controlLibrary()).ok());
        break;
    }

    QString message;
    int number = 0;
    // Pages are created without a parent, since only the error is examined.
    if (asPage) {
        const Result<std::unique_ptr<PropertyPage>> page = PageFactory::createRegistered(classId);
        QVERIFY(!page.ok());
        message = page.error().message;
        number = errorNumber(page);
    } else {
        const Result<std::unique_ptr<ControlObject>> control = ComponentLoader::createControl(classId);
        QVERIFY(!control.ok());
        message = control.error().message;
        number = errorNumber(control);
    }
    // A substring match, so the rows need not spell out the path prefixes that vary between runs.
    QVERIFY2(message.contains(fragment), qPrintable(message));
    QCOMPARE(number, expectedError);
}

void TestComponentServer::canUnloadNowWhileControlsLive()
{
    IsolatedEnvironment environment;
    QString error;
    QVERIFY2(environment.registerControlLibrary(&error), qPrintable(error));
    // With the library registered but no control alive, unloading is allowed.
    QCOMPARE(canUnloadNow(), HResult::Ok);

    Result<std::unique_ptr<ControlObject>> first = ComponentLoader::createControl(controlClassId);
    QVERIFY(first.ok());
    // Each live control holds the library, so ending the second one still reports False while the
    // first lives.
    QCOMPARE(canUnloadNow(), HResult::False);
    {
        Result<std::unique_ptr<ControlObject>> second = ComponentLoader::createControl(controlClassId);
        QVERIFY(second.ok());
        QCOMPARE(canUnloadNow(), HResult::False);
    }
    QCOMPARE(canUnloadNow(), HResult::False);
    // Resetting the unique_ptr releases the last control, and unloading is allowed again.
    first.value().reset();
    QCOMPARE(canUnloadNow(), HResult::Ok);

    // Pages do not hold the library.
    Result<std::unique_ptr<PropertyPage>> page = PageFactory::createRegistered(zerezivu::AboutPageClassId);
    QVERIFY(page.ok());
    QCOMPARE(canUnloadNow(), HResult::Ok);
}

void TestComponentServer::endControlReleasesControlBeforeSite()
{
    IsolatedEnvironment environment;
    QString error;
    QVERIFY2(environment.registerControlLibrary(&error), qPrintable(error));

    HostContainer container;
    container.setManualTimers(true);
    const Result<HostedControl *> first = container.createControl(controlClassId, QStringLiteral("First"));
    const Result<HostedControl *> second = container.createControl(controlClassId, QStringLiteral("Second"));
    QVERIFY(first.ok() && second.ok());
    // Both controls are placed before ending them, so endControl tears down fully placed controls.
    container.firstPlacement(first.value());
    container.firstPlacement(second.value());
    QCOMPARE(canUnloadNow(), HResult::False);

    QPointer<WidgetSite> site = first.value()->site();
    QVERIFY(site);
    // -1 marks that the destroyed handler never ran.
    long canUnloadWhenSiteDeleted = -1;
    // The lambda captures by reference and records the unload answer at the moment the site is
    // destroyed.
    connect(site.data(), &QObject::destroyed, this, [&] { canUnloadWhenSiteDeleted = canUnloadNow(); });

    container.endControl(first.value());
    // endControl deletes the site synchronously, so the QPointer is already null on return.
    QVERIFY(site.isNull());
    QCOMPARE(container.controls(), QList<HostedControl *> { second.value() });
    QCOMPARE(container.control(QStringLiteral("first")), nullptr);
    // The other control still lives, so the library is still in use.
    QCOMPARE(canUnloadWhenSiteDeleted, HResult::False);

    QPointer<WidgetSite> secondSite = second.value()->site();
    // The same variable is reused; the earlier False is overwritten only if this handler runs.
    connect(secondSite.data(), &QObject::destroyed, this, [&] { canUnloadWhenSiteDeleted = canUnloadNow(); });
    container.endControl(second.value());
    QVERIFY(secondSite.isNull());
    QVERIFY(container.controls().isEmpty());
    // The control was released before its site went.
    QCOMPARE(canUnloadWhenSiteDeleted, HResult::Ok);
}

void TestComponentServer::dispatchErrors_data()
{
    QTest::addColumn<DispId>("id");
    QTest::addColumn<InvokeKind>("kind");
    QTest::addColumn<int>("argumentCount");
    QTest::addColumn<int>("expectedError");

    // Each row gives a dispatch id, an invocation kind, how many arguments to pass and the
    // expected error number.
    QTest::newRow("read unknown id") << DispId(0x0BAD) << InvokeKind::PropertyGet << 0 << 438;
    QTest::newRow("call unknown id") << DispId(0x0BAD) << InvokeKind::Method << 0 << 438;
    QTest::newRow("put unknown id") << DispId(0x0BAD) << InvokeKind::PropertyPut << 1 << 438;
    // The row names this id as the read-only hWnd property, so a put is refused with its own
    // number.
    QTest::newRow("put read-only hWnd") << DispId(-515) << InvokeKind::PropertyPut << 1 << 383;
    QTest::newRow("put a method") << DispId(zerezivu::DispIds::Refresh) << InvokeKind::PropertyPut << 1
                                  << 438;
    // A put with no arguments on a writable property gives a separate number.
    QTest::newRow("put without a value")
        << DispId(zerezivu::DispIds::Value) << InvokeKind::PropertyPut << 0 << 450;
}

void TestComponentServer::dispatchErrors()
{
    QFETCH(DispId, id);
    QFETCH(InvokeKind, kind);
    QFETCH(int, argumentCount);
    QFETCH(int, expectedError);

    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // Read first as a witness that the refused call changed nothing.
    const Variant before = fixture.get(QStringLiteral("hWnd"));

    ArgumentList arguments;
    // The argument value is arbitrary; only the count matters for these rows.
    for (int i = 0; i < argumentCount; ++i)
        arguments.append(Variant::fromInt32(7));
    const Result<Variant> result = fixture.dispatch().invoke(id, kind, arguments);
    QCOMPARE(errorNumber(result), expectedError);
    // Only the number is compared; any nonempty message is accepted, and error() is read only
    // after the number check showed a failure.
    QVERIFY(!result.error().message.isEmpty());

    // A refused call changes nothing and reports nothing.
    QCOMPARE(fixture.get(QStringLiteral("hWnd")).toInt32().valueOr(-1), before.toInt32().valueOr(-2));
    // The fixture log must stay empty, and its entries are joined into the failure message.
    QVERIFY2(fixture.log.isEmpty(), qPrintable(fixture.log.join(QLatin1Char(','))));
}

void TestComponentServer::propertyNamesInAnyCase_data()
{
    QTest::addColumn<QString>("name");

    // The same property spelled in several cases, including its declared spelling.
    QTest::newRow("lower") << QStringLiteral("digitnum");
    QTest::newRow("upper") << QStringLiteral("DIGITNUM");
    QTest::newRow("mixed") << QStringLiteral("dIgItNuM");
    QTest::newRow("declared") << QStringLiteral("DigitNum");
}

void TestComponentServer::propertyNamesInAnyCase()
{
    QFETCH(QString, name);
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);

    // The property starts at 10 whatever case is used to name it.
    const Result<Variant> initial = fixture.dispatch().getProperty(name);
    QVERIFY2(initial.ok(), errorText(initial).constData());
    QCOMPARE(initial.value().toInt32().valueOr(-1), 10);

    // A put under one spelling must be visible when read back under the same spelling.
    const Status put = fixture.dispatch().putProperty(name, Variant::fromInt32(7));
    QVERIFY2(put.ok(), qPrintable(put.error().toString()));
    QCOMPARE(fixture.get(name).toInt32().valueOr(-1), 7);
    // memberId resolves any spelling to the DigitNum dispatch id.
    QCOMPARE(fixture.dispatch().memberId(name), std::optional<DispId>(zerezivu::DispIds::DigitNum));

    // Appending X makes an unknown name, which gives 438, and the message must quote the name as
    // the caller spelled it.
    const Result<Variant> unknown = fixture.dispatch().getProperty(name + QLatin1Char('X'));
    QCOMPARE(errorNumber(unknown), 438);
    QVERIFY2(unknown.error().message.contains(name + QLatin1Char('X')), qPrintable(unknown.error().message));
}

void TestComponentServer::registryNotARegularFile_data()
{
    // Each row makes the registry path a different kind of non-regular file, directly or through a
    // link.
    QTest::addColumn<zol::test::NonRegularFile>("kind");

    QTest::newRow("FIFO") << zol::test::NonRegularFile::Fifo;
    QTest::newRow("link to a FIFO") << zol::test::NonRegularFile::LinkToFifo;
    QTest::newRow("device") << zol::test::NonRegularFile::Device;
    QTest::newRow("link to a device") << zol::test::NonRegularFile::LinkToDevice;
}

void TestComponentServer::registryNotARegularFile()
{
    QFETCH(zol::test::NonRegularFile, kind);

    IsolatedEnvironment environment;
    const QString registry = ComponentRegistry::path();
    // makeNonRegularFile returns an error text, which is empty on success.
    const QString made = zol::test::makeNonRegularFile(kind, registry);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    // The kind is recorded so the end of the test can check that the file was neither replaced nor
    // turned into a regular file.
    const QString before = zol::test::fileKind(registry);

    // Looked up without waiting on the FIFO: nothing is registered there.
    QVERIFY(!ComponentRegistry::findClass(zerezivu::ControlClassId));
    QVERIFY(!ComponentRegistry::classIdFromProgId(QStringLiteral("zolZerezivu.ZerEzivu")));
    ServerDescription server;
    // A minimal description with the control class marked as a control; its other fields are left
    // empty.
    server.classes.append(ClassDescription { zerezivu::ControlClassId, QStringLiteral("ZerEzivu"),
        QStringLiteral("zolZerezivu.ZerEzivu"), true, {}, {} });
    // Registering and unregistering must both refuse with the same message, which includes the
    // registry path.
    const QString expected = QStringLiteral("the component registry %1 is not a regular file").arg(registry);
    const Status registered = ComponentRegistry::registerServer(server, controlLibrary());
    QVERIFY(!registered);
    QCOMPARE(registered.error().message, expected);
    const Status unregistered = ComponentRegistry::unregisterServer(server);
    QVERIFY(!unregistered);
    QCOMPARE(unregistered.error().message, expected);
    // Neither refused write touched the path, so it is still the same kind of file.
    QCOMPARE(zol::test::fileKind(registry), before);
}

// QTEST_MAIN supplies main and the application object, and the moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestComponentServer)
#include "tst_componentserver.moc"
