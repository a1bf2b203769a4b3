// SPDX-License-Identifier: LGPL-2.1-or-later
// Runs a QML example whose root is a Window for a moment, then saves a
// picture of the window and quits: the smoke test of the QML examples.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: qmlscreenshot EXAMPLE.qml PICTURE\n");
        return 2;
    }
    QQmlApplicationEngine engine;
    engine.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    const QList<QObject *> roots = engine.rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!window) {
        std::fprintf(stderr, "%s has no window\n", argv[1]);
        return 1;
    }
    const QString picture = QString::fromLocal8Bit(argv[2]);
    constexpr int RunMs = 1200;
    QTimer::singleShot(RunMs, &app, [&] { app.exit(window->grabWindow().save(picture) ? 0 : 1); });
    return app.exec();
}
