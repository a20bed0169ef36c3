#include "midi/ReadPreviousMidiSettings.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "midi/MidiEncoding.h"
#include "storage/OpenRegularFile.h"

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

bool BytesAre(const std::string& bytes, std::size_t position, std::string_view expected)
{
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (ByteAt(bytes, position + i) != static_cast<unsigned char>(expected[i])) {
            return false;
        }
    }
    return true;
}

// The set-up events stand where the writer puts them: the first chunk right
// after the header chunk, starting with the controller reset, then volume,
// reverb and program change, each at delta-time 0. A file that starts
// otherwise (a first chunk without set-up events, as an empty piece with
// Active Sense gives, or a file from elsewhere) holds no settings of ours.
bool HasSetUpEvents(const std::string& bytes)
{
    using namespace std::string_view_literals;
    return BytesAre(bytes, 1, "MThd"sv) && BytesAre(bytes, 15, "MTrk"sv) &&
           BytesAre(bytes, 23, "\x00\xB0\x79\x00"sv) && BytesAre(bytes, VolumeAt - 3, "\x00\xB0\x07"sv) &&
           BytesAre(bytes, ReverbAt - 3, "\x00\xB0\x5B"sv) && BytesAre(bytes, ProgramAt - 2, "\x00\xC0"sv);
}

// The first bytes of the file, or nothing when it cannot be read. Opened as
// every file is, so a pipe or device in its place never blocks or floods.
std::string FirstBytes(const std::filesystem::path& midiFile)
{
    int fd = -1;
    if (!OpenRegularFile(midiFile, FileKind::MidiFile, O_RDONLY, fd).Ok()) {
        return {};
    }
    std::string bytes(PrefixLength, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t now = pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        if (now <= 0) {
            break;  // an error ends the reading silently, keeping what was read
        }
        got += static_cast<std::size_t>(now);
    }
    close(fd);
    bytes.resize(got);
    return bytes;
}

// Only a data byte (below 128) can be one of our settings; anything else is
// not a file of ours and must not become a setting that writes a bad event.
bool IsDataByte(int value) { return value < 0x80; }

}  // namespace

void ReadPreviousMidiSettings(const std::filesystem::path& midiFile, MidiSettings& settings)
{
    const std::string bytes = FirstBytes(midiFile);
    if (!HasSetUpEvents(bytes)) {
        return;
    }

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
