// SPDX-License-Identifier: LGPL-2.1-or-later
// The odometer's property set as a host sees it: defaults, setter ranges and
// side effects, change reports, saving and restoring through the container's
// property store, and the release of pictures when the control ends.

#include "controlfixture.h"
#include "controlobject.h"
#include "drawingsurface.h"
#include "font.h"
#include "picture.h"
#include "propertystore.h"
#include "skippederror.h"
#include "timer.h"
#include "widgetsite.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using namespace zol;
using zol::test::ControlFixture;

// Registers zol::Variant with Qt's meta-type system, which QTest::addColumn<Variant> and QFETCH
// need before rows can carry values of this type.
Q_DECLARE_METATYPE(zol::Variant)

namespace {

// Error numbers that refusedValuesReturnErrors compares with status.error().number(). There,
// Overflow goes with values too wide for the property's integer type, TypeMismatch with values of
// a kind that cannot be taken at all, and InvalidPropertyValue with values that fit but are not
// accepted.
constexpr int Overflow = 6;
constexpr int TypeMismatch = 13;
constexpr int InvalidPropertyValue = 380;

// Every property that the control saves, in the order it writes them.
const QStringList savedProperties {
    QStringLiteral("BackColor"),
    QStringLiteral("MouseIcon"),
    QStringLiteral("MousePointer"),
    QStringLiteral("Enabled"),
    QStringLiteral("Font"),
    QStringLiteral("AutoRedraw"),
    QStringLiteral("BackPicture"),
    QStringLiteral("Value"),
    QStringLiteral("BorderColor"),
    QStringLiteral("BorderLight"),
    QStringLiteral("BorderShadow"),
    QStringLiteral("BorderWidth"),
    QStringLiteral("InLineStyle"),
    QStringLiteral("InLineWidth"),
    QStringLiteral("OutLineStyle"),
    QStringLiteral("OutLineWidth"),
    QStringLiteral("Decimals"),
    QStringLiteral("DecayEnabled"),
    QStringLiteral("DecayRate"),
    QStringLiteral("DecayStep"),
    QStringLiteral("DigitColor"),
    QStringLiteral("DigitHeight"),
    QStringLiteral("DigitNum"),
    QStringLiteral("DigitWidth"),
    QStringLiteral("DigitSeparation"),
    QStringLiteral("DigitShape"),
    QStringLiteral("DigitStyle"),
    QStringLiteral("ResetEnabled"),
    QStringLiteral("ResetPicture"),
    QStringLiteral("ResetColor"),
    QStringLiteral("WheelLibrary"),
    QStringLiteral("WheelColor"),
    QStringLiteral("WheelStep"),
    QStringLiteral("WheelPicture"),
};

// Every item that the control restores, in the order it reads them.
const QStringList restoredProperties {
    QStringLiteral("BackColor"),
    QStringLiteral("MouseIcon"),
    QStringLiteral("MousePointer"),
    QStringLiteral("Enabled"),
    QStringLiteral("Font"),
    QStringLiteral("AutoRedraw"),
    QStringLiteral("BackPicture"),
    QStringLiteral("Value"),
    QStringLiteral("BorderColor"),
    QStringLiteral("BorderWidth"),
    QStringLiteral("BorderLight"),
    QStringLiteral("BorderShadow"),
    QStringLiteral("InLineStyle"),
    QStringLiteral("InLineWidth"),
    QStringLiteral("OutLineStyle"),
    QStringLiteral("OutLineWidth"),
    QStringLiteral("Decimals"),
    QStringLiteral("DecayEnabled"),
    QStringLiteral("DecayRate"),
    QStringLiteral("DecayStep"),
    QStringLiteral("DigitColor"),
    QStringLiteral("DigitHeight"),
    QStringLiteral("DigitNum"),
    QStringLiteral("DigitWidth"),
    QStringLiteral("DigitSeparation"),
    QStringLiteral("DigitShape"),
    QStringLiteral("DigitStyle"),
    QStringLiteral("ResetEnabled"),
    QStringLiteral("ResetPicture"),
    QStringLiteral("ResetColor"),
    QStringLiteral("WheelStep"),
    QStringLiteral("WheelLibrary"),
    QStringLiteral("WheelColor"),
    QStringLiteral("WheelPicture"),
};

// Latin-1 conversion for the C-string property names in the data tables, so each row lambda can
// take a plain const char *.
QString name(const char *text) { return QString::fromLatin1(text); }

// Short builders for the Variant kinds the tables use, so each data row stays on one line.
Variant int32(qint32 value) { return Variant::fromInt32(value); }

Variant colour(OleColor value) { return Variant::fromColor(value); }

Variant boolean(bool value) { return Variant::fromBool(value); }

// Builds a string Variant; the refused-value and wrong-type tests use text such as "abc" where a
// number, colour, boolean or picture is expected.
Variant text(const char *value) { return Variant::fromString(QString::fromLatin1(value)); }

// A picture of one flat colour, 4 by 3 pixels unless a size is given. describe hashes its pixels,
// so two such pictures compare equal exactly when colour and size match.
PicturePtr solidPicture(QColor colour, QSize size = QSize(4, 3))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return Picture::fromImage(image);
}

// A font that differs from an ordinary one in name, size, weight and italic, so a test can tell
// whether the control took it. fontStartsAsTheAmbientFont compares what the control hands back
// against it with ==.
FontDescription serifFont()
{
    FontDescription description;
    description.name = QStringLiteral("DejaVu Serif");
    description.size = 12;
    description.weight = FontDescription::BoldWeight;
    description.italic = true;
    return description;
}

// A readable form of a property value, with its type, for comparisons:
// pictures by content, fonts by attributes.
QString describe(const Variant &value)
{
    // The type name leads every result, so an Int32 0 and an Int16 0 give different text and a
    // comparison of two describe results checks the type as well as the value.
    const QString type = Variant::typeName(value.type());
    switch (value.type()) {
    case Variant::Type::Picture: {
        // A null picture pointer gives "no picture" and an empty picture object gives "empty
        // picture". Tests rely on this difference, for example MouseIcon starts as null while the
        // three other pictures start as empty objects.
        const PicturePtr picture = value.toPicture().value();
        if (!picture)
            return QStringLiteral("no picture");
        if (picture->isEmpty())
            return QStringLiteral("empty picture");
        // The image is converted to one pixel format before hashing, so the hash depends on pixels
        // and size and not on how the picture stores them. Two different picture objects with the
        // same content therefore give the same text.
        const QImage image = picture->image().convertToFormat(QImage::Format_ARGB32);
        const QByteArray bits(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
        return QStringLiteral("picture %1x%2 %3")
            .arg(image.width())
            .arg(image.height())
            .arg(QString::fromLatin1(QCryptographicHash::hash(bits, QCryptographicHash::Md5).toHex()));
    }
    case Variant::Type::Font: {
        // A font is described by its attributes rather than by object identity, so a font restored
        // from a store matches the one that was set.
        const FontDescription d = value.toFont().value()->description();
        // Underline and strikethrough are printed as 0 or 1 directly after the italic digit, for
        // example "100" for italic only.
        return QStringLiteral("font %1 %2 %3 %4%5%6 %7")
            .arg(d.name)
            .arg(d.size)
            .arg(d.weight)
            .arg(int(d.italic))
            .arg(int(d.underline))
            .arg(int(d.strikethrough))
            .arg(d.charset);
    }
    // An empty value has no text of its own, so only its type name is returned.
    case Variant::Type::Empty:
        return type;
    default:
        // A value that cannot be turned into text shows "?" after its type name, so the comparison
        // still runs instead of failing on the conversion.
        return type + QLatin1Char(' ') + value.toString().valueOr(QStringLiteral("?"));
    }
}

// Keys the container keeps for itself (the site's extent) are left out.
QStringList controlKeys(const QStringList &keys)
{
    // Example: the keys "_ExtentX", "BackColor" and "_ExtentY" give just "BackColor". The input
    // order is kept, which the order checks need.
    QStringList result;
    for (const QString &key : keys) {
        if (!key.startsWith(QLatin1Char('_')))
            result.append(key);
    }
    return result;
}

// A property bag that records the keys read from and written to it.
class RecordingBag : public PropertyBag
{
public:
    // The bag starts from the given store. Reads and writes are passed on to that store, so the
    // bag behaves like the store it wraps while recording what was asked of it.
    explicit RecordingBag(PropertyStore store = {})
        : store(std::move(store))
    { }

    // Records the key before passing the read to the store. read is const in the interface, which
    // is why reads has to be mutable.
    Result<Variant> read(const QString &key, const Variant &defaultValue) const override
    {
        reads.append(key);
        return store.read(key, defaultValue);
    }

    // The key is recorded before the store decides whether to keep the value, so writes lists
    // every item the control writes, whatever the store does with it.
    Status write(const QString &key, const Variant &value, const Variant &defaultValue) override
    {
        writes.append(key);
        return store.write(key, value, defaultValue);
    }

    // The wrapped store; after a save it holds what the store kept, after a restore it is the
    // source the control read from.
    PropertyStore store;
    // Keys in the order the control read them, including any duplicates.
    mutable QStringList reads;
    // Keys in the order the control wrote them.
    QStringList writes;
};

// Builds a store from JSON. Tests use this to give a stored set the types that JSON numbers,
// booleans and strings turn into.
PropertyStore storeFrom(const QJsonObject &object) { return PropertyStore::fromJson(object); }

// Writes the store as compact JSON text and parses that text back. The round-trip test uses it to
// check that the file form keeps every property the control needs.
PropertyStore throughFileText(const PropertyStore &store)
{
    const QByteArray bytes = QJsonDocument(store.toJson()).toJson(QJsonDocument::Compact);
    return PropertyStore::fromJson(QJsonDocument::fromJson(bytes).object());
}

// Copies every item under its key in lower case, so "DigitWidth" becomes "digitwidth".
// roundTripReproducesEveryProperty uses this to show that restoring does not depend on the case of
// the keys.
PropertyStore withLowerCaseKeys(const PropertyStore &store)
{
    PropertyStore lower;
    for (const QString &key : store.keys())
        lower.set(key.toLower(), store.value(key));
    return lower;
}

// A control created without placement and restored from the store.
std::unique_ptr<ControlFixture> restoredFrom(const PropertyBag &bag)
{
    // Start::Nothing leaves the control neither placed nor restored, so the restore here is the
    // control's first start. If the fixture failed to set up, it is returned without a restore and
    // the caller's REQUIRE_FIXTURE reports the failure.
    auto fixture = std::make_unique<ControlFixture>(ControlFixture::Start::Nothing);
    if (fixture->isValid())
        fixture->container().restore(&fixture->hosted(), bag);
    return fixture;
}

Timer *timerOf(ControlFixture &fixture)
{
    // Returns the first timer the site lists for the control, or null when there is none.
    const QList<Timer *> timers = fixture.site().timers();
    return timers.isEmpty() ? nullptr : timers.first();
}

} // namespace

// QtTest runs each private slot as one test. A slot whose name ends in _data fills the table that
// QFETCH reads in the slot of the same name, and that slot runs once per row.
class ControlPropertiesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Defaults
    void defaults_data();
    // Each property's value after first placement and after restoring from an empty store.
    void defaults();
    void pictureGettersNeverReturnNothing_data();
    void pictureGettersNeverReturnNothing();
    void fontStartsAsTheAmbientFont_data();
    void fontStartsAsTheAmbientFont();

    // Setters
    void outOfRangeValuesAreIgnored_data();
    // Setter values just outside each range are ignored, while the range ends themselves are
    // taken.
    void outOfRangeValuesAreIgnored();
    void repaintAfterSet_data();
    void repaintAfterSet();
    void autoRedrawBatchesLayout();
    void backColorRepaintsAndDropsBackPictureWhileBatched();
    void colourEmptiesItsPicture_data();
    void colourEmptiesItsPicture();
    void wheelPresetRefusesWheelColourAndPicture_data();
    void wheelPresetRefusesWheelColourAndPicture();
    void presetPictureStaysAfterLeavingThePreset();
    void changeReports_data();
    void changeReports();
    void refreshRepaintsAndReportsWithoutName();
    void refusedValuesReturnErrors_data();
    void refusedValuesReturnErrors();
    void negativeValueIsTakenAsZero();
    // Value while the wheels roll, together with how the decay timer follows DecayEnabled and
    // DecayRate.
    void valueReadsLastAcceptedWhileRolling();

    // Saving
    void saveOfNewControl();
    void saveWritesInOrder_data();
    void saveWritesInOrder();

    // Restoring
    void restoreReadsInOrder_data();
    void restoreReadsInOrder();
    void restoreTakesOutOfRangeValues_data();
    void restoreTakesOutOfRangeValues();
    // A stored digit count of zero, which no setter accepts.
    void restoredDigitNumZeroKeepsSizeAndDrawsNothing();
    void restoreSkipsItemsOfTheWrongType_data();
    void restoreSkipsItemsOfTheWrongType();
    void savedExtentStaysInRange();
    void restoreEndsWithLayout_data();
    void restoreEndsWithLayout();
    void storedWheelLibraryOutsidePresets();
    void skippedErrorsAreLoggedWhenAskedFor();
    void storedExtremesShowAsTheirLookalikes_data();
    void storedExtremesShowAsTheirLookalikes();
    void roundTripReproducesEveryProperty_data();
    // Save, optional JSON text and lower-case keys, then restore into a second control.
    void roundTripReproducesEveryProperty();

    // End of life
    void endReleasesPictures_data();
    void endReleasesPictures();
};

// ---------------------------------------------------------------------------
// Defaults

void ControlPropertiesTest::defaults_data()
{
    // The two value columns differ only for DecayRate. Every other row passes the same value to
    // both through the same lambda.
    QTest::addColumn<QString>("property");
    QTest::addColumn<Variant>("firstPlacement");
    QTest::addColumn<Variant>("restoredFromEmptyStore");

    // One row per property, named after it. same() passes a single value for both columns.
    const auto row = [](const char *property, const Variant &placed, const Variant &restored) {
        QTest::newRow(property) << name(property) << placed << restored;
    };
    const auto same = [&row](const char *property, const Variant &value) { row(property, value, value); };

    same("AutoRedraw", boolean(true));
    same("Enabled", boolean(true));
    // MouseIcon starts as a null picture pointer. The three pictures in
    // pictureGettersNeverReturnNothing start as empty objects instead.
    same("MouseIcon", Variant::fromPicture(nullptr));
    // MousePointer is a 16-bit integer, and describe includes the type, so an Int32 0 here would
    // not match.
    same("MousePointer", Variant::fromInt16(0));
    same("BorderWidth", int32(1));
    same("BorderColor", colour(0x8000000F));
    same("InLineStyle", int32(2));
    same("OutLineStyle", int32(2));
    same("InLineWidth", int32(1));
    same("OutLineWidth", int32(1));
    same("BorderLight", colour(0x00FFFFFF));
    same("BorderShadow", colour(0x80000010));
    same("DigitNum", int32(10));
    same("DigitColor", colour(0x0000FFFF));
    same("WheelColor", colour(0x00FF0000));
    same("WheelLibrary", int32(0));
    same("DigitHeight", int32(40));
    same("Decimals", int32(1));
    // Value is a double, so its expected default must be built as one.
    same("Value", Variant::fromDouble(0));
    same("DigitSeparation", int32(1));
    same("DigitWidth", int32(20));
    same("DigitShape", int32(0));
    same("DecayStep", int32(10));
    same("WheelStep", int32(5));
    same("DecayEnabled", boolean(false));
    // The timer starts at 200 ms; a stored set without the key means 100 ms.
    row("DecayRate", int32(200), int32(100));
    same("DigitStyle", int32(0));
    same("BackColor", colour(0));
    same("ResetEnabled", boolean(false));
    same("ResetColor", colour(0x000000FF));
}

// Each row builds two controls, one placed for the first time and one restored from an empty
// store. Both are compared through describe, so type and value must match.
void ControlPropertiesTest::defaults()
{
    QFETCH(QString, property);
    QFETCH(Variant, firstPlacement);
    QFETCH(Variant, restoredFromEmptyStore);

    // A default-constructed fixture is the first-placement case this row's firstPlacement column
    // describes.
    ControlFixture placed;
    REQUIRE_FIXTURE(placed);
    QCOMPARE(describe(placed.get(property)), describe(firstPlacement));

    // An empty store holds no keys, so every read falls back to the default the control asks for.
    const auto restored = restoredFrom(PropertyStore());
    REQUIRE_FIXTURE(*restored);
    QCOMPARE(describe(restored->get(property)), describe(restoredFromEmptyStore));
}

void ControlPropertiesTest::pictureGettersNeverReturnNothing_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("restored");

    // Three picture properties, each checked after both ways of starting.
    for (const char *property : { "BackPicture", "WheelPicture", "ResetPicture" }) {
        QTest::addRow("%s after first placement", property) << name(property) << false;
        QTest::addRow("%s after restoring an empty store", property) << name(property) << true;
    }
}

void ControlPropertiesTest::pictureGettersNeverReturnNothing()
{
    QFETCH(QString, property);
    QFETCH(bool, restored);

    // Both branches yield a std::unique_ptr<ControlFixture>, so the conditional has one type and
    // the rest of the test runs the same either way.
    const auto fixture = restored ? restoredFrom(PropertyStore()) : std::make_unique<ControlFixture>();
    REQUIRE_FIXTURE(*fixture);

    const Variant first = fixture->get(property);
    QCOMPARE(first.type(), Variant::Type::Picture);
    const PicturePtr picture = first.toPicture().value();
    QVERIFY(picture);
    // The getter hands out an empty picture object rather than null.
    QVERIFY(picture->isEmpty());
    // The empty object is kept: a second read hands back the same one.
    QCOMPARE(fixture->get(property).toPicture().value(), picture);
}

void ControlPropertiesTest::fontStartsAsTheAmbientFont_data()
{
    QTest::addColumn<bool>("restored");
    QTest::newRow("first placement") << false;
    QTest::newRow("restoring a store without Font") << true;
}

void ControlPropertiesTest::fontStartsAsTheAmbientFont()
{
    QFETCH(bool, restored);

    // Start::Nothing leaves time to set the ambient font before the control starts. The control
    // reads it during firstPlacement or restore below.
    ControlFixture fixture(ControlFixture::Start::Nothing);
    REQUIRE_FIXTURE(fixture);
    fixture.site().setAmbientFont(Font::create(serifFont()));
    if (restored)
        fixture.container().restore(&fixture.hosted(), PropertyStore());
    else
        fixture.container().firstPlacement(&fixture.hosted());

    const Result<FontPtr> font = fixture.get(QStringLiteral("Font")).toFont();
    QVERIFY(font);
    // The font the control reports carries every attribute of the ambient font.
    QVERIFY(font.value()->description() == serifFont());
    // hWnd must be non-zero and equal to the site's window handle after either way of starting.
    QVERIFY(fixture.get(QStringLiteral("hWnd")).toInt32().value() != 0);
    QCOMPARE(fixture.get(QStringLiteral("hWnd")).toInt32().value(), fixture.site().windowHandle());
}

// ---------------------------------------------------------------------------
// Setters

void ControlPropertiesTest::outOfRangeValuesAreIgnored_data()
{
    // below and above are derived from lowest and highest in the row lambda, so each table line
    // names only the inclusive range.
    QTest::addColumn<QString>("property");
    QTest::addColumn<qint32>("below");
    QTest::addColumn<qint32>("above");
    QTest::addColumn<qint32>("lowest");
    QTest::addColumn<qint32>("highest");

    // Example: BorderWidth with range 0 to 1000 gives below -1 and above 1001.
    const auto row = [](const char *property, qint32 lowest, qint32 highest) {
        QTest::newRow(property) << name(property) << lowest - 1 << highest + 1 << lowest << highest;
    };
    row("BorderWidth", 0, 1000);
    row("InLineStyle", 1, 2);
    row("OutLineStyle", 1, 2);
    row("InLineWidth", 0, 1000);
    row("OutLineWidth", 0, 1000);
    row("DigitNum", 1, 100);
    row("WheelLibrary", 0, 4);
    row("DigitHeight", 1, 1000);
    row("Decimals", 0, 100);
    row("DigitSeparation", 0, 100);
    row("DigitWidth", 1, 1000);
    row("DigitShape", 0, 2);
    row("DecayStep", 2, 100);
    row("WheelStep", 2, 100);
    // DecayRate reaches 65535, the widest range in the table.
    row("DecayRate", 0, 65535);
    row("DigitStyle", 0, 2);
}

void ControlPropertiesTest::outOfRangeValuesAreIgnored()
{
    QFETCH(QString, property);
    QFETCH(qint32, below);
    QFETCH(qint32, above);
    QFETCH(qint32, lowest);
    QFETCH(qint32, highest);

    // The value, repaint count and extent are taken before the refused sets so that each can be
    // checked for no change.
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    const QString before = describe(fixture.get(property));
    const int shows = fixture.shows;
    const QSize size = fixture.site().extentPixels();

    // Both the value below and the value above the range are refused the same way.
    for (const qint32 refused : { below, above }) {
        // Ignored without an error, a change, a repaint or a report.
        PUT(fixture, property, int32(refused));
        QCOMPARE(describe(fixture.get(property)), before);
    }
    // Counts, extent and log are checked once after both refused sets, so neither of them may
    // repaint, resize or report.
    QCOMPARE(fixture.shows, shows);
    QCOMPARE(fixture.site().extentPixels(), size);
    QCOMPARE(fixture.log, QStringList());

    // The range is inclusive: both ends must be taken and read back exactly.
    PUT(fixture, property, int32(lowest));
    QCOMPARE(fixture.get(property).toInt32().value(), lowest);
    PUT(fixture, property, int32(highest));
    QCOMPARE(fixture.get(property).toInt32().value(), highest);
}

void ControlPropertiesTest::repaintAfterSet_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<Variant>("value");
    QTest::addColumn<bool>("repaintsWithAutoRedraw");
    QTest::addColumn<bool>("repaintsWithoutAutoRedraw");

    // live is whether a set repaints with AutoRedraw on (the default); batched is whether it
    // repaints after AutoRedraw has been turned off.
    const auto row = [](const char *property, const Variant &value, bool live, bool batched) {
        QTest::newRow(property) << name(property) << value << live << batched;
    };
    // Layout properties.
    row("BorderWidth", int32(2), true, false);
    row("InLineWidth", int32(3), true, false);
    row("OutLineWidth", int32(3), true, false);
    row("DigitNum", int32(6), true, false);
    row("DigitHeight", int32(30), true, false);
    row("DigitWidth", int32(15), true, false);
    row("DigitSeparation", int32(2), true, false);
    row("Decimals", int32(3), true, false);
    row("ResetEnabled", boolean(true), true, false);
    // Look properties.
    row("BorderColor", colour(0x000000FF), true, false);
    row("BorderLight", colour(0x00808080), true, false);
    row("BorderShadow", colour(0x00404040), true, false);
    row("InLineStyle", int32(1), true, false);
    row("OutLineStyle", int32(1), true, false);
    row("DigitColor", colour(0x0000FF00), true, false);
    row("DigitShape", int32(1), true, false);
    row("DigitStyle", int32(2), true, false);
    row("WheelColor", colour(0x0000FFFF), true, false);
    row("WheelPicture", Variant::fromPicture(solidPicture(Qt::green)), true, false);
    row("WheelLibrary", int32(1), true, false);
    row("BackPicture", Variant::fromPicture(solidPicture(Qt::red)), true, false);
    row("ResetPicture", Variant::fromPicture(solidPicture(Qt::blue)), true, false);
    row("ResetColor", colour(0x00FF00FF), true, false);
    row("Font", Variant::fromFont(Font::create(serifFont())), true, false);
    row("Value", Variant::fromDouble(12.3), true, false);
    // The background colour always repaints.
    row("BackColor", colour(0x0000FF00), true, true);
    // Settings that only store.
    row("DecayStep", int32(20), false, false);
    row("WheelStep", int32(10), false, false);
    row("DecayRate", int32(50), false, false);
    row("DecayEnabled", boolean(true), false, false);
    row("Enabled", boolean(false), false, false);
    row("MousePointer", Variant::fromInt16(2), false, false);
    row("MouseIcon", Variant::fromPicture(solidPicture(Qt::black)), false, false);
}

void ControlPropertiesTest::repaintAfterSet()
{
    QFETCH(QString, property);
    QFETCH(Variant, value);
    QFETCH(bool, repaintsWithAutoRedraw);
    QFETCH(bool, repaintsWithoutAutoRedraw);

    // A control with AutoRedraw at its default true.
    ControlFixture live;
    REQUIRE_FIXTURE(live);
    int shows = live.shows;
    PUT(live, property, value);
    QCOMPARE(live.shows > shows, repaintsWithAutoRedraw);

    // A second, fresh control, so the set on the first one cannot affect what this one shows.
    // Turning AutoRedraw off comes first, and the extent is taken afterwards.
    ControlFixture batched;
    REQUIRE_FIXTURE(batched);
    PUT(batched, QStringLiteral("AutoRedraw"), boolean(false));
    const QSize size = batched.site().extentPixels();
    shows = batched.shows;
    PUT(batched, property, value);
    QCOMPARE(batched.shows > shows, repaintsWithoutAutoRedraw);
    // While batched, even the layout properties leave the extent as it was.
    QCOMPARE(batched.site().extentPixels(), size);
}

void ControlPropertiesTest::autoRedrawBatchesLayout()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // The extent after first placement with default metrics. restoreEndsWithLayout expects the
    // same 217 by 48 from an empty store.
    QCOMPARE(fixture.site().extentPixels(), QSize(217, 48));

    // With AutoRedraw on, a metric setter lays the control out at once.
    PUT(fixture, QStringLiteral("DigitNum"), int32(5));
    // Halving DigitNum from 10 to 5 narrows the control from 217 to 112 pixels while the height
    // stays 48.
    QCOMPARE(fixture.site().extentPixels(), QSize(112, 48));

    PUT(fixture, QStringLiteral("AutoRedraw"), boolean(false));
    QCOMPARE(fixture.get(QStringLiteral("AutoRedraw")).toBool().value(), false);
    const int shows = fixture.shows;
    // Four setters while batched, including layout ones and a look one. None of them may repaint
    // or resize.
    PUT(fixture, QStringLiteral("DigitHeight"), int32(30));
    PUT(fixture, QStringLiteral("DigitWidth"), int32(10));
    PUT(fixture, QStringLiteral("ResetEnabled"), boolean(true));
    PUT(fixture, QStringLiteral("DigitColor"), colour(0x00123456));
    QCOMPARE(fixture.shows, shows);
    QCOMPARE(fixture.site().extentPixels(), QSize(112, 48));

    // Switching it back on runs the layout and the repaint once.
    PUT(fixture, QStringLiteral("AutoRedraw"), boolean(true));
    // Worked: DigitNum 5 times DigitWidth 10 gives 50, plus 6, 31 and 6 gives 93 wide. DigitHeight
    // 30 plus 2 and 6 gives 38 high. Every batched setter counts in the single layout run.
    QCOMPARE(fixture.site().extentPixels(), QSize(5 * 10 + 6 + 31 + 6, 30 + 2 + 6));
    QVERIFY(fixture.shows > shows);
    // Neither AutoRedraw nor the batched metric setters report a change.
    QCOMPARE(fixture.log, QStringList());

    // Setting it to True while it already is still lays out and repaints.
    const int showsBefore = fixture.shows;
    PUT(fixture, QStringLiteral("AutoRedraw"), boolean(true));
    QVERIFY(fixture.shows > showsBefore);
}

void ControlPropertiesTest::backColorRepaintsAndDropsBackPictureWhileBatched()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // (3, 3) lies inside the default three-pixel frame, left of and above the
    // first wheel, so it shows the background.
    const QPoint background(3, 3);
    // The expected pixels. BackColor 0x0000FF00 is checked against this green at the background
    // point.
    const QRgb red = qRgb(255, 0, 0);
    const QRgb green = qRgb(0, 255, 0);

    PUT(fixture, QStringLiteral("BackPicture"), Variant::fromPicture(solidPicture(Qt::red)));
    QCOMPARE(fixture.image().pixel(background), red);

    // With AutoRedraw off, BackColor still repaints at once (see repaintAfterSet_data), and it
    // also drops the picture at the same time.
    PUT(fixture, QStringLiteral("AutoRedraw"), boolean(false));
    const int shows = fixture.shows;
    PUT(fixture, QStringLiteral("BackColor"), colour(0x0000FF00));
    QVERIFY(fixture.shows > shows);
    QVERIFY(fixture.get(QStringLiteral("BackPicture")).toPicture().value()->isEmpty());
    QCOMPARE(fixture.image().pixel(background), green);

    // AutoRedraw goes back on before the new picture. With both set, the picture is what shows,
    // while BackColor keeps its own value.
    PUT(fixture, QStringLiteral("AutoRedraw"), boolean(true));
    PUT(fixture, QStringLiteral("BackPicture"), Variant::fromPicture(solidPicture(Qt::red)));
    QCOMPARE(fixture.image().pixel(background), red);
    QCOMPARE(fixture.get(QStringLiteral("BackColor")).toColor().value(), OleColor(0x0000FF00));
}

void ControlPropertiesTest::colourEmptiesItsPicture_data()
{
    QTest::addColumn<QString>("colourProperty");
    QTest::addColumn<QString>("pictureProperty");

    QTest::newRow("BackColor") << QStringLiteral("BackColor") << QStringLiteral("BackPicture");
    QTest::newRow("WheelColor") << QStringLiteral("WheelColor") << QStringLiteral("WheelPicture");
    QTest::newRow("ResetColor") << QStringLiteral("ResetColor") << QStringLiteral("ResetPicture");
}

void ControlPropertiesTest::colourEmptiesItsPicture()
{
    QFETCH(QString, colourProperty);
    QFETCH(QString, pictureProperty);

    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // The colour is set first, so the check after setting the picture shows the picture did not
    // touch it.
    PUT(fixture, colourProperty, colour(0x00123456));

    // A picture leaves its colour alone.
    const PicturePtr picture = solidPicture(Qt::magenta);
    PUT(fixture, pictureProperty, Variant::fromPicture(picture));
    // The control keeps the very object it was given, which is compared by pointer.
    QCOMPARE(fixture.get(pictureProperty).toPicture().value(), picture);
    QCOMPARE(fixture.get(colourProperty).toColor().value(), OleColor(0x00123456));

    // The colour replaces the picture.
    PUT(fixture, colourProperty, colour(0x00654321));
    QCOMPARE(fixture.get(colourProperty).toColor().value(), OleColor(0x00654321));
    // After the colour is set, the picture property still returns an object, but an empty one.
    const PicturePtr after = fixture.get(pictureProperty).toPicture().value();
    QVERIFY(after);
    QVERIFY(after->isEmpty());
}

void ControlPropertiesTest::wheelPresetRefusesWheelColourAndPicture_data()
{
    QTest::addColumn<bool>("restored");
    QTest::addColumn<qint32>("wheelLibrary");

    // WheelLibrary 2 is inside the setter's 0 to 4 range and can be set. 9 and the largest qint32
    // lie outside it and reach the control only through a restore.
    QTest::newRow("WheelLibrary 2 set") << false << 2;
    QTest::newRow("WheelLibrary 2 restored") << true << 2;
    QTest::newRow("WheelLibrary 9 restored") << true << 9;
    QTest::newRow("largest WheelLibrary restored") << true << std::numeric_limits<qint32>::max();
}

void ControlPropertiesTest::wheelPresetRefusesWheelColourAndPicture()
{
    QFETCH(bool, restored);
    QFETCH(qint32, wheelLibrary);

    // Both branches yield a std::unique_ptr<ControlFixture>. The restored one reads WheelLibrary
    // from a store that holds nothing else.
    const auto fixture = restored
        ? restoredFrom(storeFrom({ { QStringLiteral("WheelLibrary"), wheelLibrary } }))
        : std::make_unique<ControlFixture>();
    REQUIRE_FIXTURE(*fixture);
    if (!restored)
        PUT(*fixture, QStringLiteral("WheelLibrary"), int32(wheelLibrary));
    QCOMPARE(fixture->get(QStringLiteral("WheelLibrary")).toInt32().value(), wheelLibrary);

    // Whatever picture the preset gives, possibly empty. It is later compared by pointer to show
    // it was not replaced.
    const PicturePtr wheel = fixture->get(QStringLiteral("WheelPicture")).toPicture().value();
    const int shows = fixture->shows;
    PUT(*fixture, QStringLiteral("WheelColor"), colour(0x00123456));
    PUT(*fixture, QStringLiteral("WheelPicture"), Variant::fromPicture(solidPicture(Qt::cyan)));
    // The WheelColor set was ignored, so the default from defaults_data remains. Neither set
    // repainted.
    QCOMPARE(fixture->get(QStringLiteral("WheelColor")).toColor().value(), OleColor(0x00FF0000));
    QCOMPARE(fixture->get(QStringLiteral("WheelPicture")).toPicture().value(), wheel);
    QCOMPARE(fixture->shows, shows);

    // Back on the control's own look, both are taken again.
    PUT(*fixture, QStringLiteral("WheelLibrary"), int32(0));
    PUT(*fixture, QStringLiteral("WheelColor"), colour(0x00123456));
    QCOMPARE(fixture->get(QStringLiteral("WheelColor")).toColor().value(), OleColor(0x00123456));
    const PicturePtr own = solidPicture(Qt::cyan);
    PUT(*fixture, QStringLiteral("WheelPicture"), Variant::fromPicture(own));
    QCOMPARE(fixture->get(QStringLiteral("WheelPicture")).toPicture().value(), own);
}

void ControlPropertiesTest::presetPictureStaysAfterLeavingThePreset()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("WheelLibrary"), int32(2));
    const PicturePtr preset = fixture.get(QStringLiteral("WheelPicture")).toPicture().value();
    if (!hasPicture(preset))
        QSKIP("the control library of this build holds no wheel preset bitmaps");

    // Leaving the preset keeps the preset's picture object as WheelPicture instead of emptying it,
    // and a save then writes that picture.
    PUT(fixture, QStringLiteral("WheelLibrary"), int32(0));
    QCOMPARE(fixture.get(QStringLiteral("WheelPicture")).toPicture().value(), preset);
    const PropertyStore saved = fixture.save();
    QVERIFY(saved.contains(QStringLiteral("WheelPicture")));
    QCOMPARE(describe(saved.value(QStringLiteral("WheelPicture"))), describe(Variant::fromPicture(preset)));
}

void ControlPropertiesTest::changeReports_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<Variant>("value");
    QTest::addColumn<QStringList>("reports");

    // A reported row expects exactly one log line, "changed " followed by the name. A silent row
    // expects no line at all.
    const auto reported = [](const char *property, const Variant &value) {
        QTest::newRow(property) << name(property) << value
                                << QStringList { QStringLiteral("changed ") + name(property) };
    };
    const auto silent = [](const char *property, const Variant &value) {
        QTest::newRow(property) << name(property) << value << QStringList();
    };
    reported("Value", Variant::fromDouble(2.5));
    reported("Font", Variant::fromFont(Font::create(serifFont())));
    // MouseIcon, MousePointer and Enabled report a change even though repaintAfterSet_data shows
    // they do not repaint.
    reported("MouseIcon", Variant::fromPicture(solidPicture(Qt::black)));
    reported("MousePointer", Variant::fromInt16(11));
    reported("Enabled", boolean(false));

    silent("AutoRedraw", boolean(false));
    silent("BorderWidth", int32(2));
    silent("BorderColor", colour(0x00000080));
    silent("DigitNum", int32(7));
    silent("DigitColor", colour(0x00FFFFFF));
    silent("WheelColor", colour(0x00008000));
    silent("WheelPicture", Variant::fromPicture(solidPicture(Qt::green)));
    silent("WheelLibrary", int32(3));
    silent("Decimals", int32(2));
    silent("DigitShape", int32(2));
    silent("WheelStep", int32(9));
    silent("DecayEnabled", boolean(true));
    silent("DecayRate", int32(300));
    silent("BackPicture", Variant::fromPicture(solidPicture(Qt::red)));
    silent("BackColor", colour(0x00FFFF00));
    silent("ResetEnabled", boolean(true));
    silent("ResetColor", colour(0x00FF8000));
}

void ControlPropertiesTest::changeReports()
{
    QFETCH(QString, property);
    QFETCH(Variant, value);
    QFETCH(QStringList, reports);

    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // A single set on a fresh control, so the log holds only what this set produced.
    PUT(fixture, property, value);
    QCOMPARE(fixture.log, reports);
    // Each set was taken.
    const Variant read = fixture.get(property);
    // Fonts are compared by their descriptions. The other values are compared as describe text,
    // where pictures count as equal by content.
    if (value.type() == Variant::Type::Font)
        QVERIFY(read.toFont().value()->description() == value.toFont().value()->description());
    else
        QCOMPARE(describe(read), describe(value));
}

void ControlPropertiesTest::refreshRepaintsAndReportsWithoutName()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // With AutoRedraw off, the DigitColor change is stored but not shown until something repaints.
    PUT(fixture, QStringLiteral("AutoRedraw"), boolean(false));
    PUT(fixture, QStringLiteral("DigitColor"), colour(0x00FFFFFF));
    const int shows = fixture.shows;

    QVERIFY(fixture.call(QStringLiteral("Refresh")).ok());
    // Refresh reports one change without a property name, unlike the "changed <name>" lines of the
    // setters.
    QCOMPARE(fixture.log, QStringList { QStringLiteral("changed") });
    QVERIFY(fixture.shows > shows);
}

void ControlPropertiesTest::refusedValuesReturnErrors_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<Variant>("value");
    QTest::addColumn<int>("error");

    // 100 fits 16 bits but is not accepted as a pointer code. 70000 is above 32767 and -40000
    // below -32768, so both overflow the 16-bit MousePointer instead.
    QTest::newRow("MousePointer unknown code")
        << QStringLiteral("MousePointer") << int32(100) << InvalidPropertyValue;
    QTest::newRow("MousePointer beyond 16 bits")
        << QStringLiteral("MousePointer") << int32(70000) << Overflow;
    QTest::newRow("MousePointer below 16 bits")
        << QStringLiteral("MousePointer") << int32(-40000) << Overflow;
    QTest::newRow("DigitNum text") << QStringLiteral("DigitNum") << text("abc") << TypeMismatch;
    // 3e9 is above 2147483647, the largest 32-bit value, so the conversion for DigitNum overflows.
    QTest::newRow("DigitNum beyond 32 bits")
        << QStringLiteral("DigitNum") << Variant::fromDouble(3e9) << Overflow;
    QTest::newRow("DigitColor text") << QStringLiteral("DigitColor") << text("abc") << TypeMismatch;
    QTest::newRow("Value text") << QStringLiteral("Value") << text("abc") << TypeMismatch;
    QTest::newRow("Enabled text") << QStringLiteral("Enabled") << text("abc") << TypeMismatch;
    QTest::newRow("BackPicture number") << QStringLiteral("BackPicture") << int32(5) << TypeMismatch;
    QTest::newRow("Font number") << QStringLiteral("Font") << int32(5) << TypeMismatch;
    // A null font is refused as a type mismatch. MouseIcon, by contrast, holds a null picture by
    // default.
    QTest::newRow("Font nothing") << QStringLiteral("Font") << Variant::fromFont(nullptr) << TypeMismatch;
}

void ControlPropertiesTest::refusedValuesReturnErrors()
{
    QFETCH(QString, property);
    QFETCH(Variant, value);
    QFETCH(int, error);

    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    const QString before = describe(fixture.get(property));
    const int shows = fixture.shows;

    // put is called directly, not through PUT, so the failing Status itself can be examined.
    const Status status = fixture.put(property, value);
    QVERIFY(!status.ok());
    QCOMPARE(status.error().number(), error);
    // A refused set leaves the value, the log and the repaint count as they were.
    QCOMPARE(describe(fixture.get(property)), before);
    QCOMPARE(fixture.log, QStringList());
    QCOMPARE(fixture.shows, shows);
}

void ControlPropertiesTest::negativeValueIsTakenAsZero()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // Setting 42.5 first makes the later clamp to 0 a real change. Both sets are reported,
    // including the one whose value was clamped.
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(42.5));
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(-7.25));
    QCOMPARE(describe(fixture.get(QStringLiteral("Value"))), describe(Variant::fromDouble(0)));
    QCOMPARE(fixture.log, (QStringList { QStringLiteral("changed Value"), QStringLiteral("changed Value") }));
}

void ControlPropertiesTest::valueReadsLastAcceptedWhileRolling()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // The decay timer already exists on a freshly placed control.
    Timer *timer = timerOf(fixture);
    QVERIFY(timer);

    PUT(fixture, QStringLiteral("DecayRate"), int32(50));
    // DecayRate sets the timer interval directly, here 50 ms, but does not start the timer.
    QCOMPARE(timer->interval(), 50);
    QVERIFY(!timer->isEnabled());

    PUT(fixture, QStringLiteral("DecayEnabled"), boolean(true));
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(5));
    // A value set with DecayEnabled on starts the roll. The getter already reports the new target.
    QVERIFY(timer->isEnabled());
    QCOMPARE(fixture.get(QStringLiteral("Value")).toDouble().value(), 5.0);

    // While the wheels roll, a further value is dropped and not reported.
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(7));
    QCOMPARE(fixture.get(QStringLiteral("Value")).toDouble().value(), 5.0);
    QCOMPARE(fixture.log, QStringList { QStringLiteral("changed Value") });

    // Switching rolling off stops the timer and ends the roll.
    PUT(fixture, QStringLiteral("DecayEnabled"), boolean(false));
    QVERIFY(!timer->isEnabled());
    // Once the roll has ended, the same value 7 that was dropped before is taken.
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(7));
    QCOMPARE(fixture.get(QStringLiteral("Value")).toDouble().value(), 7.0);
}

// ---------------------------------------------------------------------------
// Saving

void ControlPropertiesTest::saveOfNewControl()
{
    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    const int shows = fixture.shows;

    // The store as the container saves it, including its own underscore keys, which controlKeys
    // drops below.
    const PropertyStore saved = fixture.save();

    // Only what differs from the stored defaults is kept: the timer's 200 ms
    // and the three pictures, which are written as empty picture objects.
    QCOMPARE(controlKeys(saved.keys()),
        (QStringList { QStringLiteral("BackPicture"), QStringLiteral("DecayRate"),
            QStringLiteral("ResetPicture"), QStringLiteral("WheelPicture") }));
    QCOMPARE(saved.value(QStringLiteral("DecayRate")).toInt32().value(), 200);
    for (const QString &key :
        { QStringLiteral("BackPicture"), QStringLiteral("ResetPicture"), QStringLiteral("WheelPicture") }) {
        const Result<PicturePtr> picture = saved.value(key).toPicture();
        // Each picture item holds an object, not null, and that object is empty.
        QVERIFY2(picture && picture.value(), qPrintable(key));
        QVERIFY2(picture.value()->isEmpty(), qPrintable(key));
    }
    // These items equal their stored defaults, so nothing is kept for them. MouseIcon's null
    // picture is among them.
    for (const QString &key : { QStringLiteral("MouseIcon"), QStringLiteral("Enabled"),
             QStringLiteral("MousePointer"), QStringLiteral("Font"), QStringLiteral("DigitNum") })
        QVERIFY2(!saved.contains(key), qPrintable(key));

    // Saving leaves the control as it was.
    QCOMPARE(fixture.shows, shows);
    QCOMPARE(fixture.log, QStringList());
}

void ControlPropertiesTest::saveWritesInOrder_data()
{
    QTest::addColumn<qint32>("wheelLibrary");
    QTest::addColumn<QStringList>("writes");

    // The own wheel look writes every item in savedProperties, in its order.
    QTest::newRow("own wheel look") << 0 << savedProperties;
    QStringList withoutWheelPicture = savedProperties;
    // WheelPicture is the last entry, so removeLast gives the order written while a preset is
    // active.
    withoutWheelPicture.removeLast();
    QTest::newRow("wheel preset") << 2 << withoutWheelPicture;
}

void ControlPropertiesTest::saveWritesInOrder()
{
    QFETCH(qint32, wheelLibrary);
    QFETCH(QStringList, writes);

    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    PUT(fixture, QStringLiteral("WheelLibrary"), int32(wheelLibrary));

    // Every item reaches the bag, also those the store then drops as default.
    RecordingBag bag;
    // The control writes straight into the bag here, without the container, so the recorded keys
    // are compared without controlKeys.
    fixture.hosted().control()->writeProperties(bag);
    QCOMPARE(bag.writes, writes);
    // Whether the wrapped store ends up holding WheelPicture follows whether it was written, that
    // is, only for WheelLibrary 0.
    QCOMPARE(bag.store.contains(QStringLiteral("WheelPicture")), wheelLibrary == 0);
}

// ---------------------------------------------------------------------------
// Restoring

void ControlPropertiesTest::restoreReadsInOrder_data()
{
    QTest::addColumn<qint32>("wheelLibrary");
    QTest::addColumn<QStringList>("reads");

    // The same order holds for restoring and its variants, but it differs from the save order (for
    // example BorderWidth comes before BorderLight).
    QTest::newRow("own wheel look") << 0 << restoredProperties;
    QStringList withoutWheelPicture = restoredProperties;
    withoutWheelPicture.removeLast();
    QTest::newRow("wheel preset") << 3 << withoutWheelPicture;
    // 9 is not a preset the setter accepts, yet it also skips reading WheelPicture.
    QTest::newRow("unknown wheel preset") << 9 << withoutWheelPicture;
}

void ControlPropertiesTest::restoreReadsInOrder()
{
    QFETCH(qint32, wheelLibrary);
    QFETCH(QStringList, reads);

    // Only WheelLibrary is stored. Every other read falls back to the default the control passes.
    const RecordingBag bag(storeFrom({ { QStringLiteral("WheelLibrary"), wheelLibrary } }));
    const auto fixture = restoredFrom(bag);
    REQUIRE_FIXTURE(*fixture);
    // The container's own underscore reads are dropped, so only the control's reads, in order, are
    // compared.
    QCOMPARE(controlKeys(bag.reads), reads);
}

void ControlPropertiesTest::restoreTakesOutOfRangeValues_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<Variant>("stored");

    // Every row lies outside the setter's range (DigitWidth 1 to 1000, WheelStep 2 to 100 and so
    // on), and Value is negative, which the setter turns into 0. Restoring takes each of them
    // unchanged.
    QTest::newRow("DigitWidth 5000") << QStringLiteral("DigitWidth") << int32(5000);
    QTest::newRow("Value -3.5") << QStringLiteral("Value") << Variant::fromDouble(-3.5);
    QTest::newRow("InLineStyle 7") << QStringLiteral("InLineStyle") << int32(7);
    QTest::newRow("WheelStep 1") << QStringLiteral("WheelStep") << int32(1);
    QTest::newRow("DecayStep 0") << QStringLiteral("DecayStep") << int32(0);
    QTest::newRow("DigitShape 9") << QStringLiteral("DigitShape") << int32(9);
    QTest::newRow("Decimals 101") << QStringLiteral("Decimals") << int32(101);
    QTest::newRow("WheelLibrary -1") << QStringLiteral("WheelLibrary") << int32(-1);
}

void ControlPropertiesTest::restoreTakesOutOfRangeValues()
{
    QFETCH(QString, property);
    QFETCH(Variant, stored);

    PropertyStore store;
    // Only this one item is stored, so every other property takes its default.
    store.set(property, stored);
    const auto fixture = restoredFrom(store);
    REQUIRE_FIXTURE(*fixture);
    QCOMPARE(describe(fixture->get(property)), describe(stored));
}

void ControlPropertiesTest::restoredDigitNumZeroKeepsSizeAndDrawsNothing()
{
    ControlFixture fixture(ControlFixture::Start::Nothing);
    REQUIRE_FIXTURE(fixture);
    // An extent set before the restore, which DigitNum 0 must leave untouched.
    fixture.site().setExtentPixels(QSize(90, 30));
    const int shows = fixture.shows;

    fixture.container().restore(&fixture.hosted(), storeFrom({ { QStringLiteral("DigitNum"), 0 } }));
    QCOMPARE(fixture.get(QStringLiteral("DigitNum")).toInt32().value(), 0);
    // With zero digits the layout does not run and nothing is drawn, so the extent stays 90 by 30
    // and the repaint count does not move.
    QCOMPARE(fixture.site().extentPixels(), QSize(90, 30));
    QCOMPARE(fixture.shows, shows);

    // A valid count brings the layout back.
    PUT(fixture, QStringLiteral("DigitNum"), int32(4));
    // Worked: 4 digits times the default DigitWidth 20 gives 80, plus 5 and 6 gives 91 wide. The
    // default height 48 returns.
    QCOMPARE(fixture.site().extentPixels(), QSize(4 * 20 + 5 + 6, 48));
    QVERIFY(fixture.shows > shows);
}

void ControlPropertiesTest::restoreSkipsItemsOfTheWrongType_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<Variant>("created");

    // What each item holds when the control has just been created.
    QTest::newRow("DigitNum") << QStringLiteral("DigitNum") << int32(0);
    QTest::newRow("DigitColor") << QStringLiteral("DigitColor") << colour(0);
    QTest::newRow("AutoRedraw") << QStringLiteral("AutoRedraw") << boolean(false);
    QTest::newRow("Value") << QStringLiteral("Value") << Variant::fromDouble(0);
    QTest::newRow("DecayRate") << QStringLiteral("DecayRate") << int32(200);
    QTest::newRow("BackPicture") << QStringLiteral("BackPicture")
                                 << Variant::fromPicture(Picture::createEmpty());
    QTest::newRow("MousePointer") << QStringLiteral("MousePointer") << Variant::fromInt16(0);
}

void ControlPropertiesTest::restoreSkipsItemsOfTheWrongType()
{
    QFETCH(QString, property);
    QFETCH(Variant, created);

    // The item under test holds the text "abc". The four other items hold valid values, so the
    // checks afterwards show that the restore went on past the skipped one.
    const auto fixture = restoredFrom(storeFrom({
        { property, QStringLiteral("abc") },
        { QStringLiteral("DigitHeight"), 33 },
        { QStringLiteral("OutLineStyle"), 1 },
        { QStringLiteral("ResetColor"), 0x00AA00 },
        { QStringLiteral("WheelStep"), 7 },
    }));
    REQUIRE_FIXTURE(*fixture);
    QCOMPARE(describe(fixture->get(property)), describe(created));

    // The items around it restore.
    QCOMPARE(fixture->get(QStringLiteral("DigitHeight")).toInt32().value(), 33);
    QCOMPARE(fixture->get(QStringLiteral("OutLineStyle")).toInt32().value(), 1);
    QCOMPARE(fixture->get(QStringLiteral("ResetColor")).toColor().value(), OleColor(0x00AA00));
    QCOMPARE(fixture->get(QStringLiteral("WheelStep")).toInt32().value(), 7);
}

void ControlPropertiesTest::savedExtentStaysInRange()
{
    // About 86 million pixels wide: 1.3e9 twips, but 2.3e9 HIMETRIC. The
    // image need not be the largest one to show that.
    DrawingSurface::setImagePixelLimit(DrawingSurface::MaxImageSide);
    const auto restoreLimit
        = qScopeGuard([] { DrawingSurface::setImagePixelLimit(DrawingSurface::MaxImagePixels); });
    // 42967296 is far above the setter's maximum of 1000, but a restore takes it. It widens the
    // control beyond a billion twips.
    const auto fixture = restoredFrom(storeFrom({ { QStringLiteral("BorderWidth"), 42967296 } }));
    REQUIRE_FIXTURE(*fixture);
    QVERIFY(fixture->site().widthTwips() > 1'000'000'000);
    const PropertyStore saved = fixture->save();
    // The saved width is clamped to the largest qint32 instead of overflowing.
    QCOMPARE(saved.value(HostContainer::ExtentXKey).toInt32().value(), std::numeric_limits<qint32>::max());
    // The property itself is written back exactly as it was restored.
    QCOMPARE(saved.value(QStringLiteral("BorderWidth")).toInt32().value(), 42967296);
}

void ControlPropertiesTest::restoreEndsWithLayout_data()
{
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QSize>("size");

    // An empty store lays out with defaults, 217 by 48, the same as first placement.
    QTest::newRow("empty store") << QJsonObject() << QSize(217, 48);
    // A stored extent does not survive: the layout at the end of the restore replaces it with the
    // size the metrics give.
    QTest::newRow("stored extent overruled")
        << QJsonObject { { QStringLiteral("_ExtentX"), 4500 }, { QStringLiteral("_ExtentY"), 3000 } }
        << QSize(217, 48);
    // Even with AutoRedraw stored as false, the restore ends with a layout from the stored
    // metrics, giving 219 by 57.
    QTest::newRow("metrics with AutoRedraw off") << QJsonObject {
        { QStringLiteral("AutoRedraw"), false },
        { QStringLiteral("DigitNum"), 6 },
        { QStringLiteral("DigitWidth"), 25 },
        { QStringLiteral("DigitHeight"), 33 },
        { QStringLiteral("DigitSeparation"), 2 },
        { QStringLiteral("OutLineWidth"), 8 },
        { QStringLiteral("BorderWidth"), 0 },
        { QStringLiteral("InLineWidth"), 2 },
        { QStringLiteral("ResetEnabled"), true },
    } << QSize(219, 57);
}

void ControlPropertiesTest::restoreEndsWithLayout()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QSize, size);

    const auto fixture = restoredFrom(storeFrom(stored));
    REQUIRE_FIXTURE(*fixture);
    QCOMPARE(fixture->site().extentPixels(), size);
    // At least one repaint took place, and restoring reported no changes.
    QVERIFY(fixture->shows > 0);
    QCOMPARE(fixture->log, QStringList());
}

void ControlPropertiesTest::storedWheelLibraryOutsidePresets()
{
    PropertyStore store;
    store.set(QStringLiteral("WheelLibrary"), int32(9));
    // A valid picture stored next to an out-of-range preset.
    store.set(QStringLiteral("WheelPicture"), Variant::fromPicture(solidPicture(Qt::yellow)));
    const auto fixture = restoredFrom(store);
    REQUIRE_FIXTURE(*fixture);

    QCOMPARE(fixture->get(QStringLiteral("WheelLibrary")).toInt32().value(), 9);
    // The stored picture is not taken. The getter returns the empty object instead.
    QCOMPARE(describe(fixture->get(QStringLiteral("WheelPicture"))), QStringLiteral("empty picture"));

    const PropertyStore saved = fixture->save();
    QCOMPARE(saved.value(QStringLiteral("WheelLibrary")).toInt32().value(), 9);
    // WheelLibrary 9 is saved as it is, and WheelPicture is left out, as for any preset.
    QVERIFY(!saved.contains(QStringLiteral("WheelPicture")));
}

void ControlPropertiesTest::skippedErrorsAreLoggedWhenAskedFor()
{
    // Off by default: a stored preset without a bitmap is skipped silently.
    QVERIFY(!lcSkippedErrors().isDebugEnabled());
    // Turns on debug output for the skipped-errors category. The guard clears the rules again on
    // leaving, so later tests run with the category off.
    QLoggingCategory::setFilterRules(QStringLiteral("zerezivu.skipped.debug=true"));
    const auto rules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });

    ControlFixture fixture(ControlFixture::Start::Nothing);
    REQUIRE_FIXTURE(fixture);
    // ignoreMessage both expects the message and keeps it out of the output. If the debug line
    // with preset 9 never appears, QTest fails the test.
    QTest::ignoreMessage(
        QtDebugMsg, QRegularExpression(QStringLiteral("^loading the stored wheel preset failed: .*9")));
    // The failed preset load does not stop the restore, and WheelLibrary keeps the stored 9.
    fixture.container().restore(&fixture.hosted(), storeFrom({ { QStringLiteral("WheelLibrary"), 9 } }));
    QCOMPARE(fixture.get(QStringLiteral("WheelLibrary")).toInt32().value(), 9);
}

void ControlPropertiesTest::storedExtremesShowAsTheirLookalikes_data()
{
    // A stored set with values no setter accepts, and a set within the
    // setters' ranges that shows the same wheels.
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QJsonObject>("lookalike");

    const QString decimals = QStringLiteral("Decimals");
    const QString value = QStringLiteral("Value");
    // The largest int as Decimals shows the same wheels as 100, the setter's maximum.
    QTest::newRow("most decimals") << QJsonObject { { decimals, 2147483647 } }
                                   << QJsonObject { { decimals, 100 } };
    QTest::newRow("most decimals with a value") << QJsonObject { { decimals, 2147483647 }, { value, 123.45 } }
                                                << QJsonObject { { decimals, 100 }, { value, 123.45 } };
    // 400 decimals with the largest double show like 100 decimals and the default Value.
    QTest::newRow("400 decimals, largest value") << QJsonObject { { decimals, 400 },
        { value, 1.7976931348623157e308 } } << QJsonObject { { decimals, 100 } };
    // -2147483647 - 1 keeps the expression an int, since 2147483648 is not an int literal. The
    // smallest int shows like Decimals 0.
    QTest::newRow("least decimals") << QJsonObject { { decimals, -2147483647 - 1 }, { value, 12.7 } }
                                    << QJsonObject { { decimals, 0 }, { value, 12.7 } };
    // These step values show the same as an empty store, that is, the defaults.
    QTest::newRow("WheelStep 0") << QJsonObject { { QStringLiteral("WheelStep"), 0 } } << QJsonObject {};
    QTest::newRow("DecayStep -10") << QJsonObject { { QStringLiteral("DecayStep"), -10 } } << QJsonObject {};
}

void ControlPropertiesTest::storedExtremesShowAsTheirLookalikes()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QJsonObject, lookalike);

    const PropertyStore store = storeFrom(stored);
    const auto fixture = restoredFrom(store);
    REQUIRE_FIXTURE(*fixture);
    const auto reference = restoredFrom(storeFrom(lookalike));
    REQUIRE_FIXTURE(*reference);
    // Same extent and the same pixels as the lookalike control.
    QCOMPARE(fixture->site().extentPixels(), reference->site().extentPixels());
    QCOMPARE(fixture->image(), reference->image());

    // The stored values are kept as they are and written back unchanged.
    const PropertyStore saved = fixture->save();
    for (const QString &key : store.keys()) {
        QCOMPARE(fixture->get(key).toDouble().value(), store.value(key).toDouble().value());
        QCOMPARE(saved.value(key).toDouble().value(), store.value(key).toDouble().value());
    }
}

void ControlPropertiesTest::roundTripReproducesEveryProperty_data()
{
    // 0 restores the saved store directly, 1 first sends it through JSON text, and 2 does that and
    // also lowers every key.
    QTest::addColumn<int>("form");
    QTest::newRow("store as saved") << 0;
    QTest::newRow("store through its file text") << 1;
    QTest::newRow("keys in lower case") << 2;
}

void ControlPropertiesTest::roundTripReproducesEveryProperty()
{
    QFETCH(int, form);

    ControlFixture source;
    REQUIRE_FIXTURE(source);
    // Prints the property and the error text on failure and returns whether the set succeeded, so
    // the QVERIFY below names which set went wrong.
    const auto set = [&source](const char *property, const Variant &value) {
        const Status status = source.put(name(property), value);
        if (!status.ok())
            qWarning("%s: %s", property, qPrintable(status.error().toString()));
        return status.ok();
    };
    QVERIFY(set("BackColor", colour(0x00203040)));
    QVERIFY(set("BackPicture", Variant::fromPicture(solidPicture(Qt::darkRed))));
    QVERIFY(set("MouseIcon", Variant::fromPicture(solidPicture(Qt::white, QSize(2, 2)))));
    // 99 is accepted, while 100 is refused in refusedValuesReturnErrors_data.
    QVERIFY(set("MousePointer", Variant::fromInt16(99)));
    QVERIFY(set("Enabled", boolean(false)));
    QVERIFY(set("Font", Variant::fromFont(Font::create(serifFont()))));
    QVERIFY(set("Value", Variant::fromDouble(1234.5)));
    QVERIFY(set("BorderColor", colour(0x00010203)));
    QVERIFY(set("BorderLight", colour(0x00E0E0E0)));
    QVERIFY(set("BorderShadow", colour(0x00101010)));
    QVERIFY(set("BorderWidth", int32(3)));
    QVERIFY(set("InLineStyle", int32(1)));
    QVERIFY(set("InLineWidth", int32(2)));
    QVERIFY(set("OutLineStyle", int32(1)));
    QVERIFY(set("OutLineWidth", int32(4)));
    QVERIFY(set("Decimals", int32(2)));
    QVERIFY(set("DecayEnabled", boolean(true)));
    QVERIFY(set("DecayRate", int32(50)));
    QVERIFY(set("DecayStep", int32(20)));
    QVERIFY(set("DigitColor", colour(0x0000FF00)));
    QVERIFY(set("DigitHeight", int32(30)));
    QVERIFY(set("DigitNum", int32(8)));
    QVERIFY(set("DigitSeparation", int32(3)));
    QVERIFY(set("DigitShape", int32(2)));
    QVERIFY(set("DigitStyle", int32(1)));
    QVERIFY(set("ResetEnabled", boolean(true)));
    QVERIFY(set("ResetColor", colour(0x00FF00FF)));
    QVERIFY(set("ResetPicture", Variant::fromPicture(solidPicture(Qt::darkGreen))));
    QVERIFY(set("WheelColor", colour(0x00808000)));
    QVERIFY(set("WheelStep", int32(9)));
    QVERIFY(set("WheelPicture", Variant::fromPicture(solidPicture(Qt::darkBlue, QSize(3, 10)))));
    // AutoRedraw is turned off before the last set, so DigitWidth 25 is stored while batched. The
    // save must still hold 25.
    QVERIFY(set("AutoRedraw", boolean(false)));
    QVERIFY(set("DigitWidth", int32(25)));

    const PropertyStore saved = source.save();
    QCOMPARE(saved.value(QStringLiteral("DigitWidth")).toInt32().value(), 25);
    // MousePointer keeps its 16-bit type in the saved store.
    QCOMPARE(saved.value(QStringLiteral("MousePointer")).type(), Variant::Type::Int16);

    PropertyStore store = saved;
    // form 2 also goes through the JSON text, so the lower-case keys are tested on a store read
    // back from its file form.
    if (form >= 1)
        store = throughFileText(store);
    if (form == 2)
        store = withLowerCaseKeys(store);

    const auto target = restoredFrom(store);
    REQUIRE_FIXTURE(*target);
    // Every property that restore reads must match between source and target, compared as describe
    // text.
    for (const QString &property : restoredProperties)
        QCOMPARE(describe(target->get(property)), describe(source.get(property)));
}

// ---------------------------------------------------------------------------
// End of life

void ControlPropertiesTest::endReleasesPictures_data()
{
    QTest::addColumn<bool>("throughContainer");
    QTest::newRow("container ends the control") << true;
    QTest::newRow("end-of-life notification") << false;
}

void ControlPropertiesTest::endReleasesPictures()
{
    QFETCH(bool, throughContainer);

    ControlFixture fixture;
    REQUIRE_FIXTURE(fixture);
    // weak_ptrs observe when the pictures are released without keeping them alive.
    std::weak_ptr<Picture> back;
    std::weak_ptr<Picture> wheel;
    std::weak_ptr<Picture> reset;
    {
        // The caller's strong pointers live only inside this block, so after it the control holds
        // the only references.
        const PicturePtr backPicture = solidPicture(Qt::red);
        const PicturePtr wheelPicture = solidPicture(Qt::green);
        const PicturePtr resetPicture = solidPicture(Qt::blue);
        back = backPicture;
        wheel = wheelPicture;
        reset = resetPicture;
        PUT(fixture, QStringLiteral("BackPicture"), Variant::fromPicture(backPicture));
        PUT(fixture, QStringLiteral("WheelPicture"), Variant::fromPicture(wheelPicture));
        PUT(fixture, QStringLiteral("ResetPicture"), Variant::fromPicture(resetPicture));
        // The control keeps its own reference beside the caller's.
        QCOMPARE(backPicture.use_count(), 2);
        QCOMPARE(wheelPicture.use_count(), 2);
        QCOMPARE(resetPicture.use_count(), 2);
    }
    // All three pictures outlive the caller's pointers, so the control still holds them.
    QVERIFY(!back.expired());
    QVERIFY(!wheel.expired());
    QVERIFY(!reset.expired());

    // Ending in the middle of a roll.
    PUT(fixture, QStringLiteral("DecayEnabled"), boolean(true));
    PUT(fixture, QStringLiteral("Value"), Variant::fromDouble(5));

    if (throughContainer) {
        fixture.container().endControl(&fixture.hosted());
        // endControl removes the control from the container's list.
        QVERIFY(fixture.container().controls().isEmpty());
    } else {
        // The notification alone lets go of the pictures, before the object goes.
        fixture.hosted().control()->endOfLife();
        // endOfLife also stops the running decay timer.
        QVERIFY(!timerOf(fixture)->isEnabled());
    }
    // Either way of ending releases all three pictures.
    QVERIFY(back.expired());
    QVERIFY(wheel.expired());
    QVERIFY(reset.expired());
}

// Generates main(), which runs every test slot of the class. The moc include after it is needed
// because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ControlPropertiesTest)
#include "tst_controlproperties.moc"
