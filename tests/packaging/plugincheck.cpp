// SPDX-License-Identifier: LGPL-2.1-or-later
#include <QApplication>
#include <QFile>
#include <QPluginLoader>

// Loads an installed Qt Designer plugin as Designer does, names the class it
// provides and says where the widget library it needs came from.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        qCritical("usage: plugincheck PLUGIN");
        return 2;
    }
    QPluginLoader loader(QString::fromLocal8Bit(argv[1]));
    QObject *plugin = loader.instance();
    if (!plugin) {
        qCritical("%s", qPrintable(loader.errorString()));
        return 1;
    }
    qInfo("Loaded %s", plugin->metaObject()->className());

    // The process's mappings name every library file it loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (maps.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : maps.readAll().split('\n')) {
            const qsizetype path = line.indexOf('/');
            if (path >= 0 && line.contains("libZerezivuWidget.so")) {
                qInfo("Widget library %s", line.mid(path).constData());
                break;
            }
        }
    }
    return 0;
}
