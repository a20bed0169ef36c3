#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <initializer_list>
#include <string>
#include <vector>

#include "commands/RecalculateTracks.h"
#include "commands/Session.h"
#include "edits/EditPlan.h"
#include "edits/PassageRange.h"
#include "edits/PassageSource.h"
#include "midi/TrackEnableMask.h"
#include "model/AllocatePiece.h"
#include "model/TrackRecord.h"
#include "storage/PiecePaths.h"
#include "storage/TrackFile.h"
#include "support/FakeUserInterface.h"
#include "support/ScratchDirectory.h"

namespace sorvanta {

// Readable ranges in a failed comparison.
inline void PrintTo(const PassageRange& range, std::ostream* out)
{
    *out << "track " << range.track << " items " << range.first << ".." << range.last;
}

}  // namespace sorvanta

namespace sorvanta::testing {

// An item as typed: adjustment 0, dynamics 64.
inline TrackRecord Typed(const std::string& note, const std::string& octave, const std::string& value,
                         int bar)
{
    return {note, octave, value, "0", "64", std::to_string(bar)};
}

// One quarter note per entry, in the bars given: C4, D4, E4 ... so that each
// item can be told apart.
inline std::vector<TrackRecord> QuartersInBars(std::initializer_list<int> bars, const std::string& value = "q")
{
    static const char* names[] = {"C", "D", "E", "F", "G", "A", "B"};
    std::vector<TrackRecord> records;
    int i = 0;
    for (const int bar : bars) {
        records.push_back(Typed(names[i % 7], std::to_string(4 + i / 7 % 4), value, bar));
        ++i;
    }
    return records;
}

// The records a splice inserts, whichever way it holds them.
inline std::vector<TrackRecord> InsertedRecords(const TrackSplice& splice)
{
    std::vector<TrackRecord> records = splice.inserted;
    for (std::size_t at = 0; at + trackRecordSize <= splice.insertedBytes.size(); at += trackRecordSize) {
        records.push_back(ParseTrackRecord(std::string_view(splice.insertedBytes).substr(at, trackRecordSize)));
    }
    return records;
}

// A track's records after a splice, as the edit transaction writes them.
inline std::vector<TrackRecord> Spliced(std::vector<TrackRecord> records, const TrackSplice& splice)
{
    const auto first = records.begin() + (splice.first - 1);
    records.erase(first, first + splice.removed);
    const std::vector<TrackRecord> inserted = InsertedRecords(splice);
    records.insert(records.begin() + (splice.first - 1), inserted.begin(), inserted.end());
    return records;
}

// A piece PIECE in a scratch directory, open in a session, whose tracks are
// written as track files and compiled as Open would leave them.
class PassageFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.title = "PIECE";
        session.fileDirectory = scratch.Path().string();
        session.pieceDirectory = (scratch.Path() / "PIECE.PCR").string();
        std::filesystem::create_directories(session.pieceDirectory);
        session.piece.header.trackCount = 16;
        session.piece.header.itemsPerTrack = 100;
        ASSERT_TRUE(AllocatePiece(session.piece).Ok());
        session.fileOpenFlag = true;
        session.trackEnableMask = NewTrackEnableMask();
    }

    PiecePaths Paths() const { return PiecePaths::InPieceDirectory(session.pieceDirectory, session.title); }

    // Writes a track file of another piece (or this one) and, for this
    // piece, compiles the track.
    void GivenTrack(int track, const std::vector<TrackRecord>& records, const std::string& title = "PIECE")
    {
        const std::filesystem::path directory = scratch.Path() / (title + ".PCR");
        std::filesystem::create_directories(directory);
        std::string bytes;
        for (const TrackRecord& record : records) {
            bytes += FormatTrackRecord(record);
        }
        TrackRecord end;
        end.noteName = "END";
        bytes += FormatTrackRecord(end);
        WriteBytes(directory / PiecePaths::TrackFileName(title, track), bytes);
        if (title != session.title && !std::filesystem::exists(directory / (title + ".PCR"))) {
            WriteBytes(directory / (title + ".PCR"), "");  // the header file that makes it a piece
        }
        if (title == session.title) {
            std::string selection(16, '0');
            selection[static_cast<std::size_t>(track - 1)] = '1';
            ASSERT_TRUE(RecalculateTracks(session.piece, Paths(), selection, ui, false).Ok());
        }
    }

    // The items of a track file of this piece, up to its end marker.
    std::vector<TrackRecord> Items(int track)
    {
        std::vector<TrackRecord> records;
        EXPECT_TRUE(ReadTrackFile(Paths().TrackFile(track), records).Ok());
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i].noteName == "END") {
                records.resize(i);
                break;
            }
        }
        return records;
    }

    PassageSource OpenPieceSource() { return PassageSource::OpenPiece(session.piece, Paths(), ui); }

    // "0110..." for the tracks given, over the piece's 16 tracks.
    static std::string Tracks(std::initializer_list<int> tracks)
    {
        std::string selection(16, '0');
        for (const int t : tracks) {
            selection[static_cast<std::size_t>(t - 1)] = '1';
        }
        return selection;
    }

    ScratchDirectory scratch;
    Session session;
    FakeUserInterface ui;
};

}  // namespace sorvanta::testing
