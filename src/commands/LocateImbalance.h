#pragma once

#include <vector>

#include "midi/BarImbalance.h"

namespace sorvanta {

struct Session;
class UserInterface;

inline constexpr const char* LocatingImbalance = " Locating imbalance...";
inline constexpr const char* EveryBarInBalance = "Every bar is in balance";
inline constexpr const char* LocateImbalanceTitle = "Locate Imbalance";

enum class LocateImbalanceOutcome { NoPieceOpen, EveryBarInBalance, Found };

struct [[nodiscard]] LocateImbalanceResult {
    LocateImbalanceOutcome outcome = LocateImbalanceOutcome::NoPieceOpen;
    std::vector<BarImbalance> imbalances;  // earliest bar first
};

// Locate Imbalance: recompiles every track from its file, shows each
// track's length in the per-track column and measures every bar of every
// track that takes time against its METER. With nothing out of place it
// says "Every bar is in balance"; the list of what is, the caller shows.
// Suppressed tracks are measured too: Make .MID file plays every track.
// Changes nothing in the piece; a data error found while recompiling has
// its own message and the bars are measured on what was compiled.
LocateImbalanceResult LocateImbalance(Session& session, UserInterface& ui);

}  // namespace sorvanta
