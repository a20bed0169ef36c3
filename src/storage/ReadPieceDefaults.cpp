#include "storage/ReadPieceDefaults.h"

#include <cstdint>

#include "model/ParseInteger.h"
#include "storage/Profile.h"

namespace sorvanta {
namespace {

// The setting's value when it is a whole number in range; otherwise the
// fallback, so that a hand-edited setting can never size an unusable piece.
std::int64_t SettingOr(const char* key, std::int64_t fallback, std::int64_t low, std::int64_t high)
{
    const auto value = ParseInteger(ProfileGet(key));
    return value && *value >= low && *value <= high ? *value : fallback;
}

}  // namespace

void ReadPieceDefaults(PieceDefaults& defaults)
{
    const PieceDefaults builtIn;
    defaults.itemsPerTrack = static_cast<int>(SettingOr(ItemsPerTrackKey, builtIn.itemsPerTrack, 1, 32767));
    defaults.trackCount = static_cast<int>(SettingOr(TrackCountKey, builtIn.trackCount, 1, 16));
    defaults.ppqn = static_cast<int>(SettingOr(PpqnKey, builtIn.ppqn, 1, 32767));
}

void ReadStartUpDefaults(PieceDefaults& defaults)
{
    ReadPieceDefaults(defaults);
    defaults.tempoAdjust =
        static_cast<std::int32_t>(SettingOr(TempoAdjustKey, defaults.tempoAdjust, INT32_MIN, INT32_MAX));
}

}  // namespace sorvanta
