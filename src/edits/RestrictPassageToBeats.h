#pragma once

namespace sorvanta {

class PassageSource;
class PassageTables;
class UserInterface;
struct PassageSelection;

// Narrows every located range of the selection's occurrence to its beat
// window: startingBeat, numberOfBeats beats long, beats measured in the
// selection's beatUnits over the items' note values (control tokens and note
// values that do not read take no time). A range that ends before its window
// is complete keeps the ends the bar search found. The items are read from
// the source's records (the piece the passage is copied from, when it is
// another). False after the message when a file cannot be read.
[[nodiscard]] bool RestrictPassageToBeats(PassageSource& source, const PassageSelection& selection,
                                          PassageTables& tables, UserInterface& ui);

}  // namespace sorvanta
