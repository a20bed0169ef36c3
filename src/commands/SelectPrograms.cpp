/*
 * Lets the user choose the programs that play the .MID file or serve as auxiliary program, and
 * keeps each choice as a setting. The player is one command line in session.defaultPlayer, which
 * two commands write: one builds it from a program and its arguments, the other from a MIDI port
 * or the synthesizer. Both read the old value first, to offer what is in use now. A choice goes
 * into the session first and then through KeepSetting to the profile.
 */
#include "commands/SelectPrograms.h"

#include "commands/ProgramCommandLine.h"
#include "commands/Session.h"
#include "commands/ShowWriteFailure.h"
#include "commands/StartUp.h"
#include "ports/DialogForm.h"
#include "ports/Platform.h"
#include "ports/UserInterface.h"
#include "storage/Profile.h"

namespace sorvanta {
namespace {

constexpr const char* SelectPlayerTitle = "Select Default Player";
constexpr const char* SelectOutputTitle = "Select Output";
constexpr const char* NoOutputName = "Midi Output";

// A failed write is only reported. The callers have already changed the session, so the choice
// stays there although it was not kept.
void KeepSetting(UserInterface& ui, const char* key, const std::string& value, const char* title)
{
    if (const FileWriteResult written = ProfilePut(key, value); !written.Ok()) {
        ShowWriteFailure(ui, written, title);
    }
}

// SelectMidiOutput compares this text with the stored player to find the current port, so a change
// of format would leave players stored earlier unmatched.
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
    // Starts at 1 to leave out the program. Each word is quoted on its own, so that one with
    // spaces stays one word when the line is split again.
    for (std::size_t w = 1; w < words.size(); ++w) {
        arguments += (arguments.empty() ? "" : " ") + QuoteCommandWord(words[w]);
    }
    return arguments.empty() ? std::string(PlayedFilePlaceholder) : arguments;
}

// A device's name is shown as it is, not read for access keys.
std::string EscapeAccessKeys(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        escaped += c == '&' ? std::string("&&") : std::string(1, c);
    }
    return escaped;
}

}  // namespace

void SelectDefaultPlayer(Session& session, UserInterface& ui)
{
    const auto program = ui.ChooseOpenFile(commandtext::ProgramFilter, "");
    if (!program) {
        return;
    }
    DialogForm form("frmSelectPlayer", SelectPlayerTitle);
    form.AddText("txtArguments",
                 std::string("Arguments for ") + *program + " (" + PlayedFilePlaceholder + " stands for the .MID file)",
                 CurrentArguments(session.defaultPlayer, *program));
    // Nothing has been assigned yet, so leaving here keeps the old player.
    if (ui.RunDialog(form) != DialogOutcome::Ok) {
        return;
    }
    const std::string& arguments = form.Value("txtArguments");
    // Without arguments the file is the only one, added when playing.
    session.defaultPlayer = QuoteCommandWord(*program) + (arguments.empty() ? "" : " " + arguments);
    KeepSetting(ui, "DefaultPlayer", session.defaultPlayer, SelectPlayerTitle);
}

void SelectAuxiliaryProgram(Session& session, UserInterface& ui)
{
    const auto program = ui.ChooseOpenFile(commandtext::ProgramFilter, "");
    if (!program) {
        return;
    }
    session.auxiliaryProgram = *program;
    KeepSetting(ui, "AuxiliaryProgram", session.auxiliaryProgram, "Select Auxiliary Program");
}

void SelectMidiOutput(Session& session, UserInterface& ui, Platform& platform)
{
    // No value means there is no sequencer; an empty list goes on and offers the synthesizer
    // alone.
    const auto ports = platform.MidiOutputPorts();
    if (!ports) {
        ui.ShowMessage(std::string("The ") + NoOutputName + " is not available. Go to Control Panel to set it up.",
                       NoOutputName, MessageIcon::Information);
        return;
    }
    // One option button per port, and the synthesizer last.
    std::vector<FieldChoice> choices;
    // Stays the choice when the player's command line matches no port.
    std::string current = "optSynthesizer";
    for (std::size_t p = 0; p < ports->size(); ++p) {
        const MidiOutputPort& port = (*ports)[p];
        const std::string name = "optPort(" + std::to_string(p) + ")";
        if (session.defaultPlayer == PortPlayer(port)) {
            current = name;
        }
        choices.push_back({name, EscapeAccessKeys(port.name + " (" + port.address + ")"), ""});
    }
    choices.push_back({"optSynthesizer", commandtext::SoftwareSynthesizerEntry, ""});
    DialogForm form("frmSelectOutput", SelectOutputTitle);
    form.AddOptions("fraOutput", "Play the .MID file through:", choices, current);
    if (ui.RunDialog(form) != DialogOutcome::Ok) {
        return;
    }
    const auto chosen = form.Chosen("fraOutput");
    if (!chosen) {
        return;
    }
    // The choices follow the ports in order, with the synthesizer after them. With two ports, 0
    // and 1 are the ports and 2, the size of the list, is the synthesizer.
    session.defaultPlayer = *chosen == ports->size() ? std::string(BuiltInDefaultPlayer) : PortPlayer((*ports)[*chosen]);
    KeepSetting(ui, "DefaultPlayer", session.defaultPlayer, SelectOutputTitle);
}

}  // namespace sorvanta
