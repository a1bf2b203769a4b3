/*
 * Reads and writes a form as JSON: an object whose "controls" array lists each control's name,
 * class id, place in twips as x, y, width and height, and its properties. load reads a file and
 * passes the bytes to fromJson; save writes toJson through QSaveFile, so the file is replaced only
 * when commit succeeds. Error texts begin with the path or source they concern. control finds an
 * entry by name ignoring case and returns the first match when names repeat.
 */
#include "formfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace zol {

namespace {

// x, y, width and height, in that order.
constexpr int placeFields = 4;

DispError formError(const QString &source, const QString &what)
{
    return DispError { ErrorCode::General, QStringLiteral("%1: %2").arg(source, what) };
}

} // namespace

Result<FormFile> FormFile::fromJson(const QByteArray &json, const QString &source)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // The parse error is checked before the shape of the document.
    if (parseError.error != QJsonParseError::NoError)
        return formError(source, QStringLiteral("not a JSON form: %1").arg(parseError.errorString()));
    const QJsonValue controls = document.object().value(QLatin1String("controls"));
    // Looking up "controls" before the isObject test does no harm: a document that is not an
    // object yields an empty object, and both tests reject it.
    if (!document.isObject() || !controls.isArray())
        return formError(source, QStringLiteral("a form is a JSON object with a \"controls\" array"));
    FormFile form;
    for (const QJsonValue &entry : controls.toArray()) {
        // An entry that is not an object becomes an empty one and fails the name test below; one
        // bad entry fails the whole load and no partial form is returned.
        const QJsonObject object = entry.toObject();
        FormControl control;
        control.name = object.value(QLatin1String("name")).toString();
        // Text that is not a valid id gives a null id, which the test below rejects.
        control.classId = QUuid::fromString(object.value(QLatin1String("classId")).toString());
        const QJsonArray place = object.value(QLatin1String("place")).toArray();
        if (control.name.isEmpty() || control.classId.isNull() || place.size() != placeFields)
            return formError(
                source, QStringLiteral("each control needs a name, a classId and a place of four numbers"));
        // toInt gives 0 for an entry that is not a number, so a place of [1, "a", 3, 4] loads with
        // y 0.
        control.placeTwips = QRect(place[0].toInt(), place[1].toInt(), place[2].toInt(), place[3].toInt());
        control.properties = PropertyStore::fromJson(object.value(QLatin1String("properties")).toObject());
        form.m_controls.append(control);
    }
    return form;
}

Result<FormFile> FormFile::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return formError(path, file.errorString());
    return fromJson(file.readAll(), path);
}

QByteArray FormFile::toJson() const
{
    QJsonArray controls;
    for (const FormControl &control : m_controls) {
        const QRect &place = control.placeTwips;
        // The class id is written with braces in upper case, so ids loaded in another form are
        // saved in this one.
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return formError(path, file.errorString());
    file.write(toJson());
    // The target is untouched until commit, and a failed write also makes commit fail.
    if (!file.commit())
        return formError(path, file.errorString());
    return {};
}

const FormControl *FormFile::control(const QString &name) const
{
    for (const FormControl &control : m_controls) {
        // The first entry whose name matches wins.
        if (control.name.compare(name, Qt::CaseInsensitive) == 0)
            return &control;
    }
    return nullptr;
}

} // namespace zol
