#include "commands/SettingsDialog.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "commands/Session.h"
#include "commands/ShowWriteFailure.h"
#include "model/Latin1Text.h"
#include "model/ParseInteger.h"
#include "ports/MainWindowView.h"
#include "storage/Profile.h"
#include "storage/TableMessages.h"

namespace sorvanta {
namespace {

constexpr int MaxTracks = 16;
constexpr int MaxShortValue = 32767;

std::optional<std::int64_t> NumberInRange(const std::string& text, std::int64_t low, std::int64_t high)
{
    const auto value = ParseInteger(text);
    if (!value || *value < low || *value > high) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

SettingsDialog::SettingsDialog(Session& session, UserInterface& ui) : session_(session), ui_(ui) {}

void SettingsDialog::Fill()
{
    const PieceHeader& header = session_.piece.header;
    const PieceDefaults& defaults = session_.defaults;
    defaults_[Index(SettingsField::Actsen)] = header.ppqn == defaults.ppqn;
    defaults_[Index(SettingsField::Delay)] = header.delay == defaults.delay;
    defaults_[Index(SettingsField::Temadj)] = header.tempoAdjust == defaults.tempoAdjust;
    defaults_[Index(SettingsField::Tracks)] = header.trackCount == defaults.trackCount;
    defaults_[Index(SettingsField::Nts)] = header.itemsPerTrack == defaults.itemsPerTrack;

    texts_[Index(SettingsField::Actsen)] = std::to_string(header.ppqn == 0 ? 480 : header.ppqn);
    texts_[Index(SettingsField::Delay)] = std::to_string(header.delay);
    texts_[Index(SettingsField::Temadj)] = std::to_string(header.tempoAdjust);
    texts_[Index(SettingsField::Tracks)] = std::to_string(header.trackCount);
    texts_[Index(SettingsField::Nts)] = std::to_string(header.itemsPerTrack);

    std::string description = header.description;
    if (!session_.fileOpenFlag) {
        description = "System default settings";
    } else if (description.empty()) {
        // The title is a file name; the description is file text.
        description = "Settings for " + Latin1FromUtf8(session_.title);
    }
    texts_[Index(SettingsField::Description)] = description;
}

const std::string& SettingsDialog::Text(SettingsField field) const
{
    return texts_[Index(field)];
}

void SettingsDialog::Type(SettingsField field, std::string text)
{
    texts_[Index(field)] = std::move(text);
    defaults_[Index(field)] = false;
}

bool SettingsDialog::DefaultTicked(SettingsField field) const
{
    return HasDefaultBox(field) && defaults_[Index(field)];
}

void SettingsDialog::SetDefaultTicked(SettingsField field, bool ticked)
{
    if (HasDefaultBox(field)) {
        defaults_[Index(field)] = ticked;
    }
}

void SettingsDialog::Spin(SettingsField field, int step)
{
    if (field != SettingsField::Actsen && field != SettingsField::Delay && field != SettingsField::Temadj) {
        return;
    }
    // Text that is not a number counts from 0, as the box's value would.
    const std::int64_t value = ParseInteger(Text(field)).value_or(0);
    Type(field, std::to_string(value + step));
}

std::optional<SettingsField> SettingsDialog::Ok()
{
    PieceHeader& header = session_.piece.header;
    PieceDefaults& defaults = session_.defaults;
    // Writes a setting only when the new default differs from the old one.
    auto makeDefault = [&](SettingsField field, const char* key, auto& defaultValue, auto value) {
        if (!DefaultTicked(field) || value == defaultValue) {
            return;
        }
        const FileWriteResult written = ProfilePut(key, std::to_string(value));
        if (!written.Ok()) {
            ShowWriteFailure(ui_, written, Caption);
        }
        defaultValue = value;
    };

    // A piece needs at least one track and one tick per quarter note.
    const auto tracks = NumberInRange(Text(SettingsField::Tracks), 1, MaxTracks);
    if (!tracks) {
        return SettingsField::Tracks;
    }
    const auto ppqn = NumberInRange(Text(SettingsField::Actsen), 1, MaxShortValue);
    if (!ppqn) {
        return SettingsField::Actsen;
    }
    header.ppqn = static_cast<int>(*ppqn);
    makeDefault(SettingsField::Actsen, PpqnKey, defaults.ppqn, header.ppqn);

    const auto tempoAdjust = NumberInRange(Text(SettingsField::Temadj), std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max());
    if (!tempoAdjust) {
        return SettingsField::Temadj;
    }
    header.tempoAdjust = static_cast<std::int32_t>(*tempoAdjust);
    makeDefault(SettingsField::Temadj, TempoAdjustKey, defaults.tempoAdjust, header.tempoAdjust);

    // The Delay box is only shown: the delay follows the tempo adjustment.
    header.delay = static_cast<std::int32_t>(std::lround(header.tempoAdjust * 0.1));
    defaults.delay = header.delay;

    header.description = Text(SettingsField::Description);

    const auto capacity = NumberInRange(Text(SettingsField::Nts), 1, MaxShortValue);
    if (session_.fileOpenFlag &&
        !EnlargePiece(session_.piece, static_cast<int>(*tracks), capacity ? static_cast<int>(*capacity) : 0, ui_)) {
        return capacity ? SettingsField::Nts : SettingsField::Tracks;
    }

    header.trackCount = static_cast<int>(*tracks);
    makeDefault(SettingsField::Tracks, TrackCountKey, defaults.trackCount, header.trackCount);

    if (!capacity) {
        return SettingsField::Nts;
    }
    header.itemsPerTrack = static_cast<int>(*capacity);
    makeDefault(SettingsField::Nts, ItemsPerTrackKey, defaults.itemsPerTrack, header.itemsPerTrack);

    session_.changedFlag = true;
    return std::nullopt;
}

void SetParameters(Session& session, UserInterface& ui, MainWindowView& view)
{
    SettingsDialog dialog(session, ui);
    dialog.Fill();
    view.ShowSettingsDialog(dialog);
}

}  // namespace sorvanta
