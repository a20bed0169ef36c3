#include "commands/MidiFileDialog.h"

#include <charconv>
#include <cmath>

#include "midi/ActiveSenseInterval.h"
#include "model/LeadingNumber.h"
#include "model/PieceHeader.h"

namespace sorvanta {

namespace {

std::string FormatNumber(double value)
{
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

bool InRange(double value, double low, double high) { return value >= low && value <= high; }

// Values are rounded as the boxes' numbers are everywhere: halves to even.
int RoundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }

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
        *text = FormatNumber(LeadingNumber(*text) + step);
    }
}

std::optional<MidiFileField> MidiFileDialog::Ok(MidiSettings& settings, std::string& dialogStatus)
{
    const double patchValue = LeadingNumber(patch);
    const double reverbValue = LeadingNumber(reverb);
    const double volumeValue = LeadingNumber(volume);
    if (!InRange(patchValue, 1, 128)) {
        return MidiFileField::Patch;
    }
    if (!InRange(reverbValue, 0, 127)) {
        return MidiFileField::Reverb;
    }
    if (!InRange(volumeValue, 0, 127)) {
        return MidiFileField::Volume;
    }
    if (LeadingNumber(midTempo) > 32767) {
        return MidiFileField::MidTempo;
    }
    // A zero or huge interval cannot make an active-sense chunk, so it is
    // refused here as the other boxes are, while the box is ticked.
    if (activeSenseOn && !ParseActiveSenseInterval(activeSenseInterval)) {
        return MidiFileField::ActiveSenseInterval;
    }
    dialogStatus.clear();
    settings.midiPatch = RoundToInt(patchValue);
    settings.midiReverb = RoundToInt(reverbValue);
    settings.midiVolume = RoundToInt(volumeValue);
    open = false;
    return std::nullopt;
}

void MidiFileDialog::Cancel(std::string& dialogStatus)
{
    dialogStatus.clear();
    open = false;
}

void MidiFileDialog::Abort(std::string& dialogStatus)
{
    dialogStatus = "abort";
    open = false;
}

MidiFileChoices MidiFileDialog::Choices() const
{
    return {copyright, title, activeSenseOn, activeSenseInterval};
}

}  // namespace sorvanta
