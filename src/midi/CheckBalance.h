#pragma once

#include <cstdint>
#include <string>

namespace sorvanta {

struct EventLists;
struct Piece;
struct PieceHeader;
class UserInterface;

// Which command checks the balance: it decides the tracks that set the
// reference, how suppressed tracks are shown, the tolerance and its limit.
enum class BalanceRule { MakeMidi, MakeModifiedMidi, CheckTracks };

struct BalanceResult {
    bool balanced = false;
    // The length every track must have: the first non-zero total among the
    // tracks taking part, 0 when all are 0.
    std::int64_t balanceReference = 0;
    // Some track differs from the reference, by less than the limit.
    bool needsCorrection = false;
};

// The difference in ticks up to which a track is corrected instead of refused.
int BalanceTolerance(BalanceRule rule, const PieceHeader& header);

// Shows every track's total in the per-track column headed "Durations"; under
// the rules that honour the mask a suppressed track shows "0".
void ShowTrackTicks(const EventLists& lists, BalanceRule rule, const std::string& trackEnableMask,
                    UserInterface& ui);

// Compares and shows the totals and, when a track differs from the reference
// by the rule's limit or more, shows "Tracks out of balance" and reports the
// piece out of balance. Changes nothing.
[[nodiscard]] BalanceResult CompareTrackTicks(const EventLists& lists, BalanceRule rule,
                                              const PieceHeader& header,
                                              const std::string& trackEnableMask, UserInterface& ui);

// CompareTrackTicks, then, when the piece is within the tolerance, records
// for every track that is off the difference its list takes (never the
// piece's items), once it is sure the list can take it. A track that has
// nothing left to adjust is reported, and the piece counts as out of balance.
[[nodiscard]] BalanceResult CheckBalance(const Piece& piece, EventLists& lists, BalanceRule rule,
                                         const PieceHeader& header,
                                         const std::string& trackEnableMask, UserInterface& ui);

}  // namespace sorvanta
