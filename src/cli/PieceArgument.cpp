#include "cli/PieceArgument.h"

#include <cerrno>
#include <system_error>

#include "cli/CliCommand.h"
#include "cli/CliUserInterface.h"
#include "model/PieceDefaults.h"
#include "storage/HeaderFile.h"
#include "storage/OpenRegularFile.h"
#include "storage/PiecePaths.h"
#include "storage/ReadPieceDefaults.h"

namespace sorvanta::cli {
namespace {

const std::string pieceExtension = ".PCR";

bool EndsWithPieceExtension(const std::string& name)
{
    return name.size() > pieceExtension.size() &&
           name.compare(name.size() - pieceExtension.size(), pieceExtension.size(), pieceExtension) == 0;
}

}  // namespace

std::optional<PieceLocation> LocatePiece(const std::string& argument)
{
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(argument, error).lexically_normal();
    if (!path.has_filename()) {
        path = path.parent_path();  // "NAME.PCR/" names the directory
    }
    PieceLocation location;
    if (std::filesystem::is_directory(path, error)) {
        location.pieceDirectory = path;
    } else if (path.filename() == path.parent_path().filename()) {
        location.pieceDirectory = path.parent_path();
    } else if (!std::filesystem::exists(path, error)) {
        location.pieceDirectory = path;  // told below that it is missing
    }
    const std::string name = location.pieceDirectory.filename().string();
    const std::string title =
        EndsWithPieceExtension(name) ? name.substr(0, name.size() - pieceExtension.size()) : "";
    if (!IsSafePieceTitle(title)) {
        UsageError("'" + argument + "' is neither a piece directory NAME.PCR nor the header file inside one");
        return std::nullopt;
    }
    if (!std::filesystem::is_directory(location.pieceDirectory, error)) {
        // Only a directory that is not there is "no piece directory"; a loop
        // of links, a name too long or a folder we may not enter says why.
        const int why = error.value();
        if (why != 0 && why != ENOENT && why != ENOTDIR) {
            UsageError(FileReadResult{location.pieceDirectory.string(), why, {}}.Text());
        } else {
            UsageError("there is no piece directory " + location.pieceDirectory.string());
        }
        return std::nullopt;
    }
    location.title = title;
    location.fileDirectory = location.pieceDirectory.parent_path();
    location.headerFile = PiecePaths::InPieceDirectory(location.pieceDirectory, title).HeaderFile();
    return location;
}

PieceDefaults StartUpPieceValues(PieceHeader& header)
{
    PieceDefaults defaults;
    ReadStartUpDefaults(defaults);
    CopyPieceDefaults(defaults, header);
    return defaults;
}

bool ReadPieceValues(const PieceLocation& location, const PieceDefaults& defaults, PieceHeader& header,
                     CliUserInterface& ui)
{
    std::error_code error;
    if (!std::filesystem::exists(location.headerFile, error)) {
        SetRebuiltHeaderValues(header, defaults);
        return true;
    }
    // Only line 1 is needed: the compiled items are what is being rebuilt,
    // so damage among them does not stand in the way.
    const HeaderReadResult read = ReadHeaderValues(location.headerFile, header, defaults);
    if (!read.Ok()) {
        ShowHeaderReadProblem(ui, read);
        return false;
    }
    return true;
}

}  // namespace sorvanta::cli
