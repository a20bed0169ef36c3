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

int RunItems(const std::vector<std::string>& args, CliUserInterface& ui)
{
    if (args.size() != 3 || args[1] != "--track") {
        return UsageError("usage: sorvanta-cli items PIECE --track N");
    }
    const auto location = LocatePiece(args[0]);
    if (!location) {
        return ExitUsage;
    }
    Piece piece;
    const PieceDefaults defaults = StartUpPieceValues(piece.header);
    const HeaderReadResult read = ReadHeaderFile(location->headerFile, piece, defaults, ui);
    if (!read.Ok()) {
        ShowHeaderReadProblem(ui, read);
        return ExitFailure;
    }
    const auto track = ParseInteger(args[2]);
    if (!track || *track < 1 || *track > piece.TrackCount()) {
        return UsageError("the piece has tracks 1 to " + std::to_string(piece.TrackCount()) + ", not '" +
                          args[2] + "'");
    }
    const int t = static_cast<int>(*track);
    for (int i = 1; i <= piece.itemCount[t]; ++i) {
        const CompiledItem& item = piece.Item(t, i);
        std::cout << i << ' ' << item.key << ' ' << item.ticks << ' ' << item.value << ' ' << item.bar << '\n';
    }
    return ExitOk;
}

}  // namespace

CliCommand ItemsCommand()
{
    return {"items", "PIECE --track N",
            "Prints the compiled items of track N from the header file: item key ticks value bar.",
            RunItems};
}

}  // namespace sorvanta::cli
