#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "edits/EditPlan.h"
#include "edits/PassageSelection.h"

namespace sorvanta {

struct Piece;
struct Session;
class PassageRandom;
class PassageSource;
class UserInterface;
class ValueClamp;

inline constexpr const char* RandomizeName = "Randomize a Passage";
inline constexpr const char* Randomizing = "Randomizing...";
inline constexpr const char* RandomizeTitle = "Randomize";
inline constexpr const char* NoTempoSeries = "A series of Tempos has to be set up first";

// What Randomize scatters: the velocities of the notes, or the speeds of
// the TEMPO items of a series.
enum class RandomMode { Dynamics, Tempo };

// What the Randomize a Passage dialog collects.
struct RandomizeParams {
    int track = 1;  // the one track the Track box names
    PassageSelection passage;
    RandomMode mode = RandomMode::Dynamics;
    int lower = 1;  // both limits included
    int upper = 127;
    // The seed typed in; without one the edit takes a fresh seed.
    std::optional<std::uint32_t> seed;
};

// The track selection of a one-track edit: a "1" for track alone.
std::string OneTrackSelection(int trackCount, int track);

// Works out Randomize over the track's passage: each note (Dynamics) or
// TEMPO item (Tempo) of the range, in item order, gets the next value of
// random from lower to upper; a speed is held within 4 to 999 (counted in
// clamp). A range without TEMPO items shows "A series of Tempos has to be
// set up first".
EditPlan PlanRandomize(const Piece& piece, PassageSource& source, const RandomizeParams& params,
                       PassageRandom& random, ValueClamp& clamp, UserInterface& ui);

// Randomize on the open piece as one edit. The status line then names the
// seed it used ("Randomized with seed 1234"), so the same values can be had
// again. False when nothing was changed.
bool RandomizePassage(Session& session, UserInterface& ui, const RandomizeParams& params);

// "Randomized with seed 1234".
std::string RandomizedWithSeed(std::uint32_t seed);

}  // namespace sorvanta
