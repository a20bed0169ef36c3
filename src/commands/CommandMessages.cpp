/*
 * Builds the status texts whose wording depends on file names, sizes or counts, and shows the
 * message for a missing open piece.
 */
#include "commands/CommandMessages.h"

#include "ports/UserInterface.h"

namespace sorvanta {

void ShowNoFileOpen(UserInterface& ui)
{
    ui.ShowMessage(commandtext::NoFileOpenText, commandtext::NoFileOpenTitle, MessageIcon::Exclamation);
}

std::string commandtext::WroteMidiFile(const std::string& fileName, std::size_t bytes)
{
    return "Wrote " + fileName + " (" + std::to_string(bytes) + " bytes)";
}

std::string commandtext::WroteMidiFileWithPreviousSettings(const std::string& fileName)
{
    return "Wrote " + fileName + " with the previous settings";
}

namespace {

std::string Counted(int count, const char* one, const char* many)
{
    // Only exactly 1 takes the singular, so Recalculated(1, 0) reads "Recalculated 1 item on 0
    // tracks".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string commandtext::Recalculated(int items, int tracks)
{
    return "Recalculated " + Counted(items, "item", "items") + " on " + Counted(tracks, "track", "tracks");
}

std::string commandtext::SilentTracks(const std::string& numbers)
{
    // The numbers come already joined; for an empty list ShowSilentTracks uses NoTrackSilent
    // instead.
    return "Silent tracks: " + numbers;
}

}  // namespace sorvanta
