/*
 * Declares the options that describe a passage and turns them into the panel an edit dialog would
 * hold, so that commands working on passages share one set of names. A shared helper reports a
 * refused box.
 */
#include "cli/PassageOptions.h"

#include <iostream>

#include "cli/CliCommand.h"

namespace sorvanta::cli {

// None of these is marked required, so a missing one has to be dealt with by whoever uses the
// panel. The names must match those PanelFromOptions looks up.
std::vector<CliOption> PassageOptions()
{
    return {
        {"by-item", 0, OptionValue::None, "", "the passage is items From to To of one track (else bars)"},
        {"from", 0, OptionValue::Required, "N", "From: the first bar (or item)"},
        {"to", 0, OptionValue::Required, "N", "To: the last bar (or item)"},
        {"repeat", 0, OptionValue::Required, "K", "Repeat Number: which occurrence of the bars, 1 to 4 (default 1)"},
        {"starting-beat", 0, OptionValue::Required, "B", "Starting Beat of a beat window inside the bars"},
        {"beats", 0, OptionValue::Required, "C", "No. of Beats of the window"},
        {"beat-value", 0, OptionValue::Required, "L", "Beat Value: a note-value letter of xwhqestzy (default q)"},
    };
}

PassagePanel PanelFromOptions(const CliArguments& args)
{
    PassagePanel panel;
    if (args.Has("by-item")) {
        panel.mode = PassageMode::ByItem;
    }
    // Copies the text unparsed and unchecked: --from=abc puts "abc" in the From box, and judging
    // it is left to the code that reads the panel.
    const auto typed = [&args](const char* option, std::string& box) {
        if (const auto value = args.Value(option)) {
            box = *value;
        }
    };
    typed("from", panel.from);
    typed("to", panel.to);
    typed("repeat", panel.repeatNumber);
    typed("starting-beat", panel.startingBeat);
    typed("beats", panel.noBeats);
    typed("beat-value", panel.beatValue);
    return panel;
}

int RefusedBox(const std::string& caption, const std::string& label)
{
    std::cerr << caption << ": " << label << " was not accepted\n";
    return ExitFailure;
}

}  // namespace sorvanta::cli
