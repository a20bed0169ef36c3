#pragma once

namespace sorvanta {

// How a modal dialog ended: OK with every field accepted, or Cancel (also
// Esc and closing the window). Aborted is the Abort button of the dialogs
// that have one: the command that showed it stops and writes nothing.
enum class DialogOutcome { Ok, Cancelled, Aborted };

}  // namespace sorvanta
