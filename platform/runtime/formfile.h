// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "propertystore.h"
#include "result.h"
#include "zolplatform_export.h"

#include <QList>
#include <QRect>
#include <QUuid>

namespace zol {

// One control of a form: its name, class, place in twips (left, top,
// width x height) and stored property set.
struct FormControl
{
    QString name;
    QUuid classId;
    QRect placeTwips;
    PropertyStore properties;
};

// A form file: a JSON object {"controls": [{"name", "classId", "place":
// [left, top, width, height], "properties": {...}}]} that a container
// restores its controls from.
class ZOLPLATFORM_EXPORT FormFile
{
public:
    static Result<FormFile> fromJson(const QByteArray &json, const QString &source);
    static Result<FormFile> load(const QString &path);

    void addControl(const FormControl &control) { m_controls.append(control); }
    QByteArray toJson() const;
    Status save(const QString &path) const;

    const QList<FormControl> &controls() const { return m_controls; }
    const FormControl *control(const QString &name) const;

private:
    QList<FormControl> m_controls;
};

} // namespace zol
