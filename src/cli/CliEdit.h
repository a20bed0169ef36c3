#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "model/FormOptions.h"

namespace sorvanta {
struct Session;
}

namespace sorvanta::cli {

class CliUserInterface;

// One edit of `sorvanta-cli edit EDIT PIECE [options]`. The edit command
// opens the piece (rolling back an edit cut short, compiling every track),
// runs the edit on the same core operation the window uses, writes the
// header file as Save would and prints each track's item count. run answers
// the exit status: ExitOk when the edit ran (also when it stopped with one
// of its own messages), ExitFailure when a box refused or would ask again.
struct CliEdit {
    std::string name;     // "insert-items"
    std::string summary;  // one sentence for --help
    std::vector<CliOption> options;
    int (*run)(Session& session, CliUserInterface& ui, const CliArguments& args) = nullptr;
};

// The edits, in the order `sorvanta-cli edit --help` lists them. Each
// family of edits adds its own function in its own file.
std::vector<CliEdit> EntryScreenEdits();
std::vector<CliEdit> StructureEdits();
std::vector<CliEdit> ValueEdits();
std::vector<CliEdit> PassageEdits();

// Options every edit accepts.
std::vector<CliOption> QuestionOptions();

// A whole number option's value typed as into a box: nothing when it is not
// one (the caller refuses, naming the option).
std::optional<long> WholeOption(const CliArguments& args, const std::string& name);

// Shows an edit's dialog to the command line with the answers the options
// give; nothing when it closed with OK, else the exit status (usage error
// or refusal, already said on stderr).
std::optional<int> RunForm(DialogForm& form, std::vector<GivenOption> answers, CliUserInterface& ui);

// --tracks 2,3 or --tracks all: what frmTrackSel would leave chosen; nothing
// (after saying why) for a list that names no tracks of the piece.
std::optional<std::string> TracksOption(const Session& session, const CliArguments& args, const std::string& title);

// "EDIT: TEXT" on stderr for a value the edit's box would refuse; answers ExitFailure.
int RefusedValue(const std::string& title, const std::string& text);

}  // namespace sorvanta::cli
