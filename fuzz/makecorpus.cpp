// SPDX-License-Identifier: LGPL-2.1-or-later
// Writes the seed corpus of the record reader: valid library files and
// broken ones. Run by hand when the corpus needs remaking:
//   build/bin/fuzz_makecorpus fuzz/corpus/libraryreader

#include "libraryformat.h"
#include "recordcodec.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using zerezivu::ConfigRecord;
using zerezivu::RecordCodec;

// Fills every field with fixed values, so that each seed below differs from the others only in its
// description, its notes and the fields that it changes after this call.
ConfigRecord record(const std::string &description, const std::string &notes)
{
    ConfigRecord r;
    r.autoRedraw = -1;
    r.backColor = 0x8000000F;
    r.enabled = -1;
    r.borderWidth = 1;
    r.borderColor = 0x8000000F;
    r.borderLight = 0x00FFFFFF;
    r.borderShadow = 0x80000010;
    r.inLineStyle = 2;
    r.outLineStyle = 2;
    r.outLineWidth = 1;
    r.inLineWidth = 1;
    r.decimals = 1;
    r.decayRate = 200;
    r.decayStep = 10;
    r.digitColor = 0x0000FFFF;
    r.digitHeight = 40;
    r.digitNum = 10;
    r.digitWidth = 20;
    r.digitSeparation = 1;
    r.font.name = "Arial";
    r.font.size = 9;
    r.font.weight = 400;
    r.value = 1234.5;
    r.wheelColor = 0x00FF0000;
    r.wheelStep = 5;
    r.resetColor = 0x000000FF;
    r.notes = notes;
    r.description = description;
    return r;
}

// The bytes of one record as RecordCodec::encode writes them into an empty string; the bool that
// encode returns is not looked at here.
std::string encoded(const ConfigRecord &r)
{
    std::string bytes;
    RecordCodec::encode(r, bytes);
    return bytes;
}

// Binary mode keeps the CR LF of the notes byte for byte on platforms that translate line ends;
// the temporary stream closes the file at the end of the statement.
void write(const std::filesystem::path &folder, const char *name, const std::string &bytes)
{
    std::ofstream(folder / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_makecorpus FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    // Makes the folder and any missing parents; a folder that already exists is kept.
    std::filesystem::create_directories(folder);
    const std::string header(zerezivu::LibraryFormat::Header);
    // "Blue counter" and two lines of notes in CP936.
    const std::string chinese = "\xC0\xB6\xC9\xAB\xBC\xC6\xCA\xFD\xC6\xF7";
    const std::string one = encoded(record("abc", ""));
    const std::string three
        = encoded(record("one", "")) + encoded(record(chinese, "line 1\r\nline 2")) + encoded(record("", ""));
    // Each of these three seeds changes one thing from the record's defaults: reserved text, flags
    // other than -1 (autoRedraw 1, bold 0x7F00), or 1000 bytes of notes.
    ConfigRecord reserved = record("kept", "notes");
    reserved.reserved = "reserved text";
    ConfigRecord oddFlags = record("flags", "");
    oddFlags.autoRedraw = 1;
    oddFlags.font.bold = 0x7F00;
    ConfigRecord longNotes = record("long", std::string(1000, 'n'));

    // Byte 48 of the header is overwritten with 'v'.
    std::string wrongHeader = header + one;
    wrongHeader[48] = 'v';
    // A one-record file whose bytes at offsets 209 and 210 (80 + 124 + 5 and the next) are set to
    // 0xFF.
    std::string countPastEnd = header + one;
    countPastEnd[80 + 124 + 5] = '\xFF';
    countPastEnd[80 + 124 + 5 + 1] = '\xFF';

    // A header with no record after it.
    write(folder, "empty-library.zol", header);
    write(folder, "one-record.zol", header + one);
    write(folder, "three-records.zol", header + three);
    write(folder, "reserved-text.zol", header + encoded(reserved));
    write(folder, "odd-flags.zol", header + encoded(oddFlags));
    write(folder, "long-notes.zol", header + encoded(longNotes));
    write(folder, "wrong-header.zol", wrongHeader);
    // Only the header's first 50 characters, then a whole record.
    write(folder, "header-without-spaces.zol", header.substr(0, 50) + one);
    write(folder, "short-header.zol", header.substr(0, 40));
    // The three records with their last 7 bytes dropped, so the third record ends early.
    write(folder, "record-cut-short.zol", (header + three).substr(0, header.size() + three.size() - 7));
    write(folder, "count-past-end.zol", countPastEnd);
    // A whole record followed by a single extra byte.
    write(folder, "trailing-byte.zol", header + one + "x");
    return 0;
}
