/*
 * Holds the wording the entry screen shows, as compile-time constants that EntryPresenter and
 * EntryTrack pick up by name. Some texts are complete; others are fragments that the calling code
 * joins around a number, a tempo or a token, so their spaces, quotes and brackets are part of the
 * result. Key names, limits and track numbers are written out as plain words, with no link to the
 * code that applies them. A changed key, range or track role therefore has to be changed here by
 * hand as well.
 */
#pragma once

#include "edits/PassageMessages.h"
// Texts of the entry screen, each written once here.
namespace sorvanta::entrytext {

// Status line
inline constexpr const char* EntryInstructions =
    "Accept=F12 or Alt + i; Exit=Esc or Alt + x ;Next input=Enter or Tab;"
    "Previous input=up arrow or Shift+Tab";

// Help line per field
inline constexpr const char* HelpTempo = "Enter number of quarter notes per time period";
// Stops inside an open bracket: whoever shows it has to add the highest track number and the
// closing bracket.
inline constexpr const char* HelpTrackStart = "Enter track number (1-";
inline constexpr const char* TempoChangesOnTrack1 = "Tempo changes are made on track 1";
// The F-keys named in this text and in the bar and note help below are handled through KeyPressed.
// Moving a command to another key leaves these lines as they are until they are edited too.
inline constexpr const char* HelpItem = "Press F9 to go to a Bar; F4 to go to next Tempo change";
inline constexpr const char* HelpBar =
    "Press F11 to insert item(s); F10 to delete Item(s); F6=revise bar nos.; F8=copy items";
inline constexpr const char* HelpNote =
    "Enter note names C Eb F# etc.; F2=Sust. Ped., F3=Soft Ped., F4=Sost. Ped., F5=TEMPO, F6=METER";
inline constexpr const char* HelpOctave = "Enter octave (0-8)";
inline constexpr const char* HelpNoteValue =
    "w=whole note h=half note q, e, s, t for others, z=sixty fourth; q.=dotted quarter, "
    "q3=quarter triplet etc.\"";
inline constexpr const char* HelpAdjustment = "Adjustment values from -999 (faster) to 9999 (slower)";
inline constexpr const char* HelpDynamics = "Dynamics range from 1-127";
inline constexpr const char* HelpAcceptToken = "Press <ENTER> to accept; F12 accepts the item";

// Why a field was refused, shown in the help line until the next key. The
// field is named by its label, as the screen shows it at the time.
inline constexpr const char* TempoRefused = "Tempo must be 1 to 999";
// Ends in a space because TrackRefusal() appends the number of tracks in use: with 16 in use the
// line reads "Track must be 1 to 16".
inline constexpr const char* TrackRefusedStart = "Track must be 1 to ";
// ItemRefusal() completes this with one more than the item count, since the position after the
// last item can be chosen too.
inline constexpr const char* ItemRefusedStart = "Item # must be 1 to ";
inline constexpr const char* BarRefused = "Bar must be a number from 0 to 9999";
inline constexpr const char* NoteNameRefused = "Note Name must be C to B with # or b, R, END or a token (F2 to F7)";
inline constexpr const char* OctaveRefused = "Octave must be 0 to 8";
inline constexpr const char* NoteValueRefused =
    "Note Value must be x w h q e s t z y with dots or a tuplet number (q, h., q3, hq), at most 10 characters";
inline constexpr const char* BeatValueRefused = "Beat Value must be one of x w h q e s t z y, dotted or not";
inline constexpr const char* AdjustmentRefused = "Adjustment must be 0, a number from -999 to -1, or dashes";
// By this wording, a fourth dash is one too many when three items come before the entered one.
inline constexpr const char* TooManyDashes = "Adjustment has more dashes than there are items before it";
inline constexpr const char* ShorteningTooLong = "Adjustment must not shorten the item by more than its length";
// The refusals from here to the bottom number, and the one for the beat value above, open with the
// exact caption of their label further down. Change text and caption together, or the message
// names a field the user can't find on the screen.
inline constexpr const char* TopNumberRefused = "Top Number must be 1 to 99";
inline constexpr const char* DynamicsRefused = "Dynamics must be 1 to 127";
inline constexpr const char* BeatsPerMinuteRefused = "Beats per Minute must be 1 to 999";
inline constexpr const char* LocationRefused = "Location must be 1 to 999";
inline constexpr const char* BottomNumberRefused = "Bottom Number must be an even number";
inline constexpr const char* TrackNotLeft = "Press Enter to go to that track first";
inline constexpr const char* ItemNotLeft = "Press Enter to go to that item first";
// EntryTrack::InsertBlank puts the blanks in front of the current item. On a track of 8 items,
// position 9 has no item to put them in front of.
inline constexpr const char* NothingToInsertBefore = "Insert Items needs an existing item here to insert before";
inline constexpr const char* NothingAfterToDelete =
    "Delete Items needs an item after this one; accept END here to end the track";

// Labels
inline constexpr const char* LabelTempo = "Tempo";
inline constexpr const char* LabelTrack = "Track";
inline constexpr const char* LabelItem = "Item #";
inline constexpr const char* LabelBar = "Measure";
inline constexpr const char* LabelNote = "Note Name (or Rest)";
inline constexpr const char* LabelOctave = "Octave";
// ResetLabels() puts back this caption and those of the adjustment and dynamics fields, and no
// others. A caption set on a different label would stay after the entry screen is left.
inline constexpr const char* LabelNoteValue = "Note Value";
inline constexpr const char* LabelAdjustment = "Spare";
inline constexpr const char* LabelDynamics = "Dynamics";
// The captions from here to the location are alternatives to the standing ones; ResetLabels()
// removes them from the three labels it covers.
inline constexpr const char* LabelTopNumber = "Top Number";
inline constexpr const char* LabelBottomNumber = "Bottom Number";
inline constexpr const char* LabelBeatValue = "Beat Value";
inline constexpr const char* LabelBeatsPerMinute = "Beats per Minute";
inline constexpr const char* LabelLocation = "Location";
inline constexpr const char* HintBar = "Press Home to increment";
inline constexpr const char* HintNote = "Press F7 for various Options";
inline constexpr const char* HintEscape = "(Press Esc to Terminate)";
// The ampersand marks the access key, so the letter after it has to agree with "Alt + i" in
// EntryInstructions; the "x" of the exit caption likewise with "Alt + x".
inline constexpr const char* AcceptCaption = "Accept &Item";
inline constexpr const char* ExitCaption = "E&xit to Menu";

// Track rules of the note field; the title is the program's.
inline constexpr const char* OnlyTrack1 = "Only Tempo and Meter changes allowed on Track 1";
// These texts speak from the side of the track, saying what it takes. The later ones, such as
// SustainOnTrack16, speak from the side of the token, saying where it belongs. Both sets spell out
// the track number, so a changed role touches both.
inline constexpr const char* OnlyTrack16 = "Only Sustaining Pedal (SUSON SUSOF) allowed on Track 16";
inline constexpr const char* OnlyTrack15 = "Only Soft Pedal (SOFON SOFOF)allowed on Track 15";
inline constexpr const char* OnlyTrack14 = "Only Sostenuto Pedal (SOSON SOSOF)allowed on Track 14";
inline constexpr const char* TempoMeterOnTrack1 = "Tempo and Meter must go on Track 1";

// Accept's pedal-track checks
inline constexpr const char* SustainOnTrack16 = "Sustaining pedal must go on Track 16";
// Title of the message before it; the soft and sostenuto texts form the same pairs of message and
// title.
inline constexpr const char* SustainTitle = "Sustaining Pedal";
inline constexpr const char* SoftOnTrack15 = "Soft pedal must go on Track 15";
inline constexpr const char* SoftTitle = "Soft Pedal";
inline constexpr const char* SostenutoOnTrack14 = "Sostenuto pedal must go on Track 14";
inline constexpr const char* SostenutoTitle = "Sostenuto Pedal";

// Tempo change
inline constexpr const char* TempoChangeStart = "Are you sure you want to change Tempo from ";
// Stands between the old and the new tempo and brings the space on both sides: "from 120 to 96 ?".
inline constexpr const char* TempoChangeMiddle = " to ";
inline constexpr const char* TempoChangeEnd = " ?";
inline constexpr const char* TempoChangeTitle = "Tempo Change ?";

// Insert, delete, find
inline constexpr const char* InsertPrompt = "How may items ?";
inline constexpr const char* InsertTitle = "Insert Items";
inline constexpr const char* DeletePrompt = "How many items ?";
inline constexpr const char* DeleteTitle = "Delete Items";
inline constexpr const char* FindBarPrompt = "Enter bar number to find";
// Taken from the passage texts, so that a change there changes the title here too.
inline constexpr const char* FindBarTitle = passagetext::FindBarTitle;
// The token goes between this and the next text, which closes the quote: "No 'SUSON' was found on
// this track".
inline constexpr const char* TokenNotFoundStart = "No '";
inline constexpr const char* TokenNotFoundEnd = "' was found on this track";
inline constexpr const char* TokenTitleStart = "Find next '";
inline constexpr const char* TokenTitleEnd = "'";

// What Undo's status line calls each change made on the entry screen
inline constexpr const char* AcceptEditName = "Accept Item";
inline constexpr const char* EndEditName = "End of Track";
// Same words as InsertTitle but a constant of its own: this one names the change for Undo, and
// rewording one leaves the other alone.
inline constexpr const char* InsertEditName = "Insert Items";
inline constexpr const char* DeleteEditName = "Delete Items";
inline constexpr const char* ReviseEditName = "Revise Bar Numbers";

}  // namespace sorvanta::entrytext
