#include "commands/SelectPrograms.h"

#include "commands/ProgramCommandLine.h"
#include "commands/Session.h"
#include "commands/ShowWriteFailure.h"
#include "commands/StartUp.h"
#include "ports/Platform.h"
#include "ports/UserInterface.h"
#include "storage/Profile.h"

namespace sorvanta {
namespace {

constexpr const char* SelectPlayerTitle = "Select Default Player";
constexpr const char* SelectOutputTitle = "Select Output";
constexpr const char* NoOutputName = "Midi Output";

void KeepSetting(UserInterface& ui, const char* key, const std::string& value, const char* title)
{
    if (const FileWriteResult written = ProfilePut(key, value); !written.Ok()) {
        ShowWriteFailure(ui, written, title);
    }
}

std::string PortPlayer(const MidiOutputPort& port)
{
    return "aplaymidi -p " + QuoteCommandWord(port.address) + " " + PlayedFilePlaceholder;
}

// The arguments the current player gives the same program, so that choosing
// it again keeps them.
std::string CurrentArguments(const std::string& player, const std::string& program)
{
    const std::vector<std::string> words = SplitCommandLine(player);
    if (words.empty() || words[0] != program) {
        return PlayedFilePlaceholder;
    }
    std::string arguments;
    for (std::size_t w = 1; w < words.size(); ++w) {
        arguments += (arguments.empty() ? "" : " ") + QuoteCommandWord(words[w]);
    }
    return arguments.empty() ? std::string(PlayedFilePlaceholder) : arguments;
}

}  // namespace

void SelectDefaultPlayer(Session& session, UserInterface& ui)
{
    const auto program = ui.ChooseOpenFile(ProgramFilter, "");
    if (!program) {
        return;
    }
    const auto arguments = ui.InputFileName(
        std::string("Arguments for ") + *program + " (" + PlayedFilePlaceholder + " stands for the .MID file)",
        SelectPlayerTitle, CurrentArguments(session.defaultPlayer, *program));
    // No arguments typed: the file is the only one, as without the question.
    session.defaultPlayer = QuoteCommandWord(*program) + " " + (arguments ? *arguments : PlayedFilePlaceholder);
    KeepSetting(ui, "DefaultPlayer", session.defaultPlayer, SelectPlayerTitle);
}

void SelectAuxiliaryProgram(Session& session, UserInterface& ui)
{
    const auto program = ui.ChooseOpenFile(ProgramFilter, "");
    if (!program) {
        return;
    }
    session.auxiliaryProgram = *program;
    KeepSetting(ui, "AuxiliaryProgram", session.auxiliaryProgram, "Select Auxiliary Program");
}

void SelectMidiOutput(Session& session, UserInterface& ui, Platform& platform)
{
    const auto ports = platform.MidiOutputPorts();
    if (!ports) {
        ui.ShowMessage(std::string("The ") + NoOutputName + " is not available. Go to Control Panel to set it up.",
                       NoOutputName, MessageIcon::Information);
        return;
    }
    std::vector<std::string> entries;
    int current = -1;
    for (const MidiOutputPort& port : *ports) {
        if (session.defaultPlayer == PortPlayer(port)) {
            current = static_cast<int>(entries.size());
        }
        entries.push_back(port.name + " (" + port.address + ")");
    }
    const int synthesizer = static_cast<int>(entries.size());
    entries.push_back(SoftwareSynthesizerEntry);
    // A player of the user's own is none of the entries; the synthesizer is
    // then only preset.
    const auto chosen = ui.ChooseFromList("Play the .MID file through:", SelectOutputTitle, entries,
                                          current < 0 ? synthesizer : current);
    if (!chosen || *chosen < 0 || *chosen > synthesizer) {
        return;
    }
    session.defaultPlayer =
        *chosen == synthesizer ? std::string(BuiltInDefaultPlayer) : PortPlayer((*ports)[static_cast<std::size_t>(*chosen)]);
    KeepSetting(ui, "DefaultPlayer", session.defaultPlayer, SelectOutputTitle);
}

}  // namespace sorvanta
