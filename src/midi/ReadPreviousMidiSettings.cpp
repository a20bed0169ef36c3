#include "midi/ReadPreviousMidiSettings.h"

#include <fstream>
#include <string>

#include "midi/MidiEncoding.h"

namespace sorvanta {

namespace {

constexpr std::size_t PrefixLength = 200;

// Positions count from 1: the set-up events of the first chunk sit at fixed
// places right after the header chunk and the first "MTrk" with its length.
constexpr std::size_t VolumeAt = 30;
constexpr std::size_t ReverbAt = 34;
constexpr std::size_t ProgramAt = 37;
constexpr std::size_t CopyrightEventAt = 38;
constexpr std::size_t CopyrightLengthAt = 41;

int ByteAt(const std::string& bytes, std::size_t position)
{
    return position <= bytes.size() ? static_cast<unsigned char>(bytes[position - 1]) : 0;
}

// Only a data byte (below 128) can be one of our settings; anything else is
// not a file of ours and must not become a setting that writes a bad event.
bool IsDataByte(int value) { return value < 0x80; }

}  // namespace

void ReadPreviousMidiSettings(const std::filesystem::path& midiFile, MidiSettings& settings)
{
    std::ifstream file(midiFile, std::ios::binary);
    if (!file) {
        return;
    }
    std::string bytes(PrefixLength, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));

    const int volume = ByteAt(bytes, VolumeAt);
    if (volume != 0 && IsDataByte(volume)) {
        settings.midiVolume = volume;
    }
    const int reverb = ByteAt(bytes, ReverbAt);
    if (reverb != 0 && IsDataByte(reverb)) {
        settings.midiReverb = reverb;
    }
    const int program = ByteAt(bytes, ProgramAt);
    if (IsDataByte(program)) {
        settings.midiPatch = program + 1;
    }
    if (ByteAt(bytes, CopyrightEventAt) != 0x00 || ByteAt(bytes, CopyrightEventAt + 1) != 0xFF ||
        ByteAt(bytes, CopyrightEventAt + 2) != 0x02) {
        return;
    }
    const auto length = DecodeVarLen(bytes, CopyrightLengthAt);
    if (!length) {
        return;
    }
    std::size_t textAt = CopyrightLengthAt;  // 1-based, just past the length
    while (ByteAt(bytes, textAt) & 0x80) {
        ++textAt;
    }
    ++textAt;
    if (textAt > bytes.size()) {
        return;
    }
    settings.previousCopyright = bytes.substr(textAt - 1, static_cast<std::size_t>(*length));
}

}  // namespace sorvanta
