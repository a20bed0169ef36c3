// Accepting an item must cost the same at item 10 as at item 30,000: a
// thousand accepts appended to a track that already holds 30,000 items
// against a thousand appended to an empty track, and the same for accepts
// that edit existing items. Every accept writes and syncs its record.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Session.h"
#include "app/UserInterface.h"
#include "entry/EntryPresenter.h"
#include "entry/EntryView.h"
#include "model/AllocatePiece.h"
#include "model/RecalculateTracks.h"
#include "storage/TrackFile.h"

namespace sorvanta {
namespace {

class QuietUserInterface : public UserInterface {
public:
    int messages = 0;
    MessageResult ShowMessage(const std::string&, const std::string&, MessageIcon, MessageButtons) override
    {
        ++messages;
        return MessageResult::Ok;
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&) override { return std::nullopt; }
    void Beep() override {}
    void SetBusy(bool) override {}
    void SetStatus(int, const std::string&) override {}
    void SetTrackColumnHeading(const std::string&) override {}
    void SetTrackColumnValue(int, const std::string&) override {}
    void SetCaption(const std::string&) override {}
};

class QuietEntryView : public EntryView {
public:
    void ShowText(EntryField, const std::string&) override {}
    void SelectAllText(EntryField) override {}
    void SetFieldVisible(EntryField, bool) override {}
    void SetLabelVisible(EntryField, bool) override {}
    void SetLabelCaption(EntryField, const std::string&) override {}
    void SetEntryEnabled(bool) override {}
    void SetMenusEnabled(bool) override {}
    void SetFocus(EntryField) override {}
    void ShowNoteOptions(NoteOptionsDialog&) override {}
    void ShowReviseBarNumbers(ReviseBarNumbersDialog&) override {}
};

constexpr int accepts = 1000;

struct Bench {
    std::filesystem::path directory;
    QuietUserInterface ui;
    QuietEntryView view;
    Session session;

    explicit Bench(const std::filesystem::path& root, int existingItems)
    {
        directory = root / ("piece" + std::to_string(existingItems));
        std::filesystem::create_directories(directory);
        session.title = "Bench";
        session.pieceDirectory = directory.string();
        session.piece.header.itemsPerTrack = 32000;
        if (!AllocatePiece(session.piece, ui)) {
            std::abort();
        }
        session.fileOpenFlag = true;
        FileWriteResult error;
        auto file = TrackFile::Open(TrackFilePath(session.pieceDirectory, session.title, 2), error);
        if (!file) {
            std::abort();
        }
        const TrackRecord note{"C", "4", "q", "0", "64", "1"};
        for (int i = 1; i <= existingItems; ++i) {
            (void)file->WriteTrackRecord(i, note);
        }
        (void)file->WriteEndRecord(existingItems);
        session.trackSelection = std::string(16, '0');
        session.trackSelection[1] = '1';
        RecalculateTracks(session, ui);
    }

    // Seconds per accept of `accepts` F12 presses on track 2 from `item`
    // (nothing for the position after the last item).
    double TimeAccepts(std::optional<int> item)
    {
        EntryPresenter entry(session, ui, view);
        entry.AddEditScanNotes();
        entry.KeyPressed(EntryKey::Enter);
        entry.FieldEdited(EntryField::Track, "2");
        entry.KeyPressed(EntryKey::Enter);
        if (item) {
            entry.FieldEdited(EntryField::Item, std::to_string(*item));
        }
        entry.KeyPressed(EntryKey::Enter);
        entry.FieldEdited(EntryField::Bar, "1");
        entry.FieldEdited(EntryField::Note, "D");
        entry.FieldEdited(EntryField::Octave, "4");
        entry.FieldEdited(EntryField::NoteValue, "e");
        entry.FieldEdited(EntryField::Dynamics, "70");
        const int before = session.piece.itemCount[2];
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < accepts; ++i) {
            entry.KeyPressed(EntryKey::F12);
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        const int expectedCount = item ? before : before + accepts;
        if (session.piece.itemCount[2] != expectedCount || ui.messages != 0) {
            std::fprintf(stderr, "accepts went wrong: %d items, %d messages\n",
                         session.piece.itemCount[2], ui.messages);
            std::exit(1);
        }
        return elapsed.count() / accepts;
    }
};

void Report(const char* what, double small, double large)
{
    std::printf("%-34s %9.1f us %9.1f us   ratio %.2f\n", what, small * 1e6, large * 1e6, large / small);
}

}  // namespace
}  // namespace sorvanta

int main(int argc, char** argv)
{
    using namespace sorvanta;
    // The scratch pieces go where the disk under test is: the directory
    // given, else the system's temporary directory.
    const std::filesystem::path base = argc > 1 ? std::filesystem::path(argv[1])
                                                : std::filesystem::temp_directory_path();
    std::string pattern = (base / "sorvanta-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path root = pattern;
    std::printf("1000 accepts on track 2, each written and synced (%s)\n", root.c_str());
    std::printf("%-34s %12s %12s\n", "", "small track", "30,000 items");
    {
        Bench empty(root, 0);
        Bench full(root, 30000);
        Report("append (empty vs 30,000 items)", empty.TimeAccepts(std::nullopt),
               full.TimeAccepts(std::nullopt));
    }
    {
        Bench small(root, 1000);
        Bench full(root, 30000);
        Report("edit items 1-1000 (1,000 vs 30,000)", small.TimeAccepts(1), full.TimeAccepts(1));
    }
    std::filesystem::remove_all(root);
    return 0;
}
