// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QString>
#include <QStringList>

// The parts of Spinview's help file that repeat the program's own tables.
// The help file is written from a template at build time, so that what it
// says about prices and products is what the order form charges and the
// other windows show.
namespace spinview::helpcontent {

// How many components the pack holds, as text.
QString componentCountText();

// The volume-discount section's body as HTML: which units of one component
// cost what share of its unit price, band by band, as the price list words
// it, followed by how the pack is priced.
QString volumeDiscountsHtml();

// The help file from its template, with @COMPONENT_COUNT@ replaced by
// componentCountText() and @VOLUME_DISCOUNTS@ by volumeDiscountsHtml(). The
// placeholders that the template lacks are added to missing, so that a
// template that no longer shows a table is noticed.
QString fillTemplate(const QString &text, QStringList *missing);

} // namespace spinview::helpcontent
