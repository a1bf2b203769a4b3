#include "controlfixture.h"
#include "propertydialog.h"
#include "propertypage.h"
#include "scripteddialogservice.h"
#include "site.h"
#include "zerezivuids.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace zol;
using zol::test::ControlFixture;

namespace {

constexpr qint64 headerSize = 80;
const QString libraryName = QStringLiteral("Zerezivu.zol");

} // namespace

class TestLibraryPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void emptyLibrary();
    void addNeedsDescription();
    void addCreatesLibraryOnYes();
    void addDeclinedChangesNothing();
    void modifyAsksBeforeCheckingDescription();
    void deleteOnlyEntry();
    void doubleClickAppliesToFirstControlOnly();
    void exportElsewhereLeavesLibrary();
    void exportToMissingLibraryListsIt();
    void importAppendsEntries();

private:
    struct Page
    {
        std::unique_ptr<PropertyDialog> dialog;
        PropertyPage *page = nullptr;
        QLineEdit *description = nullptr;
        QPlainTextEdit *notes = nullptr;
        QListWidget *list = nullptr;
        void click(const char *button) const
        {
            page->findChild<QPushButton *>(QLatin1String(button))->click();
        }
    };
    Page open(const QList<HostedControl *> &selection);
    QString libraryPath() const;

    std::unique_ptr<ControlFixture> m_fixture;
    std::unique_ptr<ScriptedDialogService> m_dialogs;
    std::unique_ptr<ScopedDialogService> m_scoped;
};

void TestLibraryPage::init()
{
    m_fixture = std::make_unique<ControlFixture>();
    REQUIRE_FIXTURE(*m_fixture);
    m_dialogs = std::make_unique<ScriptedDialogService>();
    m_scoped = std::make_unique<ScopedDialogService>(*m_dialogs);
}

void TestLibraryPage::cleanup()
{
    m_scoped.reset();
    m_dialogs.reset();
    m_fixture.reset();
}

QString TestLibraryPage::libraryPath() const
{
    return QDir(qEnvironmentVariable("ZOL_LIBRARY_DIR")).filePath(libraryName);
}

TestLibraryPage::Page TestLibraryPage::open(const QList<HostedControl *> &selection)
{
    Page result;
    result.dialog = std::make_unique<PropertyDialog>(selection);
    result.page = result.dialog->page(QStringLiteral("pageLibrary"));
    if (!result.page)
        return result;
    result.description = result.page->findChild<QLineEdit *>(QStringLiteral("txtDescription"));
    result.notes = result.page->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"));
    result.list = result.page->findChild<QListWidget *>(QStringLiteral("lstLibrary"));
    return result;
}

void TestLibraryPage::emptyLibrary()
{
    const Page page = open({ &m_fixture->hosted() });
    QVERIFY(page.page && page.list);
    QCOMPARE(page.page->caption(), QStringLiteral("库"));
    QCOMPARE(page.list->count(), 0);
    QCOMPARE(page.list->currentRow(), -1);
    page.click("cmdModify");
    page.click("cmdDelete");
    QVERIFY(m_dialogs->messages().isEmpty());
    QVERIFY(!QFile::exists(libraryPath()));
    QVERIFY(!page.page->isChanged());
}

void TestLibraryPage::addNeedsDescription()
{
    const Page page = open({ &m_fixture->hosted() });
    page.click("cmdAdd");
    QCOMPARE(m_dialogs->messages().size(), 1);
    QCOMPARE(m_dialogs->messages().first().text, QStringLiteral("描述不能为空！"));
    QCOMPARE(m_dialogs->messages().first().title, QStringLiteral("警告！"));
    QVERIFY(!QFile::exists(libraryPath()));
}

void TestLibraryPage::addCreatesLibraryOnYes()
{
    const Page page = open({ &m_fixture->hosted() });
    PUT(*m_fixture, QStringLiteral("DigitNum"), Variant::fromInt32(7));
    page.description->setText(QStringLiteral("七位红色"));
    page.notes->setPlainText(QStringLiteral("备注文字"));
    m_dialogs->answer(MessageResult::Yes); // create the missing library
    page.click("cmdAdd");
    QCOMPARE(page.list->count(), 1);
    QCOMPARE(page.list->item(0)->text(), QStringLiteral("七位红色"));
    QVERIFY(QFile(libraryPath()).size() > headerSize);
    // A new page reads it back and selects the first entry.
    const Page again = open({ &m_fixture->hosted() });
    QCOMPARE(again.list->count(), 1);
    QCOMPARE(again.list->currentRow(), 0);
    QVERIFY(again.description->text().isEmpty());
}

void TestLibraryPage::addDeclinedChangesNothing()
{
    const Page page = open({ &m_fixture->hosted() });
    page.description->setText(QStringLiteral("x"));
    m_dialogs->answer(MessageResult::No);
    page.click("cmdAdd");
    QCOMPARE(page.list->count(), 0);
    QVERIFY(!QFile::exists(libraryPath()));
}

void TestLibraryPage::modifyAsksBeforeCheckingDescription()
{
    {
        const Page page = open({ &m_fixture->hosted() });
        page.description->setText(QStringLiteral("first"));
        m_dialogs->answer(MessageResult::Yes);
        page.click("cmdAdd");
    }
    m_dialogs->clear();
    const Page page = open({ &m_fixture->hosted() });
    const QByteArray before = zol::test::readFile(libraryPath());
    m_dialogs->answer(MessageResult::Yes);
    page.click("cmdModify");
    QCOMPARE(m_dialogs->messages().size(), 2);
    QCOMPARE(m_dialogs->messages()[0].text, QStringLiteral("是否确定修改此项？"));
    QCOMPARE(m_dialogs->messages()[0].title, QStringLiteral("修改？"));
    QCOMPARE(m_dialogs->messages()[1].text, QStringLiteral("描述不能为空！"));
    QFile file(libraryPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);

    // With a description the entry is overwritten and relabelled.
    page.description->setText(QStringLiteral("renamed"));
    m_dialogs->answer(MessageResult::Yes);
    page.click("cmdModify");
    QCOMPARE(page.list->item(0)->text(), QStringLiteral("renamed"));
}

void TestLibraryPage::deleteOnlyEntry()
{
    const Page page = open({ &m_fixture->hosted() });
    page.description->setText(QStringLiteral("only"));
    page.notes->setPlainText(QStringLiteral("n"));
    m_dialogs->answer(MessageResult::Yes);
    page.click("cmdAdd");
    page.list->setCurrentRow(0);
    m_dialogs->answer(MessageResult::Yes);
    page.click("cmdDelete");
    QCOMPARE(m_dialogs->messages().last().text, QStringLiteral("是否确定删除此项？"));
    QCOMPARE(page.list->count(), 0);
    QVERIFY(page.description->text().isEmpty());
    QVERIFY(page.notes->toPlainText().isEmpty());
    QCOMPARE(QFile(libraryPath()).size(), headerSize);
}

void TestLibraryPage::doubleClickAppliesToFirstControlOnly()
{
    auto second = m_fixture->container().createControl(zerezivu::ControlClassId, QStringLiteral("Second"));
    QVERIFY(second);
    m_fixture->container().firstPlacement(second.value());
    // Save a configuration of seven red wheels.
    PUT(*m_fixture, QStringLiteral("DigitNum"), Variant::fromInt32(7));
    PUT(*m_fixture, QStringLiteral("WheelLibrary"), Variant::fromInt32(3));
    {
        const Page page = open({ &m_fixture->hosted(), second.value() });
        page.description->setText(QStringLiteral("seven"));
        page.notes->setPlainText(QStringLiteral("red wheels"));
        m_dialogs->answer(MessageResult::Yes);
        page.click("cmdAdd");
    }
    // Change the first control, give it a background picture, then apply the entry.
    PUT(*m_fixture, QStringLiteral("WheelLibrary"), Variant::fromInt32(0));
    PUT(*m_fixture, QStringLiteral("DigitNum"), Variant::fromInt32(4));
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::green);
    PUT(*m_fixture, QStringLiteral("BackPicture"), Variant::fromPicture(Picture::fromImage(picture)));
    const Page page = open({ &m_fixture->hosted(), second.value() });
    page.list->setCurrentRow(0);
    emit page.list->itemDoubleClicked(page.list->item(0));
    QCOMPARE(page.description->text(), QStringLiteral("seven"));
    QCOMPARE(page.notes->toPlainText(), QStringLiteral("red wheels"));
    QCOMPARE(m_fixture->get(QStringLiteral("DigitNum")).toInt32().value(), 7);
    QCOMPARE(m_fixture->get(QStringLiteral("WheelLibrary")).toInt32().value(), 3);
    QVERIFY(!hasPicture(m_fixture->get(QStringLiteral("BackPicture")).toPicture().valueOr(nullptr)));
    QCOMPARE(m_fixture->site().extentPixels().width(), 2 * 3 + 7 * 20 + 8);
    QCOMPARE(second.value()->dispatch()->getProperty(u"DigitNum").value().toInt32().value(), 10);
}

void TestLibraryPage::exportElsewhereLeavesLibrary()
{
    const Page page = open({ &m_fixture->hosted() });
    page.description->setText(QStringLiteral("exported"));
    const QString target
        = QDir(qEnvironmentVariable("ZOL_LIBRARY_DIR")).filePath(QStringLiteral("other.zol"));
    m_dialogs->answer(std::optional<QString>(target));
    page.click("cmdExport");
    const QList<FileDialogRequest> requests = m_dialogs->fileRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().title, QStringLiteral("Save as"));
    QCOMPARE(requests.first().filters, QStringList { QStringLiteral("ZOL ActiveX Config File(*.zol)") });
    QCOMPARE(requests.first().defaultSuffix, QStringLiteral("zol"));
    QVERIFY(requests.first().confirmOverwrite);
    QVERIFY(QFile(target).size() > headerSize);
    QVERIFY(!QFile::exists(libraryPath()));
    QCOMPARE(page.list->count(), 0);
}

void TestLibraryPage::exportToMissingLibraryListsIt()
{
    const Page page = open({ &m_fixture->hosted() });
    page.description->setText(QStringLiteral("into the library"));
    m_dialogs->answer(std::optional<QString>(libraryPath()));
    page.click("cmdExport");
    QVERIFY(QFile::exists(libraryPath()));
    // List and file stay in step.
    QCOMPARE(page.list->count(), 1);
    const Page again = open({ &m_fixture->hosted() });
    QCOMPARE(again.list->count(), 1);
    QCOMPARE(again.list->item(0)->text(), QStringLiteral("into the library"));
}

void TestLibraryPage::importAppendsEntries()
{
    const QString source
        = QDir(qEnvironmentVariable("ZOL_LIBRARY_DIR")).filePath(QStringLiteral("source.zol"));
    {
        const Page page = open({ &m_fixture->hosted() });
        page.description->setText(QStringLiteral("a"));
        m_dialogs->answer(std::optional<QString>(source));
        page.click("cmdExport");
    }
    m_dialogs->clear();
    const Page page = open({ &m_fixture->hosted() });
    m_dialogs->answer(std::optional<QString>(source));
    m_dialogs->answer(MessageResult::Yes); // create the library for the first record
    page.click("cmdImport");
    QCOMPARE(m_dialogs->fileRequests().first().title, QStringLiteral("Open File"));
    QVERIFY(m_dialogs->fileRequests().first().fileMustExist);
    QCOMPARE(m_dialogs->fileRequests().first().filters,
        QStringList { QStringLiteral("ZOL ActiveX Config File(*.zol)") });
    QCOMPARE(page.list->count(), 1);
    QCOMPARE(page.list->item(0)->text(), QStringLiteral("a"));
    // Cancelling the dialog changes nothing.
    page.click("cmdImport");
    QCOMPARE(page.list->count(), 1);
}

QTEST_MAIN(TestLibraryPage)
#include "tst_librarypage.moc"
