// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPalette>

class QQuickItem;

// What an Odometer item takes from where it stands, as a widget takes it
// from its parent: the font of the nearest enclosing control or of its
// ApplicationWindow (the application's font where none has one), and the
// item's own palette, which Qt Quick hands down from the window. Qt Quick
// 6.4 keeps both behind properties of its private classes, so they are read
// and followed through the meta-objects; an item in a scene without Qt Quick
// Controls simply finds no font there.
class OdometerSurroundings : public QObject
{
    Q_OBJECT
public:
    explicit OdometerSurroundings(QQuickItem *item);
    ~OdometerSurroundings() override;
    Q_DISABLE_COPY_MOVE(OdometerSurroundings)

    // The font the item would inherit now.
    QFont font() const;
    // The item's palette as a QPalette, every colour group filled in; the
    // application's palette for what the item's leaves open.
    QPalette palette() const;

public Q_SLOTS:
    // Finds the font's source again and follows it; the item calls this
    // when it gets another parent or window.
    void follow();

Q_SIGNALS:
    void fontChanged();
    void paletteChanged();

private:
    // The nearest ancestor item, else the window, with a font property.
    QObject *fontSource() const;
    void unfollow();

    QQuickItem *const m_item;
    QList<QMetaObject::Connection> m_followed;
};
