// SPDX-License-Identifier: LGPL-2.1-or-later
// The two Qt faces, ZerEzivuWidget and the Qt Quick Odometer, side by side.
// Against the one list of the odometer's properties: each row is a property
// of both, of the type its kind gives, with a change signal; a property only
// one face has is one of the few listed here as that face's own. And both
// survive a handler that deletes them in the middle of their input.
#include "dialogservice.h"
#include "odometerproperties.h"
#include "scripteddialogservice.h"
#include "timer.h"
#include "zerezivuwidget.h"

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

using Kind = OdometerProperties::Kind;

namespace {

// What only one face has, and why: the widget reads and writes each colour as
// the control's colour value too, hands out its window identifier, and gives
// item views a user property.
const QSet<QByteArray> WidgetOnly { "borderColorValue", "borderLightValue", "borderShadowValue",
    "digitColorValue", "wheelColorValue", "backColorValue", "resetColorValue", "hWnd", "currentValue" };
const QSet<QByteArray> ItemOnly {};
// Both faces have these beyond the control's properties.
const QSet<QByteArray> BothBeyondTheList { "displayedText", "rolling", "motion" };

QMetaType typeOf(Kind kind, bool item)
{
    switch (kind) {
    case Kind::Bool:
        return QMetaType::fromType<bool>();
    case Kind::Int:
    case Kind::Enumeration:
        return QMetaType::fromType<int>();
    case Kind::Color:
        return QMetaType::fromType<QColor>();
    case Kind::Picture:
        return item ? QMetaType::fromType<QUrl>() : QMetaType::fromType<QPixmap>();
    case Kind::Number:
        return QMetaType::fromType<double>();
    case Kind::Font:
        return QMetaType::fromType<QFont>();
    }
    return {};
}

QMetaMethod signalNamed(const QMetaObject &meta, const QByteArray &name)
{
    for (int i = 0; i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal && meta.method(i).name() == name)
            return meta.method(i);
    }
    return {};
}

// The signal that tells of a change: the NOTIFY signal, else one named after
// the property (QWidget's font has no NOTIFY; the widget declares fontChanged).
QMetaMethod changeSignal(const QMetaObject &meta, const QMetaProperty &property)
{
    if (property.hasNotifySignal())
        return property.notifySignal();
    return signalNamed(meta, QByteArray(property.name()) + "Changed");
}

QStringList enumerationKeys(const QMetaEnum &enumeration)
{
    QStringList keys;
    for (int i = 0; i < enumeration.keyCount(); ++i)
        keys << QStringLiteral("%1=%2").arg(QLatin1String(enumeration.key(i))).arg(enumeration.value(i));
    return keys;
}

// Deletes the face from a handler of one of its signals.
class FaceDeleter : public QObject
{
    Q_OBJECT
public:
    explicit FaceDeleter(QPointer<QObject> face)
        : face(std::move(face))
    { }
    QPointer<QObject> face;
    int calls = 0;

public Q_SLOTS:
    void deleteFace()
    {
        ++calls;
        delete face.data();
    }
};

} // namespace

class TestFaces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void listedPropertiesOnBothFaces_data();
    void listedPropertiesOnBothFaces();
    void noUnlistedProperty_data();
    void noUnlistedProperty();
    void deletedByAHandler_data();
    void deletedByAHandler();
    void rollingOnBothFaces_data();
    void rollingOnBothFaces();
    void dialogsFromBothFaces_data();
    void dialogsFromBothFaces();

private:
    // A new face of the kind asked for: the item made by QML.
    QObject *makeFace(bool item);

    const QMetaObject *itemMeta = nullptr;
    QQmlEngine engine;
    std::unique_ptr<QObject> item;
};

void TestFaces::initTestCase()
{
    engine.addImportPath(QStringLiteral(ZEREZIVU_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    component.setData("import Zerezivu\nOdometer {}\n", QUrl());
    item.reset(component.create());
    QVERIFY2(item, qPrintable(component.errorString()));
    itemMeta = item->metaObject();
}

void TestFaces::listedPropertiesOnBothFaces_data()
{
    QTest::addColumn<int>("row");
    const auto rows = OdometerProperties::all();
    for (size_t i = 0; i < rows.size(); ++i)
        QTest::newRow(rows[i].name) << int(i);
}

void TestFaces::listedPropertiesOnBothFaces()
{
    QFETCH(int, row);
    const OdometerProperties::Property &listed = OdometerProperties::all()[size_t(row)];
    const QMetaObject &widgetMeta = ZerEzivuWidget::staticMetaObject;
    const QMetaProperty onWidget = widgetMeta.property(widgetMeta.indexOfProperty(listed.name));
    const QMetaProperty onItem = itemMeta->property(itemMeta->indexOfProperty(listed.itemName()));
    QVERIFY2(onWidget.isValid(), "missing on the widget");
    QVERIFY2(onItem.isValid(), "missing on the item");
    QVERIFY(onWidget.isWritable());
    QVERIFY(onItem.isWritable());

    if (listed.kind == Kind::Enumeration) {
        QVERIFY(onWidget.isEnumType());
        QVERIFY(onItem.isEnumType());
        QCOMPARE(QByteArray(onItem.enumerator().enumName()), QByteArray(onWidget.enumerator().enumName()));
        QCOMPARE(enumerationKeys(onItem.enumerator()), enumerationKeys(onWidget.enumerator()));
    } else {
        QCOMPARE(onWidget.metaType(), typeOf(listed.kind, false));
        QCOMPARE(onItem.metaType(), typeOf(listed.kind, true));
    }

    const QMetaMethod widgetSignal = changeSignal(widgetMeta, onWidget);
    const QMetaMethod itemSignal = changeSignal(*itemMeta, onItem);
    QVERIFY2(widgetSignal.isValid(), "no change signal on the widget");
    QVERIFY2(itemSignal.isValid(), "no change signal on the item");
    // The widget's signals carry the new value, the item's nothing (QML
    // reads the property).
    QCOMPARE(widgetSignal.parameterCount(), 1);
    QCOMPARE(widgetSignal.parameterMetaType(0), onWidget.metaType());
    QCOMPARE(itemSignal.parameterCount(), 0);
}

void TestFaces::noUnlistedProperty_data()
{
    QTest::addColumn<bool>("item");
    QTest::newRow("widget") << false;
    QTest::newRow("item") << true;
}

void TestFaces::noUnlistedProperty()
{
    QFETCH(bool, item);
    const QMetaObject &meta = item ? *itemMeta : ZerEzivuWidget::staticMetaObject;
    // The item's own properties start after QQuickItem's; QML's type
    // registration may add a derived meta-object in between.
    const QMetaObject *own = &meta;
    while (own && qstrcmp(own->className(), item ? "Odometer" : "ZerEzivuWidget") != 0)
        own = own->superClass();
    QVERIFY(own);
    QSet<QByteArray> listed;
    for (const OdometerProperties::Property &row : OdometerProperties::all())
        listed.insert(item ? row.itemName() : row.name);
    const QSet<QByteArray> &ownOnes = item ? ItemOnly : WidgetOnly;
    QSet<QByteArray> seen;
    for (int i = own->propertyOffset(); i < own->propertyCount(); ++i) {
        const QByteArray name = own->property(i).name();
        seen.insert(name);
        QVERIFY2(listed.contains(name) || ownOnes.contains(name) || BothBeyondTheList.contains(name),
            name + " is in no list: add it to the one list of both faces, or to this face's own");
    }
    for (const QByteArray &name : ownOnes)
        QVERIFY2(seen.contains(name), name + " is listed as this face's own but it has no such property");
    for (const QByteArray &name : BothBeyondTheList)
        QVERIFY2(seen.contains(name), name + " is missing");
}

QObject *TestFaces::makeFace(bool item)
{
    if (!item)
        return new ZerEzivuWidget;
    QQmlComponent component(&engine);
    component.setData("import Zerezivu\nOdometer {}\n", QUrl());
    return component.create();
}

void TestFaces::deletedByAHandler_data()
{
    QTest::addColumn<bool>("item");
    QTest::addColumn<QByteArray>("deletingSignal");
    for (const bool item : { false, true }) {
        const QByteArray face = item ? "item" : "widget";
        // A key typing two characters raises KeyDown, KeyPress twice, then
        // KeyUp on release; deleting the face at any of them ends the rest.
        QTest::newRow(face + ", KeyDown") << item << QByteArray(SIGNAL(keyDownNotified(int, int)));
        QTest::newRow(face + ", KeyPress") << item << QByteArray(SIGNAL(keyPressNotified(int)));
        QTest::newRow(face + ", MouseDown") << item << QByteArray(SIGNAL(mouseDown(int, int, float, float)));
        QTest::newRow(face + ", Click") << item << QByteArray(SIGNAL(clicked()));
    }
}

void TestFaces::deletedByAHandler()
{
    QFETCH(bool, item);
    QFETCH(QByteArray, deletingSignal);
    QPointer<QObject> face = makeFace(item);
    QVERIFY(face);
    FaceDeleter deleter(face);
    if (item)
        deletingSignal.replace("float, float", "double, double");
    QVERIFY(connect(face, deletingSignal.constData(), &deleter, SLOT(deleteFace())));
    // Both faces take their input themselves.
    QObject *target = face.data();
    QVERIFY(target);
    const QPointer<QObject> input(target);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("ab"));
    QCoreApplication::sendEvent(item ? target : face.data(), &press);
    if (face) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(item ? target : face.data(), &release);
    }
    if (face) {
        const QPointF inside(5, 5);
        QMouseEvent down(
            QEvent::MouseButtonPress, inside, inside, inside, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(input, &down);
    }
    if (face) {
        const QPointF inside(5, 5);
        QMouseEvent up(
            QEvent::MouseButtonRelease, inside, inside, inside, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(input, &up);
    }
    QVERIFY(!face);
    QCOMPARE(deleter.calls, 1);
    // What the face left to end when idle ends now, without a fault.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestFaces::rollingOnBothFaces_data()
{
    QTest::addColumn<bool>("item");
    QTest::newRow("widget") << false;
    QTest::newRow("item") << true;
}

void TestFaces::rollingOnBothFaces()
{
    QFETCH(bool, item);
    std::unique_ptr<QObject> face(makeFace(item));
    QVERIFY(face);
    auto *timer = face->findChild<zol::Timer *>();
    QVERIFY(timer);
    timer->setManualTicks(true);
    // The widget's change signal carries the value, the item's nothing.
    QSignalSpy rollingChanged(face.get(), signalNamed(*face->metaObject(), "rollingChanged"));
    QSignalSpy finished(face.get(), signalNamed(*face->metaObject(), "rollFinished"));
    QVERIFY(face->setProperty("decayEnabled", true));
    QVERIFY(face->setProperty("value", 3.0));
    QVERIFY(face->property("rolling").toBool());
    QCOMPARE(rollingChanged.size(), 1);
    while (timer->deliverTick()) { }
    QVERIFY(!face->property("rolling").toBool());
    QCOMPARE(rollingChanged.size(), 2);
    QCOMPARE(finished.size(), 1);
}

void TestFaces::dialogsFromBothFaces_data()
{
    QTest::addColumn<bool>("item");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("form");
    for (const bool item : { false, true }) {
        const QByteArray face = item ? "item" : "widget";
        QTest::newRow(face + ", About box") << item << QByteArray("showAbout") << QStringLiteral("frmAbout");
        QTest::newRow(face + ", property pages")
            << item << QByteArray("showPropertyPages") << QStringLiteral("PropertyDialog");
    }
}

void TestFaces::dialogsFromBothFaces()
{
    QFETCH(bool, item);
    QFETCH(QByteArray, method);
    QFETCH(QString, form);
    // The control finds its dialogs in the library beside the core.
    std::unique_ptr<QObject> face(makeFace(item));
    QVERIFY(face);
    zol::ScriptedDialogService dialogs;
    const zol::ScopedDialogService scoped(dialogs);
    dialogs.answer(zol::ScriptedDialogService::ModalScript([](QDialog &) { return int(QDialog::Rejected); }));
    QVERIFY(QMetaObject::invokeMethod(face.get(), method.constData()));
    QCOMPARE(dialogs.modalForms(), QStringList { form });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestFaces test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faces.moc"
