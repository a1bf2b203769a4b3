// SPDX-License-Identifier: LGPL-2.1-or-later
// The dialog wrapper of the property pages: its creation values, the file,
// colour and font dialogs it runs through the dialog service, what it keeps
// after OK, Cancel and failures, and the font record it builds and reads.

#include "commondialog.h"
#include "liveeditpage.h"
#include "logfont.h"
#include "scripteddialogservice.h"
#include "systemcolor.h"

#include <QLineEdit>
#include <QTest>

#include <functional>

using zerezivu::ChosenFont;
using zerezivu::CommonDialog;
using zerezivu::LiveEditPage;
using zerezivu::LogFont;
namespace FontType = zerezivu::FontType;
using zol::ColorRequest;
using zol::FileDialogRequest;
using zol::FontDescription;
using zol::FontRequest;
using zol::OleColor;
using zol::ScopedDialogService;
using zol::ScriptedDialogService;

namespace {

// Lets one data-driven test open either file dialog through show().
enum class Show { Open, Save };

// Strings each followed by a NUL, the list ended by one more NUL.
QString nulList(const QStringList &strings)
{
    // For example, {"Text", "*.txt"} gives "Text\0*.txt\0\0". An empty list gives a single NUL.
    QString list;
    for (const QString &string : strings)
        list += string + QChar(u'\0');
    return list + QChar(u'\0');
}

qint32 show(CommonDialog &dialog, Show which)
{
    // Passes on the dialog's result, which the tests read as non-zero for OK and 0 for cancel.
    return which == Show::Open ? dialog.showOpen() : dialog.showSave();
}

// Builds a font description. By default it has normal weight and no italic, underline or
// strike-out.
FontDescription font(const QString &name, double size, qint16 weight = FontDescription::NormalWeight,
    bool italic = false, bool underline = false, bool strikethrough = false)
{
    FontDescription description;
    description.name = name;
    description.size = size;
    description.weight = weight;
    description.italic = italic;
    description.underline = underline;
    description.strikethrough = strikethrough;
    return description;
}

} // namespace

// Needed so these types can be QTest data columns and travel in QVariant.
Q_DECLARE_METATYPE(Show)
Q_DECLARE_METATYPE(FontDescription)
Q_DECLARE_METATYPE(std::function<void()>)

class TestCommonDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void creationValues();
    void pictureFilterHasEightPairs();
    void filterBecomesNameFilters_data();
    void filterBecomesNameFilters();
    void fileDialogFlagsAndTitle_data();
    void fileDialogFlagsAndTitle();
    void fileNameIsNeverInput();
    void fileDialogResult_data();
    void fileDialogResult();
    void pathMustFitFileBuffer_data();
    void pathMustFitFileBuffer();
    void colorDialogStartsOnColor_data();
    void colorDialogStartsOnColor();
    void colorDialogResult();
    void logFontFromFont_data();
    void logFontFromFont();
    void chosenFontFromDialog_data();
    void chosenFontFromDialog();
    void applyChosenFontOrder_data();
    void applyChosenFontOrder();
    void showFont();
    void dialogFontCreatedOnDemand();
    void dialogsBelongToTheFocusWindow_data();
    void dialogsBelongToTheFocusWindow();
};

// The values a new dialog holds before any property is set or any dialog runs.
void TestCommonDialog::creationValues()
{
    CommonDialog dialog;
    QCOMPARE(dialog.flags(), 1);
    QCOMPARE(dialog.color(), OleColor(0));
    QCOMPARE(dialog.filter(), QStringLiteral("*.*"));
    QCOMPARE(dialog.defaultExt(), QString());
    QCOMPARE(dialog.fileName(), QString());
    // A new dialog already holds a font object, so it is not created lazily in this case.
    const zol::FontPtr dialogFont = dialog.dialogFont();
    QVERIFY(dialogFont);
    QCOMPARE(dialogFont->name(), QStringLiteral("Times New Roman"));
    QCOMPARE(dialogFont->size(), 14.0);
    QVERIFY(!dialogFont->bold());
    QVERIFY(!dialogFont->italic());
    QVERIFY(!dialogFont->underline());
    QVERIFY(!dialogFont->strikethrough());
    // Must be positive, because font heights are derived from it (see showFont).
    QVERIFY(dialog.pixelsPerInchY() > 0);
}

void TestCommonDialog::pictureFilterHasEightPairs()
{
    // The first pair is the description plus every pattern joined by ";". Each of the seven
    // extensions then follows as its own description and pattern.
    QCOMPARE(LiveEditPage::PictureFilter,
        nulList({ QStringLiteral("All Picture Files"),
            QStringLiteral("*.bmp;*.jpg;*.ico;*.gif;*.wmf;*.png;*.svg"), QStringLiteral("*.bmp"),
            QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.jpg"),
            QStringLiteral("*.ico"), QStringLiteral("*.ico"), QStringLiteral("*.gif"),
            QStringLiteral("*.gif"), QStringLiteral("*.wmf"), QStringLiteral("*.wmf"),
            QStringLiteral("*.png"), QStringLiteral("*.png"), QStringLiteral("*.svg"),
            QStringLiteral("*.svg") }));
}

void TestCommonDialog::filterBecomesNameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("nameFilters");
    // Each filter shows its description with its pattern once; Qt takes
    // the patterns from the last parentheses, or from the whole text.
    QTest::newRow("creation value") << QStringLiteral("*.*") << QStringList { QStringLiteral("*.*") };
    // Semicolons become spaces inside parentheses added after the description. A pair whose
    // description equals its pattern, such as "*.bmp" with "*.bmp", shows only the pattern.
    QTest::newRow("picture filter")
        << LiveEditPage::PictureFilter
        << QStringList { QStringLiteral("All Picture Files (*.bmp *.jpg *.ico *.gif *.wmf *.png *.svg)"),
               QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.ico"),
               QStringLiteral("*.gif"), QStringLiteral("*.wmf"), QStringLiteral("*.png"),
               QStringLiteral("*.svg") };
    QTest::newRow("two pairs") << nulList({ QStringLiteral("Zerezivu 配置库"), QStringLiteral("*.zol"),
        QStringLiteral("All Files"), QStringLiteral("*.*") })
                               << QStringList { QStringLiteral("Zerezivu 配置库 (*.zol)"),
                                      QStringLiteral("All Files (*.*)") };
    QTest::newRow("one pair") << nulList({ QStringLiteral("Text"), QStringLiteral("*.txt;*.log") })
                              << QStringList { QStringLiteral("Text (*.txt *.log)") };
    // The description already ends in "(*.zol)", so no second parentheses are added.
    QTest::newRow("description ending in its pattern")
        << nulList({ QStringLiteral("ZOL ActiveX Config File(*.zol)"), QStringLiteral("*.zol") })
        << QStringList { QStringLiteral("ZOL ActiveX Config File(*.zol)") };
    // The description's parentheses match the patterns once ";" becomes a space, so they are kept,
    // with spaces, and nothing is appended.
    QTest::newRow("description ending in its patterns")
        << nulList({ QStringLiteral("Pictures (*.bmp;*.gif)"), QStringLiteral("*.bmp;*.gif") })
        << QStringList { QStringLiteral("Pictures (*.bmp *.gif)") };
    // A description equal to its pattern list becomes just the space-separated patterns.
    QTest::newRow("several patterns as description")
        << nulList({ QStringLiteral("*.txt;*.log"), QStringLiteral("*.txt;*.log") })
        << QStringList { QStringLiteral("*.txt *.log") };
    // "(old)" is not the pattern list, so the patterns are appended. Qt then reads "*.txt" from
    // the last parentheses.
    QTest::newRow("other parentheses") << nulList({ QStringLiteral("Notes (old)"), QStringLiteral("*.txt") })
                                       << QStringList { QStringLiteral("Notes (old) (*.txt)") };
    // The description names only one of the two patterns, so the full list is appended after it.
    QTest::newRow("another pattern in the description")
        << nulList({ QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("*.bmp;*.dib") })
        << QStringList { QStringLiteral("Bitmaps (*.bmp) (*.bmp *.dib)") };
}

void TestCommonDialog::filterBecomesNameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, nameFilters);
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    CommonDialog dialog;
    dialog.setFilter(filter);
    // With no answer queued, the scripted service cancels, so the result is 0 and only the
    // recorded request is checked.
    QCOMPARE(dialog.showOpen(), 0);
    const QList<FileDialogRequest> requests = service.fileRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].filters, nameFilters);
    // The first filter of the list is the one selected.
    QCOMPARE(requests[0].selectedFilter, 0);
    // The list is passed as it is kept: the instance still holds it.
    QCOMPARE(dialog.filter(), filter);
}

// Open always requires an existing file and save always asks before overwriting. The matching flag
// adds the other behaviour to the other mode.
void TestCommonDialog::fileDialogFlagsAndTitle_data()
{
    QTest::addColumn<Show>("which");
    QTest::addColumn<qint32>("flags");
    QTest::addColumn<FileDialogRequest::Mode>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("mustExist");
    QTest::addColumn<bool>("overwriteQuestion");
    const QString open = QStringLiteral("Open File");
    const QString save = QStringLiteral("Save as");
    QTest::newRow("open, creation flags")
        << Show::Open << CommonDialog::ReadOnlyFlag << FileDialogRequest::Mode::Open << open << true << false;
    QTest::newRow("save, creation flags")
        << Show::Save << CommonDialog::ReadOnlyFlag << FileDialogRequest::Mode::Save << save << false << true;
    QTest::newRow("open, no flags") << Show::Open << 0 << FileDialogRequest::Mode::Open << open << true
                                    << false;
    QTest::newRow("save, no flags") << Show::Save << 0 << FileDialogRequest::Mode::Save << save << false
                                    << true;
    QTest::newRow("open with overwrite prompt") << Show::Open << CommonDialog::OverwritePromptFlag
                                                << FileDialogRequest::Mode::Open << open << true << true;
    QTest::newRow("save with file must exist") << Show::Save << CommonDialog::FileMustExistFlag
                                               << FileDialogRequest::Mode::Save << save << true << true;
}

void TestCommonDialog::fileDialogFlagsAndTitle()
{
    QFETCH(Show, which);
    QFETCH(qint32, flags);
    QFETCH(FileDialogRequest::Mode, mode);
    QFETCH(QString, title);
    QFETCH(bool, mustExist);
    QFETCH(bool, overwriteQuestion);
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    CommonDialog dialog;
    dialog.setFlags(flags);
    // Passed without a dot, and it must reach the request as it was given.
    dialog.setDefaultExt(QStringLiteral("zol"));
    QCOMPARE(show(dialog, which), 0);
    const QList<FileDialogRequest> requests = service.fileRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].mode, mode);
    QCOMPARE(requests[0].title, title);
    QCOMPARE(requests[0].fileMustExist, mustExist);
    QCOMPARE(requests[0].confirmOverwrite, overwriteQuestion);
    QCOMPARE(requests[0].defaultSuffix, QStringLiteral("zol"));
    // The dialog's own flags are combined for the run, not kept.
    QCOMPARE(dialog.flags(), flags);
}

// A FileName set earlier fills in neither the name nor the folder of either dialog.
void TestCommonDialog::fileNameIsNeverInput()
{
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    CommonDialog dialog;
    dialog.setFileName(QStringLiteral("/srv/earlier/choice.bmp"));
    dialog.showOpen();
    dialog.showSave();
    const QList<FileDialogRequest> requests = service.fileRequests();
    // One request for each show, both cancelled because no answers are queued.
    QCOMPARE(requests.size(), 2);
    for (const FileDialogRequest &request : requests) {
        QCOMPARE(request.fileName, QString());
        QCOMPARE(request.directory, QString());
    }
}

void TestCommonDialog::fileDialogResult_data()
{
    QTest::addColumn<Show>("which");
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("fileName");
    // Cancel keeps this earlier name. OK replaces it with a path that has non-ASCII folder names.
    const QString before = QStringLiteral("/data/before.zol");
    const QString chosen = QStringLiteral("/data/新配置/chosen.zol");
    QTest::newRow("open cancelled") << Show::Open << std::optional<QString>() << false << before;
    QTest::newRow("save cancelled") << Show::Save << std::optional<QString>() << false << before;
    QTest::newRow("open OK") << Show::Open << std::optional<QString>(chosen) << true << chosen;
    QTest::newRow("save OK") << Show::Save << std::optional<QString>(chosen) << true << chosen;
}

void TestCommonDialog::fileDialogResult()
{
    QFETCH(Show, which);
    QFETCH(std::optional<QString>, answer);
    QFETCH(bool, ok);
    QFETCH(QString, fileName);
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    CommonDialog dialog;
    dialog.setFileName(QStringLiteral("/data/before.zol"));
    // Set so the test can check that a file dialog leaves the colour alone.
    dialog.setColor(zol::rgbColor(1, 2, 3));
    service.answer(answer);
    const qint32 result = show(dialog, which);
    QCOMPARE(result != 0, ok);
    QCOMPARE(dialog.fileName(), fileName);
    QCOMPARE(dialog.color(), zol::rgbColor(1, 2, 3));
    // The queued answer, even an empty one meaning cancel, is used by exactly this one dialog.
    QCOMPARE(service.pendingAnswers(), 0);
}

void TestCommonDialog::pathMustFitFileBuffer_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fits");
    // The file buffer holds 1,024 code-page bytes and the closing NUL.
    const auto asciiPath
        = [](int length) { return QLatin1Char('/') + QString(length - 1, QLatin1Char('a')); };
    const auto chinesePath
        = [](int characters) { return QString(characters, QChar(0x5B57)); }; // 2 bytes each
    QTest::newRow("1,024 characters") << asciiPath(1024) << true;
    QTest::newRow("1,025 characters") << asciiPath(1025) << false;
    QTest::newRow("1,024 bytes of double-byte characters") << chinesePath(512) << true;
    QTest::newRow("1,026 bytes of double-byte characters") << chinesePath(513) << false;
}

// A path too long for the buffer is treated like a cancel: the result is 0 and FileName is
// unchanged.
void TestCommonDialog::pathMustFitFileBuffer()
{
    QFETCH(QString, path);
    QFETCH(bool, fits);
    // A fresh service and dialog for each mode, so no answer or name carries over between them.
    for (const Show which : { Show::Open, Show::Save }) {
        ScriptedDialogService service;
        ScopedDialogService scoped(service);
        CommonDialog dialog;
        dialog.setFileName(QStringLiteral("unchanged"));
        service.answer(std::optional<QString>(path));
        const qint32 result = show(dialog, which);
        QCOMPARE(result != 0, fits);
        QCOMPARE(dialog.fileName(), fits ? path : QStringLiteral("unchanged"));
    }
}

void TestCommonDialog::colorDialogStartsOnColor_data()
{
    QTest::addColumn<OleColor>("color");
    QTest::addColumn<QColor>("initial");
    QTest::newRow("black") << OleColor(0) << QColor(0, 0, 0);
    // Red, green and blue arrive in that order in the QColor, whatever the byte order inside the
    // OleColor.
    QTest::newRow("red, green and blue in order")
        << zol::rgbColor(0x40, 0x80, 0xFF) << QColor(0x40, 0x80, 0xFF);
    // A system colour is passed untranslated: its index lands in red.
    QTest::newRow("button face, untranslated") << zol::SystemColor::ButtonFace << QColor(15, 0, 0);
}

void TestCommonDialog::colorDialogStartsOnColor()
{
    QFETCH(OleColor, color);
    QFETCH(QColor, initial);
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    CommonDialog dialog;
    dialog.setColor(color);
    QCOMPARE(dialog.showColor(), 0);
    const QList<ColorRequest> requests = service.colorRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].initial, initial);
    // Sixteen black custom colours every time. They are not kept from one run to the next.
    QCOMPARE(requests[0].customColors, QList<QColor>(16, QColor(Qt::black)));
    // Cancel leaves Color at the value the caller set.
    QCOMPARE(dialog.color(), color);
}

void TestCommonDialog::colorDialogResult()
{
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    CommonDialog dialog;
    dialog.setColor(zol::rgbColor(10, 20, 30));
    dialog.setFileName(QStringLiteral("kept"));
    service.answer(std::optional<QColor>(QColor(200, 100, 50)));
    // On OK the chosen QColor is stored as the matching RGB colour, and FileName is not touched.
    QVERIFY(dialog.showColor() != 0);
    QCOMPARE(dialog.color(), zol::rgbColor(200, 100, 50));
    QCOMPARE(dialog.fileName(), QStringLiteral("kept"));

    // The next dialog starts on the chosen colour, again with sixteen black
    // custom colours; cancelling it keeps the chosen colour.
    QCOMPARE(dialog.showColor(), 0);
    const QList<ColorRequest> requests = service.colorRequests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[1].initial, QColor(200, 100, 50));
    QCOMPARE(requests[1].customColors, QList<QColor>(16, QColor(Qt::black)));
    QCOMPARE(dialog.color(), zol::rgbColor(200, 100, 50));
}

void TestCommonDialog::logFontFromFont_data()
{
    QTest::addColumn<FontDescription>("font");
    QTest::addColumn<int>("pixelsPerInch");
    QTest::addColumn<qint32>("height");
    QTest::addColumn<qint32>("weight");
    QTest::addColumn<int>("italic");
    QTest::addColumn<int>("underline");
    QTest::addColumn<int>("strikeOut");
    QTest::addColumn<QByteArray>("faceName");
    const QString times = QStringLiteral("Times New Roman");
    QTest::newRow("Times New Roman 14 at 96")
        << font(times, 14) << 96 << 19 << 0 << 0 << 0 << 0 << QByteArrayLiteral("Times New Roman");
    QTest::newRow("9 points at 120") << font(times, 9) << 120 << 15 << 0 << 0 << 0 << 0
                                     << QByteArrayLiteral("Times New Roman");
    QTest::newRow("half rounds down to even")
        << font(times, 2.5) << 72 << 2 << 0 << 0 << 0 << 0 << QByteArrayLiteral("Times New Roman");
    QTest::newRow("half rounds up to even")
        << font(times, 3.5) << 72 << 4 << 0 << 0 << 0 << 0 << QByteArrayLiteral("Times New Roman");
    // Weights 700 and 900 give 767 and 600 gives 0. In these rows the record holds 0 or 767, never
    // the description's own weight.
    QTest::newRow("bold is 767") << font(times, 12, 700) << 96 << 16 << 767 << 0 << 0 << 0
                                 << QByteArrayLiteral("Times New Roman");
    QTest::newRow("heavy is 767") << font(times, 12, 900) << 96 << 16 << 767 << 0 << 0 << 0
                                  << QByteArrayLiteral("Times New Roman");
    QTest::newRow("semi-bold is not bold")
        << font(times, 12, 600) << 96 << 16 << 0 << 0 << 0 << 0 << QByteArrayLiteral("Times New Roman");
    QTest::newRow("italic, underline, strike-out") << font(times, 12, 400, true, true, true) << 96 << 16 << 0
                                                   << 1 << 1 << 1 << QByteArrayLiteral("Times New Roman");
    QTest::newRow("underline alone") << font(times, 12, 400, false, true, false) << 96 << 16 << 0 << 0 << 1
                                     << 0 << QByteArrayLiteral("Times New Roman");
    // Stored as code-page bytes: two per character here, four for the two characters.
    QTest::newRow("face in the code page") << font(QStringLiteral("宋体"), 10.5) << 96 << 14 << 0 << 0 << 0
                                           << 0 << QByteArray("\xcb\xce\xcc\xe5");
    // Forty letters are cut to 31 bytes, leaving room for a NUL in the 32-byte field.
    QTest::newRow("long face cut to 31 bytes")
        << font(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn"), 8) << 96 << 11 << 0 << 0 << 0 << 0
        << QByteArrayLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcde");
}

void TestCommonDialog::logFontFromFont()
{
    QFETCH(FontDescription, font);
    QFETCH(int, pixelsPerInch);
    QFETCH(qint32, height);
    QFETCH(qint32, weight);
    QFETCH(int, italic);
    QFETCH(int, underline);
    QFETCH(int, strikeOut);
    QFETCH(QByteArray, faceName);
    const LogFont record = zerezivu::logFontFrom(font, pixelsPerInch);
    QCOMPARE(record.height, height);
    QCOMPARE(record.weight, weight);
    QCOMPARE(int(record.italic), italic);
    QCOMPARE(int(record.underline), underline);
    QCOMPARE(int(record.strikeOut), strikeOut);
    // Every field the description does not set is zero.
    QCOMPARE(record.width, 0);
    QCOMPARE(record.escapement, 0);
    QCOMPARE(record.orientation, 0);
    QCOMPARE(int(record.charSet), 0);
    QCOMPARE(int(record.outPrecision), 0);
    QCOMPARE(int(record.clipPrecision), 0);
    QCOMPARE(int(record.quality), 0);
    QCOMPARE(int(record.pitchAndFamily), 0);
    // The face, then NULs to the end of the 32-byte field.
    QByteArray expected = faceName;
    // Pads with NULs after the face, however long it was, so the whole field is compared.
    expected.append(QByteArray(LogFont::FaceSize - faceName.size(), '\0'));
    QCOMPARE(QByteArray(record.faceName.data(), LogFont::FaceSize), expected);
}

void TestCommonDialog::chosenFontFromDialog_data()
{
    QTest::addColumn<FontDescription>("font");
    QTest::addColumn<qint32>("tenths");
    QTest::addColumn<quint32>("fontType");
    QTest::addColumn<int>("italic");
    QTest::addColumn<QString>("face");
    const QString face = QStringLiteral("DejaVu Serif");
    // Tenths are the size × 10: 12 gives 120 and 10.5 gives 105.
    QTest::newRow("regular") << font(face, 12) << 120 << 0u << 0 << face;
    QTest::newRow("fractional size") << font(face, 10.5) << 105 << 0u << 0 << face;
    // Weights 700 and 800 set the Bold type bit, italic sets the Italic bit, and a regular font
    // has no bits.
    QTest::newRow("bold") << font(face, 9, 700) << 90 << FontType::Bold << 0 << face;
    QTest::newRow("italic") << font(face, 9, 400, true) << 90 << FontType::Italic << 1 << face;
    QTest::newRow("bold italic") << font(face, 20, 800, true) << 200 << (FontType::Bold | FontType::Italic)
                                 << 1 << face;
}

void TestCommonDialog::chosenFontFromDialog()
{
    QFETCH(FontDescription, font);
    QFETCH(qint32, tenths);
    QFETCH(quint32, fontType);
    QFETCH(int, italic);
    QFETCH(QString, face);
    // At 96 pixels per inch; the size in tenths does not depend on it.
    const ChosenFont chosen = zerezivu::chosenFontFrom(font, 96);
    QCOMPARE(chosen.pointSizeTenths, tenths);
    QCOMPARE(chosen.fontType, fontType);
    QCOMPARE(int(chosen.record.italic), italic);
    QCOMPARE(chosen.record.face(), face);
}

void TestCommonDialog::applyChosenFontOrder_data()
{
    QTest::addColumn<int>("recordItalic");
    QTest::addColumn<qint32>("recordWeight");
    QTest::addColumn<int>("underline");
    QTest::addColumn<int>("strikeOut");
    QTest::addColumn<quint32>("fontType");
    QTest::addColumn<qint32>("tenths");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<double>("size");
    // Italic follows the font type even when the record says otherwise.
    QTest::newRow("italic record, upright type") << 1 << 0 << 0 << 0 << 0u << 120 << false << false << 12.0;
    QTest::newRow("upright record, italic type")
        << 0 << 0 << 0 << 0 << FontType::Italic << 120 << true << false << 12.0;
    // Bold comes from the font type, not from the record's weight.
    QTest::newRow("weight 767 without bold type") << 0 << 767 << 0 << 0 << 0u << 90 << false << false << 9.0;
    QTest::newRow("bold type with weight 0")
        << 0 << 0 << 0 << 0 << FontType::Bold << 90 << false << true << 9.0;
    // Size comes from the tenths: 125 gives 12.5 and 365 gives 36.5. Underline and strike-out come
    // from the record's bytes.
    QTest::newRow("size in tenths") << 0 << 0 << 1 << 1 << 0u << 125 << false << false << 12.5;
    QTest::newRow("everything") << 1 << 700 << 1 << 1 << (FontType::Bold | FontType::Italic) << 365 << true
                                << true << 36.5;
}

void TestCommonDialog::applyChosenFontOrder()
{
    QFETCH(int, recordItalic);
    QFETCH(qint32, recordWeight);
    QFETCH(int, underline);
    QFETCH(int, strikeOut);
    QFETCH(quint32, fontType);
    QFETCH(qint32, tenths);
    QFETCH(bool, italic);
    QFETCH(bool, bold);
    QFETCH(double, size);
    ChosenFont chosen;
    chosen.record.setFace(QStringLiteral("WenQuanYi Micro Hei"));
    chosen.record.italic = quint8(recordItalic);
    chosen.record.weight = recordWeight;
    chosen.record.underline = quint8(underline);
    chosen.record.strikeOut = quint8(strikeOut);
    chosen.fontType = fontType;
    chosen.pointSizeTenths = tenths;
    // Start from the opposite of every result, so each attribute must be set.
    zol::Font target(font(
        QStringLiteral("Times New Roman"), 77, bold ? 400 : 700, !italic, underline == 0, strikeOut == 0));
    // Must overwrite the name, italic, bold, size, underline and strike-out of the existing font.
    zerezivu::applyChosenFont(chosen, target);
    QCOMPARE(target.name(), QStringLiteral("WenQuanYi Micro Hei"));
    QCOMPARE(target.italic(), italic);
    QCOMPARE(target.bold(), bold);
    QCOMPARE(target.size(), size);
    QCOMPARE(target.underline(), underline == 1);
    QCOMPARE(target.strikethrough(), strikeOut == 1);
}

void TestCommonDialog::showFont()
{
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    CommonDialog dialog;
    const zol::FontPtr dialogFont = dialog.dialogFont();

    // Cancel: 0 and the font as it was.
    QCOMPARE(dialog.showFont(), 0);
    // Cancel leaves the shared font object as created.
    QCOMPARE(dialogFont->description(), font(QStringLiteral("Times New Roman"), 14));
    QList<FontRequest> requests = service.fontRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].initial.name, QStringLiteral("Times New Roman"));
    QVERIFY(!requests[0].initial.bold());
    QVERIFY(!requests[0].initial.italic);
    // The dialog starts on the record's height: 14 points to within half a pixel.
    QVERIFY(qAbs(requests[0].initial.size - 14.0) <= 36.0 / dialog.pixelsPerInchY());

    // OK: the chosen font lands in the same font object.
    service.answer(std::optional<FontDescription>(
        font(QStringLiteral("DejaVu Serif"), 11.5, FontDescription::BoldWeight, true, true, false)));
    QVERIFY(dialog.showFont() != 0);
    // OK writes into the same font object instead of replacing it, so anyone already holding the
    // pointer sees the choice.
    QCOMPARE(dialog.dialogFont(), dialogFont);
    QCOMPARE(dialogFont->name(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(dialogFont->size(), 11.5);
    QVERIFY(dialogFont->bold());
    QVERIFY(dialogFont->italic());
    QVERIFY(dialogFont->underline());
    QVERIFY(!dialogFont->strikethrough());

    // The next dialog starts on the bold italic font.
    QCOMPARE(dialog.showFont(), 0);
    // Three requests: the cancel, the OK and this cancel. The last one starts on the chosen font.
    requests = service.fontRequests();
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests[2].initial.name, QStringLiteral("DejaVu Serif"));
    QVERIFY(requests[2].initial.bold());
    QVERIFY(requests[2].initial.italic);
    QVERIFY(requests[2].initial.underline);
}

void TestCommonDialog::dialogFontCreatedOnDemand()
{
    CommonDialog dialog;
    // Clearing the font makes the next read create one.
    dialog.setDialogFont(nullptr);
    const zol::FontPtr created = dialog.dialogFont();
    QVERIFY(created);
    // The created font is a default-constructed description, not the creation values Times New
    // Roman 14.
    QCOMPARE(created->description(), FontDescription {});
    QVERIFY(created->name() != QStringLiteral("Times New Roman"));
    QVERIFY(created->size() != 14.0);
    // Created once: the next read gives the same object.
    QCOMPARE(dialog.dialogFont(), created);
}

using Ask = std::function<void()>;

void TestCommonDialog::dialogsBelongToTheFocusWindow_data()
{
    QTest::addColumn<Ask>("ask");
    // Each case makes a temporary dialog or calls the service directly, so every kind of dialog
    // goes through the owner lookup.
    QTest::newRow("open") << Ask([] { CommonDialog().showOpen(); });
    QTest::newRow("save") << Ask([] { CommonDialog().showSave(); });
    QTest::newRow("colour") << Ask([] { CommonDialog().showColor(); });
    QTest::newRow("font") << Ask([] { CommonDialog().showFont(); });
    QTest::newRow("message box") << Ask([] {
        zol::DialogService::instance().error(QStringLiteral("不能识别文件格式！"), QStringLiteral("错误！"));
    });
}

void TestCommonDialog::dialogsBelongToTheFocusWindow()
{
    QFETCH(Ask, ask);
    ScriptedDialogService service;
    ScopedDialogService scoped(service);
    // Without a window of the program there is no owner.
    ask();
    // The service records one owner per request. With no window shown, the first one is null.
    QCOMPARE(service.owners(), QList<QWidget *> { nullptr });

    // A second shown window that is not active, so the owner must be the active window, not just
    // any visible one.
    QWidget other;
    other.show();
    QWidget window;
    auto *edit = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus sits on a child edit, but the owner recorded is its top-level window.
    edit->setFocus();
    ask();
    // The request without a window and this one.
    QCOMPARE(service.owners().size(), 2);
    QCOMPARE(service.owners().last(), &window);
}

// QTEST_MAIN creates the application object that QtTest picks for the modules linked. The QWidget
// windows above need a QApplication.
QTEST_MAIN(TestCommonDialog)
#include "tst_commondialog.moc"
