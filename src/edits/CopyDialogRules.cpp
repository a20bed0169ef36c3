/*
 * Adds the fields that the copy dialogs have in common, each with its rule, and reads the
 * transposition lists back. A list field holds the index of its entry as text, and TranspositionOf
 * maps that index to semitones or octaves. The title and placement rules show their own message
 * and return a refusal with an empty reason. They keep references to session and ui, so both must
 * outlive the form.
 */
#include "edits/CopyDialogRules.h"

#include <cctype>

#include "commands/Session.h"
#include "edits/CopySource.h"
#include "edits/DialogInteger.h"
#include "edits/PassageMessages.h"
#include "ports/DialogForm.h"
#include "ports/UserInterface.h"
#include "storage/PieceExists.h"

namespace sorvanta::CopyDialogRules {

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values other than EOF, which a plain char can hold.
std::string Capitals(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

void AddSourceTitle(DialogForm& form, const char* name, const char* label, const Session& session, UserInterface& ui)
{
    DialogField& title = form.AddText(name, label, session.title);
    title.optionName = "from-piece";
    title.help = "the piece copied from (default this piece)";
    // The rule keeps the pointer in name, not a copy of the text, so callers must pass a string
    // that lasts, such as the dialogs' constants. The open piece's title, or an empty one, passes
    // without a look in the file directory.
    title.rule = [name, &session, &ui](const DialogForm& form) -> std::optional<FieldRefusal> {
        const std::string& typed = form.Value(name);
        if (IsOpenPieceTitle(session, typed) || PieceExists(session.fileDirectory, typed) != "error") {
            return std::nullopt;
        }
        ShowNoSuchPiece(ui, typed);
        return FieldRefusal{name, "", false};
    };
}

void AddTranspositionLists(DialogForm& form, const char* pitch, const char* octave)
{
    std::vector<FieldChoice> pitches;
    // An entry's value is its index, while its option name is the number of semitones. Both this
    // loop and TranspositionOf use SemitonesOfPitchEntry, so the name offered and the step applied
    // agree.
    for (int i = 0; i < static_cast<int>(pitchEntries.size()); ++i) {
        pitches.push_back({std::to_string(i), pitchEntries[static_cast<std::size_t>(i)], ""});
        pitches.back().optionName = std::to_string(SemitonesOfPitchEntry(i));
    }
    DialogField& pitchList = form.AddList(pitch, "Pitch", std::move(pitches), "0");
    pitchList.optionName = "transpose";
    pitchList.help = "semitones up (1 to 11) or down (-1 to -11)";
    std::vector<FieldChoice> octaves;
    for (int i = 0; i < static_cast<int>(octaveEntries.size()); ++i) {
        octaves.push_back({std::to_string(i), octaveEntries[static_cast<std::size_t>(i)], ""});
        octaves.back().optionName = std::to_string(OctavesOfOctaveEntry(i));
    }
    DialogField& octaveList = form.AddList(octave, "Octave", std::move(octaves), "0");
    octaveList.optionName = "octaves";
    octaveList.help = "octaves up (1 to 7) or down (-1 to -7)";
}

Transposition TranspositionOf(const DialogForm& form, const char* pitch, const char* octave)
{
    return {SemitonesOfPitchEntry(DialogInteger(form.Value(pitch))), OctavesOfOctaveEntry(DialogInteger(form.Value(octave)))};
}

DialogField& AddPlacement(DialogForm& form, const char* name, std::vector<FieldChoice> choices, std::string chosen,
                          const std::string& caption, UserInterface& ui)
{
    DialogField& placement = form.AddOptions(name, "", std::move(choices), std::move(chosen));
    placement.optionName = "mode";
    placement.help = "where the copy goes";
    // The caption is captured by value because the parameter is a reference, and the rule runs
    // long after this call has returned.
    placement.rule = [name, caption, &ui](const DialogForm& form) -> std::optional<FieldRefusal> {
        if (form.Chosen(name)) {
            return std::nullopt;
        }
        ui.ShowMessage(passagetext::NoOptionSelected, caption, MessageIcon::None);
        return FieldRefusal{name, "", false};
    };
    // The field is handed back so that the caller can set what differs between dialogs, such as
    // its label.
    return placement;
}

}  // namespace sorvanta::CopyDialogRules
