// SPDX-License-Identifier: LGPL-2.1-or-later
// CaptureConfig and ApplyConfig on an odometer created through the registry,
// as the Library page and zoltool lib use them: every field, the order of
// the settings, the font changed in place, refused values and pictures.

#include "configtransfer.h"
#include "controlfixture.h"
#include "libraryformat.h"
#include "recordtext.h"
#include "zerezivuids.h"

#include <QTest>

using zerezivu::ConfigRecord;
using zerezivu::RecordText;
using zol::Variant;

namespace {

// Forwards every call to a control and notes it: "get NAME", "put NAME",
// "call NAME".
class RecordingDispatch : public zol::Dispatch
{
public:
    // Holds a reference to the wrapped control, which must outlive this object.
    explicit RecordingDispatch(zol::Dispatch &control)
        : m_control(control)
    { }

    // Public so the test can compare the recorded sequence after applyConfig returns.
    QStringList calls;

    // Members are passed through unchanged, so name lookups resolve to the control's own ids.
    QList<zol::MemberDescription> members() const override { return m_control.members(); }
    zol::Result<Variant> invoke(
        zol::DispId id, zol::InvokeKind kind, const zol::ArgumentList &arguments) override
    {
        // The name is looked up and noted before forwarding, so a call is recorded even when the
        // control refuses it.
        const QString name = QLatin1String(m_control.member(id)->name);
        switch (kind) {
        case zol::InvokeKind::PropertyGet:
            calls.append(QStringLiteral("get ") + name);
            break;
        case zol::InvokeKind::PropertyPut:
        case zol::InvokeKind::PropertyPutRef:
            calls.append(QStringLiteral("put ") + name);
            break;
        case zol::InvokeKind::Method:
            calls.append(QStringLiteral("call ") + name);
            break;
        }
        // The control's result comes back unchanged, so applyConfig sees the same refusals it
        // would see without the wrapper.
        return m_control.invoke(id, kind, arguments);
    }

private:
    zol::Dispatch &m_control;
};

// A configuration that differs from a new control's in every field.
ConfigRecord sample()
{
    // Flags use -1 for true and 0 for false, as applySetsEveryProperty reads them back: autoRedraw
    // -1 becomes true, enabled 0 becomes false.
    ConfigRecord r;
    r.autoRedraw = -1;
    r.backColor = 0x00102030;
    r.enabled = 0;
    r.mousePointer = 2;
    r.borderWidth = 7;
    r.borderColor = 0x00405060;
    r.borderLight = 0x00708090;
    r.borderShadow = 0x80000005;
    r.inLineStyle = 1;
    r.outLineStyle = 1;
    r.outLineWidth = 3;
    r.inLineWidth = 4;
    r.decimals = 2;
    r.decayEnabled = -1;
    r.decayRate = 150;
    r.decayStep = 20;
    r.digitColor = 0x000A0B0C;
    r.digitHeight = 33;
    r.digitNum = 7;
    r.digitWidth = 22;
    r.digitSeparation = 3;
    r.digitShape = 2;
    r.digitStyle = 1;
    r.font.bold = -1;
    r.font.italic = -1;
    // A non-ASCII name, stored through RecordText::encode; Font's name is later expected back as
    // the plain string.
    r.font.name = RecordText::encode(QStringLiteral("宋体"));
    r.font.size = 14;
    r.font.strikethrough = -1;
    r.font.underline = -1;
    r.font.weight = 700;
    r.value = 42.5;
    r.wheelLibrary = 0;
    r.wheelColor = 0x00111111;
    r.wheelStep = 9;
    r.resetColor = 0x00222222;
    r.resetEnabled = -1;
    return r;
}

zol::PicturePtr somePicture()
{
    // Any picture will do, as long as hasPicture is true for it before applyConfig runs.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    return zol::Picture::fromImage(image);
}

} // namespace

class TestLibraryConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void captureReadsEveryField();
    void captureRoundsFontSize_data();
    void captureRoundsFontSize();
    void applySetsEveryProperty();
    void applyOrder_data();
    void applyOrder();
    void applyChangesFontInPlace();
    void applyEmptiesPictures();
    void applySkipsWhatTheSettersRefuse();
    void captureOfAppliedRecordGivesItBack();
};

void TestLibraryConfig::captureReadsEveryField()
{
    zol::test::ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    const ConfigRecord expected = sample();
    // Sets the control to the sample first, so the capture below has known values to read back.
    QVERIFY(zerezivu::applyConfig(expected, fixture.dispatch()).isEmpty());

    ConfigRecord record;
    record.notes = "notes";
    record.description = "description";
    record.reserved = "reserved";
    // The three text fields are filled beforehand to check that capture leaves them as it found
    // them.
    QVERIFY(zerezivu::captureConfig(fixture.dispatch(), record).isEmpty());

    // Notes, description and reserved text are the caller's.
    ConfigRecord withTexts = expected;
    withTexts.notes = "notes";
    withTexts.description = "description";
    withTexts.reserved = "reserved";
    QVERIFY(record == withTexts);
}

void TestLibraryConfig::captureRoundsFontSize_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<qint16>("stored");

    // The size is rounded half to even: 10.5 stores 10 and 11.5 stores 12, while 9.4 and 9.6 round
    // to 9 and 10.
    QTest::newRow("10.5") << 10.5 << qint16(10);
    QTest::newRow("11.5") << 11.5 << qint16(12);
    QTest::newRow("9.4") << 9.4 << qint16(9);
    QTest::newRow("9.6") << 9.6 << qint16(10);
}

void TestLibraryConfig::captureRoundsFontSize()
{
    QFETCH(double, points);
    QFETCH(qint16, stored);

    zol::test::ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    zol::FontDescription font;
    font.name = QStringLiteral("DejaVu Sans");
    font.size = points;
    QVERIFY(fixture.put(QStringLiteral("Font"), Variant::fromFont(zol::Font::create(font))));
    ConfigRecord record;
    QVERIFY(zerezivu::captureConfig(fixture.dispatch(), record).isEmpty());
    QCOMPARE(record.font.size, stored);
    // For an ASCII name the stored bytes equal the plain text.
    QCOMPARE(QByteArray::fromStdString(record.font.name), QByteArray("DejaVu Sans"));
}

void TestLibraryConfig::applySetsEveryProperty()
{
    zol::test::ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    const ConfigRecord r = sample();
    QVERIFY(zerezivu::applyConfig(r, fixture.dispatch()).isEmpty());

    // On a failed conversion these fall back to -1, false or 0.
    const auto number
        = [&](const char *name) { return fixture.get(QLatin1String(name)).toDouble().valueOr(-1); };
    const auto flag
        = [&](const char *name) { return fixture.get(QLatin1String(name)).toBool().valueOr(false); };
    const auto color
        = [&](const char *name) { return fixture.get(QLatin1String(name)).toColor().valueOr(0); };
    QCOMPARE(flag("AutoRedraw"), true);
    QCOMPARE(color("BackColor"), r.backColor);
    QCOMPARE(flag("Enabled"), false);
    QCOMPARE(number("MousePointer"), 2.0);
    QCOMPARE(number("BorderWidth"), 7.0);
    QCOMPARE(color("BorderColor"), r.borderColor);
    QCOMPARE(color("BorderLight"), r.borderLight);
    QCOMPARE(color("BorderShadow"), r.borderShadow);
    QCOMPARE(number("InLineStyle"), 1.0);
    QCOMPARE(number("OutLineStyle"), 1.0);
    QCOMPARE(number("OutLineWidth"), 3.0);
    QCOMPARE(number("InLineWidth"), 4.0);
    QCOMPARE(number("Decimals"), 2.0);
    QCOMPARE(flag("DecayEnabled"), true);
    QCOMPARE(number("DecayRate"), 150.0);
    QCOMPARE(number("DecayStep"), 20.0);
    QCOMPARE(color("DigitColor"), r.digitColor);
    QCOMPARE(number("DigitHeight"), 33.0);
    QCOMPARE(number("DigitNum"), 7.0);
    QCOMPARE(number("DigitWidth"), 22.0);
    QCOMPARE(number("DigitSeparation"), 3.0);
    QCOMPARE(number("DigitShape"), 2.0);
    QCOMPARE(number("DigitStyle"), 1.0);
    QCOMPARE(number("Value"), 42.5);
    QCOMPARE(number("WheelLibrary"), 0.0);
    QCOMPARE(color("WheelColor"), r.wheelColor);
    QCOMPARE(number("WheelStep"), 9.0);
    QCOMPARE(color("ResetColor"), r.resetColor);
    QCOMPARE(flag("ResetEnabled"), true);

    // The font comes back through the Font property as an object; its fields are checked against
    // the record's font.
    const zol::FontPtr font = fixture.get(QStringLiteral("Font")).toFont().valueOr(nullptr);
    QVERIFY(font);
    QCOMPARE(font->name(), QStringLiteral("宋体"));
    QCOMPARE(font->size(), 14.0);
    QCOMPARE(font->weight(), qint16(700));
    QVERIFY(font->bold() && font->italic() && font->underline() && font->strikethrough());
}

void TestLibraryConfig::applyOrder_data()
{
    QTest::addColumn<qint16>("autoRedraw");
    QTest::addColumn<bool>("refresh");

    // Only when the record turns AutoRedraw off is a closing Refresh call expected.
    QTest::newRow("AutoRedraw true") << qint16(-1) << false;
    QTest::newRow("AutoRedraw false") << qint16(0) << true;
}

void TestLibraryConfig::applyOrder()
{
    QFETCH(qint16, autoRedraw);
    QFETCH(bool, refresh);

    zol::test::ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // Wraps the fixture's dispatch so each call applyConfig makes is noted, in order.
    RecordingDispatch control(fixture.dispatch());
    ConfigRecord record = sample();
    record.autoRedraw = autoRedraw;
    QVERIFY(zerezivu::applyConfig(record, control).isEmpty());

    QStringList expected;
    // AutoRedraw is put first and again last, with Value just before it. The font appears only as
    // one get of Font and no put, because its fields are changed on the object that get returns.
    for (const char *name :
        { "AutoRedraw", "BackColor", "Enabled", "MousePointer", "BorderWidth", "BorderColor", "BorderLight",
            "BorderShadow", "InLineStyle", "OutLineStyle", "OutLineWidth", "InLineWidth" })
        expected << QStringLiteral("put ") + QLatin1String(name);
    expected << QStringLiteral("get Font");
    for (const char *name : { "DigitNum", "DigitWidth", "DigitHeight", "DigitSeparation", "DigitShape",
             "DigitStyle", "DigitColor", "Decimals", "DecayEnabled", "DecayRate", "DecayStep", "ResetEnabled",
             "ResetColor", "WheelLibrary", "WheelColor", "WheelStep", "Value", "AutoRedraw" })
        expected << QStringLiteral("put ") + QLatin1String(name);
    if (refresh)
        expected << QStringLiteral("call Refresh");
    QCOMPARE(control.calls, expected);
    // The control finishes with the record's AutoRedraw, whichever row runs.
    QCOMPARE(fixture.get(QStringLiteral("AutoRedraw")).toBool().valueOr(true), autoRedraw != 0);
}

void TestLibraryConfig::applyChangesFontInPlace()
{
    zol::test::ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    const zol::FontPtr before = fixture.get(QStringLiteral("Font")).toFont().valueOr(nullptr);
    QVERIFY(before);
    QVERIFY(zerezivu::applyConfig(sample(), fixture.dispatch()).isEmpty());
    const zol::FontPtr after = fixture.get(QStringLiteral("Font")).toFont().valueOr(nullptr);
    // The same font object comes back before and after, so applyConfig changed it rather than
    // replacing it.
    QCOMPARE(after.get(), before.get());
    QCOMPARE(before->name(), QStringLiteral("宋体"));
    // The record's Weight is set after Bold and stands.
    ConfigRecord light = sample();
    // Sample keeps bold at -1, yet setting weight to 300 afterwards leaves bold false.
    light.font.weight = 300;
    QVERIFY(zerezivu::applyConfig(light, fixture.dispatch()).isEmpty());
    QCOMPARE(before->weight(), qint16(300));
    QVERIFY(!before->bold());
}

void TestLibraryConfig::applyEmptiesPictures()
{
    zol::test::ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // Each picture property is filled first, so clearing it can be seen.
    for (const char *name : { "BackPicture", "ResetPicture", "WheelPicture" })
        QVERIFY(fixture.put(QLatin1String(name), Variant::fromPicture(somePicture())));
    QVERIFY(zerezivu::applyConfig(sample(), fixture.dispatch()).isEmpty());
    for (const char *name : { "BackPicture", "ResetPicture", "WheelPicture" }) {
        const zol::PicturePtr picture = fixture.get(QLatin1String(name)).toPicture().valueOr(nullptr);
        QVERIFY2(!zol::hasPicture(picture), name);
    }
}

void TestLibraryConfig::applySkipsWhatTheSettersRefuse()
{
    zol::test::ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    ConfigRecord record = sample();
    // Of the two refused settings, only the one whose setter reports an error comes back in the
    // failed list.
    record.digitNum = 0; // outside 1..100: the setter ignores it
    record.mousePointer = 42; // no such pointer: the setter reports an error
    const QStringList failed = zerezivu::applyConfig(record, fixture.dispatch());
    QCOMPARE(failed, QStringList { QStringLiteral("MousePointer") });
    // DigitNum keeps the new control's count, since the value 0 was dropped without an error.
    QCOMPARE(fixture.get(QStringLiteral("DigitNum")).toInt32().valueOr(0), 10);
    QCOMPARE(fixture.get(QStringLiteral("MousePointer")).toInt32().valueOr(-1), 0);
    // The settings after the refused ones went on.
    QCOMPARE(fixture.get(QStringLiteral("Value")).toDouble().valueOr(0), 42.5);
    QCOMPARE(fixture.get(QStringLiteral("BorderWidth")).toInt32().valueOr(0), 7);
}

void TestLibraryConfig::captureOfAppliedRecordGivesItBack()
{
    // A configuration moves whole from one control to another.
    zol::test::ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // Captures the first control's configuration after applying the sample to it.
    QVERIFY(zerezivu::applyConfig(sample(), fixture.dispatch()).isEmpty());
    ConfigRecord first;
    QVERIFY(zerezivu::captureConfig(fixture.dispatch(), first).isEmpty());

    const zol::Result<zol::HostedControl *> second
        = fixture.container().createControl(zerezivu::ControlClassId, QStringLiteral("Second"));
    QVERIFY(second);
    fixture.container().firstPlacement(second.value());
    QVERIFY(zerezivu::applyConfig(first, *second.value()->dispatch()).isEmpty());
    ConfigRecord copy;
    QVERIFY(zerezivu::captureConfig(*second.value()->dispatch(), copy).isEmpty());
    // Capturing from the second control must give the first record back field for field.
    QVERIFY(copy == first);
}

QTEST_MAIN(TestLibraryConfig)
#include "tst_libraryconfig.moc"
