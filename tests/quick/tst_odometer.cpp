// SPDX-License-Identifier: LGPL-2.1-or-later
// The Odometer item's Qt Quick tests: tst_odometer.qml, with a hook object
// for what QML cannot do itself. A QApplication, so that the hook can make
// ZerEzivuWidgets to compare frames with.
#include "odometertesthook.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

namespace {

class Setup : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral(ZEREZIVU_QML_IMPORT_PATH));
        engine->rootContext()->setContextProperty(
            QStringLiteral("demoUrl"), QUrl::fromLocalFile(QStringLiteral(ZEREZIVU_QML_DEMO)));
        qmlRegisterSingletonInstance("ZerezivuTest", 1, 0, "TestHook", &m_hook);
    }

private:
    OdometerTestHook m_hook;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "tst_odometer", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_odometer.moc"
