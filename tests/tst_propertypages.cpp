// SPDX-License-Identifier: LGPL-2.1-or-later
// The control's property dialog and its General, Background and font pages,
// on an odometer created through the registry as a host creates it. Every
// file, colour and message dialog is answered by the scripted dialog service.

#include "controlfixture.h"
#include "controlobject.h"
#include "liveeditpage.h"
#include "metafilewriter.h"
#include "propertydialog.h"
#include "propertypage.h"
#include "scripteddialogservice.h"
#include "systemcolor.h"
#include "zerezivuids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace zol;
using zol::test::ControlFixture;

namespace {

// The first of the eight filters the picture buttons offer; pictureButtons checks each request
// against this text and the filter count.
const QString pictureFilterDescription
    = QStringLiteral("All Picture Files (*.bmp *.jpg *.ico *.gif *.wmf *.png *.svg)");

// findChild searches all descendants by object name, not only direct children, and returns null
// when none matches, which the tests check with QVERIFY before use.
template<typename T>
T *find(const QObject &parent, const QString &name)
{
    return parent.findChild<T *>(name);
}

// Presses and releases the mouse on one arrow of a scroll bar, as the user does.
bool clickArrow(QScrollBar *bar, QStyle::SubControl arrow)
{
    // The option is filled from the bar's own state so the style computes the arrow rectangles
    // exactly as it would when painting this bar.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    const QRect place = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar);
    // Returns false instead of clicking when the style draws no such arrow or when the arrow's
    // centre hits another part, so a style difference fails the QVERIFY around each call instead
    // of clicking the wrong place.
    if (place.isEmpty()
        || bar->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, place.center(), bar) != arrow)
        return false;
    // A real press and release at the arrow's centre, so the bar steps and signals as it does for
    // the user.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, place.center());
    return true;
}

// Replaces the whole text of a number box in one edit, as a paste does;
// an empty text is typed as a Backspace over the selected text.
void replaceText(QLineEdit *box, const QString &text)
{
    // Selecting first and inserting replaces the whole text in a single edit, so the page sees one
    // change carrying the final text rather than one per character.
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        box->insert(text);
}

// The colour a button paints in its middle.
QColor paintedColor(QWidget *button)
{
    // grab() renders the button into a pixmap; its middle pixel is away from the frame, where the
    // button shows its colour.
    const QImage image = button->grab().toImage();
    return image.pixelColor(image.rect().center());
}

// The page's dialog wrapper, null when the page has none.
const zerezivu::CommonDialog *commonDialogOf(PropertyPage *page)
{
    // inherits() checks the class by name through the meta-object, so the static_cast below only
    // runs on a LiveEditPage; pages of other classes give null.
    if (!page || !page->inherits("zerezivu::LiveEditPage"))
        return nullptr;
    return static_cast<zerezivu::LiveEditPage *>(page)->commonDialog();
}

bool anyPageChanged(const PropertyDialog &dialog)
{
    // True as soon as one page of the dialog reports a change.
    for (PropertyPage *page : dialog.pages()) {
        if (page->isChanged())
            return true;
    }
    return false;
}

// These helpers call value() without checking the result, so they assume the property exists and
// converts to the asked type.
OleColor colorValue(ControlFixture &fixture, const QString &property)
{
    return fixture.get(property).toColor().value();
}

qint32 intValue(ControlFixture &fixture, const QString &property)
{
    return fixture.get(property).toInt32().value();
}

PicturePtr pictureValue(ControlFixture &fixture, const QString &property)
{
    return fixture.get(property).toPicture().value();
}

} // namespace

class TestPropertyPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabsInOrder();
    void openingFillsWithoutMarkingChanged();
    void upperArrowRaisesAtOnceAndApplyOnlyRefreshes();
    void spinRanges_data();
    void spinRanges();
    void typingIntoWheelStep();
    void numberBoxTakesLeadingNumber_data();
    void numberBoxTakesLeadingNumber();
    void numberOutOfRangeShowsErrorNumber_data();
    void numberOutOfRangeShowsErrorNumber();
    void checkBoxes_data();
    void checkBoxes();
    void lists_data();
    void lists();
    void colorButtons_data();
    void colorButtons();
    void pageDialogsBelongToThePropertyDialog();
    void wheelColorWithBuiltInWheel_data();
    void wheelColorWithBuiltInWheel();
    void pictureButtons_data();
    void pictureButtons();
    void backPictureThenBackColor();
    void okAppliesAndCancelDoesNot_data();
    void okAppliesAndCancelDoesNot();
    void onlyFirstSelectedControlChanges();
    void fontPageAppliesOnApply_data();
    void fontPageAppliesOnApply();

private:
    QTemporaryDir m_files;
    // Files chosen in the picture tests live in m_files, a temporary directory removed with the
    // test object.
    QString pngPath();
    QString svgPath();
    QString metafilePath();
};

QString TestPropertyPages::pngPath()
{
    const QString path = m_files.filePath(QStringLiteral("wheel.png"));
    // The PNG is written only once; later calls and tests reuse the same file.
    if (!QFile::exists(path)) {
        QImage image(7, 5, QImage::Format_RGB32);
        image.fill(QColor(30, 60, 90));
        image.save(path, "PNG");
    }
    return path;
}

// 7 x 5 pixels at 96 dpi, the colour of the PNG.
QString TestPropertyPages::svgPath()
{
    // Unlike the PNG, the SVG is rewritten on every call.
    const QString path = m_files.filePath(QStringLiteral("wheel.svg"));
    (void)zol::test::writeFile(path,
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"7\" height=\"5\">"
        "<rect width=\"7\" height=\"5\" fill=\"rgb(30,60,90)\"/></svg>");
    return path;
}

// 105 x 75 twips: 7 x 5 pixels at 96 dpi, in steel blue. libwmf's SVG
// writer gives colours by the nearest SVG colour name, so the metafile uses
// a colour that has one.
QString TestPropertyPages::metafilePath()
{
    const QString path = m_files.filePath(QStringLiteral("wheel.wmf"));
    // 105 x 75 units at 1440 to the inch give 105 * 96 / 1440 = 7 by 75 * 96 / 1440 = 5 pixels,
    // the PNG's size.
    zol::test::MetafileWriter writer(105, 75, 1440);
    writer.fillRectangle(QRect(0, 0, 105, 75), qRgb(70, 130, 180));
    (void)zol::test::writeFile(path, writer.placeable());
    return path;
}

void TestPropertyPages::tabsInOrder()
{
    ControlFixture fixture;
    // REQUIRE_FIXTURE stops the test when the fixture could not create the control.
    REQUIRE_FIXTURE(fixture);
    // The scripted service is installed for the test's lifetime; every dialog the pages open goes
    // to it, and the tests read back its recorded requests.
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    // The dialog is built for a list of hosted controls, here one.
    PropertyDialog dialog({ &fixture.hosted() });

    QStringList names;
    // Page object names in the order the dialog holds them, which must be the tab order.
    for (PropertyPage *page : dialog.pages())
        names.append(page->objectName());
    QCOMPARE(names,
        (QStringList { QStringLiteral("pageZOL"), QStringLiteral("pageLibrary"), QStringLiteral("pageDigit"),
            QStringLiteral("pageBackGround"), QStringLiteral("StandardFont") }));
    auto *tabs = find<QTabWidget>(dialog, QStringLiteral("pages"));
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 5);
    // Each tab's widget must be the page itself, in the same order as pages().
    for (int i = 0; i < tabs->count(); ++i)
        QCOMPARE(tabs->widget(i), dialog.pages().at(i));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Brantor Vell"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("通用"));
    QCOMPARE(tabs->tabText(3), QStringLiteral("背景"));
    QCOMPARE(tabs->tabText(4), QStringLiteral("字体"));
    // Each page works on the first selected control.
    for (PropertyPage *page : dialog.pages())
        QCOMPARE(page->firstSelected(), fixture.hosted().control());
    QVERIFY(find<QPushButton>(dialog, QStringLiteral("cmdOK")));
    QVERIFY(find<QPushButton>(dialog, QStringLiteral("cmdCancel")));
    QVERIFY(find<QPushButton>(dialog, QStringLiteral("cmdApply")));
    // Apply starts disabled, since nothing has changed yet.
    QVERIFY(!find<QPushButton>(dialog, QStringLiteral("cmdApply"))->isEnabled());
    // Opening the dialog asks the user nothing.
    QVERIFY(service.requests().isEmpty());
}

void TestPropertyPages::openingFillsWithoutMarkingChanged()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // Each put must succeed, or the expected field values below would not hold.
    const auto put = [&fixture](const char *name, const Variant &value) {
        QVERIFY(fixture.put(QLatin1String(name), value).ok());
    };
    put("DigitNum", Variant::fromInt32(12));
    put("DigitHeight", Variant::fromInt32(33));
    put("DigitWidth", Variant::fromInt32(17));
    put("DigitSeparation", Variant::fromInt32(4));
    put("Decimals", Variant::fromInt32(2));
    put("DecayStep", Variant::fromInt32(7));
    put("DecayRate", Variant::fromInt32(250));
    put("WheelStep", Variant::fromInt32(9));
    put("DecayEnabled", Variant::fromBool(true));
    put("ResetEnabled", Variant::fromBool(true));
    put("DigitStyle", Variant::fromInt32(2));
    put("DigitShape", Variant::fromInt32(1));
    put("DigitColor", Variant::fromColor(rgbColor(10, 200, 30)));
    put("OutLineWidth", Variant::fromInt32(3));
    put("InLineWidth", Variant::fromInt32(6));
    put("BorderWidth", Variant::fromInt32(8));
    put("OutLineStyle", Variant::fromInt32(1));
    put("InLineStyle", Variant::fromInt32(2));
    put("BackColor", Variant::fromColor(rgbColor(250, 240, 0)));
    put("WheelLibrary", Variant::fromInt32(3));
    // A snapshot before opening, so any write the dialog makes while filling its fields shows up
    // as a difference.
    const QJsonObject before = fixture.save().toJson();
    // Cleared so the log holds only what the dialog does afterwards.
    fixture.log.clear();

    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    PropertyDialog dialog({ &fixture.hosted() });

    const auto label = [&dialog](const char *name) {
        auto *widget = find<QLabel>(dialog, QLatin1String(name));
        return widget ? widget->text() : QStringLiteral("<missing>");
    };
    const auto text = [&dialog](const char *name) {
        auto *widget = find<QLineEdit>(dialog, QLatin1String(name));
        return widget ? widget->text() : QStringLiteral("<missing>");
    };
    const auto entry = [&dialog](const char *name) {
        auto *widget = find<QComboBox>(dialog, QLatin1String(name));
        return widget ? widget->currentText() : QStringLiteral("<missing>");
    };
    const auto checked = [&dialog](const char *name) {
        auto *widget = find<QCheckBox>(dialog, QLatin1String(name));
        return widget && widget->isChecked();
    };
    // Values appear as label text beside scroll bars, as line-edit text for the three typed
    // numbers, and as list entries whose text starts with the value.
    QCOMPARE(label("lblDigitNum"), QStringLiteral("12"));
    QCOMPARE(label("lblHeight"), QStringLiteral("33"));
    QCOMPARE(label("lblWidth"), QStringLiteral("17"));
    QCOMPARE(label("lblSeparation"), QStringLiteral("4"));
    QCOMPARE(label("lblDecimals"), QStringLiteral("2"));
    QCOMPARE(text("txtDecayStep"), QStringLiteral("7"));
    QCOMPARE(text("txtDecayRate"), QStringLiteral("250"));
    QCOMPARE(text("txtWheelStep"), QStringLiteral("9"));
    QCOMPARE(entry("cobWheelLibrary"), QStringLiteral("3-红"));
    QVERIFY(checked("chkDecayEnabled"));
    QVERIFY(checked("chkReset"));
    QCOMPARE(entry("cobStyle"), QStringLiteral("2-凹陷"));
    QCOMPARE(entry("cobShape"), QStringLiteral("1-椭圆"));
    QCOMPARE(label("lblOutLineWidth"), QStringLiteral("3"));
    QCOMPARE(label("lblInlineWidth"), QStringLiteral("6"));
    QCOMPARE(label("lblBorderWidth"), QStringLiteral("8"));
    QCOMPARE(entry("cobOutLineStyle"), QStringLiteral("1-突起"));
    QCOMPARE(entry("cobInlineStyle"), QStringLiteral("2-凹陷"));
    // Colour buttons show their colour by painting it, so the painted middle pixel is compared.
    QCOMPARE(paintedColor(find<QPushButton>(dialog, QStringLiteral("cmdDigitColor"))), QColor(10, 200, 30));
    QCOMPARE(paintedColor(find<QPushButton>(dialog, QStringLiteral("cmdBackColor"))), QColor(250, 240, 0));

    // The fill ran under the guard: nothing written, nothing marked changed.
    QVERIFY(!anyPageChanged(dialog));
    // Filling the fields must not enable Apply either.
    QVERIFY(!find<QPushButton>(dialog, QStringLiteral("cmdApply"))->isEnabled());
    QCOMPARE(fixture.log, QStringList());
    // The saved state is unchanged: nothing was written back while the fields were filled.
    QCOMPARE(fixture.save().toJson(), before);
    QVERIFY(service.requests().isEmpty());

    // The scroll bars took the values the labels show: one step up from 12 is 13.
    QVERIFY(clickArrow(find<QScrollBar>(dialog, QStringLiteral("vscDigitNum")), QStyle::SC_ScrollBarSubLine));
    QCOMPARE(intValue(fixture, QStringLiteral("DigitNum")), 13);

    // A new selection fills the page anew, again without marking it changed.
    PropertyPage *general = dialog.page(QStringLiteral("pageDigit"));
    general->setChanged(false);
    PUT(fixture, QStringLiteral("DigitNum"), Variant::fromInt32(20));
    PUT(fixture, QStringLiteral("WheelLibrary"), Variant::fromInt32(0));
    // setSelection refills the page from the control, which PUT has changed behind the dialog's
    // back.
    general->setSelection({ fixture.hosted().control() });
    QCOMPARE(label("lblDigitNum"), QStringLiteral("20"));
    QCOMPARE(entry("cobWheelLibrary"), QStringLiteral("0-自定义"));
    QVERIFY(!general->isChanged());
    // The refill does not write back, so DigitNum stays at the 20 just put.
    QCOMPARE(intValue(fixture, QStringLiteral("DigitNum")), 20);
}

void TestPropertyPages::upperArrowRaisesAtOnceAndApplyOnlyRefreshes()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // 40 so one step up gives 41 and two steps down 39.
    PUT(fixture, QStringLiteral("DigitHeight"), Variant::fromInt32(40));
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    PropertyDialog dialog({ &fixture.hosted() });
    PropertyPage *general = dialog.page(QStringLiteral("pageDigit"));
    auto *bar = find<QScrollBar>(dialog, QStringLiteral("vscHeight"));
    auto *label = find<QLabel>(dialog, QStringLiteral("lblHeight"));
    auto *apply = find<QPushButton>(dialog, QStringLiteral("cmdApply"));
    QVERIFY(bar && label && apply);

    // The value is written at the first click, not on Apply.
    QVERIFY(clickArrow(bar, QStyle::SC_ScrollBarSubLine));
    QCOMPARE(intValue(fixture, QStringLiteral("DigitHeight")), 41);
    QCOMPARE(label->text(), QStringLiteral("41"));
    // The live write still marks the page changed and enables Apply.
    QVERIFY(general->isChanged());
    QVERIFY(apply->isEnabled());

    // The lower arrow lowers it by one.
    QVERIFY(clickArrow(bar, QStyle::SC_ScrollBarAddLine));
    QVERIFY(clickArrow(bar, QStyle::SC_ScrollBarAddLine));
    QCOMPARE(intValue(fixture, QStringLiteral("DigitHeight")), 39);
    QCOMPARE(label->text(), QStringLiteral("39"));

    // Apply writes nothing more: it only refreshes the control.
    const QJsonObject edited = fixture.save().toJson();
    // The fixture's shows count must grow on Apply.
    const int showsBefore = fixture.shows;
    fixture.log.clear();
    apply->click();
    // The log holds a single "changed", the refresh for the one changed page.
    QCOMPARE(fixture.log, QStringList { QStringLiteral("changed") });
    QVERIFY(fixture.shows > showsBefore);
    QCOMPARE(fixture.save().toJson(), edited);
    // Apply clears the changed mark and disables itself again.
    QVERIFY(!general->isChanged());
    QVERIFY(!apply->isEnabled());
}

void TestPropertyPages::spinRanges_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<bool>("bottomTaken");
    QTest::addColumn<QString>("pageName");
    // Each row names the bar, its label, the property, the largest and smallest values, whether
    // the control accepts the smallest, and the page holding the bar.
    const auto row = [](const char *bar, const char *label, const char *property, int top, int bottom,
                         bool bottomTaken, const char *page) {
        QTest::newRow(bar) << QString::fromLatin1(bar) << QString::fromLatin1(label)
                           << QString::fromLatin1(property) << top << bottom << bottomTaken
                           << QString::fromLatin1(page);
    };
    // DigitNum runs from 1 to 100.
    row("vscDigitNum", "lblDigitNum", "DigitNum", 100, 1, true, "pageDigit");
    // DigitHeight and DigitWidth refuse 0: the label shows it, the control keeps its size.
    row("vscHeight", "lblHeight", "DigitHeight", 1000, 0, false, "pageDigit");
    row("vscWidth", "lblWidth", "DigitWidth", 1000, 0, false, "pageDigit");
    row("vscSeparation", "lblSeparation", "DigitSeparation", 100, 0, true, "pageDigit");
    row("vscDecimals", "lblDecimals", "Decimals", 100, 0, true, "pageDigit");
    row("vscOutLineWidth", "lblOutLineWidth", "OutLineWidth", 1000, 0, true, "pageBackGround");
    row("vscInLineWidth", "lblInlineWidth", "InLineWidth", 1000, 0, true, "pageBackGround");
    row("vscBorderWidth", "lblBorderWidth", "BorderWidth", 1000, 0, true, "pageBackGround");
}

void TestPropertyPages::spinRanges()
{
    QFETCH(QString, bar);
    QFETCH(QString, label);
    QFETCH(QString, property);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(bool, bottomTaken);
    QFETCH(QString, pageName);
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // 5 lies inside every range, so moving to either end is a real change.
    PUT(fixture, property, Variant::fromInt32(5));
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    PropertyDialog dialog({ &fixture.hosted() });
    auto *scrollBar = find<QScrollBar>(dialog, bar);
    auto *valueLabel = find<QLabel>(dialog, label);
    QVERIFY(scrollBar && valueLabel);
    // The bar must sit on the named page, not merely somewhere in the dialog.
    QVERIFY(dialog.page(pageName)->isAncestorOf(scrollBar));
    QCOMPARE(valueLabel->text(), QStringLiteral("5"));

    // Dragged to the top: the largest value, which the setter takes.
    scrollBar->triggerAction(QAbstractSlider::SliderToMinimum);
    // The bars run upside down: their minimum position stands for the largest value, just as the
    // upper arrow raises it.
    QCOMPARE(valueLabel->text(), QString::number(top));
    QCOMPARE(intValue(fixture, property), top);
    // The upper arrow goes no further.
    QVERIFY(clickArrow(scrollBar, QStyle::SC_ScrollBarSubLine));
    QCOMPARE(valueLabel->text(), QString::number(top));
    QCOMPARE(intValue(fixture, property), top);

    // Dragged to the bottom: the smallest value.
    scrollBar->triggerAction(QAbstractSlider::SliderToMaximum);
    // The label always shows the bar's value, even where the control refuses it.
    QCOMPARE(valueLabel->text(), QString::number(bottom));
    // Where 0 is refused the control keeps the value of the previous step: DigitHeight goes 5,
    // then 1000, and stays 1000.
    QCOMPARE(intValue(fixture, property), bottomTaken ? bottom : top);
    QVERIFY(dialog.page(pageName)->isChanged());
    // Refusals here raise no message.
    QVERIFY(service.messages().isEmpty());
}

void TestPropertyPages::typingIntoWheelStep()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("WheelStep"), Variant::fromInt32(5));
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    PropertyDialog dialog({ &fixture.hosted() });
    auto *box = find<QLineEdit>(dialog, QStringLiteral("txtWheelStep"));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("5"));

    // Selected first so the first key replaces "5".
    box->selectAll();
    QTest::keyClick(box, Qt::Key_1);
    // 1 is offered and refused, silently.
    QCOMPARE(box->text(), QStringLiteral("1"));
    QCOMPARE(intValue(fixture, QStringLiteral("WheelStep")), 5);
    QVERIFY(service.messages().isEmpty());
    // The second key makes "15", which is in range and written at once; each keystroke offers the
    // box's whole text.
    QTest::keyClick(box, Qt::Key_5);
    QCOMPARE(box->text(), QStringLiteral("15"));
    QCOMPARE(intValue(fixture, QStringLiteral("WheelStep")), 15);
    QVERIFY(dialog.page(QStringLiteral("pageDigit"))->isChanged());
    QVERIFY(service.messages().isEmpty());
}

void TestPropertyPages::numberBoxTakesLeadingNumber_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // Every box starts at 50.
    const auto row = [](const char *name, const char *box, const char *property, const QString &text,
                         int value) {
        QTest::newRow(name) << QString::fromLatin1(box) << QString::fromLatin1(property) << text << value;
    };
    // An emptied DecayRate box reads as 0, and letters read as 0 too.
    row("emptied DecayRate", "txtDecayRate", "DecayRate", QString(), 0);
    row("letters", "txtDecayRate", "DecayRate", QStringLiteral("abc"), 0);
    // Only the leading number counts: "250ms" gives 250, and leading blanks are skipped.
    row("number with a unit", "txtDecayRate", "DecayRate", QStringLiteral("250ms"), 250);
    row("leading blanks", "txtDecayRate", "DecayRate", QStringLiteral("  42"), 42);
    // Fractions round half to even: 12.5 gives 12 and 13.5 gives 14.
    row("half to even down", "txtDecayRate", "DecayRate", QStringLiteral("12.5"), 12);
    row("half to even up", "txtDecayRate", "DecayRate", QStringLiteral("13.5"), 14);
    // An exponent belongs to the number: 1e3 is 1000.
    row("exponent", "txtDecayRate", "DecayRate", QStringLiteral("1e3"), 1000);
    // DecayRate takes 0 to 65535; 65536 and negatives are refused, leaving 50.
    row("largest rate", "txtDecayRate", "DecayRate", QStringLiteral("65535"), 65535);
    row("rate refused", "txtDecayRate", "DecayRate", QStringLiteral("65536"), 50);
    row("negative rate refused", "txtDecayRate", "DecayRate", QStringLiteral("-1"), 50);
    row("decay step", "txtDecayStep", "DecayStep", QStringLiteral("7 steps"), 7);
    // Unlike DecayRate, DecayStep refuses an emptied box, and it refuses 1 as well.
    row("emptied decay step refused", "txtDecayStep", "DecayStep", QString(), 50);
    // WheelStep takes 100 but not 101.
    row("decay step 1 refused", "txtDecayStep", "DecayStep", QStringLiteral("1"), 50);
    row("wheel step 100", "txtWheelStep", "WheelStep", QStringLiteral("100"), 100);
    row("wheel step 101 refused", "txtWheelStep", "WheelStep", QStringLiteral("101"), 50);
}

void TestPropertyPages::numberBoxTakesLeadingNumber()
{
    QFETCH(QString, box);
    QFETCH(QString, property);
    QFETCH(QString, text);
    QFETCH(int, value);
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // All three start at 50, so a refusal shows as 50 unchanged.
    for (const char *name : { "DecayRate", "DecayStep", "WheelStep" })
        PUT(fixture, QLatin1String(name), Variant::fromInt32(50));
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    PropertyDialog dialog({ &fixture.hosted() });
    auto *edit = find<QLineEdit>(dialog, box);
    QVERIFY(edit);
    replaceText(edit, text);
    // The box keeps the typed text even when the value is refused.
    QCOMPARE(edit->text(), text);
    QCOMPARE(intValue(fixture, property), value);
    // Neither odd text nor a refusal raises a message.
    QVERIFY(service.messages().isEmpty());
}

void TestPropertyPages::numberOutOfRangeShowsErrorNumber_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("text");
    // Numbers past 32 bits are not refused silently like the values above; they raise an error
    // message.
    QTest::newRow("WheelStep") << QStringLiteral("txtWheelStep") << QStringLiteral("WheelStep")
                               << QStringLiteral("123456789012");
    QTest::newRow("DecayRate") << QStringLiteral("txtDecayRate") << QStringLiteral("DecayRate")
                               << QStringLiteral("123456789012");
    QTest::newRow("DecayStep") << QStringLiteral("txtDecayStep") << QStringLiteral("DecayStep")
                               << QStringLiteral("123456789012");
    QTest::newRow("negative DecayRate")
        << QStringLiteral("txtDecayRate") << QStringLiteral("DecayRate") << QStringLiteral("-123456789012");
    // 2147483648 is 2^31, one past the largest signed 32-bit value, the smallest text that
    // overflows.
    QTest::newRow("just past 32 bits")
        << QStringLiteral("txtDecayRate") << QStringLiteral("DecayRate") << QStringLiteral("2147483648");
}

void TestPropertyPages::numberOutOfRangeShowsErrorNumber()
{
    QFETCH(QString, box);
    QFETCH(QString, property);
    QFETCH(QString, text);
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    for (const char *name : { "DecayRate", "DecayStep", "WheelStep" })
        PUT(fixture, QLatin1String(name), Variant::fromInt32(50));
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    PropertyDialog dialog({ &fixture.hosted() });
    auto *edit = find<QLineEdit>(dialog, box);
    QVERIFY(edit);
    replaceText(edit, text);
    // The overflow leaves the property at 50.
    QCOMPARE(intValue(fixture, property), 50);
    const QList<MessageRequest> messages = service.messages();
    // Exactly one message, an error with only an OK button.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].icon, MessageIcon::Error);
    // The text must also contain 6 standing alone: the pattern below needs a non-digit or the
    // text's start or end on each side, so a 6 inside another number does not count.
    QCOMPARE(messages[0].buttons, MessageButtons::Ok);
    // The error number of an overflow.
    QVERIFY2(messages[0].text.contains(QRegularExpression(QStringLiteral("(^|\\D)6(\\D|$)"))),
        qPrintable(messages[0].text));

    // The page goes on: the next number is taken.
    replaceText(edit, QStringLiteral("60"));
    // 60 is taken with no new message, so the page keeps working after the error.
    QCOMPARE(intValue(fixture, property), 60);
    QCOMPARE(service.messages().size(), 1);
}

void TestPropertyPages::checkBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("property");
    QTest::newRow("chkReset") << QStringLiteral("chkReset") << QStringLiteral("ResetEnabled");
    QTest::newRow("chkDecayEnabled") << QStringLiteral("chkDecayEnabled") << QStringLiteral("DecayEnabled");
}

void TestPropertyPages::checkBoxes()
{
    QFETCH(QString, box);
    QFETCH(QString, property);
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // Starts unchecked, so the first click checks the box.
    PUT(fixture, property, Variant::fromBool(false));
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    PropertyDialog dialog({ &fixture.hosted() });
    auto *check = find<QCheckBox>(dialog, box);
    QVERIFY(check);
    QVERIFY(!check->isChecked());
    // Each click writes the property at once and marks the General page changed.
    check->click();
    QCOMPARE(fixture.get(property).toBool().value(), true);
    QVERIFY(dialog.page(QStringLiteral("pageDigit"))->isChanged());
    check->click();
    QCOMPARE(fixture.get(property).toBool().value(), false);
}

void TestPropertyPages::lists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("entries");
    // The two entries of the Background page's style lists.
    const QStringList styles { QStringLiteral("1-突起"), QStringLiteral("2-凹陷") };
    // The style lists of the Background page stand for 1 and 2.
    QTest::newRow("cobInlineStyle") << QStringLiteral("cobInlineStyle") << QStringLiteral("InLineStyle") << 2
                                    << QStringLiteral("2-凹陷") << QStringLiteral("1-突起") << 1 << styles;
    // These lists store index plus one: OutLineStyle starts at 1, the first entry, and choosing
    // the second entry writes 2.
    QTest::newRow("cobOutLineStyle") << QStringLiteral("cobOutLineStyle") << QStringLiteral("OutLineStyle")
                                     << 1 << QStringLiteral("1-突起") << QStringLiteral("2-凹陷") << 2
                                     << styles;
    // The General page's lists stand for their index.
    QTest::newRow("cobWheelLibrary") << QStringLiteral("cobWheelLibrary") << QStringLiteral("WheelLibrary")
                                     << 4 << QStringLiteral("4-黄") << QStringLiteral("2-蓝") << 2
                                     << QStringList { QStringLiteral("0-自定义"), QStringLiteral("1-黑"),
                                            QStringLiteral("2-蓝"), QStringLiteral("3-红"),
                                            QStringLiteral("4-黄") };
    // The General page's lists store the index itself: "2-圆角矩形" at index 2 writes 2.
    QTest::newRow("cobShape") << QStringLiteral("cobShape") << QStringLiteral("DigitShape") << 1
                              << QStringLiteral("1-椭圆") << QStringLiteral("2-圆角矩形") << 2
                              << QStringList { QStringLiteral("0-矩形"), QStringLiteral("1-椭圆"),
                                     QStringLiteral("2-圆角矩形") };
    QTest::newRow("cobStyle") << QStringLiteral("cobStyle") << QStringLiteral("DigitStyle") << 2
                              << QStringLiteral("2-凹陷") << QStringLiteral("0-普通") << 0
                              << QStringList { QStringLiteral("0-普通"), QStringLiteral("1-突起"),
                                     QStringLiteral("2-凹陷") };
}

void TestPropertyPages::lists()
{
    QFETCH(QString, list);
    QFETCH(QString, property);
    QFETCH(int, start);
    QFETCH(QString, shown);
    QFETCH(QString, chosen);
    QFETCH(int, value);
    QFETCH(QStringList, entries);
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, property, Variant::fromInt32(start));
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    PropertyDialog dialog({ &fixture.hosted() });
    auto *combo = find<QComboBox>(dialog, list);
    QVERIFY(combo);
    // The lists are not editable, so only listed entries can be chosen.
    QVERIFY(!combo->isEditable());
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    QCOMPARE(items, entries);
    QCOMPARE(combo->currentText(), shown);
    // Filling the list from the control marks nothing changed.
    QVERIFY(!anyPageChanged(dialog));

    // findText gives the chosen entry's index; setting it writes the property at once.
    combo->setCurrentIndex(combo->findText(chosen));
    QCOMPARE(intValue(fixture, property), value);
    QVERIFY(anyPageChanged(dialog));
}

void TestPropertyPages::colorButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("pageName");
    const auto row = [](const char *button, const char *property, const char *page) {
        QTest::newRow(button) << QString::fromLatin1(button) << QString::fromLatin1(property)
                              << QString::fromLatin1(page);
    };
    row("cmdDigitColor", "DigitColor", "pageDigit");
    row("cmdResetColor", "ResetColor", "pageDigit");
    row("cmdWheelcolor", "WheelColor", "pageDigit");
    row("cmdBackColor", "BackColor", "pageBackGround");
    row("cmdBorderColor", "BorderColor", "pageBackGround");
    row("cmdBorderLight", "BorderLight", "pageBackGround");
    row("cmdBorderShadow", "BorderShadow", "pageBackGround");
}

void TestPropertyPages::colorButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, property);
    QFETCH(QString, pageName);
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // The colour put on the control, which the button's painted middle must match.
    PUT(fixture, property, Variant::fromColor(rgbColor(12, 34, 56)));
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    PropertyDialog dialog({ &fixture.hosted() });
    PropertyPage *page = dialog.page(pageName);
    auto *colorButton = find<QPushButton>(*page, button);
    QVERIFY(colorButton);
    // Colour buttons carry no text.
    QCOMPARE(colorButton->text(), QString());
    QCOMPARE(paintedColor(colorButton), QColor(12, 34, 56));

    // Cancel changes nothing.
    colorButton->click();
    // No answer is queued before this click, so the dialog gives no colour and the property and
    // changed mark stay as they were.
    QCOMPARE(colorValue(fixture, property), rgbColor(12, 34, 56));
    QVERIFY(!page->isChanged());

    // The answer is queued before the click that opens the dialog.
    service.answer(std::optional<QColor>(QColor(200, 150, 100)));
    colorButton->click();
    QCOMPARE(colorValue(fixture, property), rgbColor(200, 150, 100));
    QCOMPARE(paintedColor(colorButton), QColor(200, 150, 100));
    QVERIFY(page->isChanged());

    // Each dialog started on the button's colour of the moment.
    const QList<ColorRequest> requests = service.colorRequests();
    // Two requests so far, both starting at the colour that was current when each opened.
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[0].initial, QColor(12, 34, 56));
    QCOMPARE(requests[1].initial, QColor(12, 34, 56));
    // A third click starts at the colour the second dialog gave.
    colorButton->click();
    QCOMPARE(service.colorRequests().last().initial, QColor(200, 150, 100));
}

void TestPropertyPages::pageDialogsBelongToThePropertyDialog()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    PropertyDialog dialog({ &fixture.hosted() });
    // Shown and activated so the dialogs opened from it have a real window to belong to.
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *colorButton = find<QPushButton>(dialog, QStringLiteral("cmdBackColor"));
    auto *pictureButton = find<QPushButton>(dialog, QStringLiteral("cmdBackPicture"));
    QVERIFY(colorButton && pictureButton);
    colorButton->click();
    pictureButton->click();
    QCOMPARE(service.colorRequests().size(), 1);
    QCOMPARE(service.fileRequests().size(), 1);
    // Both the colour and the file dialog were owned by the property dialog, not by a page widget.
    QCOMPARE(service.owners(), (QList<QWidget *> { &dialog, &dialog }));
}

void TestPropertyPages::wheelColorWithBuiltInWheel_data()
{
    QTest::addColumn<QString>("wheel");
    QTest::addColumn<int>("library");
    QTest::addColumn<bool>("taken");
    // The custom wheel takes the chosen colour; a built-in wheel does not.
    QTest::newRow("custom wheel") << QStringLiteral("0-自定义") << 0 << true;
    QTest::newRow("blue wheel") << QStringLiteral("2-蓝") << 2 << false;
}

void TestPropertyPages::wheelColorWithBuiltInWheel()
{
    QFETCH(QString, wheel);
    QFETCH(int, library);
    QFETCH(bool, taken);
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // Starts from another library so setCurrentIndex is a real change; choosing the current index
    // again would write nothing.
    PUT(fixture, QStringLiteral("WheelLibrary"), Variant::fromInt32(library == 0 ? 1 : 0));
    PUT(fixture, QStringLiteral("WheelColor"), Variant::fromColor(rgbColor(0, 0, 255)));
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    PropertyDialog dialog({ &fixture.hosted() });
    auto *list = find<QComboBox>(dialog, QStringLiteral("cobWheelLibrary"));
    auto *button = find<QPushButton>(dialog, QStringLiteral("cmdWheelcolor"));
    QVERIFY(list && button);

    list->setCurrentIndex(list->findText(wheel));
    QCOMPARE(intValue(fixture, QStringLiteral("WheelLibrary")), library);
    service.answer(std::optional<QColor>(QColor(0, 255, 0)));
    button->click();
    // The button shows the chosen colour either way; the control takes it
    // only for its own wheel.
    QCOMPARE(paintedColor(button), QColor(0, 255, 0));
    QCOMPARE(
        colorValue(fixture, QStringLiteral("WheelColor")), taken ? rgbColor(0, 255, 0) : rgbColor(0, 0, 255));
    // The page is marked changed even when the control kept its colour.
    QVERIFY(dialog.page(QStringLiteral("pageDigit"))->isChanged());
    QVERIFY(service.messages().isEmpty());
}

// The six ways the file dialog is answered in pictureButtons.
enum class PictureAnswer { Cancel, Png, Svg, Metafile, NotAPicture, BrokenMetafile };
// Registered so the enum can be a test data column and be read back with QFETCH.
Q_DECLARE_METATYPE(PictureAnswer)

void TestPropertyPages::pictureButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<PictureAnswer>("answer");
    // One entry per picture button: its name, property, page and expected caption.
    const struct
    {
        const char *button;
        const char *property;
        const char *page;
        QString caption;
    } buttons[] = {
        { "cmdResetPicture", "ResetPicture", "pageDigit", QStringLiteral("图片") },
        { "cmdWheelPicture", "WheelPicture", "pageDigit", QStringLiteral("图片") },
        { "cmdBackPicture", "BackPicture", "pageBackGround", QStringLiteral("背景图片") },
    };
    const struct
    {
        const char *name;
        PictureAnswer answer;
    } answers[] = { { "cancel", PictureAnswer::Cancel }, { "PNG file", PictureAnswer::Png },
        { "SVG file", PictureAnswer::Svg }, { "Windows metafile", PictureAnswer::Metafile },
        { "not a picture", PictureAnswer::NotAPicture },
        { "broken metafile", PictureAnswer::BrokenMetafile } };
    // Every button is tried with every answer, 3 x 6 = 18 rows named "button, answer".
    for (const auto &b : buttons) {
        for (const auto &a : answers) {
            QTest::addRow("%s, %s", b.button, a.name)
                << QString::fromLatin1(b.button) << QString::fromLatin1(b.property)
                << QString::fromLatin1(b.page) << b.caption << a.answer;
        }
    }
}

void TestPropertyPages::pictureButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, property);
    QFETCH(QString, pageName);
    QFETCH(QString, caption);
    QFETCH(PictureAnswer, answer);
    QVERIFY(m_files.isValid());
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // A 3 x 2 red picture put first, so an unchanged property can be told from an empty one by
    // comparing pointers.
    QImage earlier(3, 2, QImage::Format_RGB32);
    earlier.fill(Qt::red);
    PUT(fixture, property, Variant::fromPicture(Picture::fromImage(earlier)));
    // The pointer the control holds before the click.
    const PicturePtr before = pictureValue(fixture, property);
    // Recorded so the end can check that no picture answer touched the background colour.
    const OleColor backColor = colorValue(fixture, QStringLiteral("BackColor"));
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    PropertyDialog dialog({ &fixture.hosted() });
    PropertyPage *page = dialog.page(pageName);
    auto *pictureButton = find<QPushButton>(*page, button);
    QVERIFY(pictureButton);
    // Picture buttons, unlike colour buttons, carry a caption.
    QCOMPARE(pictureButton->text(), caption);

    QString chosen;
    // Each answer picks a file made for it; Cancel picks none.
    if (answer == PictureAnswer::Png) {
        chosen = pngPath();
    } else if (answer == PictureAnswer::Svg) {
        chosen = svgPath();
    } else if (answer == PictureAnswer::Metafile) {
        chosen = metafilePath();
    } else if (answer == PictureAnswer::BrokenMetafile) {
        // A placeable header, then bytes that are no metafile records.
        chosen = m_files.filePath(QStringLiteral("broken.wmf"));
        QVERIFY(
            zol::test::writeFile(chosen, zol::test::readFile(metafilePath()).left(22) + QByteArray(64, 'x')));
    } else if (answer == PictureAnswer::NotAPicture) {
        // A .bmp name with text inside, so the load fails on the content.
        chosen = m_files.filePath(QStringLiteral("notes.bmp"));
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The QFile closes when this branch ends, writing the text out before the button opens the
        // file.
        file.write("these are notes, not a bitmap\n");
    }
    // For Cancel nothing is queued, so the file dialog gives no path.
    if (answer != PictureAnswer::Cancel)
        service.answer(std::optional<QString>(chosen));
    pictureButton->click();

    const QList<FileDialogRequest> requests = service.fileRequests();
    // Exactly one Open request with the fixed title, eight filters, the all-pictures filter first
    // and selected, and only existing files allowed.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].mode, FileDialogRequest::Mode::Open);
    QCOMPARE(requests[0].title, QStringLiteral("Open File"));
    QCOMPARE(requests[0].filters.size(), 8);
    QCOMPARE(requests[0].filters.first(), pictureFilterDescription);
    QCOMPARE(requests[0].selectedFilter, 0);
    QVERIFY(requests[0].fileMustExist);

    const PicturePtr after = pictureValue(fixture, property);
    switch (answer) {
    case PictureAnswer::Cancel:
        // Cancel leaves the very same picture object.
        QCOMPARE(after, before);
        QVERIFY(!page->isChanged());
        QVERIFY(service.messages().isEmpty());
        break;
    case PictureAnswer::Png:
    case PictureAnswer::Svg:
    case PictureAnswer::Metafile:
        QVERIFY(hasPicture(after));
        // All three formats give 7 x 5 pixels; the SVG and the metafile are drawn at 96 pixels per
        // inch.
        QCOMPARE(after->width(), 7);
        QCOMPARE(after->height(), 5);
        // (3, 2) is the middle pixel; the metafile shows its own colour, the others the PNG's.
        QCOMPARE(after->image().pixelColor(3, 2),
            answer == PictureAnswer::Metafile ? QColor(70, 130, 180) : QColor(30, 60, 90));
        QVERIFY(page->isChanged());
        QVERIFY(service.messages().isEmpty());
        break;
    case PictureAnswer::NotAPicture:
    case PictureAnswer::BrokenMetafile: {
        // A failed load leaves the property and the changed mark alone and shows one error naming
        // the file.
        QCOMPARE(after, before);
        QVERIFY(!page->isChanged());
        const QList<MessageRequest> messages = service.messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, MessageIcon::Error);
        QCOMPARE(messages[0].buttons, MessageButtons::Ok);
        // Only the file name is required in the message, not the full path.
        QVERIFY2(messages[0].text.contains(QFileInfo(chosen).fileName()), qPrintable(messages[0].text));
        break;
    }
    }
    // A picture never changes the background colour.
    QCOMPARE(colorValue(fixture, QStringLiteral("BackColor")), backColor);
}

void TestPropertyPages::backPictureThenBackColor()
{
    QVERIFY(m_files.isValid());
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("BackColor"), Variant::fromColor(rgbColor(1, 2, 3)));
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    PropertyDialog dialog({ &fixture.hosted() });
    auto *pictureButton = find<QPushButton>(dialog, QStringLiteral("cmdBackPicture"));
    auto *colorButton = find<QPushButton>(dialog, QStringLiteral("cmdBackColor"));
    QVERIFY(pictureButton && colorButton);

    // The PNG path is queued before the click that opens the file dialog.
    service.answer(std::optional<QString>(pngPath()));
    pictureButton->click();
    QVERIFY(hasPicture(pictureValue(fixture, QStringLiteral("BackPicture"))));
    // Setting the back picture leaves the back colour as it was.
    QCOMPARE(colorValue(fixture, QStringLiteral("BackColor")), rgbColor(1, 2, 3));

    // Choosing a back colour afterwards works the other way.
    service.answer(std::optional<QColor>(QColor(90, 80, 70)));
    colorButton->click();
    QCOMPARE(colorValue(fixture, QStringLiteral("BackColor")), rgbColor(90, 80, 70));
    // The chosen colour clears the back picture.
    QVERIFY(!hasPicture(pictureValue(fixture, QStringLiteral("BackPicture"))));
}

void TestPropertyPages::okAppliesAndCancelDoesNot_data()
{
    QTest::addColumn<QString>("closeButton");
    QTest::addColumn<bool>("applies");
    QTest::newRow("OK") << QStringLiteral("cmdOK") << true;
    QTest::newRow("Cancel") << QStringLiteral("cmdCancel") << false;
}

void TestPropertyPages::okAppliesAndCancelDoesNot()
{
    QFETCH(QString, closeButton);
    QFETCH(bool, applies);
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("DigitHeight"), Variant::fromInt32(40));
    PUT(fixture, QStringLiteral("OutLineWidth"), Variant::fromInt32(1));
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    PropertyDialog dialog({ &fixture.hosted() });
    PropertyPage *general = dialog.page(QStringLiteral("pageDigit"));
    PropertyPage *background = dialog.page(QStringLiteral("pageBackGround"));

    // No dialog wrapper before the first dialog; one after it.
    QCOMPARE(commonDialogOf(general), nullptr);
    QCOMPARE(commonDialogOf(background), nullptr);
    // Each page's first dialog creates its wrapper: the digit colour on General, the back picture
    // on Background.
    find<QPushButton>(dialog, QStringLiteral("cmdDigitColor"))->click();
    find<QPushButton>(dialog, QStringLiteral("cmdBackPicture"))->click();
    const zerezivu::CommonDialog *generalDialog = commonDialogOf(general);
    QVERIFY(generalDialog);
    QVERIFY(commonDialogOf(background));
    // The same wrapper serves the page's next dialog.
    find<QPushButton>(dialog, QStringLiteral("cmdResetColor"))->click();
    // The same pointer as before, so no second wrapper was made.
    QCOMPARE(commonDialogOf(general), generalDialog);

    // One change on each of two pages, so OK has two changed pages to refresh.
    QVERIFY(clickArrow(find<QScrollBar>(dialog, QStringLiteral("vscHeight")), QStyle::SC_ScrollBarSubLine));
    QVERIFY(
        clickArrow(find<QScrollBar>(dialog, QStringLiteral("vscOutLineWidth")), QStyle::SC_ScrollBarSubLine));
    // Cleared so only the close is logged.
    fixture.log.clear();
    find<QPushButton>(dialog, closeButton)->click();

    // One Refresh per changed page on OK; nothing on Cancel.
    QCOMPARE(fixture.log, applies ? QStringList(2, QStringLiteral("changed")) : QStringList());
    // Edits were live: Cancel does not take them back.
    QCOMPARE(intValue(fixture, QStringLiteral("DigitHeight")), 41);
    // 40 + 1 = 41 and 1 + 1 = 2, one upper-arrow step on each bar.
    QCOMPARE(intValue(fixture, QStringLiteral("OutLineWidth")), 2);
    // The result tells which button closed the dialog.
    QCOMPARE(dialog.result(), applies ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // The pages ended with the dialog and released their wrappers.
    QCOMPARE(commonDialogOf(general), nullptr);
    QCOMPARE(commonDialogOf(background), nullptr);
}

void TestPropertyPages::onlyFirstSelectedControlChanges()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // A second odometer in the same container.
    const Result<HostedControl *> created
        = fixture.container().createControl(zerezivu::ControlClassId, QStringLiteral("Odometer2"));
    QVERIFY(created);
    HostedControl *second = created.value();
    // The second control is placed in the container before its DigitNum is set to 7.
    fixture.container().firstPlacement(second);
    PUT(fixture, QStringLiteral("DigitNum"), Variant::fromInt32(12));
    QVERIFY(second->dispatch()->putProperty(QStringLiteral("DigitNum"), Variant::fromInt32(7)));
    // The second control's saved state, which must be the same at the end.
    const QJsonObject secondBefore = fixture.container().save(second).toJson();

    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    // Both controls are selected, the fixture's first, so the label shows 12 rather than 7.
    PropertyDialog dialog({ &fixture.hosted(), second });
    QCOMPARE(find<QLabel>(dialog, QStringLiteral("lblDigitNum"))->text(), QStringLiteral("12"));

    // Edits on every page, the General bar and box, the Background colour, the reset picture and
    // the font size, then OK, which applies the font page.
    QVERIFY(clickArrow(find<QScrollBar>(dialog, QStringLiteral("vscDigitNum")), QStyle::SC_ScrollBarSubLine));
    replaceText(find<QLineEdit>(dialog, QStringLiteral("txtDecayRate")), QStringLiteral("321"));
    service.answer(std::optional<QColor>(QColor(9, 8, 7)));
    find<QPushButton>(dialog, QStringLiteral("cmdBackColor"))->click();
    service.answer(std::optional<QString>(pngPath()));
    find<QPushButton>(dialog, QStringLiteral("cmdResetPicture"))->click();
    auto *size = find<QDoubleSpinBox>(dialog, QStringLiteral("fontSize"));
    QVERIFY(size);
    size->setValue(31);
    find<QPushButton>(dialog, QStringLiteral("cmdOK"))->click();

    // 12 + 1 = 13, on the first control only.
    QCOMPARE(intValue(fixture, QStringLiteral("DigitNum")), 13);
    QCOMPARE(intValue(fixture, QStringLiteral("DecayRate")), 321);
    QCOMPARE(colorValue(fixture, QStringLiteral("BackColor")), rgbColor(9, 8, 7));
    QVERIFY(hasPicture(pictureValue(fixture, QStringLiteral("ResetPicture"))));
    QCOMPARE(fixture.get(QStringLiteral("Font")).toFont().value()->size(), 31.0);
    // Every edit left the second control untouched.
    QCOMPARE(fixture.container().save(second).toJson(), secondBefore);
}

void TestPropertyPages::fontPageAppliesOnApply_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("applied");
    // No Font is put, so the control's own font stays and its name must survive.
    QTest::newRow("ambient face") << QString() << QString() << QString();
    // A face the system may not have keeps its name when other attributes change.
    QTest::newRow("Times New Roman") << QStringLiteral("Times New Roman") << QString()
                                     << QStringLiteral("Times New Roman");
    QTest::newRow("face nobody has") << QStringLiteral("Zerezivu Nowhere Sans") << QString()
                                     << QStringLiteral("Zerezivu Nowhere Sans");
    // A face picked in the list replaces the name.
    QTest::newRow("picked face") << QStringLiteral("Times New Roman") << QStringLiteral("DejaVu Sans Mono")
                                 << QStringLiteral("DejaVu Sans Mono");
}

void TestPropertyPages::fontPageAppliesOnApply()
{
    QFETCH(QString, face);
    QFETCH(QString, picked);
    QFETCH(QString, applied);
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // Only rows with a face put a 12-point font of that name.
    if (!face.isEmpty()) {
        FontDescription start;
        start.name = face;
        start.size = 12;
        PUT(fixture, QStringLiteral("Font"), Variant::fromFont(Font::create(start)));
    }
    // Read after any put, so it describes whatever font the control starts with.
    const FontDescription original = fixture.get(QStringLiteral("Font")).toFont().value()->description();
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    PropertyDialog dialog({ &fixture.hosted() });
    PropertyPage *fontPage = dialog.page(QStringLiteral("StandardFont"));
    QVERIFY(fontPage);
    auto *size = find<QDoubleSpinBox>(*fontPage, QStringLiteral("fontSize"));
    auto *bold = find<QCheckBox>(*fontPage, QStringLiteral("fontBold"));
    auto *underline = find<QCheckBox>(*fontPage, QStringLiteral("fontUnderline"));
    auto *faces = find<QFontComboBox>(*fontPage, QStringLiteral("fontFace"));
    QVERIFY(size && bold && underline && faces);
    // The page is filled from the control's font.
    QCOMPARE(size->value(), original.size);
    QCOMPARE(bold->isChecked(), original.bold());
    QVERIFY(!fontPage->isChanged());

    // Several attributes change; the face only where a row picks one.
    size->setValue(20);
    bold->setChecked(true);
    underline->setChecked(true);
    if (!picked.isEmpty()) {
        const int index = faces->findText(picked);
        // The picked face must be installed for findText to find it; otherwise the row fails here.
        QVERIFY2(index >= 0, qPrintable(picked));
        faces->setCurrentIndex(index);
    }
    // The page is marked changed, yet nothing reaches the control before Apply.
    QVERIFY(fontPage->isChanged());
    // Unlike the live pages, the font page waits for Apply.
    QCOMPARE(fixture.get(QStringLiteral("Font")).toFont().value()->description(), original);

    // Cleared so only what Apply does is logged.
    fixture.log.clear();
    find<QPushButton>(dialog, QStringLiteral("cmdApply"))->click();
    const FontDescription font = fixture.get(QStringLiteral("Font")).toFont().value()->description();
    QCOMPARE(font.size, 20.0);
    QVERIFY(font.bold());
    QVERIFY(font.underline);
    // An empty applied keeps the original name, whatever it is.
    QCOMPARE(font.name, applied.isEmpty() ? original.name : applied);
    QCOMPARE(font.italic, original.italic);
    // The font change is logged under the property's name; contains compares whole entries, so the
    // bare "changed" check below does not match "changed Font".
    QVERIFY(fixture.log.contains(QStringLiteral("changed Font")));
    // Only the font page was changed: no page refreshed the control.
    QVERIFY(!fixture.log.contains(QStringLiteral("changed")));
    QVERIFY(!fontPage->isChanged());
}

QTEST_MAIN(TestPropertyPages)
#include "tst_propertypages.moc"
