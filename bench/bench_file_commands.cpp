// Open, Save and Recalc of the largest piece through the file commands: 16
// tracks of 32,766 items each, with quiet ports, printing how long each takes.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "BenchUserInterface.h"
#include "commands/FileCommands.h"
#include "commands/OpenPiece.h"
#include "commands/SaveChanges.h"
#include "commands/Session.h"
#include "midi/TrackSelection.h"
#include "ports/MainWindowView.h"
#include "ports/UserInterface.h"

namespace {

using namespace sorvanta;

// With the closing END record, a track file holds 32,767 records, which is the items-per-track
// figure the session is given below.
constexpr int Tracks = 16;
constexpr int Items = 32766;

// Every track chosen in the track selection dialog.
class QuietView : public MainWindowView {
public:
    FormGeometry MainWindowDesignGeometry() override { return {}; }
    void PlaceMainWindow(const FormPlacement&) override {}
    void SetTitleLabel(const std::string&) override {}
    void SetTempoText(const std::string&) override {}
    void SetTrackText(const std::string&) override {}
    void FocusTempo() override {}
    void ShowRecentFiles(const std::vector<std::string>&) override {}
    void EnterEntryMode() override {}
    void LeaveEntryMode() override {}
    void CloseHelpViewer() override {}
    void ShowDirectoryDialog(DirectoryDialog&) override {}
};

// The steady clock never steps backwards, so a change of the system time during a run cannot spoil
// a figure.
double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Track files of the piece BENCH, every item a quarter note.
void WriteTrackFiles(const std::filesystem::path& directory)
{
    // A record is 27 characters with no line break after it. The END record is padded to the same
    // width, 3 + 24, so each file comes to 32,767 x 27 = 884,709 bytes.
    const std::string record = "C    4q         0   64 1   ";
    std::string bytes;
    for (int i = 0; i < Items; ++i) {
        bytes += record;
    }
    bytes += "END" + std::string(24, ' ');
    for (int t = 1; t <= Tracks; ++t) {
        // The number has two digits, as in BENCH01 and BENCH16. The stream lives for one turn of
        // the loop, so each file is flushed and closed before the next is begun.
        std::ofstream out(directory / ("BENCH" + std::string(t < 10 ? "0" : "") + std::to_string(t)),
                          std::ios::binary);
        out << bytes;
    }
}

}  // namespace

int main()
{
    // The name is the same in every run, so what an interrupted run left is removed first. A
    // header file left there would turn the first open into a plain one, and the rebuild would not
    // be measured.
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "sorvanta-bench-file-commands";
    std::filesystem::remove_all(scratch);
    const std::filesystem::path directory = scratch / "BENCH.PCR";
    std::filesystem::create_directories(directory);
    setenv("SORVANTA_PROFILE", (scratch / "sorvanta.ini").c_str(), 1);
    // The stream is a temporary that closes at the end of the statement, so the settings are on
    // file before any command runs.
    std::ofstream(scratch / "sorvanta.ini") << "[sorvanta]\nNts=32767\n";
    WriteTrackFiles(directory);

    bench::BenchUserInterface ui;
    ui.dialogAnswers["frmTrackSel"] = {{"chkTrack(0)", "1"}};  // All
    QuietView view;
    Session session;
    session.fileDirectory = scratch.string();
    session.defaults.itemsPerTrack = 32767;

    // Choosing a track file rebuilds the missing header file: a recalculation
    // of every track and a save, then the open itself.
    ui.fileToOpen = (directory / "BENCH01").string();
    auto start = std::chrono::steady_clock::now();
    FileOpen(session, ui, view);
    std::cout << "open with rebuild: " << MillisecondsSince(start) << " ms\n";

    // The header file has the same name as the directory that holds it. This open has to follow
    // the one above, which creates that file.
    ui.fileToOpen = (directory / "BENCH.PCR").string();
    start = std::chrono::steady_clock::now();
    FileOpen(session, ui, view);
    std::cout << "open: " << MillisecondsSince(start) << " ms\n";

    start = std::chrono::steady_clock::now();
    FileRecalc(session, ui);
    std::cout << "recalc of all tracks: " << MillisecondsSince(start) << " ms\n";

    start = std::chrono::steady_clock::now();
    const bool saved = FileSave(session, ui);
    std::cout << "save: " << MillisecondsSince(start) << " ms\n";

    // A command that failed early would look fast, so the items are added up and checked: 16 x
    // 32,766 = 524,256. Any other sum, or a failed save, makes the exit status 1.
    long items = 0;
    for (int t = 1; t <= Tracks; ++t) {
        items += session.piece.itemCount[t];
    }
    // The update count covers all four commands together, since the counter is not reset between
    // them.
    std::cout << "items: " << items << ", item-count updates: " << ui.columnUpdates << "\n";
    std::filesystem::remove_all(scratch);
    return saved && items == static_cast<long>(Tracks) * Items ? 0 : 1;
}
