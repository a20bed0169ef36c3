/*
 * Does the arithmetic of staccato on note values written as text: a letter for the length, then a
 * dot or a tuplet number. Splitting divides one value into a sounding part and a rest, and joining
 * finds the longer value from such a pair. Lengths change by moving along the row of letters, or
 * for tuplets by doubling or halving the number while the letter stays. Values that cannot be
 * expressed this way yield no result, and the caller then has nothing to replace.
 */
#include "edits/StaccatoValues.h"

#include <algorithm>
#include <string_view>

#include "model/NoteNames.h"
#include "model/NumericText.h"

namespace sorvanta {

namespace {

// Values are stored in a ten-character field.
constexpr std::size_t noteValueWidth = 10;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The letter `places` steps shorter (positive) or longer (negative) than
// letter, or 0 past either end of "xwhqestzy".
char LetterShifted(char letter, int places)
{
    // Letter positions count from 1, and 0 means not a note value letter. From q at 4, one step
    // shorter gives e at 5. The separate test for 0 is needed because an unknown letter plus a
    // positive shift would otherwise land on a real one.
    const int index = NoteValueLetterIndex(letter) + places;
    if (NoteValueLetterIndex(letter) == 0 || index < 1 || index > static_cast<int>(noteValueLetters.size())) {
        return 0;
    }
    return noteValueLetters[static_cast<std::size_t>(index - 1)];
}

// A second letter anywhere after the first marks a tie. The first character is skipped only when
// there is one, as an empty value has no position to step over.
bool IsTied(std::string_view value)
{
    return std::any_of(value.begin() + (value.empty() ? 0 : 1), value.end(), IsAsciiLetter);
}

// A tuplet is written as the letter followed by its number.
bool IsTuplet(std::string_view value) { return value.size() > 1 && value[1] != '.'; }

// The tuplet number of value (its digits after the letter) doubled or
// halved, as decimal text of any length; what follows the digits stays.
std::string TupletDoubled(std::string_view value)
{
    std::size_t end = 1;
    while (end < value.size() && IsDigit(value[end])) {
        ++end;
    }
    std::string digits(value.substr(1, end - 1));
    // Works from the last digit as on paper, so no number can overflow. For e5, twice 5 is 10: the
    // digit becomes 0, the carry 1 goes in front, and the result is e10. The carry is never more
    // than 1, since 9 doubled plus 1 is 19.
    int carry = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const int twice = (*it - '0') * 2 + carry;
        *it = static_cast<char>('0' + twice % 10);
        carry = twice / 10;
    }
    if (carry != 0) {
        digits.insert(digits.begin(), '1');
    }
    return std::string(1, value[0]) + digits + std::string(value.substr(end));
}

std::string TupletHalved(std::string_view value)
{
    std::size_t end = 1;
    while (end < value.size() && IsDigit(value[end])) {
        ++end;
    }
    std::string halved;
    int remainder = 0;
    for (std::size_t i = 1; i < end; ++i) {
        const int current = remainder * 10 + (value[i] - '0');
        // Leading zeros are left out, but the last digit is always written so that the number is
        // never empty. For e10 the 1 halves to 0 and is skipped, then 10 halves to 5, giving e5. A
        // remainder after the last digit is dropped.
        if (!halved.empty() || current / 2 != 0 || i + 1 == end) {
            halved += static_cast<char>('0' + current / 2);
        }
        remainder = current % 2;
    }
    return std::string(1, value[0]) + halved + std::string(value.substr(end));
}

// Doubling can lengthen a number by one digit, so a result may outgrow the field; the excess at
// the end is dropped.
std::string Cut(std::string value)
{
    if (value.size() > noteValueWidth) {
        value.resize(noteValueWidth);
    }
    return value;
}

bool BeginsWithNoteValueLetter(std::string_view value)
{
    return !value.empty() && NoteValueLetterIndex(value[0]) != 0;
}

std::string_view Name(const TrackRecord& item) { return TrimBlanks(item.noteName); }

}  // namespace

std::optional<StaccatoSplit> SplitForStaccato(const TrackRecord& item, StaccatoProportion proportion)
{
    const std::string_view value = TrimBlanks(item.noteValue);
    const std::string_view name = Name(item);
    // A plain or dotted y is refused because no shorter letter follows it. A y tuplet passes, as
    // its split changes only the number.
    if (!BeginsWithNoteValueLetter(value) || name.starts_with('R') || name == "TEMPO" || IsTied(value) ||
        value == "y" || value.starts_with("y.")) {
        return std::nullopt;
    }
    if (IsTuplet(value)) {
        const std::string both = Cut(TupletDoubled(value));
        return StaccatoSplit{both, both};
    }
    const char letter = value[0];
    // These cases split into equal halves whatever the proportion. Two steps from z would run past
    // the last letter, and a dotted value keeps its dot on both parts, so q. becomes e. and e.
    // again.
    if (letter == 'z' || proportion == StaccatoProportion::OneHalf || value.size() > 1) {
        const std::string both = Cut(std::string(1, LetterShifted(letter, 1)) + std::string(value.substr(1)));
        return StaccatoSplit{both, both};
    }
    // A plain q divides into s and e. for a quarter and the remaining three quarters; the
    // proportion decides which of the two sounds.
    const std::string quarter(1, LetterShifted(letter, 2));
    const std::string threeQuarters = std::string(1, LetterShifted(letter, 1)) + ".";
    if (proportion == StaccatoProportion::OneQuarter) {
        return StaccatoSplit{quarter, threeQuarters};
    }
    return StaccatoSplit{threeQuarters, quarter};
}

// Unlike the split, this accepts y, because splitting z produces it. Callers check this before
// joining, which guarantees that the note value is not empty and starts with a length letter.
bool JoinableNote(const TrackRecord& item)
{
    const std::string_view value = TrimBlanks(item.noteValue);
    const std::string_view name = Name(item);
    return BeginsWithNoteValueLetter(value) && !name.starts_with('R') && name != "TEMPO" && !IsTied(value);
}

bool IsRestItem(const TrackRecord& item) { return Name(item).starts_with('R'); }

std::optional<std::string> JoinedStaccatoValue(const std::string& note, const std::string& rest)
{
    const std::string_view v = TrimBlanks(note);
    const std::string_view r = TrimBlanks(rest);
    if (v == r) {
        // Tuplets come first because their letter did not change in the split: e6 with e6 gives
        // e3, not a longer letter.
        if (IsTuplet(v)) {
            return TupletHalved(v);
        }
        const char longer = LetterShifted(v[0], -1);
        // Two equal values of the longest letter have nothing longer to become, so the pair stays
        // apart.
        if (longer == 0) {
            return std::nullopt;
        }
        return std::string(1, longer) + std::string(v.substr(1));
    }
    if (!BeginsWithNoteValueLetter(r)) {
        return std::nullopt;
    }
    // A higher position is a shorter note. For e. and s the shorter letter is s, a quarter of the
    // original, so two steps back give q. The order of the two does not matter, which covers both
    // proportions.
    const char shorter = NoteValueLetterIndex(v[0]) > NoteValueLetterIndex(r[0]) ? v[0] : r[0];
    const char joined = LetterShifted(shorter, -2);
    if (joined == 0) {
        return std::nullopt;
    }
    return std::string(1, joined);
}

}  // namespace sorvanta
