// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class QObject;
struct QMetaObject;

// The values of an object's own writable Q_PROPERTYs at one moment. The
// Designer plugin takes one before the property dialog runs and one after,
// so that only what the dialog changed goes through the form's undo stack.
class PropertySnapshot
{
public:
    // The properties declared below `base` in the object's class hierarchy
    // (a widget's own, without QWidget's, which the dialog never touches),
    // after the named ones of `base` that the dialog does change, such as
    // QWidget's font.
    static PropertySnapshot take(
        const QObject *object, const QMetaObject &base, const QList<QByteArray> &fromBase = {});

    QStringList names() const { return m_names; }
    QVariant value(const QString &name) const { return m_values.value(name); }
    // Whether the property has the same value in `other`; pixmaps compare
    // by what they show.
    bool isSameAs(const PropertySnapshot &other, const QString &name) const;
    // Names whose values differ from `before`, in declaration order.
    QStringList changedSince(const PropertySnapshot &before) const;
    // Writes the named values back to the object in declaration order, the
    // order in which the object's setters expect them. The wheels do not
    // roll to a restored value: decayEnabled is off while the others are
    // written, so they show it at once.
    void restore(QObject *object, const QStringList &names) const;
    // Whether Designer shows and saves the property; the others (a colour's
    // 32-bit value beside its QColor) are restored but never put in a form.
    bool isDesignable(const QString &name) const { return !m_hidden.contains(name); }
    // Whether the property holds a picture, which form files store only as
    // a path, and whether that picture is empty.
    bool isPicture(const QString &name) const;
    bool isEmptyPicture(const QString &name) const;

private:
    QStringList m_names;
    QMap<QString, QVariant> m_values;
    QStringList m_hidden;
};
