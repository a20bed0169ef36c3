#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/AllocatePiece.h"
#include "model/CompiledItem.h"
#include "model/Piece.h"

namespace sorvanta::testing {

// Compiled items made by hand, as RecalculateTracks would leave them.
inline CompiledItem Note(int key, int ticks, int velocity) { return {static_cast<std::int16_t>(key), ticks, static_cast<std::int16_t>(velocity), 1}; }
inline CompiledItem Rest(int ticks) { return {0, ticks, 0, 1}; }
inline CompiledItem Control(int key, int value, int ticks = 0) { return {static_cast<std::int16_t>(key), ticks, static_cast<std::int16_t>(value), 1}; }
inline CompiledItem SusOn() { return Control(keys::SustainPedal, 127); }
inline CompiledItem SusOff() { return Control(keys::SustainPedal, 0); }
inline CompiledItem Tempo(int bpm) { return Control(keys::Tempo, bpm); }
inline CompiledItem Meter(int top, int bottom) { return Control(keys::Meter, bottom, top); }
inline CompiledItem Locate(int where) { return Control(keys::Locate, where); }

// A piece of trackCount tracks whose tables hold the given items.
inline Piece MakePiece(std::initializer_list<std::pair<int, std::vector<CompiledItem>>> tracks,
                       int trackCount = 16, int capacity = 64)
{
    Piece piece;
    piece.header.trackCount = trackCount;
    piece.header.itemsPerTrack = capacity;
    ReplaceWithEmptyTables(piece, trackCount, capacity);
    for (const auto& [track, items] : tracks) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            piece.Item(track, static_cast<int>(i) + 1) = items[i];
        }
        piece.itemCount[track] = static_cast<int>(items.size());
        piece.currentItem[track] = static_cast<int>(items.size()) + 1;
    }
    return piece;
}

// "90 3C 40": bytes in the notation of a MIDI listing, for readable diffs.
inline std::string Hex(const std::string& bytes)
{
    std::string text;
    char cell[4];
    for (unsigned char byte : bytes) {
        std::snprintf(cell, sizeof cell, "%02X ", byte);
        text += cell;
    }
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

// The bytes of a listing written as "90 3C 40".
inline std::string Bytes(const std::string& listing)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < listing.size() + 1; ) {
        while (i < listing.size() && listing[i] == ' ') {
            ++i;
        }
        if (i >= listing.size()) {
            break;
        }
        bytes += static_cast<char>(std::stoi(listing.substr(i, 2), nullptr, 16));
        i += 2;
    }
    return bytes;
}

// The track chunks of a file ("MTrk", length and events each), in order;
// stops at the first piece that is not a whole chunk.
inline std::vector<std::string> TrackChunks(const std::string& file)
{
    std::vector<std::string> chunks;
    std::size_t at = 14;
    while (at + 8 <= file.size() && file.compare(at, 4, "MTrk") == 0) {
        std::size_t length = 0;
        for (int i = 0; i < 4; ++i) {
            length = length * 256 + static_cast<unsigned char>(file[at + 4 + i]);
        }
        if (at + 8 + length > file.size()) {
            break;
        }
        chunks.push_back(file.substr(at, 8 + length));
        at += 8 + length;
    }
    return chunks;
}

// The events of a chunk, without "MTrk" and the length.
inline std::string Events(const std::string& chunk) { return chunk.substr(8); }

}  // namespace sorvanta::testing
