// SPDX-License-Identifier: LGPL-2.1-or-later
// Restoring property stores of many keys: reading the file and finding
// every key again under another case, as a control's restore finds its
// properties. Keys are found through a case-folded index, so the time grows
// with the store's size alone; peak_rss_MiB (the process's high-water mark
// since the benchmark started) shows the memory it takes beside the file's
// size (file_MiB).

#include "peakmemory.h"
#include "propertystore.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

using zol::bench::peakRssMiB;
using zol::bench::resetPeakRss;

// Each value is a text of this many characters, about what a long format
// string or a note takes.
constexpr int valueLength = 100;
constexpr double bytesPerMiB = 1024.0 * 1024.0;

QString keyOf(int number) { return QStringLiteral("Property%1").arg(number); }

// One store file per number of keys, written once.
class Stores
{
public:
    QString path(int keys)
    {
        const auto found = m_paths.find(keys);
        if (found != m_paths.end())
            return found->second;
        const QString path = m_dir.filePath(QStringLiteral("store-%1.json").arg(keys));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        const QByteArray value = '"' + QByteArray(valueLength, 'v') + '"';
        file.write("{\n");
        for (int i = 0; i < keys; ++i) {
            file.write("    \"" + keyOf(i).toLatin1() + "\": " + value);
            file.write(i + 1 < keys ? ",\n" : "\n");
        }
        file.write("}\n");
        m_paths.emplace(keys, path);
        return path;
    }

private:
    QTemporaryDir m_dir;
    std::map<int, QString> m_paths;
};

Stores &stores()
{
    static Stores instance;
    return instance;
}

void BM_RestoreStore(benchmark::State &state)
{
    const int keys = int(state.range(0));
    const QString path = stores().path(keys);
    QStringList lookups;
    for (int i = 0; i < keys; ++i)
        lookups.append(keyOf(i).toUpper());
    resetPeakRss();
    for (auto _ : state) {
        const zol::Result<zol::PropertyStore> loaded = zol::PropertyStore::load(path);
        if (!loaded) {
            state.SkipWithError("the store does not load");
            break;
        }
        const zol::PropertyStore &store = loaded.value();
        for (const QString &key : lookups) {
            if (!store.contains(key)) {
                state.SkipWithError("a key is not found");
                break;
            }
        }
    }
    state.counters["keys"] = double(keys);
    state.counters["file_MiB"] = double(QFile(path).size()) / bytesPerMiB;
    state.counters["peak_rss_MiB"] = peakRssMiB();
}

} // namespace

// 80,000 keys; 400,000 keys make a store of about 50 MiB.
BENCHMARK(BM_RestoreStore)->Arg(1000)->Arg(80000)->Arg(400000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
