/*
 * Builds the text of the six pages of the overview window and keeps the reader's place among them.
 * OverviewPage turns a page number into a list of heading and body lines, built afresh on each
 * call. Apart from the version text on page 0, only page 4 varies: it is put together from the
 * facts passed in, with RequiredFiles supplying its file list. OverviewPager holds nothing but a
 * number, so its Page() has to be given to OverviewPage to get the text to show.
 */
#include "commands/OverviewPages.h"

#include "ports/ProgramInfo.h"
#include "storage/FindHelpFile.h"

namespace sorvanta {
namespace {

// The first field of OverviewLine is the heading flag, so true here and false in Body are all that
// tells the two kinds of line apart.
OverviewLine Heading(std::string text)
{
    return {true, std::move(text)};
}

OverviewLine Body(std::string text)
{
    return {false, std::move(text)};
}

// Works on its own copy and shifts only a to z, so 'd', 3 past 'a', becomes 'D', 3 past 'A'.
// Digits, dots and the bytes of accented letters stay as they are, whatever the locale.
std::string UpperCase(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

std::vector<OverviewLine> PageZero()
{
    // The title starts from a std::string so that each + joins text; two plain literals cannot be
    // added to each other.
    return {
        Heading(std::string("Sorvanta for Windows") + "  (version " + ProgramVersionText + ")"),
        Heading("Purpose:"),
        Body("Sorvanta sequences music for an electronic piano or synthesizer. You type a piece"),
        Body("straight from the sheet music, and Sorvanta writes a Standard MIDI File that a player plays."),
        Heading("Minimum Requirements:"),
        Body("Windows 3.0 or later; here, a Linux desktop with Qt 6."),
        Body("2 MB of memory or greater."),
        Body("MPU-401 compatible interface, or sound card."),
        Body("An electronic instrument (a digital piano on USB), or the software synthesizer timidity."),
        Heading("Software Setup:"),
        Body("Miscellaneous, Select Output chooses the MIDI port of your instrument, or the synthesizer."),
        Heading("Programs and Files:"),
        Body("Each piece is stored in a directory of its own with the extension '.PCR'."),
        Heading("Tracks and Channels:"),
        Body("16 Tracks-1 note per Track, all Tracks to Channel 1."),
        Body("Track 1 holds the METER and TEMPO changes, tracks 2-13 the notes and rests,"),
        Body("track 14 the sostenuto pedal, 15 the soft pedal and 16 the sustaining pedal."),
    };
}

std::vector<OverviewLine> PageOne()
{
    // Sentences are broken over Body lines by hand and nothing here wraps them, so longer wording
    // has to be divided again.
    return {
        Heading("General Operating Information:"),
        Body("Input follows the music: each item is a note (or rest, or control token), its octave,"),
        Body("its note value, its dynamics and its bar, typed as you read them from the score."),
        Body("Passage edits of the Edit menu work over bars: copies, dynamics, tempos, staccato ..."),
        Body("Note names may be typed in either case and are shown in capitals, the second letter"),
        Body("of a flat as 'b'; note values are small letters. Every item needs its bar number."),
        Heading("Adaptation to Computer Memory:"),
        Body("Miscellaneous, Set Parameters sets the number of items each track can hold."),
    };
}

std::vector<OverviewLine> PageTwo()
{
    return {
        Heading("A Few Hints:"),
        Body("Only one key sounds per pitch: a repeated note on two tracks sounds once."),
        Body("Pedals come in pairs on their own tracks: SUSON then SUSOF, SOFON then SOFOF."),
        Body("Give each voice of the score its own track, and keep it to one note at a time."),
        Body("Tempo is given in quarter notes per minute."),
        Body("Note names: C C# D D# E F F# G G# A A# Db Eb Gb Ab Bb."),
        Body("Octaves: 0-8 (middle C is C 4)."),
        Body("Note values: w whole, h half, q quarter, e eighth, s sixteenth, t thirty-second, z sixty-fourth."),
    };
}

std::vector<OverviewLine> PageThree()
{
    // The letters x and y continue the list of note values that ends page 2, so a change to the
    // letters concerns both pages.
    return {
        Heading("Navigating the Screen"),
        Body("x is a breve and y a hundred-twenty-eighth note."),
        Body("A number after the letter makes a tuplet: q3, h3, e5, q17."),
        Body("Values written one after the other are tied: hq, wwww (up to 10 characters)."),
        Body("All tracks must come out the same length: Play, Check Tracks for Balance tells."),
        Body("Enter moves to the next field, F12 accepts the item (F12 again repeats it),"),
        Body("the up arrow goes back a field, and Esc leaves the entry screen."),
    };
}

// With the seven entries of RequiredFiles the page has 13 lines, or 15 when the screen is not at
// the design width and the resolution advice is added.
std::vector<OverviewLine> PageFour(const OverviewFacts& facts)
{
    std::vector<OverviewLine> lines{Heading("Files required:"), Body("sorvanta - the program, in " + facts.programDirectory)};
    for (const std::string& file : RequiredFiles(facts)) {
        lines.push_back(Body(file));
    }
    lines.push_back(Heading("Help"));
    lines.push_back(Body("Press F1 to receive help at any point, or select"));
    lines.push_back(Body("Contents"));
    lines.push_back(Body(" from the Help menu."));
    if (!facts.screenAtDesignWidth) {
        lines.push_back(Heading("Resolution"));
        lines.push_back(Body("It is best to set your screen resolution to 800 X 600 for this program."));
    }
    return lines;
}

std::vector<OverviewLine> PageFive()
{
    return {
        Heading("Disclaimer"),
        Body("This software is provided as it is, without warranty of any kind, express or implied."),
        Body("Keep copies of the pieces you care about."),
    };
}

}  // namespace

// Each directory falls back to the program's own when its fact is empty, so the text names a place
// even if nothing was found elsewhere. The files are listed, not looked for on disk.
std::vector<std::string> RequiredFiles(const OverviewFacts& facts)
{
    const std::string samples = facts.samplesDirectory.empty() ? facts.programDirectory : facts.samplesDirectory;
    const std::string help = facts.helpDirectory.empty() ? facts.programDirectory : facts.helpDirectory;
    std::vector<std::string> files{
        "libQt6Core.so.6", "libQt6Gui.so.6", "libQt6Widgets.so.6",
        UpperCase(HelpFileName) + " - should be in the directory " + help,
    };
    // The samples are directories, hence the (DIR): SATIE1 with samples in /opt/s reads
    // "SATIE1.PCR (DIR) - should be in the directory /opt/s".
    for (const char* piece : SamplePieces) {
        files.push_back(std::string(piece) + ".PCR (DIR) - should be in the directory " + samples);
    }
    return files;
}

// A number outside 0 to 5 gives an empty page rather than an error. The last case has to agree
// with OverviewLastPage, which decides how far the pager goes.
std::vector<OverviewLine> OverviewPage(int page, const OverviewFacts& facts)
{
    switch (page) {
    case 0: return PageZero();
    case 1: return PageOne();
    case 2: return PageTwo();
    case 3: return PageThree();
    case 4: return PageFour(facts);
    case 5: return PageFive();
    default: return {};
    }
}

// Checks the limit itself, so a call on page 5 changes nothing even if the button was left
// enabled.
void OverviewPager::Next()
{
    if (NextEnabled()) {
        ++page;
    }
}

// The same guard at the other end keeps page from going below 0.
void OverviewPager::Previous()
{
    if (PreviousEnabled()) {
        --page;
    }
}

}  // namespace sorvanta
