// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QByteArray>
#include <QImage>

#include <functional>
#include <map>
#include <memory>

namespace zerezivu {

struct WheelImages;

// Images that depend on nothing but a look (colours, font, sizes, device
// pixel ratio), shared by every odometer of the process that shows that
// look: a control's frame and background at its size, and the pictures of
// its kinds of cell. Whoever paints from an entry holds it; the entry goes
// with its last holder, and the cache only knows where the live ones are.
// The live entries together stay within a capacity in bytes: beyond it no
// new entry is made and the caller draws as it would without the cache.
//
// Odometers paint on the GUI thread only; so does everything that uses
// this cache, which therefore takes no lock.
class LookCache
{
public:
    static constexpr qint64 DefaultCapacityBytes = qint64(64) * 1024 * 1024;

    static LookCache &instance();

    // The frame image under `key`, made by `make` if no live one is there;
    // null when `make` gives a null image or the capacity would be passed.
    std::shared_ptr<const QImage> frame(const QByteArray &key, const std::function<QImage()> &make);
    // The cell pictures under `key`, new and empty if no live ones are
    // there; `cost` is the most they will take. Null beyond the capacity.
    std::shared_ptr<WheelImages> wheels(const QByteArray &key, qint64 cost);

    qsizetype liveEntries() const { return qsizetype(m_entries.size()); }
    qint64 liveBytes() const { return m_bytes; }
    qint64 capacity() const { return m_capacity; }
    void setCapacity(qint64 bytes) { m_capacity = bytes; }

    // Whether painters use the cache at all; off, they draw everything
    // (the tests compare the two).
    static bool enabled();
    static void setEnabled(bool enabled);

private:
    LookCache() = default;

    template<typename Entry>
    std::shared_ptr<Entry> live(const QByteArray &key) const;
    template<typename Entry>
    std::shared_ptr<Entry> add(const QByteArray &key, std::unique_ptr<Entry> entry, qint64 cost);

    std::map<QByteArray, std::weak_ptr<void>> m_entries;
    qint64 m_bytes = 0;
    qint64 m_capacity = DefaultCapacityBytes;
};

} // namespace zerezivu
