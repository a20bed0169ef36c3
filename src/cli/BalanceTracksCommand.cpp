/*
 * Measures a passage on each track by running the window's own Balance Tracks command with its
 * dialog answered in advance. RunBalanceTracks opens the piece, applies the suppress list, selects
 * all tracks and recompiles them. Only then does it preset the answers and run the command, since
 * the dialog works from compiled items.
 */
#include <iostream>

#include "cli/CliCommand.h"
#include "cli/CliUserInterface.h"
#include "cli/PieceSession.h"
#include "commands/RecalculateTracks.h"
#include "commands/Session.h"
#include "edits/PassageCommands.h"
#include "edits/PassagePanelForm.h"
#include "model/FormOptions.h"

namespace sorvanta::cli {
namespace {

// The passage options, as typed into the boxes of the dialog frmBalance.
std::vector<GivenOption> PanelAnswers(const CliArguments& args)
{
    // Only options actually given become answers. With --from 5 --to 8 the list is from=5 and
    // to=8, and the other boxes get no answer.
    std::vector<GivenOption> answers;
    if (args.Has("by-item")) {
        answers.push_back({"passage", "by-item"});
    }
    for (const char* box : {"from", "to", "repeat", "starting-beat", "beats", "beat-value"}) {
        if (const auto value = args.Value(box)) {
            answers.push_back({box, *value});
        }
    }
    return answers;
}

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
    // The answers must be in place before the command runs, and the name must match the dialog it
    // opens.
    ui.PresetDialog("frmBalance", PanelAnswers(args));
    const auto ticks = BalanceTracksCommand(session, ui);
    // Asked before looking at ticks, because a refused dialog must not be taken for a command that
    // ended normally. A usage error exits with 2, any other refusal with 1.
    if (const auto& failed = ui.FailedDialog()) {
        return failed->status == FormFillStatus::UsageError ? ExitUsage : ExitFailure;
    }
    if (!ticks) {
        return ExitOk;  // the command ran and ended with its own message
    }
    for (int t = 1; t <= session.piece.TrackCount(); ++t) {
        // The result is indexed by track number from 1, so it needs at least TrackCount() + 1
        // entries.
        std::cout << "Track " << t << ": " << (*ticks)[static_cast<std::size_t>(t)] << " ticks\n";
    }
    return ExitOk;
}

}  // namespace

CliCommand BalanceTracksCommand()
{
    return {"balance-tracks",
            {{"PIECE"},
             "Balance Tracks: prints the length of a passage on every enabled track (Track N: T ticks), "
             "suppressed tracks as 0.",
             {
                 {"by-item", 0, OptionValue::None, "", "the passage is items From to To of one track (else bars)"},
                 {"from", 0, OptionValue::Required, "N", "From: the first bar (or item)"},
                 {"to", 0, OptionValue::Required, "N", "To: the last bar (or item)"},
                 {"repeat", 0, OptionValue::Required, "K", "Repeat Number: which occurrence of the bars, 1 to 4 (default 1)"},
                 {"starting-beat", 0, OptionValue::Required, "B", "Starting Beat of a beat window inside the bars"},
                 {"beats", 0, OptionValue::Required, "C", "No. of Beats of the window"},
                 {"beat-value", 0, OptionValue::Required, "L", "Beat Value: a note-value letter of xwhqestzy (default q)"},
                 SuppressOption("leave these tracks out, as suppressed tracks"),
             }},
            RunBalanceTracks};
}

}  // namespace sorvanta::cli
