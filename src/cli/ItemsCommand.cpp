/*
 * Prints the compiled items of one track as plain text, one line per item. RunItems locates the
 * piece, loads its header file into a Piece, and only then checks the wanted track, because the
 * upper limit is the track count just loaded. ItemsCommand ties that function to the command's
 * name, operand and required track option.
 */
#include <iostream>

#include "cli/CliCommand.h"
#include "cli/CliUserInterface.h"
#include "cli/PieceArgument.h"
#include "model/ParseInteger.h"
#include "model/Piece.h"
#include "model/PieceDefaults.h"
#include "storage/HeaderFile.h"

namespace sorvanta::cli {
namespace {

int RunItems(const CliArguments& args, CliUserInterface& ui)
{
    const auto location = LocatePiece(args.operands[0]);
    if (!location) {
        return ExitUsage;
    }
    Piece piece;
    // The start-up values must be in place before the read, which is handed the same defaults.
    const PieceDefaults defaults = StartUpPieceValues(piece.header);
    const HeaderReadResult read = ReadHeaderFile(location->headerFile, piece, defaults, ui);
    if (!read.Ok()) {
        ShowHeaderReadProblem(ui, read);
        return ExitFailure;
    }
    const std::string trackText = *args.Value("track");
    const auto track = ParseStrictInteger(trackText, 1, piece.TrackCount());
    if (!track) {
        return UsageError("the piece has tracks 1 to " + std::to_string(piece.TrackCount()) + ", not '" +
                          trackText + "'");
    }
    const int t = static_cast<int>(*track);
    // Tracks and items both count from 1, so a track with an item count of 0 prints nothing and
    // still ends in ExitOk.
    for (int i = 1; i <= piece.itemCount[t]; ++i) {
        const CompiledItem& item = piece.Item(t, i);
        std::cout << i << ' ' << item.key << ' ' << item.ticks << ' ' << item.value << ' ' << item.bar << '\n';
    }
    return ExitOk;
}

}  // namespace

CliCommand ItemsCommand()
{
    return {"items",
            {{"PIECE"},
             "Prints the compiled items of one track from the header file, one line each: item key ticks value "
             "bar.",
             {{"track", 't', OptionValue::Required, "N", "the track to list", true}}},
            RunItems};
}

}  // namespace sorvanta::cli
