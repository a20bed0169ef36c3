/*
 * Checks one piece for balance and prints the length of each track, then the verdict. RunBalance
 * opens the piece, applies the suppress list and hands the check a BalanceReport in place of the
 * command line's interface. The check reports through calls on that object, which stores them, and
 * RunBalance prints only after the check has returned, so a failed read leaves no partial table.
 */
#include <iostream>
#include <map>

#include "cli/CliCommand.h"
#include "cli/CliUserInterface.h"
#include "cli/PieceSession.h"
#include "commands/CheckTracksForBalance.h"
#include "commands/Session.h"
#include "midi/MidiMessages.h"
#include "midi/TrackEnableMask.h"

namespace sorvanta::cli {
namespace {

// Keeps the per-track column and the verdict for standard output; every
// other message goes on to the command line's own interface.
class BalanceReport : public UserInterface {
public:
    explicit BalanceReport(UserInterface& next) : next(next) {}

    // Keyed by track number; a later value for the same track replaces the earlier one.
    std::map<int, std::string> durations;
    std::string verdict;

    MessageResult ShowMessage(const std::string& text, const std::string& title, MessageIcon icon,
                              MessageButtons buttons) override
    {
        // The verdict is recognised by its exact text, so these constants must stay the ones the
        // check shows. Any other wording would go on to the wrapped interface and leave verdict
        // empty.
        if (text == miditext::InBalance || text == miditext::OutOfBalance) {
            verdict = text;
            return MessageResult::Ok;
        }
        return next.ShowMessage(text, title, icon, buttons);
    }
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override
    {
        return next.InputBox(prompt, title, defaultText);
    }
    std::optional<std::string> ChooseOpenFile(const std::string& filter, const std::string& initialDirectory) override
    {
        return next.ChooseOpenFile(filter, initialDirectory);
    }
    DialogOutcome RunDialog(DialogForm& form) override { return next.RunDialog(form); }
    void Beep() override {}
    void SetBusy(bool) override {}
    void SetStatus(int, const std::string&) override {}
    void SetTrackColumnHeading(const std::string&) override {}
    void SetTrackColumnValue(int track, const std::string& text) override { durations[track] = text; }
    void MarkTrackSuppressed(int, bool) override {}
    void SetCaption(const std::string&) override {}

private:
    // Not owned; the wrapped interface must outlive this object.
    UserInterface& next;
};

int RunBalance(const CliArguments& args, CliUserInterface& ui)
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
    BalanceReport report(ui);
    const BalanceCheckOutcome outcome = CheckTracksForBalance(session, report);
    if (outcome == BalanceCheckOutcome::ReadFailed) {
        return ExitFailure;  // the file and the reason went to standard error
    }
    // Walks the piece's tracks rather than the map, so each track gets a line in order.
    for (int t = 1; t <= session.piece.TrackCount(); ++t) {
        std::cout << "Track " << t << ": " << report.durations[t] << " ticks\n";
    }
    std::cout << report.verdict << "\n";
    // Out of balance shares exit status 1 with a failed read, but only the former prints a
    // verdict.
    return outcome == BalanceCheckOutcome::InBalance ? ExitOk : ExitFailure;
}

}  // namespace

CliCommand BalanceCommand()
{
    return {"balance",
            {{"PIECE"},
             "Check Tracks for Balance: recompiles every track and prints each track's length (Track N: T ticks), "
             "suppressed tracks as 0, then whether the tracks are in balance (exit 0) or not (exit 1). A track file that cannot be read is "
             "named on standard error with the reason (exit 1).",
             {SuppressOption("leave these tracks out of the check, as suppressed tracks")}},
            RunBalance};
}

}  // namespace sorvanta::cli
