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
#include <QTest>

namespace {

bool widgetsMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("libQt6Widgets");
}

} // namespace

class TestNoWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void odometersShowWithoutWidgets();
    void dialogsAreRefusedWithoutWidgets();
};

void TestNoWidgets::odometersShowWithoutWidgets()
{
    QVERIFY(!widgetsMapped());
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZEREZIVU_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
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
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage frame = window->grabWindow();
    QVERIFY(!frame.isNull());
    auto *odometer = root->findChild<QQuickItem *>(QStringLiteral("first"));
    QVERIFY(odometer);
    QCOMPARE(odometer->property("displayedText").toString(), QStringLiteral("12.5"));
    QVERIFY2(!widgetsMapped(), "showing odometers loaded Qt Widgets");
}

void TestNoWidgets::dialogsAreRefusedWithoutWidgets()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No dialog can be shown")));
    const zol::MessageResult answer
        = zol::DialogService::instance().question(QStringLiteral("Replace it?"), QStringLiteral("Library"));
    QCOMPARE(answer, zol::MessageResult::No);
    QVERIFY2(!widgetsMapped(), "a refused dialog loaded Qt Widgets");
    // The item's own dialogs fail with a QML warning and load nothing.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZEREZIVU_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    component.setData("import Zerezivu\nOdometer {}\n", QUrl());
    std::unique_ptr<QObject> odometer(component.create());
    QVERIFY2(odometer, qPrintable(component.errorString()));
    for (const char *method : { "showAbout", "showPropertyPages" }) {
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("%1\\(\\): .*QApplication").arg(QLatin1String(method))));
        QVERIFY(QMetaObject::invokeMethod(odometer.get(), method));
    }
    QVERIFY2(!widgetsMapped(), "a refused dialog loaded Qt Widgets");
}

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    TestNoWidgets test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nowidgets.moc"
