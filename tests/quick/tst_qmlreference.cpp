// SPDX-License-Identifier: LGPL-2.1-or-later
// The QML page of the API reference names every member the Odometer item
// declares itself: each property, signal, slot and invokable method, each
// enumeration and each of its keys. What QQuickItem brings is Qt's to
// document. An item that gains a member without a word on the page fails
// here.
#include <QFile>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <memory>

class TestQmlReference : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pageNamesEveryMember_data();
    void pageNamesEveryMember();

private:
    QString m_page;
    QStringList m_members;
};

void TestQmlReference::initTestCase()
{
    QFile page(QStringLiteral(ZEREZIVU_QML_PAGE));
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
    m_page = QString::fromUtf8(page.readAll());

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZEREZIVU_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    component.setData("import Zerezivu\nOdometer {}\n", QUrl());
    std::unique_ptr<QObject> odometer(component.create());
    QVERIFY2(odometer, qPrintable(component.errorString()));

    // From the item's own class up to the first class of Qt Quick: a class
    // QML puts in between for the item counts as the item's.
    const QMetaObject *const qtQuick = &QQuickItem::staticMetaObject;
    bool sawOdometer = false;
    for (const QMetaObject *meta = odometer->metaObject(); meta && meta != qtQuick;
         meta = meta->superClass()) {
        sawOdometer = sawOdometer || QByteArray(meta->className()) == "Odometer";
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            m_members.append(QString::fromLatin1(meta->property(i).name()));
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // QML sees public members only.
            if (method.access() == QMetaMethod::Public)
                m_members.append(QString::fromLatin1(method.name()));
        }
        for (int i = meta->enumeratorOffset(); i < meta->enumeratorCount(); ++i) {
            const QMetaEnum enumeration = meta->enumerator(i);
            m_members.append(QString::fromLatin1(enumeration.name()));
            for (int k = 0; k < enumeration.keyCount(); ++k)
                m_members.append(QString::fromLatin1(enumeration.key(k)));
        }
    }
    QVERIFY2(sawOdometer, "the object made is no Odometer below QQuickItem");
    m_members.removeDuplicates();
    // Far fewer would mean the walk went wrong, not that the page is right.
    QVERIFY2(m_members.size() > 100, qPrintable(QString::number(m_members.size())));
}

void TestQmlReference::pageNamesEveryMember_data()
{
    QTest::addColumn<QString>("member");
    for (const QString &member : std::as_const(m_members))
        QTest::newRow(qPrintable(member)) << member;
}

void TestQmlReference::pageNamesEveryMember()
{
    QFETCH(QString, member);
    const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(member)));
    QVERIFY2(m_page.contains(word),
        qPrintable(QStringLiteral("%1 is not on %2").arg(member, QStringLiteral(ZEREZIVU_QML_PAGE))));
}

QTEST_MAIN(TestQmlReference)
#include "tst_qmlreference.moc"
