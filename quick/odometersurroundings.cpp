// SPDX-License-Identifier: LGPL-2.1-or-later
#include "odometersurroundings.h"

#include <QGuiApplication>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>

#include <array>
#include <utility>

namespace {

constexpr char FontProperty[] = "font";
constexpr char PaletteProperty[] = "palette";

// Qt Quick's palette names its colour groups after QPalette's.
constexpr std::array<std::pair<const char *, QPalette::ColorGroup>, 3> ColorGroups { {
    { "active", QPalette::Active },
    { "inactive", QPalette::Inactive },
    { "disabled", QPalette::Disabled },
} };

QMetaProperty fontPropertyOf(const QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty(FontProperty);
    if (index < 0)
        return {};
    const QMetaProperty property = meta->property(index);
    return property.metaType() == QMetaType::fromType<QFont>() ? property : QMetaProperty();
}

QObject *objectProperty(const QObject *object, const char *name)
{
    return object ? object->property(name).value<QObject *>() : nullptr;
}

// A colour group's colours go by the roles' names with a small initial
// ("windowText" for QPalette::WindowText).
void readColorGroup(const QObject *group, QPalette::ColorGroup target, QPalette &palette)
{
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    for (int i = 0; i < roles.keyCount(); ++i) {
        const auto role = QPalette::ColorRole(roles.value(i));
        if (role < 0 || role >= QPalette::NColorRoles)
            continue;
        QByteArray name(roles.key(i));
        name[0] = char(QChar::toLower(ushort(name[0])));
        const QColor color = group->property(name.constData()).value<QColor>();
        if (color.isValid())
            palette.setColor(target, role, color);
    }
}

} // namespace

OdometerSurroundings::OdometerSurroundings(QQuickItem *item)
    : QObject(item)
    , m_item(item)
{
    setObjectName(QStringLiteral("surroundings"));
    // Qt Quick tells the item of any change of its palette, inherited ones
    // included, once the item's palette exists; reading it makes it.
    connect(item, &QQuickItem::paletteChanged, this, &OdometerSurroundings::paletteChanged);
    // Where nothing around the item has a font, the application's is it.
    // The event Qt would have us handle instead goes to the application
    // object alone, where only a filter of every event of the program would
    // see it; the signal reaches each item directly.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    connect(qGuiApp, &QGuiApplication::fontChanged, this, &OdometerSurroundings::fontChanged);
    QT_WARNING_POP
}

OdometerSurroundings::~OdometerSurroundings() { unfollow(); }

QObject *OdometerSurroundings::fontSource() const
{
    for (QQuickItem *ancestor = m_item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (fontPropertyOf(ancestor).isValid())
            return ancestor;
    }
    QQuickWindow *window = m_item->window();
    return window && fontPropertyOf(window).isValid() ? window : nullptr;
}

QFont OdometerSurroundings::font() const
{
    if (const QObject *source = fontSource())
        return fontPropertyOf(source).read(source).value<QFont>();
    return QGuiApplication::font();
}

QPalette OdometerSurroundings::palette() const
{
    QPalette palette = QGuiApplication::palette();
    const QObject *quickPalette = objectProperty(m_item, PaletteProperty);
    if (!quickPalette)
        return palette;
    for (const auto &[name, group] : ColorGroups) {
        if (const QObject *colors = objectProperty(quickPalette, name))
            readColorGroup(colors, group, palette);
    }
    return palette;
}

void OdometerSurroundings::unfollow()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_followed))
        disconnect(connection);
    m_followed.clear();
}

void OdometerSurroundings::follow()
{
    unfollow();
    // Any ancestor that moves may bring another source.
    for (QQuickItem *ancestor = m_item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        m_followed.append(connect(ancestor, &QQuickItem::parentChanged, this, &OdometerSurroundings::follow));
        if (fontPropertyOf(ancestor).isValid())
            break;
    }
    if (QObject *source = fontSource()) {
        const QMetaProperty property = fontPropertyOf(source);
        // The source's own change signal, passed on as ours.
        const QMetaMethod announce = QMetaMethod::fromSignal(&OdometerSurroundings::fontChanged);
        if (property.hasNotifySignal())
            m_followed.append(connect(source, property.notifySignal(), this, announce));
    }
    Q_EMIT fontChanged();
    Q_EMIT paletteChanged();
}
