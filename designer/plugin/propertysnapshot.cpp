#include "propertysnapshot.h"

#include <QMetaProperty>
#include <QObject>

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

QStringList PropertySnapshot::changedSince(const PropertySnapshot &before) const
{
    QStringList changed;
    for (const QString &name : m_names) {
        if (m_values.value(name) != before.m_values.value(name))
            changed.append(name);
    }
    return changed;
}

void PropertySnapshot::restore(QObject *object) const
{
    for (const QString &name : m_names)
        object->setProperty(name.toLatin1().constData(), m_values.value(name));
}
