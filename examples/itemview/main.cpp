// SPDX-License-Identifier: LGPL-2.1-or-later
// A table of 10,000 meters whose readings column is painted as odometers by
// ZerEzivuDelegate: no widget per cell, so it scrolls as any table does.
// Double-click a reading to edit it. With --screenshot FILE it saves a
// picture of its window once shown and quits.

#include <Zerezivu/ZerEzivuDelegate>

#include <QApplication>
#include <QCommandLineParser>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
        QStringLiteral("Save a picture of the window to FILE and quit."), QStringLiteral("FILE"));
    parser.addOption(screenshot);
    parser.process(app);

    constexpr int Meters = 10'000;
    QStandardItemModel model(Meters, 2);
    model.setHorizontalHeaderLabels({ QStringLiteral("Meter"), QStringLiteral("Reading") });
    for (int row = 0; row < Meters; ++row) {
        model.setData(model.index(row, 0), QStringLiteral("Meter %1").arg(row + 1));
        model.setData(model.index(row, 1), (row * 7919 % 100'000) / 10.0);
    }

    QTableView view;
    view.setModel(&model);
    auto *odometers = new ZerEzivuDelegate(&view);
    odometers->setLookProperty("wheelLibrary", 2); // blue wheels
    odometers->setLookProperty("digitNum", 6);
    odometers->setLookProperty("digitHeight", 30);
    view.setItemDelegateForColumn(1, odometers);
    // Every row has the odometer's height: no need to measure each.
    view.verticalHeader()->setDefaultSectionSize(odometers->sizeHint({}, {}).height());
    view.resizeColumnsToContents();
    view.setWindowTitle(QStringLiteral("Meter readings"));
    view.resize(480, 420);
    view.show();

    if (parser.isSet(screenshot)) {
        const QString file = parser.value(screenshot);
        QTimer::singleShot(0, &app, [&] {
            view.selectRow(2);
            app.exit(view.grab().save(file) ? 0 : 1);
        });
    }
    return app.exec();
}
