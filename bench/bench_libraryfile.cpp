// SPDX-License-Identifier: LGPL-2.1-or-later
// The configuration library file with 1,000 and 100,000 entries: listing it
// (the Library page's start), reading its last entry (a double-click),
// replacing the middle entry (a rewrite through the temporary file) and
// adding an entry (which first checks the whole library). Files are streamed
// one record at a time: the peak memory of each benchmark (peak_rss_MiB, the
// process's high-water mark since the benchmark started) does not grow with
// the library, except for the list of descriptions that a listing returns.

#include "peakmemory.h"
#include "recordtext.h"
#include "recordwriter.h"
#include "scripteddialogservice.h"
#include "shownlibraryfile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

using zerezivu::ConfigRecord;
using zerezivu::LibraryOutcome;
using zerezivu::ShownLibraryFile;
using zol::bench::peakRssMiB;
using zol::bench::resetPeakRss;

ConfigRecord entry(int number)
{
    ConfigRecord r;
    r.autoRedraw = -1;
    r.enabled = -1;
    r.borderWidth = 1;
    r.digitNum = 10;
    r.digitHeight = 40;
    r.digitWidth = 20;
    r.font.name = "DejaVu Sans";
    r.font.size = 9;
    r.font.weight = 400;
    r.value = number;
    r.description = zerezivu::RecordText::encode(QStringLiteral("配置 %1").arg(number));
    r.notes = zerezivu::RecordText::encode(QStringLiteral("第 %1 项的备注\n第二行").arg(number));
    return r;
}

// One library file per size, written once, record by record.
class Libraries
{
public:
    QString path(int records)
    {
        const auto found = m_paths.find(records);
        if (found != m_paths.end())
            return found->second;
        const QString path = m_dir.filePath(QStringLiteral("library-%1.zol").arg(records));
        std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
        zerezivu::RecordWriter writer(file);
        bool written = writer.writeHeader();
        for (int i = 0; i < records && written; ++i)
            written = writer.write(entry(i));
        if (std::fclose(file) != 0 || !written)
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        m_paths.emplace(records, path);
        return path;
    }

private:
    QTemporaryDir m_dir;
    std::map<int, QString> m_paths;
};

Libraries &libraries()
{
    static Libraries instance;
    return instance;
}

void setCounters(benchmark::State &state, const QString &path)
{
    state.counters["records"] = double(state.range(0));
    state.counters["file_MiB"] = double(QFile(path).size()) / (1024.0 * 1024.0);
    state.counters["peak_rss_MiB"] = peakRssMiB();
}

void BM_ListLibrary(benchmark::State &state)
{
    const QString path = libraries().path(int(state.range(0)));
    zol::ScriptedDialogService dialogs;
    zol::ScopedDialogService installed(dialogs);
    ShownLibraryFile library(path);
    resetPeakRss();
    for (auto _ : state) {
        const zerezivu::LibraryListing listing = library.readLibrary(path);
        if (listing.descriptions.size() != state.range(0))
            state.SkipWithError("listing incomplete");
        benchmark::DoNotOptimize(listing);
    }
    setCounters(state, path);
}

void BM_ReadLastEntry(benchmark::State &state)
{
    const QString path = libraries().path(int(state.range(0)));
    zol::ScriptedDialogService dialogs;
    zol::ScopedDialogService installed(dialogs);
    ShownLibraryFile library(path);
    resetPeakRss();
    for (auto _ : state) {
        if (library.readEntry(path, state.range(0) - 1) != LibraryOutcome::Done)
            state.SkipWithError("read failed");
    }
    setCounters(state, path);
}

void BM_ReplaceEntry(benchmark::State &state)
{
    const QString path = libraries().path(int(state.range(0)));
    zol::ScriptedDialogService dialogs;
    zol::ScopedDialogService installed(dialogs);
    ShownLibraryFile library(path);
    const ConfigRecord replacement = entry(-1);
    resetPeakRss();
    for (auto _ : state) {
        if (library.replaceEntry(state.range(0) / 2, replacement) != LibraryOutcome::Done)
            state.SkipWithError("replace failed");
    }
    setCounters(state, path);
}

void BM_AppendEntry(benchmark::State &state)
{
    const QString path = libraries().path(int(state.range(0)));
    zol::ScriptedDialogService dialogs;
    zol::ScopedDialogService installed(dialogs);
    ShownLibraryFile library(path);
    const ConfigRecord added = entry(-2);
    const qint64 sizeBefore = QFileInfo(path).size();
    resetPeakRss();
    for (auto _ : state) {
        if (library.appendEntry(added) != LibraryOutcome::Done)
            state.SkipWithError("append failed");
    }
    // The library is used again: appends only add bytes at the end, so
    // cutting it back to its old size takes the added entries away.
    QFile::resize(path, sizeBefore);
    setCounters(state, path);
}

} // namespace

BENCHMARK(BM_ListLibrary)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLastEntry)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceEntry)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendEntry)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
