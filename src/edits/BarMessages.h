#pragma once

namespace sorvanta {

class UserInterface;

// "Bar number 12 Track 3 not found" (title "Validate Bar Numbers").
void ShowBarNotFound(UserInterface& ui, long bar, int track);
// "Bar number 4 Track 3 invalid": bar numbers that decrease inside a range,
// or a bar that would not fit the four places of the bar field.
void ShowBarInvalid(UserInterface& ui, long bar, int track);
// Find Bar's own message: "Bar number  12 on Track  3 not found" (title "Find Bar").
void ShowFindBarNotFound(UserInterface& ui, long bar, int track);

// "Selection by Item can only be for one track".
void ShowOneTrackMessage(UserInterface& ui);

}  // namespace sorvanta
