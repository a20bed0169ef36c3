// sorvanta-cli edit EDIT PIECE [options]: the window's edits for scripts,
// on the same core operations and the same edit journal.
#include <iostream>

#include "cli/CliCommand.h"
#include "cli/CliEdit.h"
#include "cli/CliUserInterface.h"
#include "cli/PieceSession.h"
#include "commands/Session.h"
#include "model/ParseInteger.h"
#include "model/Piece.h"
#include "ports/DialogForm.h"

namespace sorvanta::cli {
namespace {

// Builds a new list on each call, in the order of the families; EditList shows the names in that
// same order.
std::vector<CliEdit> Edits()
{
    std::vector<CliEdit> edits;
    for (auto family : {EntryScreenEdits, StructureEdits, ValueEdits, PassageEdits}) {
        for (CliEdit& edit : family()) {
            edits.push_back(std::move(edit));
        }
    }
    return edits;
}

// The pointer leads into edits, so the caller has to keep the vector in a variable for as long as
// it uses the result.
const CliEdit* FindEdit(const std::vector<CliEdit>& edits, const std::string& name)
{
    for (const CliEdit& edit : edits) {
        if (edit.name == name) {
            return &edit;
        }
    }
    return nullptr;
}

std::optional<CliSyntax> SyntaxOfEdit(const std::string& name)
{
    const std::vector<CliEdit> edits = Edits();
    const CliEdit* edit = FindEdit(edits, name);
    if (edit == nullptr) {
        return std::nullopt;
    }
    // The edit's own options are copied and --yes and --grow added, so every edit accepts these
    // two without declaring them. The name stands first among the operands because the parser
    // counts the chosen word as one.
    std::vector<CliOption> options = edit->options;
    for (CliOption& option : QuestionOptions()) {
        options.push_back(std::move(option));
    }
    return CliSyntax{{name, "PIECE"}, edit->summary, options};
}

std::string EditList()
{
    std::string list = "Edits the piece as the window does, as one step Undo takes back; then writes the "
                       "header file as Save would and prints each track's item count. EDIT is one of:";
    for (const CliEdit& edit : Edits()) {
        list += " " + edit.name;
    }
    return list + ". See sorvanta-cli edit EDIT --help for its options.";
}

int RunEdit(const CliArguments& args, CliUserInterface& ui)
{
    const std::vector<CliEdit> edits = Edits();
    const CliEdit* edit = FindEdit(edits, args.operands[0]);
    if (edit == nullptr) {
        return UsageError("edit: unknown edit '" + args.operands[0] + "' (see sorvanta-cli edit --help)");
    }
    if (args.operands.size() < 2) {
        return UsageError("edit " + edit->name + ": PIECE is missing");
    }
    // Checked before the piece is opened, so a bad number costs no work. The text itself is handed
    // on, as the answer to the first input box the edit shows.
    if (const auto grow = args.Value("grow")) {
        if (!ParseInteger(*grow)) {
            return UsageError("edit " + edit->name + ": --grow takes a number, not '" + *grow + "'");
        }
        ui.AnswerInputBoxes({*grow});
    }
    ui.AnswerYes(args.Has("yes"));
    Session session;
    // The optional holds an exit code when opening failed and is empty when the session is ready.
    if (const auto failed = OpenPieceForEdit(args.operands[1], session, ui)) {
        return *failed;
    }
    const int status = edit->run(session, ui, args);
    // An edit can return ExitOk although a dialog was refused or an input box found no answer, so
    // the user interface is asked as well. Either case skips the save and turns ExitOk into
    // ExitFailure.
    if (status != ExitOk || ui.FailedDialog() || ui.UnansweredBox()) {
        return status != ExitOk ? status : ExitFailure;  // refused before anything changed: said on stderr
    }
    return SavePieceAndReport(session, ui);
}

}  // namespace

std::vector<CliOption> QuestionOptions()
{
    return {
        {"yes", 0, OptionValue::None, "", "answer Yes to the question the edit asks (without it, nothing changes)"},
        {"grow", 0, OptionValue::Required, "N", "answer the capacity box with N items per track"},
    };
}

// Nothing comes back for an option that is missing, is no number or lies outside plus or minus
// 2147483647, so callers give one message for all three. The range lets them cast the result to a
// 32-bit int: "2147483647" passes, "2147483648" does not.
std::optional<long> WholeOption(const CliArguments& args, const std::string& name)
{
    const auto value = args.Value(name);
    if (!value) {
        return std::nullopt;
    }
    const auto number = ParseInteger(*value);
    if (!number || *number < -2147483647L || *number > 2147483647L) {
        return std::nullopt;
    }
    return static_cast<long>(*number);
}

// Returns nothing when the dialog closed with OK, otherwise the exit code for the command. The
// answers are filed under the form's objectName, where RunDialog looks them up, so they must be
// preset first; they stay there for later showings.
std::optional<int> RunForm(DialogForm& form, std::vector<GivenOption> answers, CliUserInterface& ui)
{
    ui.PresetDialog(form.objectName, std::move(answers));
    if (ui.RunDialog(form) == DialogOutcome::Ok) {
        return std::nullopt;
    }
    // RunDialog stores the failure just before it returns, so this is the one from the call above.
    const auto& failed = ui.FailedDialog();
    return failed && failed->status == FormFillStatus::UsageError ? ExitUsage : ExitFailure;
}

// The selection has one character per track, so "all" on 4 tracks gives "1111". When the result is
// empty the message has already been printed, and the caller only has to stop.
std::optional<std::string> TracksOption(const Session& session, const CliArguments& args, const std::string& title)
{
    const int tracks = session.piece.TrackCount();
    const std::string list = args.Value("tracks").value_or("");
    if (list == "all") {
        return std::string(static_cast<std::size_t>(tracks), '1');
    }
    auto selection = ParseTrackList(list, tracks);
    if (!selection) {
        RefusedValue(title, "--tracks takes track numbers 1 to " + std::to_string(tracks) +
                                " separated by commas, or all");
    }
    return selection;
}

// Returns the exit code so that a caller can print the reason and leave in one statement.
int RefusedValue(const std::string& title, const std::string& text)
{
    std::cerr << title << ": " << text << "\n";
    return ExitFailure;
}

// PIECE is in brackets only in this general syntax; SyntaxOfEdit names it without them, which
// makes it compulsory once an edit is chosen.
CliCommand EditCommand()
{
    return {"edit", {{"EDIT", "[PIECE]"}, EditList(), {}}, RunEdit, SyntaxOfEdit};
}

}  // namespace sorvanta::cli
