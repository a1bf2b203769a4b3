#include "browserservice.h"
#include "componentloader.h"
#include "controlfixture.h"
#include "controlobject.h"
#include "propertypage.h"
#include "scripteddialogservice.h"
#include "site.h"
#include "timer.h"
#include "zerezivuids.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace zol;
using zol::test::ControlFixture;

namespace {

class RecordingBrowser : public BrowserService
{
public:
    bool open(const QUrl &address) override
    {
        opened.append(address);
        return startable;
    }
    QList<QUrl> opened;
    bool startable = true;
};

void press(QWidget *widget, QPointF at, Qt::MouseButton button = Qt::LeftButton,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, modifiers);
    QCoreApplication::sendEvent(widget, &event);
}

void click(QWidget *widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    QMouseEvent pressEvent(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &pressEvent);
    QMouseEvent releaseEvent(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &releaseEvent);
}

} // namespace

class TestEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resetSquarePresses_data();
    void resetSquarePresses();
    void pressWithoutResetSquare();
    void eventArguments();
    void handlersChangeArgumentsByReference();
    void resetDuringRoll();
    void resetAndRefreshRepaintWithAutoRedrawOff();
    void showAboutRunsFreshDialogEachTime();
    void showAboutWhileOpenReopens();
    void okAndEnterCloseTheDialog();
    void endOfLifeClosesTheDialog();
    void linkOpensHomePage();
    void aboutPage();
};

void TestEvents::resetSquarePresses_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("resets");
    QTest::newRow("top left") << QPointF(4, 4) << int(Qt::LeftButton) << true;
    QTest::newRow("bottom right edge") << QPointF(44, 44) << int(Qt::LeftButton) << true;
    QTest::newRow("bottom left edge") << QPointF(4, 44) << int(Qt::LeftButton) << true;
    QTest::newRow("right button") << QPointF(20, 20) << int(Qt::RightButton) << true;
    QTest::newRow("middle button") << QPointF(20, 20) << int(Qt::MiddleButton) << true;
    QTest::newRow("left of it") << QPointF(3, 10) << int(Qt::LeftButton) << false;
    QTest::newRow("right of it") << QPointF(45, 10) << int(Qt::LeftButton) << false;
    QTest::newRow("below it") << QPointF(10, 45) << int(Qt::LeftButton) << false;
}

void TestEvents::resetSquarePresses()
{
    QFETCH(QPointF, at);
    QFETCH(int, button);
    QFETCH(bool, resets);
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("ResetEnabled"), Variant::fromBool(true));
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(42));
    fixture.log.clear();
    press(&fixture.site(), at, Qt::MouseButton(button));
    const QStringList expectedLog = resets
        ? QStringList { QStringLiteral("event Reset"), QStringLiteral("event MouseDown") }
        : QStringList { QStringLiteral("event MouseDown") };
    QCOMPARE(fixture.log, expectedLog);
    QCOMPARE(fixture.get(QStringLiteral("Value")).toDouble().value(), resets ? 0.0 : 42.0);
}

void TestEvents::pressWithoutResetSquare()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(42));
    fixture.log.clear();
    press(&fixture.site(), QPointF(10, 10));
    QCOMPARE(fixture.log, QStringList { QStringLiteral("event MouseDown") });
    QCOMPARE(fixture.get(QStringLiteral("Value")).toDouble().value(), 42.0);
}

void TestEvents::eventArguments()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    QList<std::pair<QString, ArgumentList>> raised;
    QObject::connect(
        &fixture.container(), &HostContainer::eventRaised, &fixture.container(),
        [&](HostedControl *, DispId id, const QString &name, ArgumentList &arguments) {
            if (fixture.hosted().control()->eventName(id) == name)
                raised.append({ name, arguments });
        },
        Qt::DirectConnection);
    press(&fixture.site(), QPointF(30.5, 12), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    QKeyEvent keyDown(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    QCoreApplication::sendEvent(&fixture.site(), &keyDown);
    QKeyEvent f1(QEvent::KeyRelease, Qt::Key_F1, Qt::AltModifier);
    QCoreApplication::sendEvent(&fixture.site(), &f1);

    QCOMPARE(raised.size(), 4);
    QCOMPARE(raised[0].first, QStringLiteral("MouseDown"));
    const ArgumentList &mouse = raised[0].second;
    QCOMPARE(mouse.size(), 4);
    QCOMPARE(mouse[0].type(), Variant::Type::Int16);
    QCOMPARE(mouse[0].toInt16().value(), qint16(2));
    QCOMPARE(mouse[1].toInt16().value(), qint16(3));
    QCOMPARE(mouse[2].type(), Variant::Type::Float);
    QCOMPARE(mouse[2].toFloat().value(), 30.5f);
    QCOMPARE(mouse[3].toFloat().value(), 12.0f);
    QCOMPARE(raised[1].first, QStringLiteral("KeyDown"));
    QCOMPARE(raised[1].second[0].toInt16().value(), qint16(65));
    QCOMPARE(raised[1].second[1].toInt16().value(), qint16(1));
    QCOMPARE(raised[2].first, QStringLiteral("KeyPress"));
    QCOMPARE(raised[2].second[0].toInt16().value(), qint16('A'));
    QCOMPARE(raised[3].first, QStringLiteral("KeyUp"));
    QCOMPARE(raised[3].second[0].toInt16().value(), qint16(112));
    QCOMPARE(raised[3].second[1].toInt16().value(), qint16(4));
}

void TestEvents::handlersChangeArgumentsByReference()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    qint16 seenBySecond = -1;
    QObject::connect(
        &fixture.container(), &HostContainer::eventRaised, &fixture.container(),
        [](HostedControl *, DispId, const QString &name, ArgumentList &arguments) {
            if (name == QLatin1String("KeyPress"))
                arguments[0] = Variant::fromInt16(0);
        },
        Qt::DirectConnection);
    QObject::connect(
        &fixture.container(), &HostContainer::eventRaised, &fixture.container(),
        [&](HostedControl *, DispId, const QString &name, ArgumentList &arguments) {
            if (name == QLatin1String("KeyPress"))
                seenBySecond = arguments[0].toInt16().value();
        },
        Qt::DirectConnection);
    const QImage before = fixture.image().copy();
    const int shows = fixture.shows;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QCoreApplication::sendEvent(&fixture.site(), &key);
    QCOMPARE(seenBySecond, qint16(0));
    // The control itself makes no use of the key.
    QCOMPARE(fixture.shows, shows);
    QCOMPARE(fixture.image(), before);
    QCOMPARE(fixture.get(QStringLiteral("Value")).toDouble().value(), 0.0);
}

void TestEvents::resetDuringRoll()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    const QImage zeros = fixture.image().copy();
    PUT(fixture, QStringLiteral("DecayEnabled"), Variant::fromBool(true));
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(50));
    fixture.hosted().deliverTimerTicks();
    fixture.hosted().deliverTimerTicks();
    QVERIFY(fixture.image() != zeros);
    fixture.log.clear();
    QVERIFY(fixture.call(QStringLiteral("Reset")));
    QCOMPARE(fixture.log, QStringList { QStringLiteral("event Reset") });
    QCOMPARE(fixture.get(QStringLiteral("Value")).toDouble().value(), 0.0);
    QCOMPARE(fixture.image(), zeros);
    QVERIFY(!fixture.site().timers().first()->isEnabled());
    // The next value is taken and rolls up from 0.
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(1));
    QCOMPARE(fixture.get(QStringLiteral("Value")).toDouble().value(), 1.0);
    QVERIFY(fixture.site().timers().first()->isEnabled());
}

void TestEvents::resetAndRefreshRepaintWithAutoRedrawOff()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("AutoRedraw"), Variant::fromBool(false));
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(5));
    fixture.log.clear();
    int shows = fixture.shows;
    QVERIFY(fixture.call(QStringLiteral("Refresh")));
    QCOMPARE(fixture.shows, shows + 1);
    QCOMPARE(fixture.log, QStringList { QStringLiteral("changed") });
    shows = fixture.shows;
    QVERIFY(fixture.call(QStringLiteral("Reset")));
    QCOMPARE(fixture.shows, shows + 1);
    QCOMPARE(fixture.log.last(), QStringLiteral("event Reset"));
}

void TestEvents::showAboutRunsFreshDialogEachTime()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(dialogs);
    QList<QPointer<QDialog>> shown;
    const auto record = [&](QDialog &dialog) {
        shown.append(&dialog);
        return int(QDialog::Rejected);
    };
    dialogs.answer(ScriptedDialogService::ModalScript(record));
    dialogs.answer(ScriptedDialogService::ModalScript(record));
    QVERIFY(fixture.call(QStringLiteral("ShowAbout")));
    QVERIFY(fixture.call(QStringLiteral("ShowAbout")));
    QCOMPARE(dialogs.modalForms(), (QStringList { QStringLiteral("frmAbout"), QStringLiteral("frmAbout") }));
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown[0] != shown[1]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(shown[0].isNull());
    QVERIFY(shown[1].isNull());
}

void TestEvents::showAboutWhileOpenReopens()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(dialogs);
    QPointer<QDialog> first;
    QPointer<QDialog> second;
    dialogs.answer(ScriptedDialogService::ModalScript([&](QDialog &dialog) {
        first = &dialog;
        (void)fixture.call(QStringLiteral("ShowAbout")); // from a handler while the dialog is open
        return int(QDialog::Rejected);
    }));
    dialogs.answer(ScriptedDialogService::ModalScript([&](QDialog &dialog) {
        second = &dialog;
        // The first one was closed before this one came up.
        return first && first->isHidden() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    }));
    QVERIFY(fixture.call(QStringLiteral("ShowAbout")));
    QCOMPARE(dialogs.modalForms().size(), 2);
    QVERIFY(first && second && first != second);
    QCOMPARE(second->result(), int(QDialog::Rejected)); // unloaded after it returned
}

void TestEvents::okAndEnterCloseTheDialog()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(dialogs);
    bool okAccepted = false;
    bool enterAccepted = false;
    QString title;
    QSize size;
    QSize iconSize;
    bool okIsDefault = false;
    dialogs.answer(ScriptedDialogService::ModalScript([&](QDialog &dialog) -> int {
        title = dialog.windowTitle();
        size = dialog.size();
        auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"));
        auto *product = dialog.findChild<QLabel *>(QStringLiteral("lblTitle0"));
        auto *icon = dialog.findChild<QLabel *>(QStringLiteral("imgIcon"));
        if (!ok || !product || !icon)
            return QDialog::Rejected;
        title += QLatin1Char('|') + product->text();
        iconSize = icon->pixmap().size();
        okIsDefault = ok->isDefault();
        ok->click();
        okAccepted = dialog.result() == QDialog::Accepted;
        return dialog.result();
    }));
    dialogs.answer(ScriptedDialogService::ModalScript([&](QDialog &dialog) -> int {
        dialog.show();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &enter);
        enterAccepted = dialog.result() == QDialog::Accepted;
        return dialog.result();
    }));
    QVERIFY(fixture.call(QStringLiteral("ShowAbout")));
    QVERIFY(fixture.call(QStringLiteral("ShowAbout")));
    QCOMPARE(title, QStringLiteral("关于 Zerezivu 控件|Zerezivu 控件 版本3.0"));
    QCOMPARE(size, QSize(371, 251));
    QCOMPARE(iconSize, QSize(32, 32));
    QVERIFY(okIsDefault);
    QVERIFY(okAccepted);
    QVERIFY(enterAccepted);
}

void TestEvents::endOfLifeClosesTheDialog()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    auto other = fixture.container().createControl(zerezivu::ControlClassId, QStringLiteral("Other"));
    QVERIFY(other);
    fixture.container().firstPlacement(other.value());
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(dialogs);
    bool closedByEnd = false;
    dialogs.answer(ScriptedDialogService::ModalScript([&](QDialog &dialog) {
        dialog.show();
        fixture.container().endControl(other.value());
        closedByEnd = dialog.isHidden();
        return int(QDialog::Rejected);
    }));
    QVERIFY(fixture.call(QStringLiteral("ShowAbout")));
    QVERIFY(closedByEnd);
}

void TestEvents::linkOpensHomePage()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    RecordingBrowser browser;
    browser.startable = false; // a browser that cannot start is ignored
    BrowserService::install(&browser);
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(dialogs);
    QString toolTip;
    QFont linkFont;
    QColor linkColour;
    QCursor linkCursor;
    dialogs.answer(ScriptedDialogService::ModalScript([&](QDialog &dialog) -> int {
        auto *link = dialog.findChild<QLabel *>(QStringLiteral("lblHomePage"));
        if (!link)
            return QDialog::Rejected;
        toolTip = link->toolTip();
        linkFont = link->font();
        linkColour = link->palette().color(QPalette::WindowText);
        linkCursor = link->cursor();
        click(link);
        return QDialog::Rejected;
    }));
    QVERIFY(fixture.call(QStringLiteral("ShowAbout")));
    BrowserService::install(nullptr);
    QCOMPARE(browser.opened.size(), 1);
    QCOMPARE(browser.opened.first().toString(), toolTip);
    QVERIFY(browser.opened.first().scheme().startsWith(QLatin1String("http")));
    QCOMPARE(linkColour, QColor(0, 0, 255));
    QCOMPARE(linkCursor.shape(), Qt::BitmapCursor);
    QCOMPARE(linkCursor.hotSpot(), QPoint(12, 1));
    QCOMPARE(linkFont.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(linkFont.pointSize(), 12);
    QVERIFY(linkFont.bold() && linkFont.underline());
    QVERIFY(dialogs.messages().isEmpty());
}

void TestEvents::aboutPage()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    auto page = ComponentLoader::createPage(zerezivu::AboutPageClassId);
    QVERIFY(page);
    PropertyPage &about = *page.value();
    QCOMPARE(about.objectName(), QStringLiteral("pageZOL"));
    QCOMPARE(about.caption(), QStringLiteral("Brantor Vell"));
    QCOMPARE(about.size(), QSize(420, 300));
    auto *title = about.findChild<QLabel *>(QStringLiteral("lblTitle0"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Zerezivu 控件 版本3.0"));
    RecordingBrowser browser;
    BrowserService::install(&browser);
    click(about.findChild<QLabel *>(QStringLiteral("lblHomePage")));
    BrowserService::install(nullptr);
    QCOMPARE(browser.opened.size(), 1);
    about.apply();
    QVERIFY(!about.isChanged());
}

QTEST_MAIN(TestEvents)
#include "tst_events.moc"
