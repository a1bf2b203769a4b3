// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include "zolplatform_export.h"

#include <QFont>
#include <QObject>
#include <QString>

#include <memory>

namespace zol {

// The attributes of a font object, as a plain value.
struct ZOLPLATFORM_EXPORT FontDescription
{
    // Weights of the classic font API.
    static constexpr qint16 NormalWeight = 400;
    static constexpr qint16 BoldWeight = 700;

    QString name = QStringLiteral("DejaVu Sans");
    double size = 9.0; // points
    qint16 weight = NormalWeight;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    qint16 charset = 0;

    bool bold() const { return weight >= BoldWeight; }
    bool operator==(const FontDescription &other) const = default;
};

// A QFont's attributes on top of `base`, which keeps the rest (the
// charset). A font sized in pixels takes the point size of its match.
ZOLPLATFORM_EXPORT FontDescription fontDescriptionOf(const QFont &font, FontDescription base = {});

class Font;
using FontPtr = std::shared_ptr<Font>;

// A shared, mutable font object. Holders connect to changed() because
// configurations change a font in place.
class ZOLPLATFORM_EXPORT Font : public QObject
{
    Q_OBJECT
public:
    explicit Font(FontDescription description = {});

    static FontPtr create(const FontDescription &description = {});
    FontPtr clone() const;

    const FontDescription &description() const { return m_description; }
    void setDescription(const FontDescription &description);

    QString name() const { return m_description.name; }
    double size() const { return m_description.size; }
    qint16 weight() const { return m_description.weight; }
    bool bold() const { return m_description.bold(); }
    bool italic() const { return m_description.italic; }
    bool underline() const { return m_description.underline; }
    bool strikethrough() const { return m_description.strikethrough; }
    qint16 charset() const { return m_description.charset; }

    void setName(const QString &name);
    void setSize(double points);
    void setWeight(qint16 weight);
    // Bold sets the weight to 700, not bold to 400, as the classic font object does.
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    void setStrikethrough(bool strikethrough);
    void setCharset(qint16 charset);

    // The Qt font for drawing: exact pixel output, so no antialiasing.
    QFont toQFont() const;

Q_SIGNALS:
    void changed();

private:
    template<typename Edit>
    void change(Edit &&edit);

    FontDescription m_description;
};

} // namespace zol
