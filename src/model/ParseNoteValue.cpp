#include "model/ParseNoteValue.h"

#include "model/NoteNames.h"

namespace sorvanta {
namespace {

// Lengths relative to the undotted letter, in eighths: no dot 8, one dot 12,
// two 14, three 15 (each dot adds half of the one before).
constexpr int dottedEighths[] = {8, 12, 14, 15};

// Beyond this a tuplet leaves less than 2^-35 of a tick whatever its exact
// value, so longer digit runs are held here rather than overflow.
constexpr std::uint64_t largestTuplet = std::uint64_t{1} << 54;

struct Component {
    int letter = 0;       // 1..9, 0 when the text has no letter here
    int dots = 0;         // 0..3
    std::uint64_t tuplet = 1;
    double tupletValue = 1;
};

// Reads the component starting at p and moves p past it.
Component ReadComponent(std::string_view text, std::size_t& p)
{
    Component component;
    component.letter = NoteValueLetterIndex(text[p]);
    if (component.letter == 0) {
        return component;
    }
    ++p;
    while (component.dots < 3 && p < text.size() && text[p] == '.') {
        ++component.dots;
        ++p;
    }
    // A tuplet never starts with 0, so "q0" leaves the 0 to be read as the
    // next letter, which makes it an error.
    if (p < text.size() && text[p] >= '1' && text[p] <= '9') {
        std::uint64_t n = 0;
        double value = 0;
        while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
            const int digit = text[p] - '0';
            n = n > largestTuplet / 10 ? largestTuplet : n * 10 + digit;
            value = value * 10 + digit;
            ++p;
        }
        component.tuplet = n < largestTuplet ? n : largestTuplet;
        component.tupletValue = value;
    }
    return component;
}

}  // namespace

NoteValueResult ParseNoteValue(std::string_view text, int ppqn, std::int64_t& workTicks,
                               TickRemainder& tickRemainder)
{
    if (ppqn <= 0 && !text.empty()) {
        return NoteValueResult::Error;  // no length can be given without a resolution
    }
    std::size_t p = 0;
    while (p < text.size()) {
        const Component component = ReadComponent(text, p);
        if (component.letter == 0) {
            return NoteValueResult::Error;
        }
        // ppqn * (8 / divisor) * (eighths / 8) / tuplet, kept as a fraction.
        const std::uint64_t numerator =
            static_cast<std::uint64_t>(ppqn) * dottedEighths[component.dots];
        const std::uint64_t denominator =
            static_cast<std::uint64_t>(noteValueDivisor[component.letter]) * component.tuplet;
        workTicks += static_cast<std::int64_t>(numerator / denominator);
        workTicks += tickRemainder.Add(numerator % denominator, denominator);
    }
    return workTicks > maximumTicks ? NoteValueResult::Error : NoteValueResult::Ok;
}

NoteValueResult ParseNoteValue(std::string_view text, double base, double& accumulator)
{
    std::size_t p = 0;
    while (p < text.size()) {
        const Component component = ReadComponent(text, p);
        if (component.letter == 0) {
            return NoteValueResult::Error;
        }
        const double letterLength = base / noteValueDivisor[component.letter];
        accumulator += letterLength * dottedEighths[component.dots] / 8 / component.tupletValue;
    }
    return NoteValueResult::Ok;
}

}  // namespace sorvanta
