// SPDX-License-Identifier: LGPL-2.1-or-later
// A Qt Quick program with odometers and no dialog runs without Qt Widgets:
// it links neither Qt Widgets nor the widget library, and the QML module
// loads neither. A dialog asked for in such a program is refused, not shown.
#include "dialogservice.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

namespace {

// Reads the kernel's list of this process's memory mappings, so a library counts once any of its
// pages is mapped, whether it was linked at start or opened later. Without that file the whole run
// stops instead of passing.
bool widgetsMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    // A substring match, so a versioned or suffixed file name of the library counts too.
    return maps.readAll().contains("libQt6Widgets");
}

} // namespace

class TestNoWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void odometersShowWithoutWidgets();
    void dialogsAreRefusedWithoutWidgets();
    void odometerFollowsAPlainWindow();
};

void TestNoWidgets::odometersShowWithoutWidgets()
{
    // Checked before anything is made, so a Widgets library linked into the test program itself
    // fails here and is not blamed on the odometers.
    QVERIFY(!widgetsMapped());
    QQmlEngine engine;
    // The engine looks in the path given by this build definition for the Zerezivu module that the
    // QML below imports.
    engine.addImportPath(QStringLiteral(ZEREZIVU_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    // The two odometers differ in decimals and wheel library, so both settings are loaded while
    // Widgets stays unmapped.
    component.setData(R"(
        import QtQuick
        import Zerezivu
        Window {
            width: 480; height: 200; visible: true
            Row {
                Odometer { objectName: "first"; decimals: 1; value: 12.5 }
                Odometer { value: 4711; wheelLibrary: Odometer.BlueWheels }
            }
        })",
        QUrl());
    // Null when the QML fails to compile or create, and errorString then says why. The unique_ptr
    // deletes the window when the test returns.
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(window);
    // Grabbing only after exposure renders a real frame, so the checks after it cover painting the
    // wheels and not only creating the items.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage frame = window->grabWindow();
    QVERIFY(!frame.isNull());
    auto *odometer = root->findChild<QQuickItem *>(QStringLiteral("first"));
    QVERIFY(odometer);
    // One decimal and the value 12.5 give the text "12.5".
    QCOMPARE(odometer->property("displayedText").toString(), QStringLiteral("12.5"));
    QVERIFY2(!widgetsMapped(), "showing odometers loaded Qt Widgets");
}

void TestNoWidgets::dialogsAreRefusedWithoutWidgets()
{
    // Registered before the call. QtTest fails a test when an expected message never comes, so the
    // refusal must warn as well as answer.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No dialog can be shown")));
    const zol::MessageResult answer
        = zol::DialogService::instance().question(QStringLiteral("Replace it?"), QStringLiteral("Library"));
    // A refused question gives No, not Yes or a cancel value.
    QCOMPARE(answer, zol::MessageResult::No);
    QVERIFY2(!widgetsMapped(), "a refused dialog loaded Qt Widgets");
    // The item's own dialogs fail with a QML warning and load nothing.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZEREZIVU_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    component.setData("import Zerezivu\nOdometer {}\n", QUrl());
    std::unique_ptr<QObject> odometer(component.create());
    QVERIFY2(odometer, qPrintable(component.errorString()));
    // Each dialog method is looked up by name through the item's meta-object, as QML would call
    // it. Each expected warning starts with the method name and "(): " and mentions QApplication.
    for (const char *method : { "showAbout", "showPropertyPages" }) {
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("%1\\(\\): .*QApplication").arg(QLatin1String(method))));
        // True means the method was found and called. The refusal shows up only as the warning.
        QVERIFY(QMetaObject::invokeMethod(odometer.get(), method));
    }
    QVERIFY2(!widgetsMapped(), "a refused dialog loaded Qt Widgets");
}

void TestNoWidgets::odometerFollowsAPlainWindow()
{
    // No Qt Quick Controls: nothing around the item has a font, and the
    // window's palette is Qt Quick's own.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZEREZIVU_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Zerezivu
        Window {
            width: 480; height: 200
            palette.button: "#336699"
            Row { Odometer { objectName: "odometer" } }
        })",
        QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *odometer = root->findChild<QQuickItem *>(QStringLiteral("odometer"));
    QVERIFY(odometer);
    // The window's button colour "#336699" comes back as the odometer's border colour, so the
    // border follows the plain window's palette.
    QCOMPARE(odometer->property("borderColor").value<QColor>(), QColor(0x33, 0x66, 0x99));

    const QFont original = QGuiApplication::font();
    // Puts the application font back even when a QCOMPARE below returns early, so later tests
    // start from the original font.
    const auto restore = qScopeGuard([&] { QGuiApplication::setFont(original); });
    // Before any change, the item's font has the application font's family.
    QCOMPARE(odometer->property("font").value<QFont>().family(), original.family());
    QFont serif(QStringLiteral("DejaVu Serif"));
    // Five points larger, so a stale size is told apart from the new one.
    serif.setPointSize(original.pointSize() + 5);
    QGuiApplication::setFont(serif);
    // Read again after the change, so the property must follow the application font rather than
    // keep what it had.
    const QFont font = odometer->property("font").value<QFont>();
    QCOMPARE(font.family(), serif.family());
    QCOMPARE(font.pointSize(), serif.pointSize());
    QVERIFY2(!widgetsMapped(), "following the window loaded Qt Widgets");
}

int main(int argc, char **argv)
{
    // A QGuiApplication, so the test program itself needs no Qt Widgets and the mapping checks see
    // only what the module loads.
    QGuiApplication application(argc, argv);
    TestNoWidgets test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nowidgets.moc"
