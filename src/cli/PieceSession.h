#pragma once

#include <optional>
#include <string>

#include "cli/CliOptions.h"

namespace sorvanta {
struct Session;
}

namespace sorvanta::cli {

class CliUserInterface;

// Opens the piece named by a PIECE argument into session for a command that
// recompiles every track: the piece values read as for recalc, the tables
// sized and empty, the piece marked open, no track suppressed, the track
// files recovered from the journal as Open recovers them. Returns
// nothing on success, else the exit status (the problem has been reported).
[[nodiscard]] std::optional<int> OpenPieceSession(const std::string& argument, Session& session,
                                                  CliUserInterface& ui);

// The piece as the window holds it once open, for a command that edits it:
// an edit cut short rolled back, every track compiled (blank places an
// insert left kept as items waiting for their notes), changedFlag clear.
[[nodiscard]] std::optional<int> OpenPieceForEdit(const std::string& argument, Session& session,
                                                  CliUserInterface& ui);
// After an edit: the header file written as Save would (when anything
// changed), then "Track N: M items" for every track on stdout.
int SavePieceAndReport(Session& session, CliUserInterface& ui);

// --suppress=N,M,...: the option, described by help.
CliOption SuppressOption(const std::string& help);

// Suppresses the tracks of a --suppress list in session's track mask.
// Returns nothing on success, else the exit status of the usage error shown.
[[nodiscard]] std::optional<int> SuppressListedTracks(const std::string& list, Session& session);

// The tracks of a --suppress list "N,M,..." (each 1 to trackCount) as a
// track selection of trackCount "0"/"1" characters; nothing when the list
// is not one.
[[nodiscard]] std::optional<std::string> ParseTrackList(const std::string& list, int trackCount);

}  // namespace sorvanta::cli
