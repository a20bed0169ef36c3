/*
 * Converts a piece of the older format into a new piece directory and leaves it ready to open.
 * RunConvert first checks the source and the target directory, then converts the files, sizes the
 * piece, compiles its tracks and writes the header file, and each step works on what the one
 * before left in piece. A step that fails ends the command with a failing exit code, and work
 * already done on disk is not taken back.
 */
#include <iostream>
#include <variant>

#include "cli/CliCommand.h"
#include "cli/CliUserInterface.h"
#include "cli/PieceArgument.h"
#include "commands/ConvertOlderPiece.h"
#include "commands/RecalculateTracks.h"
#include "commands/ShowWriteFailure.h"
#include "model/AllocatePiece.h"
#include "model/Piece.h"
#include "storage/ConvertOldPiece.h"
#include "storage/HeaderFile.h"
#include "storage/PiecePaths.h"
#include "storage/TableMessages.h"

namespace sorvanta::cli {
namespace {

namespace fs = std::filesystem;

int RunConvert(const CliArguments& args, CliUserInterface& ui)
{
    std::error_code error;
    // operands[0] is there because the syntax below names its operand without brackets, so the
    // parser refuses a command line that lacks it.
    const fs::path chosen = fs::absolute(args.operands[0], error).lexically_normal();
    const auto located = LocateOldPiece(chosen.string());
    if (const auto* problem = std::get_if<OldPathProblem>(&located)) {
        ShowOldPathProblem(ui, *problem);
        return ExitFailure;
    }
    const OldPiece& old = std::get<OldPiece>(located);
    // With the error_code overload a path that cannot be examined gives false instead of an
    // exception, and so ends in the usage error.
    if (!fs::is_regular_file(old.headerFile, error)) {
        return UsageError("there is no header file " + old.headerFile.string());
    }
    const fs::path fileDirectory = fs::absolute(args.Value("directory").value_or("."), error).lexically_normal();
    if (!fs::is_directory(fileDirectory, error)) {
        return UsageError("there is no file directory " + fileDirectory.string());
    }

    Piece piece;
    const PieceDefaults defaults = StartUpPieceValues(piece.header);
    const ConversionResult converted = ConvertOldPiece(old, fileDirectory, defaults);
    if (!converted.Ok()) {
        ShowConversionFailure(ui, converted, old.title);
        return ExitFailure;
    }
    // Without a Save to come, the compiled items go into the header file now,
    // so the piece opens with them.
    piece.header = converted.header;
    if (const TableResult sized = AllocatePiece(piece); !sized.Ok()) {
        ShowTableProblem(ui, sized);
        return ExitFailure;
    }
    const PiecePaths paths(fileDirectory, old.title);
    // One '1' for each track selects them all: a piece of 3 tracks gives "111". The count comes
    // from the converted header, so this has to follow its assignment to piece.
    const std::string everyTrack(static_cast<std::size_t>(piece.header.trackCount), '1');
    if (!RecalculateTracks(piece, paths, everyTrack, ui, false).Ok()) {
        return ExitFailure;  // the track files are converted; the message said where an item is wrong
    }
    // The header file is written only after every track has compiled, because it has to carry the
    // results of RecalculateTracks.
    const FileWriteResult written = WriteHeaderFile(paths.HeaderFile(), piece, fileDirectory.string());
    if (!written.Ok()) {
        ShowWriteFailure(ui, written, commandtext::ConvertFileTitle);
        return ExitFailure;
    }
    // Printed last, so a script reading standard output gets a directory only from a conversion
    // that went through.
    std::cout << paths.PieceDirectory().string() << "\n";
    return ExitOk;
}

}  // namespace

CliCommand ConvertCommand()
{
    return {"convert",
            {{"OLD.PLY/OLD.PLY"},
             "Convert Tidewell Player files to Sorvanta: copies the older product's piece into a new piece "
             "directory OLD.PCR (tracks 1 to 13 move up by one), compiles it, writes its header file and prints "
             "the new directory.",
             {{"directory", 'd', OptionValue::Required, "DIR",
               "the file directory that receives the piece (default: the current directory)"}}},
            RunConvert};
}

}  // namespace sorvanta::cli
