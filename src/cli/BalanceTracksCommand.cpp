#include <iostream>
#include <map>

#include "cli/CliCommand.h"
#include "cli/CliUserInterface.h"
#include "cli/PassageOptions.h"
#include "cli/PieceSession.h"
#include "commands/RecalculateTracks.h"
#include "commands/Session.h"
#include "edits/BalanceTracks.h"
#include "edits/PassagePanel.h"

namespace sorvanta::cli {
namespace {

// Keeps what the track column shows, for standard output.
class TrackColumnCapture : public CliUserInterface {
public:
    using CliUserInterface::CliUserInterface;
    std::map<int, std::string> column;
    void SetTrackColumnValue(int track, const std::string& text) override { column[track] = text; }
};

int RunBalanceTracks(const CliArguments& args, CliUserInterface& ui)
{
    Session session;
    if (const auto failed = OpenPieceSession(args.operands[0], session, ui)) {
        return *failed;
    }
    if (const auto suppress = args.Value("suppress")) {
        if (const auto failed = SuppressListedTracks(*suppress, session)) {
            return *failed;
        }
    }
    // The window's dialog works on the compiled items it holds.
    session.trackSelection.assign(static_cast<std::size_t>(session.piece.TrackCount()), '1');
    if (!RecalculateTracks(session, ui).Ok()) {
        return ExitFailure;
    }
    const PassagePanel panel = PanelFromOptions(args);
    constexpr BeatRule beatRule = BeatRule::SkippedWhenEitherBlank;
    if (const auto refused = CheckPassagePanel(panel, beatRule, BalanceTrackSelection(session), ui)) {
        return RefusedBox(BalanceTracksCaption, PassageFieldLabel(panel, *refused));
    }
    TrackColumnCapture report(std::cerr);
    if (!BalanceTracks(session, report, ReadPassagePanel(panel, beatRule))) {
        return ExitOk;  // the command ran and ended with its own message
    }
    for (int t = 1; t <= session.piece.TrackCount(); ++t) {
        std::cout << "Track " << t << ": " << report.column[t] << " ticks\n";
    }
    return ExitOk;
}

}  // namespace

CliCommand BalanceTracksCommand()
{
    std::vector<CliOption> options = PassageOptions();
    options.push_back(SuppressOption("leave these tracks out, as suppressed tracks"));
    return {"balance-tracks",
            {{"PIECE"},
             "Balance Tracks: prints the length of a passage on every enabled track (Track N: T ticks), "
             "suppressed tracks as 0.",
             options},
            RunBalanceTracks};
}

}  // namespace sorvanta::cli
