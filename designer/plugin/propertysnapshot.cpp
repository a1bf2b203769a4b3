// SPDX-License-Identifier: LGPL-2.1-or-later
#include "propertysnapshot.h"

#include <QImage>
#include <QMetaProperty>
#include <QObject>
#include <QPixmap>

namespace {

// Pixmaps have no equality of their own, and a getter that builds a new one
// each time would always look changed: compare what they show.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.metaType().id() == QMetaType::QPixmap && b.metaType().id() == QMetaType::QPixmap)
        return a.value<QPixmap>().toImage() == b.value<QPixmap>().toImage();
    return a == b;
}

} // namespace

PropertySnapshot PropertySnapshot::take(const QObject *object, const QMetaObject &base)
{
    PropertySnapshot snapshot;
    const QMetaObject *meta = object->metaObject();
    for (int i = base.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable())
            continue;
        const QString name = QString::fromLatin1(property.name());
        snapshot.m_names.append(name);
        snapshot.m_values.insert(name, property.read(object));
    }
    return snapshot;
}

bool PropertySnapshot::isSameAs(const PropertySnapshot &other, const QString &name) const
{
    return sameValue(m_values.value(name), other.m_values.value(name));
}

QStringList PropertySnapshot::changedSince(const PropertySnapshot &before) const
{
    QStringList changed;
    for (const QString &name : m_names) {
        if (!isSameAs(before, name))
            changed.append(name);
    }
    return changed;
}

void PropertySnapshot::restore(QObject *object, const QStringList &names) const
{
    for (const QString &name : m_names) {
        if (names.contains(name))
            object->setProperty(name.toLatin1().constData(), m_values.value(name));
    }
}

bool PropertySnapshot::isPicture(const QString &name) const
{
    return m_values.value(name).metaType().id() == QMetaType::QPixmap;
}

bool PropertySnapshot::isEmptyPicture(const QString &name) const
{
    return isPicture(name) && m_values.value(name).value<QPixmap>().isNull();
}
