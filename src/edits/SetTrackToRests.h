#pragma once

#include <string>
#include <vector>

#include "edits/EditPlan.h"
#include "model/TrackRecord.h"

namespace sorvanta {

struct Piece;
struct Session;
class UserInterface;

inline constexpr const char* SetTrackToRestsCaption = "Set Track to Rests";
inline constexpr const char* OnlyOneTrackCanBeSelected = "Only one track can be selected";
inline constexpr const char* OkayToContinue = "Okay to continue ?";

// "Setting track 3 to all rests..."
std::string SettingTrackToRests(int track);

// Works out Set a Track to Rests over the track's items (records of items
// 1..itemCount, item 1 at index 0): every note that takes time becomes a
// rest "R", its other fields kept. Rests, control items (names of five
// letters: pedals, TEMPO, METER, LOCAT) and items of no length stay.
EditPlan PlanSetTrackToRests(const Piece& piece, int track, const std::vector<TrackRecord>& records);

// The edit on the open piece: the notes' records become rests and their
// compiled items key 0 and value 0, ticks and bars kept; the piece is not
// recompiled. False when nothing changed.
bool SetTrackToRests(Session& session, UserInterface& ui, int track);

}  // namespace sorvanta
