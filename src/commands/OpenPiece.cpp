#include "commands/OpenPiece.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "commands/MakeEditsDurable.h"
#include "commands/RecalculateTracks.h"
#include "commands/RecoverInterruptedEdit.h"
#include "commands/RecentFiles.h"
#include "commands/SaveChanges.h"
#include "commands/CommandMessages.h"
#include "commands/Session.h"
#include "commands/ShowWriteFailure.h"
#include "commands/StartUp.h"
#include "model/AllocatePiece.h"
#include "model/PieceDefaults.h"
#include "ports/GuardCommand.h"
#include "ports/MainWindowView.h"
#include "ports/ProgramInfo.h"
#include "ports/UserInterface.h"
#include "storage/HeaderFile.h"
#include "storage/OpenRegularFile.h"
#include "storage/PiecePaths.h"
#include "storage/TableMessages.h"

namespace sorvanta {
namespace {

constexpr const char* PieceExtension = ".PCR";
constexpr const char* PieceDirectoryMarker = ".PCR/";
constexpr const char* InvalidDirectoryText = "Invalid Directory";

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Whether the header file can be opened for reading.
FileReadResult CheckReadable(const std::string& path)
{
    int fd = -1;
    FileReadResult result = OpenRegularFile(path, FileKind::HeaderFile, O_RDONLY, fd);
    if (result.Ok()) {
        ::close(fd);
    }
    return result;
}

// The header file holds the items as they were compiled when the piece was
// saved; the tracks an unfinished edit was taken out of are compiled afresh.
void RecompileRolledBackTracks(Session& session, const std::vector<int>& tracks, UserInterface& ui)
{
    Piece& piece = session.piece;
    std::string selection(static_cast<std::size_t>(piece.TrackCount()), '0');
    for (const int track : tracks) {
        if (track >= 1 && track <= piece.TrackCount()) {
            selection[static_cast<std::size_t>(track - 1)] = '1';
        }
    }
    (void)RecalculateTracks(piece, PiecePaths::InPieceDirectory(session.pieceDirectory, session.title),
                            selection, ui, false);
}

// Rebuilds the header file of the piece directory that holds chosen from its
// track files, at the default settings. Returns the header file's path, or
// nothing when it could not be written (the user has been told).
std::optional<std::string> RebuildHeaderFile(Session& session, UserInterface& ui, const std::string& chosen)
{
    const std::size_t extension = chosen.find(PieceExtension);
    const std::size_t nameStart = chosen.rfind('/', extension) + 1;  // npos + 1 is 0: no directory part
    const std::string title = chosen.substr(nameStart, extension - nameStart);
    const std::string pieceDirectory = chosen.substr(0, extension + std::string(PieceExtension).size());
    if (!IsSafePieceTitle(title)) {
        ui.ShowMessage(InvalidDirectoryText, ProgramTitle, MessageIcon::None);
        return std::nullopt;
    }

    // From here on the tables hold this piece: the piece open before is gone,
    // and must not be saved over its own header file should the rebuild fail.
    session.fileOpenFlag = false;
    (void)RecoverInterruptedEdit(pieceDirectory, title, ui);  // every track is compiled below
    SetRebuiltHeaderValues(session.piece.header, session.defaults);
    if (const TableResult sized = AllocatePiece(session.piece); !sized.Ok()) {
        ShowTableProblem(ui, sized);
        return std::nullopt;
    }
    ShowEmptyTrackColumn(ui, session.piece.TrackCount());
    session.title = title;
    session.pieceDirectory = pieceDirectory;
    session.journal.reset();
    session.trackSelection.assign(static_cast<std::size_t>(session.piece.header.trackCount), '1');
    ui.SetBusy(true);
    // A track that stops on a wrong item keeps what was compiled before it;
    // the message has been shown and the header file holds what there is.
    (void)RecalculateTracks(session, ui);
    ui.SetBusy(false);

    const std::string headerPath = PiecePaths::InPieceDirectory(pieceDirectory, title).HeaderFile().string();
    const std::string fileDirectory = std::filesystem::path(pieceDirectory).parent_path().string();
    const FileWriteResult written = WriteHeaderFile(headerPath, session.piece, fileDirectory);
    if (!written.Ok()) {
        ShowWriteFailure(ui, written, commandtext::SaveFileTitle);
        return std::nullopt;
    }
    session.changedFlag = false;
    return headerPath;
}

// The header file of the piece directory that holds path ("X.PCR/X.PCR" for
// "X.PCR/X02"), or nothing when path lies in no piece directory.
std::optional<std::string> HeaderFileOfPieceDirectory(const std::string& path)
{
    const std::size_t extension = path.find(PieceDirectoryMarker);
    if (extension == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t nameStart = path.rfind('/', extension) + 1;
    const std::string title = path.substr(nameStart, extension - nameStart);
    if (!IsSafePieceTitle(title)) {
        return std::nullopt;
    }
    return PiecePaths::InPieceDirectory(path.substr(0, extension + std::string(PieceExtension).size()), title)
        .HeaderFile()
        .string();
}

// Whether a header file's piece values can be read: only a missing or
// damaged header file is rebuilt at the defaults.
bool HeaderValuesReadable(const std::string& headerFile, const PieceDefaults& defaults)
{
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(headerFile, ignored)) {
        return false;
    }
    PieceHeader values;
    return ReadHeaderValues(headerFile, values, defaults).Ok();
}

// A header file that was never saved (New, notes typed, No to saving) in a
// piece directory that holds track files: the piece is in those files.
bool NeverSavedPiece(const std::string& path)
{
    std::error_code ignored;
    if (!EndsWith(path, PieceExtension) || std::filesystem::exists(path, ignored)) {
        return false;
    }
    const auto header = HeaderFileOfPieceDirectory(path);
    if (!header || *header != path) {
        return false;
    }
    const std::filesystem::path directory = std::filesystem::path(path).parent_path();
    const std::string title = directory.stem().string();
    for (int t = 1; t <= maxTrackCount; ++t) {
        if (std::filesystem::exists(PiecePaths::InPieceDirectory(directory, title).TrackFile(t), ignored)) {
            return true;
        }
    }
    return false;
}

void OpenPath(Session& session, UserInterface& ui, MainWindowView& view, std::string path)
{
    // The piece open so far is closed: its last edits go to the disk now, so
    // that reopening it finds them finished.
    (void)MakeEditsDurable(session, ui, ProgramTitle);
    const bool otherFileOfPiece = path.find(PieceExtension) != std::string::npos && !EndsWith(path, PieceExtension);
    if (otherFileOfPiece) {
        // Another file of a piece whose header file is sound opens that piece.
        if (const auto header = HeaderFileOfPieceDirectory(path);
            header && HeaderValuesReadable(*header, session.defaults)) {
            if (!session.recentFiles.empty() && session.recentFiles.front() == path) {
                session.recentFiles.erase(session.recentFiles.begin());
            }
            AddRecentFile(session, view, *header);
            path = *header;
        }
    }
    if ((otherFileOfPiece && !EndsWith(path, PieceExtension)) || NeverSavedPiece(path)) {
        const auto rebuilt = RebuildHeaderFile(session, ui, path);
        if (!rebuilt) {
            return;
        }
        // The header file, not the file chosen to rebuild it, is what to reopen.
        if (!session.recentFiles.empty() && session.recentFiles.front() == path) {
            session.recentFiles.erase(session.recentFiles.begin());
        }
        AddRecentFile(session, view, *rebuilt);
        path = *rebuilt;
    }

    if (const FileReadResult readable = CheckReadable(path); !readable.Ok()) {
        ui.ShowMessage(readable.Text(), ProgramTitle, MessageIcon::Exclamation);
        return;
    }
    // Checked before anything changes, so that a stray file chosen under
    // "All Files" never becomes the file that Save writes.
    const std::size_t marker = path.find(PieceDirectoryMarker);
    if (marker == std::string::npos) {
        ui.ShowMessage(InvalidDirectoryText, ProgramTitle, MessageIcon::None);
        return;
    }
    const std::size_t titleStart = marker + std::string(PieceDirectoryMarker).size();
    const std::string title = path.substr(titleStart, path.find('.', titleStart) - titleStart);
    const std::string pieceDirectory = path.substr(0, marker + std::string(PieceExtension).size());
    if (!IsSafePieceTitle(title)) {
        ui.ShowMessage(InvalidDirectoryText, ProgramTitle, MessageIcon::None);
        return;
    }

    const std::vector<int> rolledBack = RecoverInterruptedEdit(pieceDirectory, title, ui);
    session.headerPath = path;
    session.fileOpenFlag = true;
    session.skipDialog = false;
    session.title = title;
    session.pieceDirectory = pieceDirectory;
    session.journal.reset();
    view.SetTitleLabel(title);
    view.EnterEntryMode();

    ui.SetBusy(true);
    const HeaderReadResult read = ReadHeaderFile(path, session.piece, session.defaults, ui);
    if (read.Ok() && !rolledBack.empty()) {
        RecompileRolledBackTracks(session, rolledBack, ui);
    }
    ui.SetBusy(false);
    if (!read.Ok() && read.status != HeaderReadResult::Status::SpaceLimitation) {
        // The piece in memory is still the one before, which must never be
        // saved over this file: no piece is open.
        ShowHeaderReadProblem(ui, read);
        session.fileOpenFlag = false;
        view.LeaveEntryMode();
        return;
    }
    session.observers.PieceReplaced();
    session.fileDirectory = std::filesystem::path(pieceDirectory).parent_path().string();
    ui.SetCaption(MainWindowCaption(session.fileDirectory));
    view.SetTempoText(session.piece.header.tempo);
    view.FocusTempo();
}

// Open after its save-changes prompt: the given path (a recent-file entry),
// or the one chosen in the Open dialog.
void OpenPiece(Session& session, UserInterface& ui, MainWindowView& view, std::optional<std::string> given)
{
    if (!OfferToSaveChanges(session, ui, SavePrompt::BeforeNewOrOpen)) {
        return;
    }
    std::string path;
    if (given) {
        path = *given;
    } else {
        // A newcomer, who has opened nothing yet, starts among the samples.
        const bool firstOpen = session.recentFiles.empty() && !session.samplesDirectory.empty();
        const auto chosen = ui.ChooseOpenFile(OpenFilter, firstOpen ? session.samplesDirectory : session.fileDirectory);
        if (!chosen) {
            return;
        }
        path = *chosen;
        AddRecentFile(session, view, path);
    }
    OpenPath(session, ui, view, path);
}

// The file Open is to take for a piece named on the command line.
std::string FileToOpen(const std::string& name)
{
    std::error_code ignored;
    std::filesystem::path path = std::filesystem::absolute(name, ignored).lexically_normal();
    if (!path.has_filename()) {
        path = path.parent_path();  // "NAME.PCR/" names the directory
    }
    const std::string directoryName = path.filename().string();
    if (!std::filesystem::is_directory(path, ignored) || !EndsWith(directoryName, PieceExtension)) {
        return path.string();
    }
    const std::filesystem::path headerFile = path / directoryName;
    if (std::filesystem::exists(headerFile, ignored)) {
        return headerFile.string();
    }
    return path.string() + "/";  // inside the piece directory: Open rebuilds its header file
}

}  // namespace

void OpenNamedPiece(Session& session, UserInterface& ui, MainWindowView& view, const std::string& name)
{
    GuardCommand(ui, [&] {
        if (!OfferToSaveChanges(session, ui, SavePrompt::BeforeNewOrOpen)) {
            return;
        }
        const std::string path = FileToOpen(name);
        AddRecentFile(session, view, path);
        OpenPath(session, ui, view, path);
    });
}

void FileOpen(Session& session, UserInterface& ui, MainWindowView& view)
{
    GuardCommand(ui, [&] { OpenPiece(session, ui, view, std::nullopt); });
}

void RecentFileClick(Session& session, UserInterface& ui, MainWindowView& view, int entry)
{
    GuardCommand(ui, [&] {
        if (entry < 1 || entry > static_cast<int>(session.recentFiles.size())) {
            return;
        }
        if (!OfferToSaveChanges(session, ui, SavePrompt::BeforeRecentFile)) {
            return;
        }
        const std::string path = session.recentFiles[static_cast<std::size_t>(entry) - 1];
        std::error_code ignored;
        if (!std::filesystem::is_directory(std::filesystem::path(path).parent_path(), ignored)) {
            ui.ShowMessage(FileReadResult{path, ENOENT, {}}.Text(), ProgramTitle, MessageIcon::Exclamation);
            return;
        }
        AddRecentFile(session, view, path);
        session.skipDialog = true;
        OpenPiece(session, ui, view, path);
    });
}

}  // namespace sorvanta
