// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "propertybag.h"
#include "zolplatform_export.h"

#include <QHash>
#include <QJsonObject>
#include <QList>

namespace zol {

// A property set kept as an ordered list of named values, found by name
// regardless of case through an index of the case-folded names, stored as a JSON
// object: numbers, booleans and strings as themselves, a picture as
// {"picture": "<base64 PNG>"} (empty for an empty picture) and a font as
// {"font": {name, size, weight, bold, italic, underline, strikethrough, charset}}.
class ZOLPLATFORM_EXPORT PropertyStore : public PropertyBag
{
public:
    PropertyStore() = default;

    Result<Variant> read(const QString &key, const Variant &defaultValue) const override;
    Status write(const QString &key, const Variant &value, const Variant &defaultValue) override;

    // Direct access, for containers and tools.
    bool contains(const QString &key) const;
    Variant value(const QString &key) const;
    void set(const QString &key, const Variant &value);
    bool remove(const QString &key);
    QStringList keys() const;
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }

    // Whether a value counts as its default: numbers by value, a picture only
    // when both are no picture reference at all, a font when every attribute
    // equals the default font's.
    static bool equalsDefault(const Variant &value, const Variant &defaultValue);

    QJsonObject toJson() const;
    // Values that JSON cannot describe as one of the types above are kept as
    // text, so that reading them as a number, picture or font fails for that
    // entry alone.
    static PropertyStore fromJson(const QJsonObject &object);

    static QJsonValue toJsonValue(const Variant &value);
    static Variant fromJsonValue(const QJsonValue &value);

    // The first font of the object whose size is not a number above 0
    // (JSON's null stands for what is not a finite number), told as
    // "KEY: ..."; empty when every font has a size. Such a store is refused
    // whole: its font cannot be shown at any size.
    static QString fontSizeProblem(const QJsonObject &object);

    // Reads a store file; errors name the file and what is wrong with it.
    static Result<PropertyStore> load(const QString &path);
    // Reads a store from the bytes of a file; errors name the source.
    static Result<PropertyStore> parse(const QByteArray &json, const QString &source);
    Status saveTo(const QString &path) const;

private:
    qsizetype indexOf(const QString &key) const;

    struct Entry
    {
        QString key;
        Variant value;
    };
    QList<Entry> m_entries;
    // Position in m_entries by case-folded key: a store of many keys is
    // restored in time proportional to its size.
    QHash<QString, qsizetype> m_index;
};

} // namespace zol
