#pragma once

#include <string>

namespace sorvanta {

class PassageSource;
class PassageTables;
class UserInterface;
struct PassageSelection;

enum class [[nodiscard]] LocateStatus { Okay, No };

// Finds the bar range rangeFrom..rangeTo of the selection on every track of
// trackSelection that has items, occurrence by occurrence up to its
// repeatNumber, each searched after the end of the one before. A bar missing
// on a track gives "Bar number N Track T not found"; bars that decrease
// inside a range before the To bar was met give "... invalid". Once the To
// bar has been met, a lower bar ends the occurrence: that is where a repeat
// that numbers its bars again begins. Reads the open piece's compiled bars,
// or another piece's track files (LocatePassageInOtherPiece), as the source
// says. A file that cannot be read is shown and answers No.
LocateStatus LocatePassageByBars(PassageSource& source, const PassageSelection& selection,
                                 const std::string& trackSelection, PassageTables& tables, UserInterface& ui);

}  // namespace sorvanta
