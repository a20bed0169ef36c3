#pragma once

#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "edits/PassagePanel.h"

namespace sorvanta::cli {

// The common passage panel as options: --by-item (else By Bar), --from,
// --to, --repeat, --starting-beat, --beats, --beat-value.
std::vector<CliOption> PassageOptions();

// The panel as the options fill it in: each value is typed into its box,
// the boxes left out keep the panel's defaults.
PassagePanel PanelFromOptions(const CliArguments& args);

// A box the dialog's OK refuses: "CAPTION: LABEL was not accepted" on
// stderr; answers ExitFailure.
int RefusedBox(const std::string& caption, const std::string& label);

}  // namespace sorvanta::cli
