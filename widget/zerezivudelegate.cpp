// SPDX-License-Identifier: LGPL-2.1-or-later
#include "zerezivudelegate.h"

#include "zerezivupainter.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

// One painter serves every cell: paint() only feeds it the cell's palette and a value, so all
// cells share one look and one size.
class ZerEzivuDelegatePrivate
{
public:
    ZerEzivuPainter painter;
    int valueRole = Qt::DisplayRole;
    // The palette the painter's system colours last resolved through.
    qint64 paletteKey = -1;
};

ZerEzivuDelegate::ZerEzivuDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , d(std::make_unique<ZerEzivuDelegatePrivate>())
{ }

ZerEzivuDelegate::~ZerEzivuDelegate() = default;

bool ZerEzivuDelegate::setLookProperty(const char *name, const QVariant &value)
{
    return d->painter.setProperty(name, value);
}

QVariant ZerEzivuDelegate::lookProperty(const char *name) const { return d->painter.property(name); }

void ZerEzivuDelegate::setLook(const QObject *odometer) { d->painter.setLook(odometer); }

void ZerEzivuDelegate::setValueRole(int role) { d->valueRole = role; }

int ZerEzivuDelegate::valueRole() const { return d->valueRole; }

void ZerEzivuDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell(option);
    // initStyleOption() fills the cell's text, icon and palette from the index; the text and icon
    // are cleared next so the style draws only the background, selection and focus.
    initStyleOption(&cell, index);
    // Background, selection and focus as Qt's delegates draw them; the
    // odometer takes the place of the text.
    cell.text.clear();
    cell.icon = QIcon();
    // Clearing these flags keeps the style from laying out room for a text or a decoration that is
    // not drawn.
    cell.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration);
    const QWidget *view = cell.widget;
    QStyle *style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

    bool isNumber = false;
    // A string such as "12.3" converts too; an invalid or non-numeric value leaves isNumber false,
    // and the cell keeps only what the style drew.
    const double value = index.data(d->valueRole).toDouble(&isNumber);
    if (!isNumber)
        return;
    // setPalette() runs only when a cell's palette differs from the one last given to the painter.
    if (cell.palette.cacheKey() != d->paletteKey) {
        d->paletteKey = cell.palette.cacheKey();
        d->painter.setPalette(cell.palette);
    }
    // Centres the painter's own size in the cell: a 100×20 odometer in a 140×30 cell starts at
    // offset (20, 5).
    const QRect shown
        = QStyle::alignedRect(cell.direction, Qt::AlignCenter, d->painter.sizeHint(), cell.rect);
    painter->save();
    // A cell smaller than the odometer is clipped, so drawing stays out of neighbouring cells;
    // save() and restore() keep the clip from outliving this call.
    painter->setClipRect(cell.rect, Qt::IntersectClip);
    d->painter.paint(painter, shown, value);
    painter->restore();
}

QSize ZerEzivuDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // Room around the odometer for the selection and the focus frame, as a
    // text has inside its cell.
    const QWidget *view = option.widget;
    const QStyle *style = view ? view->style() : QApplication::style();
    // One pixel beyond the focus frame margin on each side: a margin of 1 turns a 100×20 odometer
    // into a 104×24 hint.
    const int horizontal = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, view) + 1;
    const int vertical = style->pixelMetric(QStyle::PM_FocusFrameVMargin, &option, view) + 1;
    return d->painter.sizeHint() + QSize(2 * horizontal, 2 * vertical);
}
