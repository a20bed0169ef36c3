#pragma once

namespace sorvanta {

struct Session;
class UserInterface;

enum class BalanceCheckOutcome { NoPieceOpen, InBalance, OutOfBalance, ReadFailed };

// Check Tracks for Balance: recompiles every track from its file, shows each
// track's length (suppressed tracks as 0) and says whether the enabled tracks
// agree. Changes nothing in the piece; a data error found while recompiling
// has its own message and the check runs on what was compiled. A track file
// that cannot be read has been reported (the file and why) and ends the
// check with ReadFailed, no verdict given.
[[nodiscard]] BalanceCheckOutcome CheckTracksForBalance(Session& session, UserInterface& ui);

}  // namespace sorvanta
