#pragma once

namespace sorvanta {

struct Session;
class UserInterface;

// Opening the File menu: the per-track column is headed "Items Entered"
// again (the balance check may have shown durations there), shows every
// track's item count, and the first status panel is cleared. The window
// itself empties lblTimeElapsed and the entry area clears its
// suppressValidation.
void FileMenuOpened(const Session& session, UserInterface& ui);

// The heading and counts alone, which the Edit and Miscellaneous menus also
// restore when opened.
void ShowItemCountColumn(const Session& session, UserInterface& ui);

}  // namespace sorvanta
