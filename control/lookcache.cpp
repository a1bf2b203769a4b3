// SPDX-License-Identifier: LGPL-2.1-or-later
#include "lookcache.h"

#include "wheelimages.h"

namespace zerezivu {

namespace {

bool cacheEnabled = true;

} // namespace

LookCache &LookCache::instance()
{
    // Never destroyed: entries held by controls that outlive the statics
    // still find it when they go.
    static LookCache *const cache = new LookCache;
    return *cache;
}

bool LookCache::enabled() { return cacheEnabled; }

void LookCache::setEnabled(bool enabled) { cacheEnabled = enabled; }

template<typename Entry>
std::shared_ptr<Entry> LookCache::live(const QByteArray &key) const
{
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
        return nullptr;
    // A key names one kind of entry: the kinds' keys start differently.
    return std::static_pointer_cast<Entry>(found->second.lock());
}

template<typename Entry>
std::shared_ptr<Entry> LookCache::add(const QByteArray &key, std::unique_ptr<Entry> entry, qint64 cost)
{
    if (!entry || cost > m_capacity - m_bytes)
        return nullptr;
    m_bytes += cost;
    std::shared_ptr<Entry> held(entry.release(), [this, key, cost](Entry *gone) {
        delete gone;
        m_bytes -= cost;
        // The entry's own slot, unless a new entry has taken the key since.
        const auto found = m_entries.find(key);
        if (found != m_entries.end() && found->second.expired())
            m_entries.erase(found);
    });
    m_entries[key] = held;
    return held;
}

std::shared_ptr<const QImage> LookCache::frame(const QByteArray &key, const std::function<QImage()> &make)
{
    if (std::shared_ptr<QImage> kept = live<QImage>(key))
        return kept;
    auto image = std::make_unique<QImage>(make());
    if (image->isNull())
        return nullptr;
    const qint64 cost = image->sizeInBytes();
    return add(key, std::move(image), cost);
}

std::shared_ptr<WheelImages> LookCache::wheels(const QByteArray &key, qint64 cost)
{
    if (std::shared_ptr<WheelImages> kept = live<WheelImages>(key))
        return kept;
    return add(key, std::make_unique<WheelImages>(), cost);
}

} // namespace zerezivu
