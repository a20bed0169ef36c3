/*
 * Lists the bars whose length is off, or says that every bar is in balance. RunBars ignores the
 * interface it is given and uses a BarsReport for both opening and checking, which diverts the
 * good verdict to standard output and leaves other messages to the base class.
 */
#include <iostream>

#include "cli/CliCommand.h"
#include "cli/CliUserInterface.h"
#include "cli/PieceSession.h"
#include "commands/LocateImbalance.h"
#include "commands/Session.h"
#include "midi/BarImbalance.h"

namespace sorvanta::cli {
namespace {

// The verdict belongs on standard output with the findings; every other
// message is the command line's as usual.
class BarsReport : public CliUserInterface {
public:
    BarsReport() : CliUserInterface(std::cerr) {}

    MessageResult ShowMessage(const std::string& text, const std::string& title, MessageIcon icon,
                              MessageButtons buttons) override
    {
        // Compared by exact text, so it must remain the constant that LocateImbalance shows.
        if (text == EveryBarInBalance) {
            std::cout << text << "\n";
            return MessageResult::Ok;
        }
        return CliUserInterface::ShowMessage(text, title, icon, buttons);
    }
};

int RunBars(const CliArguments& args, CliUserInterface&)
{
    BarsReport ui;
    Session session;
    if (const auto failed = OpenPieceSession(args.operands[0], session, ui)) {
        return *failed;
    }
    const LocateImbalanceResult result = LocateImbalance(session, ui);
    for (const BarImbalance& imbalance : result.imbalances) {
        std::cout << BarImbalanceText(imbalance, session.piece.header.ppqn) << "\n";
    }
    // Any outcome other than full balance exits with 1, even when no bar was listed.
    return result.outcome == LocateImbalanceOutcome::EveryBarInBalance ? ExitOk : ExitFailure;
}

}  // namespace

CliCommand BarsCommand()
{
    return {"bars",
            {{"PIECE"},
             "Locate Imbalance: recompiles every track and prints each bar whose length on a track differs from "
             "what its METER gives (Track N, bar B: short by ...), earliest first (exit 1), or that every bar is "
             "in balance (exit 0).",
             {}},
            RunBars};
}

}  // namespace sorvanta::cli
