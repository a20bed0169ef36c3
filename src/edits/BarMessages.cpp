/*
 * Puts together the message boxes about bar numbers and about selecting by item from the texts in
 * passagetext. "Not found" and "invalid" differ only in their ending and share one helper, while
 * Find Bar has its own wording, spacing and title.
 */
#include "edits/BarMessages.h"

#include <string>

#include "edits/PassageMessages.h"
#include "ports/UserInterface.h"

namespace sorvanta {

namespace {

// The caller supplies only the ending; bar and track are inserted without added blanks, so any
// spacing must come from the text constants.
void ShowBarMessage(UserInterface& ui, long bar, int track, const char* end)
{
    using namespace passagetext;
    ui.ShowMessage(BarNumberStart + std::to_string(bar) + BarNumberTrack + std::to_string(track) + end,
                   ValidateBarNumbersTitle, MessageIcon::Exclamation, MessageButtons::Ok);
}

}  // namespace

void ShowBarNotFound(UserInterface& ui, long bar, int track)
{
    ShowBarMessage(ui, bar, track, passagetext::BarNotFoundEnd);
}

void ShowBarInvalid(UserInterface& ui, long bar, int track)
{
    ShowBarMessage(ui, bar, track, passagetext::BarInvalidEnd);
}

void ShowFindBarNotFound(UserInterface& ui, long bar, int track)
{
    using namespace passagetext;
    // Both numbers carry a blank of their own after the text's blank.
    ui.ShowMessage(BarNumberStart + (" " + std::to_string(bar)) + FindBarOnTrack + (" " + std::to_string(track)) +
                       BarNotFoundEnd,
                   FindBarTitle, MessageIcon::Exclamation);
}

void ShowOneTrackMessage(UserInterface& ui)
{
    ui.ShowMessage(passagetext::OneTrackText, passagetext::OneTrackTitle, MessageIcon::Information,
                   MessageButtons::Ok);
}

}  // namespace sorvanta
