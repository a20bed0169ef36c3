#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "edits/UndoEdit.h"
#include "support/PassageFixture.h"

namespace sorvanta::testing {

// A passage fixture that also compares the piece directory before and after
// an edit, and checks that Undo takes the edit back.
class EditFixture : public PassageFixture {
protected:
    // Every file of the piece directory with its bytes; the hidden journal
    // folder is no part of the piece.
    std::map<std::string, std::string> PieceFiles() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(session.pieceDirectory)) {
            if (entry.is_regular_file()) {
                files[entry.path().filename().string()] = FileBytes(entry.path());
            }
        }
        return files;
    }

    // Runs an edit that must change the piece, then checks that Undo puts
    // back every file and every compiled item as they were.
    template <typename Edit>
    void ExpectUndoRestores(Edit edit)
    {
        const auto before = PieceFiles();
        const Piece compiled = session.piece;
        edit();
        ASSERT_NE(PieceFiles(), before) << "the edit changed nothing";
        const UndoResult undone = UndoLastEdit(session, ui);
        EXPECT_EQ(undone.outcome, UndoOutcome::Done);
        EXPECT_EQ(PieceFiles(), before);
        EXPECT_EQ(session.piece.itemCount, compiled.itemCount);
        EXPECT_EQ(CompiledItems(session.piece), CompiledItems(compiled));
    }

    // Every track's compiled items, key, ticks, value and bar.
    static std::vector<std::vector<long long>> CompiledItems(const Piece& piece)
    {
        std::vector<std::vector<long long>> tracks;
        for (int t = 1; t <= piece.TrackCount(); ++t) {
            std::vector<long long>& items = tracks.emplace_back();
            for (int i = 1; i <= piece.itemCount[t]; ++i) {
                const CompiledItem& item = piece.Item(t, i);
                items.insert(items.end(), {item.key, item.ticks, item.value, item.bar});
            }
        }
        return tracks;
    }
};

}  // namespace sorvanta::testing
