// SPDX-License-Identifier: LGPL-2.1-or-later
#include "propertysnapshot.h"

#include <QImage>
#include <QMetaProperty>
#include <QObject>
#include <QPixmap>

namespace {

constexpr const char *DecayEnabledName = "decayEnabled";
// The char form is what setProperty takes in restore; the QString form is what the snapshot's keys
// and the caller's names are matched against.
const QString DecayEnabled = QLatin1String(DecayEnabledName);
const QString ValueName = QStringLiteral("value");

// Pixmaps have no equality of their own, and a getter that builds a new one
// each time would always look changed: compare what they show.
bool sameValue(const QVariant &a, const QVariant &b)
{
    // Only when both sides hold pixmaps; a pixmap against a null or other variant falls through to
    // plain QVariant equality.
    if (a.metaType().id() == QMetaType::QPixmap && b.metaType().id() == QMetaType::QPixmap)
        return a.value<QPixmap>().toImage() == b.value<QPixmap>().toImage();
    return a == b;
}

} // namespace

PropertySnapshot PropertySnapshot::take(
    const QObject *object, const QMetaObject &base, const QList<QByteArray> &fromBase)
{
    // Names come out in a fixed order: first the listed base properties in the order given, then
    // the class's own in declaration order. Restore and changedSince both follow that order.
    PropertySnapshot snapshot;
    const QMetaObject *meta = object->metaObject();
    const auto add = [&](const QMetaProperty &property) {
        // Read-only properties are skipped, so restore never tries to write one.
        if (!property.isWritable())
            return;
        const QString name = QString::fromLatin1(property.name());
        snapshot.m_names.append(name);
        snapshot.m_values.insert(name, property.read(object));
        // Hidden properties are still recorded, compared and restored; only isDesignable tells
        // them apart.
        if (!property.isDesignable())
            snapshot.m_hidden.append(name);
    };
    for (const QByteArray &name : fromBase) {
        const int index = base.indexOfProperty(name.constData());
        // A name that base does not declare is skipped; a base index is also valid in the derived
        // meta-object, whose indices start with the inherited ones.
        if (index >= 0)
            add(meta->property(index));
    }
    // Starting at base.propertyCount() skips base and all its ancestors, which holds only if the
    // object's class derives from base.
    for (int i = base.propertyCount(); i < meta->propertyCount(); ++i)
        add(meta->property(i));
    return snapshot;
}

bool PropertySnapshot::isSameAs(const PropertySnapshot &other, const QString &name) const
{
    // A name absent from a snapshot reads as an invalid QVariant, so a name absent from both
    // counts as unchanged.
    return sameValue(m_values.value(name), other.m_values.value(name));
}

QStringList PropertySnapshot::changedSince(const PropertySnapshot &before) const
{
    QStringList changed;
    // Only this snapshot's names are checked, so a property present only in before is never
    // reported.
    for (const QString &name : m_names) {
        if (!isSameAs(before, name))
            changed.append(name);
    }
    return changed;
}

void PropertySnapshot::restore(QObject *object, const QStringList &names) const
{
    // Written in declaration order value would come before decayEnabled,
    // and the wheels would roll from the value the dialog left.
    const bool quietValue = m_values.contains(DecayEnabled) && names.contains(ValueName);
    if (quietValue)
        object->setProperty(DecayEnabledName, false);
    for (const QString &name : m_names) {
        // Order comes from m_names, not from the order of names.
        if (names.contains(name) && !(quietValue && name == DecayEnabled))
            object->setProperty(name.toLatin1().constData(), m_values.value(name));
    }
    if (quietValue)
        object->setProperty(DecayEnabledName, m_values.value(DecayEnabled));
}

bool PropertySnapshot::isPicture(const QString &name) const
{
    // An unknown name gives an invalid variant, so false.
    return m_values.value(name).metaType().id() == QMetaType::QPixmap;
}

bool PropertySnapshot::isEmptyPicture(const QString &name) const
{
    return isPicture(name) && m_values.value(name).value<QPixmap>().isNull();
}
