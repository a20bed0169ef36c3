#pragma once

// A balanced piece for the MIDI benchmarks: 16 tracks of exactly N items each
// (notes and rests of mixed values with dots, ties and triplets on tracks 2 to
// 13, meter and tempo changes on track 1, pedals on 14 to 16), written as a
// piece directory with hand-made track files and a header line, together with
// the same music as the CSV that Debian's csvmidi encodes.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

inline constexpr int Ppqn = 480;
inline constexpr int BarTicks = 4 * Ppqn;
inline constexpr int Tracks = 16;

struct BenchItem {
    std::string noteName, octave, noteValue, adjustment, dynamics, bar;
    // What the item compiles to.
    int key = 0;
    int ticks = 0;
    int value = 0;
};

// Note value texts of the lengths the bar patterns use (at 480 ticks a quarter).
inline std::vector<std::string> NoteValueTexts(int ticks)
{
    switch (ticks) {
    case 1920: return {"w", "hh"};
    case 1440: return {"h.", "hq"};
    case 960: return {"h", "qq"};
    case 720: return {"q.", "qe"};
    case 480: return {"q", "ee"};
    case 360: return {"e.", "es"};
    case 240: return {"e"};
    case 160: return {"q3"};
    case 120: return {"s"};
    case 80: return {"e3"};
    case 60: return {"t"};
    }
    throw std::logic_error("no note value for " + std::to_string(ticks));
}

// Ways to split one length into shorter ones; triplets split into three.
inline std::vector<std::vector<int>> Splits(int ticks)
{
    switch (ticks) {
    case 1920: return {{960, 960}, {1440, 480}, {480, 1440}};
    case 1440: return {{960, 480}, {720, 720}};
    case 960: return {{480, 480}, {720, 240}};
    case 720: return {{480, 240}, {360, 360}};
    case 480: return {{240, 240}, {360, 120}, {160, 160, 160}};
    case 360: return {{240, 120}};
    case 240: return {{120, 120}, {80, 80, 80}};
    case 160: return {{80, 80}};
    case 120: return {{60, 60}};
    }
    return {};
}

// The lengths of `count` notes or rests filling one bar.
inline std::vector<int> BarPattern(int count, std::mt19937& random)
{
    std::vector<int> lengths = {BarTicks};
    while (static_cast<int>(lengths.size()) < count) {
        const int room = count - static_cast<int>(lengths.size());
        std::vector<std::pair<std::size_t, std::vector<int>>> choices;
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            for (const auto& split : Splits(lengths[i])) {
                if (static_cast<int>(split.size()) - 1 <= room) {
                    choices.emplace_back(i, split);
                }
            }
        }
        if (choices.empty()) {
            throw std::logic_error("a bar cannot hold " + std::to_string(count) + " items");
        }
        const auto& [at, split] = choices[random() % choices.size()];
        std::vector<int> next(lengths.begin(), lengths.begin() + static_cast<long>(at));
        next.insert(next.end(), split.begin(), split.end());
        next.insert(next.end(), lengths.begin() + static_cast<long>(at) + 1, lengths.end());
        lengths = std::move(next);
    }
    return lengths;
}

inline const char* const SharpNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
inline const char* const FlatNames[12] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};

inline BenchItem NoteItem(int key, int ticks, int velocity, int bar, std::mt19937& random)
{
    const auto texts = NoteValueTexts(ticks);
    const int octave = key / 12 - 1;
    const int semitone = key % 12;
    const char* name = random() % 2 ? SharpNames[semitone] : FlatNames[semitone];
    return {name, std::to_string(octave), texts[random() % texts.size()], "0", std::to_string(velocity),
            std::to_string(bar), key, ticks, velocity};
}

inline BenchItem RestItem(int ticks, int bar, std::mt19937& random)
{
    const auto texts = NoteValueTexts(ticks);
    return {"R", "0", texts[random() % texts.size()], "0", "0", std::to_string(bar), 0, ticks, 0};
}

inline BenchItem ControlItem(const std::string& token, int key, int value, int bar)
{
    return {token, "0", "", "0", "0", std::to_string(bar), key, 0, value};
}

// How many items each of the bars gets so that they add up to `items`.
inline std::vector<int> ItemsPerBar(int items, int bars, int most, std::mt19937& random)
{
    std::vector<int> counts;
    int left = items;
    for (int b = bars; b >= 1; --b) {
        const int low = std::max(1, left - most * (b - 1));
        const int high = std::min(most, left - (b - 1));
        const int count = low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
        counts.push_back(count);
        left -= count;
    }
    return counts;
}

inline std::vector<BenchItem> TimedBar(int track, int count, int bar, std::mt19937& random)
{
    std::vector<BenchItem> items;
    const int lowKey = 24 + (track - 2) * 6;  // each track its own range, as voices have
    for (int length : BarPattern(count, random)) {
        if (random() % 8 == 0) {
            items.push_back(RestItem(length, bar, random));
        } else {
            const int key = lowKey + static_cast<int>(random() % 24);
            items.push_back(NoteItem(key, length, 40 + static_cast<int>(random() % 80), bar, random));
        }
    }
    return items;
}

// Track 1: a meter at the start of some bars and tempo changes, then rests.
inline std::vector<BenchItem> ConductorBar(int count, int bar, std::mt19937& random)
{
    std::vector<BenchItem> items;
    int controls = count > 1 ? static_cast<int>(random() % std::min(3, count)) : 0;
    if (controls > 0 && random() % 2 == 0) {
        static const int meters[][2] = {{4, 4}, {2, 2}, {8, 8}};  // every one a bar of 1920
        const auto& meter = meters[random() % 3];
        BenchItem item = ControlItem("METER", 140, meter[1], bar);
        item.adjustment = std::to_string(meter[0]);
        item.dynamics = std::to_string(meter[1]);
        item.ticks = meter[0];
        items.push_back(item);
        --controls;
    }
    while (controls-- > 0) {
        const int bpm = 50 + static_cast<int>(random() % 100);
        BenchItem item = ControlItem("TEMPO", 130, bpm, bar);
        item.noteValue = "q";
        item.dynamics = std::to_string(bpm);
        items.push_back(item);
    }
    for (int length : BarPattern(count - static_cast<int>(items.size()), random)) {
        items.push_back(RestItem(length, bar, random));
    }
    return items;
}

// Tracks 14 to 16: the pedal goes down at the bar and up inside it.
inline std::vector<BenchItem> PedalBar(int track, int count, int bar, std::mt19937& random)
{
    const char* on = track == 14 ? "SOSON" : track == 15 ? "SOFON" : "SUSON";
    const char* off = track == 14 ? "SOSOF" : track == 15 ? "SOFOF" : "SUSOF";
    const int key = track == 14 ? 132 : track == 15 ? 129 : 128;
    std::vector<BenchItem> items;
    if (count < 3) {
        for (int length : BarPattern(count, random)) {
            items.push_back(RestItem(length, bar, random));
        }
        return items;
    }
    const std::vector<int> lengths = BarPattern(count - 2, random);
    items.push_back(ControlItem(on, key, 127, bar));
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        if (i + 1 == lengths.size()) {
            items.push_back(ControlItem(off, key, 0, bar));
        }
        items.push_back(RestItem(lengths[i], bar, random));
    }
    return items;
}

struct BenchPiece {
    int itemsPerTrack = 0;  // items on every track
    int bars = 0;
    std::vector<std::vector<BenchItem>> tracks;  // index 1..16
};

inline BenchPiece MakeBenchPiece(int items, unsigned seed = 1)
{
    std::mt19937 random(seed);
    BenchPiece piece;
    piece.itemsPerTrack = items;
    piece.bars = std::max(1, items / 6);
    piece.tracks.resize(Tracks + 1);
    for (int t = 1; t <= Tracks; ++t) {
        const std::vector<int> counts = ItemsPerBar(items, piece.bars, 16, random);
        for (int b = 0; b < piece.bars; ++b) {
            const int bar = b % 9999 + 1;
            std::vector<BenchItem> bar_items = t == 1    ? ConductorBar(counts[b], bar, random)
                                               : t >= 14 ? PedalBar(t, counts[b], bar, random)
                                                         : TimedBar(t, counts[b], bar, random);
            piece.tracks[t].insert(piece.tracks[t].end(), bar_items.begin(), bar_items.end());
        }
    }
    return piece;
}

inline std::string Field(const std::string& text, std::size_t width)
{
    std::string field = text.substr(0, width);
    field.resize(width, ' ');
    return field;
}

inline std::string Record(const BenchItem& item)
{
    return Field(item.noteName, 5) + Field(item.octave, 1) + Field(item.noteValue, 10) +
           Field(item.adjustment, 4) + Field(item.dynamics, 3) + Field(item.bar, 4);
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// Writes TITLE.PCR in directory: the header line and the 16 track files.
// The capacity is the least the items need unless one is given. Returns the
// piece directory.
inline std::filesystem::path WritePieceDirectory(const BenchPiece& piece, const std::filesystem::path& directory,
                                                 const std::string& title, int capacity = 0)
{
    const std::filesystem::path pieceDirectory = directory / (title + ".PCR");
    std::filesystem::create_directories(pieceDirectory);
    // The capacity must exceed the item count: one record is the end marker.
    capacity = std::max(capacity, std::min(32767, piece.itemsPerTrack + 1));
    WriteFile(pieceDirectory / (title + ".PCR"), "\"60\",480,\"" + directory.string() + "\",\"\",\"N\",0,0,16," +
                                                      std::to_string(capacity) + ",0\r\n");
    for (int t = 1; t <= Tracks; ++t) {
        std::string bytes;
        bytes.reserve((piece.tracks[t].size() + 1) * 27);
        for (const BenchItem& item : piece.tracks[t]) {
            bytes += Record(item);
        }
        bytes += Record({"END", "", "", "", "", "", 0, 0, 0});
        char number[3];
        std::snprintf(number, sizeof number, "%02d", t);
        WriteFile(pieceDirectory / (title.substr(0, 6) + number), bytes);
    }
    return pieceDirectory;
}

// A text as csvmidi reads it: Latin-1 bytes, quotes doubled, other
// non-graphic bytes as a backslash and three octal digits.
inline std::string CsvText(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"') {
            out += "\"\"";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c >= 0xA0) {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// The same music as `sorvanta-cli midi` writes it with the dialog's defaults
// (patch 1, volume 127, reverb 32, the default copyright, no description), as
// csvmidi's CSV: absolute times, one record per event.
inline std::string MidiCsv(const BenchPiece& piece)
{
    std::string csv = "0, 0, Header, 1, " + std::to_string(Tracks) + ", " + std::to_string(Ppqn) + "\n";
    csv.reserve(static_cast<std::size_t>(piece.itemsPerTrack) * Tracks * 40);
    for (int t = 1; t <= Tracks; ++t) {
        const std::string track = std::to_string(t);
        auto event = [&](std::int64_t time, const std::string& rest) {
            csv += track;
            csv += ", ";
            csv += std::to_string(time);
            csv += ", ";
            csv += rest;
            csv += '\n';
        };
        event(0, "Start_track");
        const auto& items = piece.tracks[t];
        if (t == 1) {
            event(0, "Control_c, 0, 121, 0");
            event(0, "Control_c, 0, 7, 127");
            event(0, "Control_c, 0, 91, 32");
            event(0, "Program_c, 0, 0");
            event(0, "Copyright_t, " + CsvText("Copyright \xA9 "));
            event(0, "Text_t, " + CsvText("This file was created using the program 'Sorvanta'"));
            if (items.empty() || items.front().key != 140) {
                event(0, "Time_signature, 4, 2, 24, 8");
            }
            if (items.empty() || items.front().key != 130) {
                event(0, "Tempo, 1000000");
            }
        }
        std::int64_t time = 0;
        for (const BenchItem& item : items) {
            if (item.key == 0) {
                time += item.ticks;
            } else if (item.key < 128) {
                event(time, "Note_on_c, 0, " + std::to_string(item.key) + ", " + std::to_string(item.value));
                time += item.ticks;
                event(time, "Note_on_c, 0, " + std::to_string(item.key) + ", 0");
            } else if (item.key == 130) {
                event(time, "Tempo, " + std::to_string((60'000'000 + item.value / 2) / item.value));
            } else if (item.key == 140) {
                const int power = item.value == 2 ? 1 : item.value == 4 ? 2 : 3;
                event(time, "Time_signature, " + std::to_string(item.ticks) + ", " + std::to_string(power) + ", 24, 8");
            } else {
                const int controller = item.key == 128 ? 64 : item.key == 129 ? 67 : 66;
                event(time, "Control_c, 0, " + std::to_string(controller) + ", " + std::to_string(item.value));
            }
        }
        event(time, "End_track");
    }
    csv += "0, 0, End_of_file\n";
    return csv;
}

}  // namespace bench
