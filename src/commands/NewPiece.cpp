/*
 * Starts a new, empty piece: it settles on a title, makes the piece's directory, then resets the
 * session, the piece tables and the main window to match. CheckNewTitle filters the title before
 * it becomes part of a path, and CreatePieceDirectory finds out whether it is free by trying to
 * make the directory. FileNew sets the session's title and paths only after that has succeeded. It
 * settles fileOpenFlag last, by whether the tables could be sized.
 */
#include "commands/NewPiece.h"

#include <filesystem>
#include <system_error>

#include "commands/MakeEditsDurable.h"
#include "commands/RecentFiles.h"
#include "commands/SaveChanges.h"
#include "commands/Session.h"
#include "model/AllocatePiece.h"
#include "model/PieceDefaults.h"
#include "ports/MainWindowView.h"
#include "ports/ProgramInfo.h"
#include "ports/UserInterface.h"
#include "storage/PiecePaths.h"
#include "storage/ReadPieceDefaults.h"
#include "storage/TableMessages.h"

namespace sorvanta {
namespace {

constexpr const char* NewTitlePrompt = "Enter name of new file (no Extension)";

// ASCII letters only: the bytes of a UTF-8 title outside ASCII stay as typed.
std::string UpperCase(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

enum class Created { Yes, AskAgain };

// Creates the piece directory; says why when it cannot.
Created CreatePieceDirectory(const std::filesystem::path& directory, UserInterface& ui)
{
    std::error_code error;
    if (std::filesystem::create_directory(directory, error)) {
        return Created::Yes;
    }
    // create_directory returns false without an error when the directory is already there, and
    // reports file_exists when something else holds the name. Both mean that the title is taken.
    if (!error || error == std::errc::file_exists) {
        ui.ShowMessage("This title already exists", "MKDIR", MessageIcon::None);
    } else {
        ui.ShowMessage("Could not create the piece directory " + directory.string() + ": " + error.message(),
                       ProgramTitle, MessageIcon::Exclamation);
    }
    return Created::AskAgain;
}

}  // namespace

std::optional<std::string> CheckNewTitle(const std::string& title)
{
    constexpr const char* plainName =
        "A title is a plain name: it cannot hold \"/\", \"\\\", \".\" or a control character.";
    if (!IsSafePieceTitle(title)) {
        return plainName;
    }
    for (const char c : title) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be -61 and pass for a control
        // character below 0x20. The cast makes it 195.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == '.' || byte < 0x20 || byte == 0x7F) {
            return plainName;
        }
    }
    return std::nullopt;
}

void FileNew(Session& session, UserInterface& ui, MainWindowView& view)
{
    if (!OfferToSaveChanges(session, ui, SavePrompt::BeforeNewOrOpen)) {
        return;
    }
    std::string title;
    std::optional<PiecePaths> paths;
    for (;;) {
        const auto answer = ui.InputFileName(NewTitlePrompt, "Directory is " + session.fileDirectory, "");
        if (!answer || answer->empty()) {
            return;
        }
        // Converted before the check and before the path is built, so the directory and the
        // session's title have the same spelling.
        title = UpperCase(*answer);
        if (const auto problem = CheckNewTitle(title)) {
            ui.ShowMessage(*problem, "New Title", MessageIcon::Exclamation);
            continue;
        }
        paths.emplace(session.fileDirectory, title);
        if (CreatePieceDirectory(paths->PieceDirectory(), ui) == Created::Yes) {
            break;
        }
    }

    session.title = title;
    session.pieceDirectory = paths->PieceDirectory().string();
    (void)MakeEditsDurable(session, ui, ProgramTitle);  // of the piece open until now
    session.journal.reset();
    view.SetTitleLabel(title);
    session.skipDialog = false;
    session.headerPath = paths->HeaderFile().string();
    // The header file does not exist yet, only its directory. Opening this entry before a first
    // save is the case NeverSavedPiece in OpenPiece.cpp looks for.
    AddRecentFile(session, view, session.headerPath);
    view.EnterEntryMode();

    PieceHeader& header = session.piece.header;
    ReadPieceDefaults(session.defaults);
    CopyPieceDefaults(session.defaults, header);
    // Set after the defaults are copied, so that this piece's own directory stands whatever the
    // copy brought.
    header.fileDirectory = session.fileDirectory;
    if (const TableResult sized = AllocatePiece(session.piece); !sized.Ok()) {
        ShowTableProblem(ui, sized);
        // The tables no longer fit the piece values: no piece is open.
        session.fileOpenFlag = false;
        view.LeaveEntryMode();
        return;
    }
    ShowEmptyTrackColumn(ui, session.piece.TrackCount());
    session.observers.PieceReplaced();
    session.currentTrack = 1;
    // Replaces any tempo that came with the defaults, so a new piece starts at 60.
    header.tempo = "60";
    view.SetTempoText(header.tempo);
    view.SetTrackText("1");
    view.FocusTempo();
    session.fileOpenFlag = true;
}

}  // namespace sorvanta
