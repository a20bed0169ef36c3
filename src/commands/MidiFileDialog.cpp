/*
 * Keeps the dialog's boxes as plain text and turns them into numbers only when they are stepped or
 * checked. Fill loads the boxes, Form builds a form over them whose change handler copies edits
 * back, and Ok checks that text and stores patch, reverb and volume in the settings. Fill has to
 * run before Form, because the form starts with whatever the boxes hold at that moment. An
 * accepted Ok, Cancel and Abort close the dialog, while a refused Ok leaves it open.
 */
#include "commands/MidiFileDialog.h"

#include <charconv>
#include <cmath>

#include "midi/ActiveSenseInterval.h"
#include "model/LeadingNumber.h"
#include "model/PieceHeader.h"

namespace sorvanta {

namespace {

// Gives the shortest text that reads back as the same double, so 121.0 becomes "121" and 0.5 stays
// "0.5". Such text fits well within 32 characters, so the "0" fallback is not expected.
std::string FormatNumber(double value)
{
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// A spin button's step on the number a box starts with.
std::string Stepped(const std::string& text, int step)
{
    // No limit is applied here: a PPQN of 32767 steps up to 32768, and it is Ok that refuses it.
    return FormatNumber(LeadingNumber(text) + step);
}

// The limits quoted here are the ones Ok tests, so the two have to change together.
std::string RefusedReason(MidiFileField box)
{
    switch (box) {
    case MidiFileField::Patch: return "The patch must be from 1 to 128.";
    case MidiFileField::Reverb: return "The reverb depth must be from 0 to 127.";
    case MidiFileField::Volume: return "The volume must be from 0 to 127.";
    case MidiFileField::MidTempo: return "The PPQN must not be above 32767.";
    case MidiFileField::ActiveSenseInterval: return "The Active Sense interval must be from 1 to 32767 ticks.";
    }
    return "";
}

// Both ends are included. A NaN fails both comparisons and so counts as out of range.
bool InRange(double value, double low, double high) { return value >= low && value <= high; }

// Values are rounded as the boxes' numbers are everywhere: halves to even.
int RoundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }

// Turns each CR LF pair into one space, so "A\r\nB" becomes "A B". A CR or LF on its own is copied
// unchanged, including a CR at the very end, where the bounds test prevents a look past the text.
std::string DescriptionOnOneLine(const std::string& description)
{
    std::string line;
    line.reserve(description.size());
    for (std::size_t i = 0; i < description.size(); ++i) {
        if (description[i] == '\r' && i + 1 < description.size() && description[i + 1] == '\n') {
            line += ' ';
            ++i;
        } else {
            line += description[i];
        }
    }
    return line;
}

}  // namespace

void MidiFileDialog::Fill(const MidiSettings& settings, const PieceHeader& header)
{
    midTempo = std::to_string(settings.midiDivision);
    patch = std::to_string(settings.midiPatch);
    reverb = std::to_string(settings.midiReverb);
    volume = std::to_string(settings.midiVolume);
    // Starts unticked at each Fill, with an interval worked out from the piece's header and not
    // taken from settings.
    activeSenseOn = false;
    activeSenseInterval = std::to_string(DefaultActiveSenseInterval(header.ppqn));
    // 0xA9 is the copyright sign in Latin-1, the encoding of every text we write.
    copyright = settings.previousCopyright.empty() ? std::string("Copyright \xA9 ")
                                                   : settings.previousCopyright;
    title = DescriptionOnOneLine(header.description);
    open = true;
}

void MidiFileDialog::Spin(MidiFileField box, int step)
{
    std::string* text = nullptr;
    if (box == MidiFileField::MidTempo) {
        text = &midTempo;
    } else if (box == MidiFileField::ActiveSenseInterval) {
        text = &activeSenseInterval;
    }
    if (text != nullptr) {
        *text = Stepped(*text, step);
    }
}

// These strings have to match the box names used in Form, because a refusal from Ok points to its
// box by them.
const char* MidiFileDialog::BoxName(MidiFileField box)
{
    switch (box) {
    case MidiFileField::Patch: return "txtPatch";
    case MidiFileField::Reverb: return "txtReverb";
    case MidiFileField::Volume: return "txtVolume";
    case MidiFileField::MidTempo: return "txtMidTempo";
    case MidiFileField::ActiveSenseInterval: return "txtActiveSense";
    }
    return "txtPatch";
}

DialogForm MidiFileDialog::Form(MidiSettings& settings, std::string& dialogStatus)
{
    DialogForm form("frmMidFile", "Create .Mid File");
    const struct {
        const char* name;
        const char* label;
        std::string* text;
        const char* optionName;
    } numbers[] = {
        {"txtPatch", "Patch (1-128)", &patch, "patch"},
        {"txtReverb", "Reverb Depth (0-127)", &reverb, "reverb"},
        {"txtVolume", "Volume (0-127)", &volume, "volume"},
        {"txtMidTempo", "PPQN", &midTempo, "ppqn"},
    };
    for (const auto& number : numbers) {
        DialogField& box = form.AddText(number.name, number.label, *number.text);
        box.optionName = number.optionName;
    }
    DialogField& tempo = form.Field("txtMidTempo");
    tempo.spinName = "spnMidTempo";
    tempo.spin = Stepped;
    form.AddText("txtCopyright", "Copyright", copyright).optionName = "copyright";
    form.AddLongText("txtTitle", "Title and General Description", title).optionName = "title";
    form.AddCheck("chkActiveSense", "Active Sense On", activeSenseOn).optionName = "active-sense";
    DialogField& interval = form.AddText("txtActiveSense", "Adjust Active Sense", activeSenseInterval);
    interval.optionName = "active-sense-interval";
    interval.spinName = "spnMidActiveSense";
    interval.spin = Stepped;
    // A longer interval sends the messages less often.
    interval.beside = "less frequent\nmore frequent";
    form.abortButton = DialogButton{"btnAbort", "&Abort"};

    // One rule on the first box serves the whole form, since Ok checks the numbers itself and
    // returns the box at fault. The rule ignores the form passed to it and reads the members, so
    // it relies on onChange having copied the latest edits.
    form.fields.front().rule = [this, &settings, &dialogStatus](const DialogForm&) -> std::optional<FieldRefusal> {
        const auto refused = Ok(settings, dialogStatus);
        if (!refused) {
            return std::nullopt;
        }
        return FieldRefusal{BoxName(*refused), RefusedReason(*refused), false};
    };
    // Copies back all the boxes, whichever one changed. A box added to the form needs a line here
    // too, or its member would keep the old text.
    form.onChange = [this](DialogForm& form, std::size_t) {
        patch = form.Value("txtPatch");
        reverb = form.Value("txtReverb");
        volume = form.Value("txtVolume");
        midTempo = form.Value("txtMidTempo");
        copyright = form.Value("txtCopyright");
        title = form.Value("txtTitle");
        activeSenseOn = form.Checked("chkActiveSense");
        activeSenseInterval = form.Value("txtActiveSense");
    };
    return form;
}

std::optional<MidiFileField> MidiFileDialog::Ok(MidiSettings& settings, std::string& dialogStatus)
{
    const double patchValue = LeadingNumber(patch);
    const double reverbValue = LeadingNumber(reverb);
    const double volumeValue = LeadingNumber(volume);
    // The number is tested before rounding, so 128.4 is refused although it would round to 128,
    // and 0.6 although it would round to 1.
    if (!InRange(patchValue, 1, 128)) {
        return MidiFileField::Patch;
    }
    if (!InRange(reverbValue, 0, 127)) {
        return MidiFileField::Reverb;
    }
    if (!InRange(volumeValue, 0, 127)) {
        return MidiFileField::Volume;
    }
    // Only an upper limit is tested, and the value is not stored in settings below.
    if (LeadingNumber(midTempo) > 32767) {
        return MidiFileField::MidTempo;
    }
    // A zero or huge interval cannot make an active-sense chunk, so it is
    // refused here as the other boxes are, while the box is ticked.
    if (activeSenseOn && !ParseActiveSenseInterval(activeSenseInterval)) {
        return MidiFileField::ActiveSenseInterval;
    }
    // Nothing can be refused from here on, so settings take all three values or none. The ranges
    // checked above also ensure that the rounded values fit an int.
    dialogStatus.clear();
    settings.midiPatch = RoundToInt(patchValue);
    settings.midiReverb = RoundToInt(reverbValue);
    settings.midiVolume = RoundToInt(volumeValue);
    open = false;
    return std::nullopt;
}

void MidiFileDialog::Cancel(std::string& dialogStatus)
{
    // The boxes keep their edits, so Choices still returns what was typed.
    dialogStatus.clear();
    open = false;
}

void MidiFileDialog::Abort(std::string& dialogStatus)
{
    // This text is what tells an abort from an OK or a cancel, which both leave the status empty.
    dialogStatus = "abort";
    open = false;
}

MidiFileChoices MidiFileDialog::Choices() const
{
    // The interval goes out as typed. Ok checks it only while the box is ticked, so it may be
    // unusable when activeSenseOn is false.
    return {copyright, title, activeSenseOn, activeSenseInterval};
}

}  // namespace sorvanta
