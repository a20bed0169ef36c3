// The reader of the previous .MID file: whatever the file holds, the
// settings it offers are ones the dialog and the writer can take.

#include "FuzzSupport.h"
#include "midi/MidiEncoding.h"
#include "midi/ReadPreviousMidiSettings.h"

using namespace sorvanta;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path file = fuzz::WorkDirectory() / "FUZZ.MID";
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::WriteFile(file, bytes);

    MidiSettings settings = MidiSettings::Defaults(480);
    ReadPreviousMidiSettings(file, settings);
    FUZZ_CHECK(settings.midiVolume >= 0 && settings.midiVolume <= 127);
    FUZZ_CHECK(settings.midiReverb >= 0 && settings.midiReverb <= 127);
    FUZZ_CHECK(settings.midiPatch >= 1 && settings.midiPatch <= 128);
    FUZZ_CHECK(settings.previousCopyright.size() <= 200);
    FUZZ_CHECK(settings.previousCopyright.empty() ||
               bytes.substr(0, 200).find(settings.previousCopyright) != std::string_view::npos);
    FUZZ_CHECK(fuzz::ReadFile(file) == bytes);  // reading never changes the file

    for (std::size_t at = 1; at <= std::min<std::size_t>(size, 64); ++at) {
        if (const auto value = DecodeVarLen(bytes, at)) {
            FUZZ_CHECK(*value >= 0);
        }
    }
    return 0;
}
