/*
 * Edits a piece's settings through a presenter that holds each box as text and each default box as
 * a tick. Fill loads them from the piece's header and the session's defaults, and Form builds a
 * dialog whose edits come back through Type and SetDefaultTicked. Ok then reads the texts, checks
 * them and writes them to the header, the defaults and the profile. The rows table ties each field
 * to its box names and refusal text. SetParameters runs the steps in the order they need: Fill,
 * Form, then the dialog.
 */
#include "commands/SettingsDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "commands/FileMenuOpened.h"
#include "commands/Session.h"
#include "commands/ShowWriteFailure.h"
#include "model/Latin1Text.h"
#include "model/ParseInteger.h"
#include "model/FormOptions.h"
#include "ports/UserInterface.h"
#include "storage/Profile.h"
#include "storage/TableMessages.h"

namespace sorvanta {
namespace {

constexpr int MaxTracks = 16;
constexpr int MaxShortValue = 32767;

// The spin and defaultBox names are nullptr where a row has no such control, and Form tests them
// before use.
struct Row {
    SettingsField field;
    const char* label;
    const char* box;
    const char* spin;
    const char* defaultBox;
    const char* refused;  // why OK refuses the box
};

// The order must be that of SettingsField, because RowOf uses the enum value as the index. Delay
// and Description have an empty refusal text, as Ok never returns them.
constexpr Row rows[] = {
    {SettingsField::Actsen, "PPQN", "txtActsen", "spnActsen", "chkDefaultActsen", "PPQN must be 1 to 32767"},
    {SettingsField::Delay, "Delay", "txtDelay", "spnDelay", "chkDefaultDelay", ""},
    {SettingsField::Temadj, "Tempo Adjustment", "txtTemadj", "spnTemadj", "chkDefaultTemadj",
     "Tempo Adjustment must be a whole number"},
    {SettingsField::Description, "Description", "txtDescription", nullptr, nullptr, ""},
    {SettingsField::Tracks, "Number of Tracks", "txtTracks", nullptr, "chkDefaultTracks",
     "Number of Tracks must be 1 to 16"},
    {SettingsField::Nts, "Items Per Track", "txtNts", nullptr, "chkDefaultNts", "Items Per Track must be 1 to 32767"},
};

const Row& RowOf(SettingsField field)
{
    return rows[static_cast<std::size_t>(field)];
}

// A spin button's step: text that is not a number counts from 0, as the
// box's value would.
std::string Stepped(const std::string& text, int step)
{
    // "480" with step -1 gives "479". No range is checked here: stepping "1" down leaves "0" in
    // the PPQN box, which Ok then refuses.
    return std::to_string(ParseInteger(text).value_or(0) + step);
}

std::optional<std::int64_t> NumberInRange(const std::string& text, std::int64_t low, std::int64_t high)
{
    // Text that is not a number and a number out of range give the same empty answer, so the
    // refusal text of a row has to fit both.
    const auto value = ParseInteger(text);
    if (!value || *value < low || *value > high) {
        return std::nullopt;
    }
    return value;
}

// The track among the first tracks that holds the most items, if any holds one.
std::optional<int> FullestTrack(const Piece& piece, int tracks)
{
    std::optional<int> fullest;
    // Tracks count from 1. The smaller of the two counts is the limit, so a larger number typed in
    // the box does not read past the piece's tracks. On a tie the lower track stays.
    for (int t = 1; t <= std::min(tracks, piece.TrackCount()); ++t) {
        if (piece.itemCount[t] > 0 && (!fullest || piece.itemCount[t] > piece.itemCount[*fullest])) {
            fullest = t;
        }
    }
    return fullest;
}

std::string ItemsPerTrackTooSmall(int track, int count)
{
    // The extra one is for the end marker: a track with 100 items needs at least 101.
    return "Items Per Track must be at least " + std::to_string(count + 1) + ": track " + std::to_string(track) +
           " holds " + std::to_string(count) + " items.";
}

}  // namespace

SettingsDialog::SettingsDialog(Session& session, UserInterface& ui) : session(session), ui(ui) {}

void SettingsDialog::Fill()
{
    const PieceHeader& header = session.piece.header;
    const PieceDefaults& defaults = session.defaults;
    // The ticks are set directly, not through Type, which would clear them. A box starts ticked
    // when the piece already has the default value.
    defaultTicks[Index(SettingsField::Actsen)] = header.ppqn == defaults.ppqn;
    defaultTicks[Index(SettingsField::Delay)] = header.delay == defaults.delay;
    defaultTicks[Index(SettingsField::Temadj)] = header.tempoAdjust == defaults.tempoAdjust;
    defaultTicks[Index(SettingsField::Tracks)] = header.trackCount == defaults.trackCount;
    defaultTicks[Index(SettingsField::Nts)] = header.itemsPerTrack == defaults.itemsPerTrack;

    // A header with ppqn 0 shows 480, since Ok would refuse a 0 that the user never typed.
    texts[Index(SettingsField::Actsen)] = std::to_string(header.ppqn == 0 ? 480 : header.ppqn);
    texts[Index(SettingsField::Delay)] = std::to_string(header.delay);
    texts[Index(SettingsField::Temadj)] = std::to_string(header.tempoAdjust);
    texts[Index(SettingsField::Tracks)] = std::to_string(header.trackCount);
    texts[Index(SettingsField::Nts)] = std::to_string(header.itemsPerTrack);

    std::string description = header.description;
    if (!session.fileOpenFlag) {
        description = "System default settings";
    } else if (description.empty()) {
        // The title is a file name; the description is file text.
        description = "Settings for " + Latin1FromUtf8(session.title);
    }
    texts[Index(SettingsField::Description)] = description;
}

const std::string& SettingsDialog::Text(SettingsField field) const
{
    return texts[Index(field)];
}

void SettingsDialog::Type(SettingsField field, std::string text)
{
    texts[Index(field)] = std::move(text);
    defaultTicks[Index(field)] = false;
}

bool SettingsDialog::DefaultTicked(SettingsField field) const
{
    // The array has a slot for Description too; this test makes it read as unticked whatever the
    // slot holds.
    return HasDefaultBox(field) && defaultTicks[Index(field)];
}

void SettingsDialog::SetDefaultTicked(SettingsField field, bool ticked)
{
    if (HasDefaultBox(field)) {
        defaultTicks[Index(field)] = ticked;
    }
}

void SettingsDialog::Spin(SettingsField field, int step)
{
    // The other rows have no spin button, so a step for them does nothing.
    if (field != SettingsField::Actsen && field != SettingsField::Delay && field != SettingsField::Temadj) {
        return;
    }
    Type(field, Stepped(Text(field), step));
}

// Applies as it checks: a box that passes is written to the header before the next one is looked
// at. The number of tracks is the exception: it is checked first but stored only after the piece
// has been enlarged.
std::optional<SettingsField> SettingsDialog::Ok()
{
    refusalReason.clear();
    PieceHeader& header = session.piece.header;
    PieceDefaults& defaults = session.defaults;
    // Writes a setting only when the new default differs from the old one.
    auto makeDefault = [&](SettingsField field, const char* key, auto& defaultValue, auto value) {
        if (!DefaultTicked(field) || value == defaultValue) {
            return;
        }
        const FileWriteResult written = ProfilePut(key, std::to_string(value));
        if (!written.Ok()) {
            ShowWriteFailure(ui, written, Caption);
        }
        // Also reached after a failed write: the new default then holds in memory though the
        // profile did not take it.
        defaultValue = value;
    };

    // A piece needs at least one track and one tick per quarter note.
    const auto tracks = NumberInRange(Text(SettingsField::Tracks), 1, MaxTracks);
    // Comes before any assignment, so a bad number of tracks leaves the header untouched, and it
    // is the one reported when other boxes are wrong too.
    if (!tracks) {
        return SettingsField::Tracks;
    }
    const auto ppqn = NumberInRange(Text(SettingsField::Actsen), 1, MaxShortValue);
    if (!ppqn) {
        return SettingsField::Actsen;
    }
    header.ppqn = static_cast<int>(*ppqn);
    makeDefault(SettingsField::Actsen, PpqnKey, defaults.ppqn, header.ppqn);

    // The limits are those of the 32-bit header field, so negative values pass and the cast below
    // loses nothing.
    const auto tempoAdjust = NumberInRange(Text(SettingsField::Temadj), std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max());
    if (!tempoAdjust) {
        return SettingsField::Temadj;
    }
    header.tempoAdjust = static_cast<std::int32_t>(*tempoAdjust);
    makeDefault(SettingsField::Temadj, TempoAdjustKey, defaults.tempoAdjust, header.tempoAdjust);

    // The Delay box is only shown: the delay follows the tempo adjustment.
    header.delay = static_cast<std::int32_t>(std::lround(header.tempoAdjust * 0.1));
    // Needs no tick and no profile write, as the delay is worked out from the tempo adjustment:
    // -47 gives -4.7, rounded to -5.
    defaults.delay = header.delay;

    // Taken as it stands, so a "Settings for ..." text that Fill put in becomes the description if
    // the user leaves it.
    header.description = Text(SettingsField::Description);

    // A bad capacity is not refused yet: the number of tracks is still applied first, and the
    // refusal follows further down.
    const auto capacity = NumberInRange(Text(SettingsField::Nts), 1, MaxShortValue);
    // A track holds at most capacity - 1 items and its end marker; a smaller
    // capacity would cut the track off at the next Save.
    if (capacity && session.fileOpenFlag) {
        // With 200 items in the fullest track a capacity of 200 is refused and 201 passes. Only
        // tracks within the new number count, and the refusal comes before the piece's store is
        // touched.
        if (const auto fullest = FullestTrack(session.piece, static_cast<int>(*tracks));
            fullest && *capacity < session.piece.itemCount[*fullest] + 1) {
            refusalReason = ItemsPerTrackTooSmall(*fullest, session.piece.itemCount[*fullest]);
            return SettingsField::Nts;
        }
    }
    if (session.fileOpenFlag &&
        !EnlargePiece(session.piece, static_cast<int>(*tracks), capacity ? static_cast<int>(*capacity) : 0, ui)) {
        // Without a usable capacity only the number of tracks can have asked for more room, so
        // that box gets the blame.
        return capacity ? SettingsField::Nts : SettingsField::Tracks;
    }

    header.trackCount = static_cast<int>(*tracks);
    makeDefault(SettingsField::Tracks, TrackCountKey, defaults.trackCount, header.trackCount);

    if (!capacity) {
        return SettingsField::Nts;
    }
    header.itemsPerTrack = static_cast<int>(*capacity);
    makeDefault(SettingsField::Nts, ItemsPerTrackKey, defaults.itemsPerTrack, header.itemsPerTrack);

    session.changedFlag = true;
    return std::nullopt;
}

const char* SettingsDialog::BoxName(SettingsField field)
{
    return RowOf(field).box;
}

const char* SettingsDialog::DefaultBoxName(SettingsField field)
{
    return RowOf(field).defaultBox;
}

DialogForm SettingsDialog::Form()
{
    DialogForm form("frmMisc", Caption);
    for (const Row& row : rows) {
        DialogField& box = form.AddText(row.box, row.label, Text(row.field));
        if (row.spin) {
            box.spinName = row.spin;
            // The same function as in Spin, so both ways of stepping treat text alike.
            box.spin = Stepped;
        }
        if (row.defaultBox) {
            DialogField& check = form.AddCheck(row.defaultBox, DefaultBoxCaption, DefaultTicked(row.field));
            check.sameRow = true;
            check.optionName = "default-" + OptionNameFromLabel(row.label);
            check.help = std::string("make the ") + row.label + " the default for all titles";
        }
    }
    // This rule does more than check, since Ok applies the settings. It sits on the first box but
    // can refuse another one: the refusal carries the name of the row that Ok returned.
    form.fields.front().rule = [this](const DialogForm&) -> std::optional<FieldRefusal> {
        const auto refused = Ok();
        if (!refused) {
            return std::nullopt;
        }
        const Row& row = RowOf(*refused);
        // The reason with the track and its count goes before the row's fixed text.
        if (!refusalReason.empty()) {
            return FieldRefusal{row.box, refusalReason, false};
        }
        return FieldRefusal{row.box, row.refused, false};
    };
    form.onChange = [this](DialogForm& form, std::size_t changed) {
        // An index past the last field matches no row; the boxes are then only refreshed.
        if (changed < form.fields.size()) {
            const DialogField& edited = form.fields[changed];
            for (const Row& row : rows) {
                if (edited.objectName == row.box) {
                    Type(row.field, edited.value);
                } else if (row.defaultBox && edited.objectName == row.defaultBox) {
                    SetDefaultTicked(row.field, edited.value == CheckedValue);
                }
            }
        }
        // Typing into a row clears its default box.
        for (const Row& row : rows) {
            // Every box is written back from the presenter, so the form and the presenter agree
            // after each edit.
            form.Field(row.box).value = Text(row.field);
            if (row.defaultBox) {
                form.Field(row.defaultBox).value = DefaultTicked(row.field) ? CheckedValue : UncheckedValue;
            }
        }
    };
    return form;
}

void SetParameters(Session& session, UserInterface& ui)
{
    SettingsDialog dialog(session, ui);
    dialog.Fill();
    // Fill has to come first, because Form copies the texts into the boxes. The form's rule and
    // onChange point back to dialog, which must therefore outlive it. The outcome of RunDialog is
    // not needed, as Ok has already applied the values.
    DialogForm form = dialog.Form();
    (void)ui.RunDialog(form);
    if (session.fileOpenFlag) {
        // The column shows as many tracks as the piece now has (a refused
        // OK may have changed the number before the dialog was cancelled).
        ShowItemCountColumn(session, ui);
    }
}

}  // namespace sorvanta
