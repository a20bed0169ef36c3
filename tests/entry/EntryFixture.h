#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FakeEntryView.h"
#include "commands/ItemCountColumn.h"
#include "commands/RecalculateTracks.h"
#include "commands/Session.h"
#include "entry/EntryPresenter.h"
#include "model/AllocatePiece.h"
#include "storage/PiecePaths.h"
#include "storage/TrackFile.h"
#include "support/FakeUserInterface.h"
#include "support/ScratchDirectory.h"

namespace sorvanta::testing {

// A piece "Etude" open in a scratch directory with the entry screen on it.
class EntryFixture : public ::testing::Test {
protected:
    ScratchDirectory scratch;
    FakeUserInterface ui;
    FakeEntryView view;
    Session session;
    ItemCountColumn column{session, ui};
    std::unique_ptr<EntryPresenter> entry;

    void SetUp() override
    {
        session.title = "Etude";
        session.fileDirectory = scratch.Path().string();
        session.pieceDirectory = (scratch.Path() / "Etude.PCR").string();
        std::filesystem::create_directory(session.pieceDirectory);
        ASSERT_TRUE(AllocatePiece(session.piece).Ok());
        session.fileOpenFlag = true;
        session.trackSelection.assign(16, '0');
        entry = std::make_unique<EntryPresenter>(session, ui, view);
    }

    std::filesystem::path TrackPath(int track) const
    {
        return PiecePaths::InPieceDirectory(session.pieceDirectory, session.title).TrackFile(track);
    }

    // Writes the records and the end marker into a track's file and compiles
    // the track, as opening a piece would leave it.
    void GivenTrack(int track, const std::vector<TrackRecord>& records)
    {
        std::filesystem::remove(TrackPath(track));
        std::string bytes;
        for (const TrackRecord& record : records) {
            AppendTrackRecord(bytes, record);
        }
        AppendTrackRecord(bytes, {"END", "", "", "", "", ""});
        TrackFile file;
        ASSERT_TRUE(file.Open(TrackPath(track)).Ok());
        ASSERT_TRUE(file.WriteRecordBytes(1, bytes).Ok());
        ASSERT_TRUE(file.Sync().Ok());
        session.trackSelection.assign(16, '0');
        session.trackSelection[static_cast<std::size_t>(track - 1)] = '1';
        ASSERT_TRUE(RecalculateTracks(session, ui).Ok());
        ASSERT_EQ(session.piece.itemCount[track], static_cast<int>(records.size()));
    }

    static TrackRecord Note(const std::string& name, const std::string& octave,
                            const std::string& value, const std::string& bar,
                            const std::string& dynamics = "64")
    {
        return {name, octave, value, "0", dynamics, bar};
    }

    // Quarter notes C4 in the given bars.
    static std::vector<TrackRecord> QuartersInBars(const std::vector<int>& bars)
    {
        std::vector<TrackRecord> records;
        for (int bar : bars) {
            records.push_back(Note("C", "4", "q", std::to_string(bar)));
        }
        return records;
    }

    // Read through a handle of its own, as another program would see it.
    TrackRecord Record(int track, int position)
    {
        TrackFile file;
        TrackRecord record;
        if (!file.Open(TrackPath(track)).Ok() || !file.ReadTrackRecord(position, record).Ok()) {
            ADD_FAILURE() << "track file " << track << " unreadable";
        }
        return record;
    }

    int RecordCount(int track)
    {
        TrackFile file;
        return file.Open(TrackPath(track)).Ok() ? file.RecordCount() : -1;
    }

    void Key(EntryKey key) { entry->KeyPressed(key); }
    void Type(const std::string& keys) { view.Type(*entry, keys); }
    // Replaces the focused field's text and moves on with Enter.
    void TypeEnter(const std::string& keys)
    {
        Type(keys);
        Key(EntryKey::Enter);
    }
    const std::string& Field(EntryField field) const { return view.Text(field); }
    EntryField Focus() const { return entry->State().focus; }

    // Add/Edit/Scan Notes, then track and item chosen; the focus ends in
    // the bar field.
    void EnterAt(int track, std::optional<int> item = std::nullopt)
    {
        ASSERT_TRUE(entry->AddEditScanNotes());
        Key(EntryKey::Enter);  // tempo unchanged: on to the track
        TypeEnter(std::to_string(track));
        if (item) {
            Type(std::to_string(*item));
        }
        Key(EntryKey::Enter);
        ASSERT_EQ(Focus(), EntryField::Bar);
    }

    // Types one item from the bar field on, leaving each field with Enter,
    // and accepts it with F12.
    void TypeItem(const std::string& bar, const std::string& note, const std::string& octave,
                  const std::string& value, const std::string& dynamics)
    {
        TypeEnter(bar);
        TypeEnter(note);
        if (entry->State().fieldVisible[Index(EntryField::Octave)]) TypeEnter(octave);
        if (entry->State().fieldVisible[Index(EntryField::NoteValue)]) TypeEnter(value);
        if (entry->State().fieldVisible[Index(EntryField::Adjustment)]) Key(EntryKey::Enter);
        if (entry->State().fieldVisible[Index(EntryField::Dynamics)]) Type(dynamics);
        Key(EntryKey::F12);
    }
};

}  // namespace sorvanta::testing
