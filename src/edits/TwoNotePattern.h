#pragma once

#include <string>
#include <vector>

#include "edits/EditPlan.h"
#include "model/TrackRecord.h"

namespace sorvanta {

struct Piece;
struct Session;
class PassageSource;
class UserInterface;

inline constexpr const char* TwoNotePatternCaption = "Two Note Pattern";
inline constexpr const char* SettingUpTwoNotePattern = "Setting up 2 note pattern...";

// What the Two Note Pattern dialog collects, its names and value already
// spelled as the dialog leaves them ("C#", "Bb", "R"; "q", "e.", "q3").
struct TwoNotePatternParams {
    std::string trackSelection;
    int fromBar = 0;
    int toBar = 0;
    std::string noteName1;
    std::string octave1;
    std::string noteName2;
    std::string octave2;
    std::string noteValue;
    int notesPerBar = 0;
};

// The tracks a pattern may go on: the selection without the tempo track
// and the three pedal tracks.
std::string PatternTrackSelection(const std::string& trackSelection);

// The items that take the place of bars fromBar..toBar: notesPerBar per bar,
// note 1 and note 2 taking turns from the first item of each bar, each with
// the note value, adjustment "0", dynamics "64" and its bar.
std::vector<TrackRecord> TwoNotePatternItems(const TwoNotePatternParams& params);

// Works out the pattern over the bars, located on every selected track: each
// track's bar range is replaced by the pattern in one splice. A track the
// pattern would overfill shows the capacity message and stays exactly as it
// was; the other tracks still get their pattern.
EditPlan PlanTwoNotePattern(const Piece& piece, PassageSource& source, const TwoNotePatternParams& params,
                            UserInterface& ui);

// Set up a 2 Note Pattern on the open piece as one edit. False when nothing
// changed.
bool SetUpTwoNotePattern(Session& session, UserInterface& ui, const TwoNotePatternParams& params);

}  // namespace sorvanta
