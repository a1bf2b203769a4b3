#include <QApplication>
#include <QPluginLoader>

// Loads an installed Qt Designer plugin as Designer does and names the
// class it provides.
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
    return 0;
}
