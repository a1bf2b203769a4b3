// SPDX-License-Identifier: LGPL-2.1-or-later
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>

#include <memory>

// A Qt Quick program that imports the installed module: it shows an Odometer,
// says what it shows and at what size, and where the libraries behind the
// module came from.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZEREZIVU_QML_IMPORT_DIR));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "import Zerezivu\n"
                      "Odometer { digitNum: 6; decimals: 1; value: 123.4; digitShape: Odometer.Ellipse }\n",
        QUrl());
    const std::unique_ptr<QObject> odometer(component.create());
    if (!odometer) {
        qCritical("%s", qPrintable(component.errorString()));
        return 1;
    }
    qInfo("The odometer shows %s at %gx%g", qPrintable(odometer->property("displayedText").toString()),
        odometer->property("implicitWidth").toDouble(), odometer->property("implicitHeight").toDouble());

    // The process's mappings name every library file it loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QSet<QByteArray> named;
    if (maps.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : maps.readAll().split('\n')) {
            const qsizetype path = line.indexOf('/');
            if (path < 0 || !(line.contains("libZerezivuCore.so") || line.contains("libZerezivuQuick.so")))
                continue;
            const QByteArray file = line.mid(path);
            if (!named.contains(file))
                qInfo("Library %s", file.constData());
            named.insert(file);
        }
    }
    return 0;
}
