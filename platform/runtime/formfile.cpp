// SPDX-License-Identifier: LGPL-2.1-or-later
#include "formfile.h"

#include "localfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <limits>
#include <optional>

namespace zol {

namespace {

// A place must have exactly this many entries (left, top, width, height); fromJson checks the
// count before placeFrom indexes them.
constexpr int placeFields = 4;

// Every load failure is a General error whose text starts with the file or source name, e.g.
// "a.json: not a JSON form: …".
DispError formError(const QString &source, const QString &what)
{
    return DispError { ErrorCode::General, QStringLiteral("%1: %2").arg(source, what) };
}

// A place is left, top, width and height in twips. Sizes are never negative
// and the far edges must be coordinates too, or the place cannot be held.
std::optional<QRect> placeFrom(const QJsonArray &place)
{
    // The values are widened to 64 bits so that left + width - 1 cannot overflow before it is
    // range-checked; an entry that is not a number reads as 0.
    const qint64 left = place[0].toInt();
    const qint64 top = place[1].toInt();
    const qint64 width = place[2].toInt();
    const qint64 height = place[3].toInt();
    const auto isCoordinate = [](qint64 value) {
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    };
    // Example: left 100 and width 0 give right 99, which makes an empty QRect whose width() is 0
    // again. Left INT_MAX and width 2 give a right edge past int, and that place is refused.
    const qint64 right = left + width - 1;
    const qint64 bottom = top + height - 1;
    if (width < 0 || height < 0 || !isCoordinate(right) || !isCoordinate(bottom))
        return std::nullopt;
    // From its corners: QRect's own left + width may pass the range even
    // where the far edge does not.
    return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

} // namespace

Result<FormFile> FormFile::fromJson(const QByteArray &json, const QString &source)
{
    QJsonParseError parseError;
    // The syntax check comes first, so a parse failure reports Qt's message; only after it must
    // the document be an object with a controls array.
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return formError(source, QStringLiteral("not a JSON form: %1").arg(parseError.errorString()));
    const QJsonValue controls = document.object().value(QLatin1String("controls"));
    if (!document.isObject() || !controls.isArray())
        return formError(source, QStringLiteral("a form is a JSON object with a \"controls\" array"));
    FormFile form;
    // One bad control fails the whole load and no partial form is returned; an entry that is not
    // an object reads as empty and fails the name check.
    for (const QJsonValue &entry : controls.toArray()) {
        const QJsonObject object = entry.toObject();
        FormControl control;
        control.name = object.value(QLatin1String("name")).toString();
        control.classId = QUuid::fromString(object.value(QLatin1String("classId")).toString());
        const QJsonArray place = object.value(QLatin1String("place")).toArray();
        if (control.name.isEmpty() || control.classId.isNull() || place.size() != placeFields)
            return formError(
                source, QStringLiteral("each control needs a name, a classId and a place of four numbers"));
        const std::optional<QRect> placeTwips = placeFrom(place);
        if (!placeTwips)
            return formError(source,
                QStringLiteral("the place of %1 needs a width and height of 0 or more and must stay within "
                               "the coordinate range")
                    .arg(control.name));
        control.placeTwips = *placeTwips;
        const QJsonObject properties = object.value(QLatin1String("properties")).toObject();
        // Font sizes are checked on the raw JSON before it is converted, and a failure is reported
        // under the control's name.
        if (const QString problem = PropertyStore::fontSizeProblem(properties); !problem.isEmpty())
            return formError(source, QStringLiteral("%1: %2").arg(control.name, problem));
        control.properties = PropertyStore::fromJson(properties);
        form.m_controls.append(control);
    }
    return form;
}

// Only a regular file is read: openRegularFile refuses a FIFO or a device, and its reason is
// reported under the path.
Result<FormFile> FormFile::load(const QString &path)
{
    QFile file;
    if (const std::optional<QString> reason = openRegularFile(file, path))
        return formError(path, *reason);
    return fromJson(file.readAll(), path);
}

// Class ids are written upper case with braces, and the place as x, y, width and height, so
// fromJson rebuilds the same rectangle.
QByteArray FormFile::toJson() const
{
    QJsonArray controls;
    for (const FormControl &control : m_controls) {
        const QRect &place = control.placeTwips;
        controls.append(QJsonObject {
            { QLatin1String("name"), control.name },
            { QLatin1String("classId"), control.classId.toString(QUuid::WithBraces).toUpper() },
            { QLatin1String("place"), QJsonArray { place.x(), place.y(), place.width(), place.height() } },
            { QLatin1String("properties"), control.properties.toJson() },
        });
    }
    return QJsonDocument(QJsonObject { { QLatin1String("controls"), controls } })
        .toJson(QJsonDocument::Indented);
}

Status FormFile::save(const QString &path) const
{
    // A folder, FIFO or device at the path is left alone. QSaveFile writes elsewhere first and
    // commit replaces the target, so a failed write keeps the old file.
    if (existsNotRegular(path))
        return formError(path, notRegularFileReason());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return formError(path, file.errorString());
    file.write(toJson());
    if (!file.commit())
        return formError(path, file.errorString());
    return {};
}

// The match ignores case; with duplicate names the first in file order is returned, null when none
// matches. The pointer points into m_controls, so addControl can invalidate it.
const FormControl *FormFile::control(const QString &name) const
{
    for (const FormControl &control : m_controls) {
        if (control.name.compare(name, Qt::CaseInsensitive) == 0)
            return &control;
    }
    return nullptr;
}

} // namespace zol
