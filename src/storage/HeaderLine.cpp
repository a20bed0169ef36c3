#include "storage/HeaderLine.h"

#include <cstdint>
#include <vector>

#include "model/ParseInteger.h"
#include "model/PieceHeader.h"

namespace sorvanta {
namespace {

constexpr std::size_t headerValueCount = 10;
constexpr std::size_t oldHeaderValueCount = 12;

// Doubles each inner quote so that SplitValues can tell it from the closing one: say "hi" becomes
// "say ""hi""".
std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// Bytes from 0x80 up pass, so accented letters in UTF-8 are accepted; the cast keeps those bytes
// from comparing as negative where char is signed.
bool IsTextByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte == '\t' || (byte >= 0x20 && byte != 0x7f);
}

// Splits line 1 at the commas outside quotes and removes the quotes. Returns
// the reason when the line is not in that form.
std::optional<std::string> SplitValues(std::string_view line, std::vector<std::string>& values)
{
    std::size_t p = 0;
    // Each round takes one value, even an empty one: an empty line gives one empty value, and "5,"
    // gives two, the second empty.
    for (;;) {
        std::string value;
        while (p < line.size() && line[p] == ' ') {
            ++p;
        }
        if (p < line.size() && line[p] == '"') {
            const int number = static_cast<int>(values.size()) + 1;
            for (++p;; ++p) {
                if (p >= line.size()) {
                    return "value " + std::to_string(number) + " has no closing double quote";
                }
                if (line[p] == '"') {
                    // Two quotes in a row stand for one and the text goes on, so "a""b" reads as
                    // a"b; a single quote closes the value.
                    if (p + 1 < line.size() && line[p + 1] == '"') {
                        value += '"';
                        ++p;
                        continue;
                    }
                    ++p;
                    break;
                }
                value += line[p];
            }
            while (p < line.size() && line[p] == ' ') {
                ++p;
            }
            if (p < line.size() && line[p] != ',') {
                return "value " + std::to_string(number) + " goes on after its closing double quote";
            }
        } else {
            // Without an opening quote the value runs to the next comma as it stands, trailing
            // blanks and inner quotes included.
            const std::size_t comma = line.find(',', p);
            value = std::string(line.substr(p, comma == std::string_view::npos ? line.npos : comma - p));
            p = comma == std::string_view::npos ? line.size() : comma;
        }
        values.push_back(std::move(value));
        if (p >= line.size()) {
            return std::nullopt;
        }
        ++p;  // the comma
    }
}

struct NumberField {
    int index;  // 0-based position in line 1
    const char* name;
    std::int64_t low, high;
};

// Needs field.index to lie inside values, which ParseValues ensures by counting them first; out is
// set only on success.
std::optional<std::string> ReadNumber(const std::vector<std::string>& values, const NumberField& field,
                                      std::int64_t& out)
{
    const std::string& text = values[static_cast<std::size_t>(field.index)];
    const auto number = ParseInteger(text);
    const std::string where = "value " + std::to_string(field.index + 1) + " (" + field.name + ")";
    if (!number) {
        return where + " is not a whole number: \"" + text + "\"";
    }
    if (*number < field.low || *number > field.high) {
        return where + " is out of range: " + text;
    }
    out = *number;
    return std::nullopt;
}

}  // namespace

// The third value is the fileDirectory passed in; header.fileDirectory is not looked at.
std::string FormatHeaderLine(const PieceHeader& header, const std::string& fileDirectory)
{
    return Quoted(header.tempo) + "," + std::to_string(header.ppqn) + "," + Quoted(fileDirectory) + "," +
           Quoted(header.description) + "," + Quoted(header.reservedFlag) + "," +
           std::to_string(header.delay) + "," + std::to_string(header.tempoAdjust) + "," +
           std::to_string(header.trackCount) + "," + std::to_string(header.itemsPerTrack) + "," +
           std::to_string(header.adjustFactor);
}

namespace {

// The ten piece values of a line that holds valueCount values, the ten first.
std::optional<std::string> ParseValues(std::string_view line, std::size_t valueCount, PieceHeader& header)
{
    // Comes first so that the reasons below, which quote values, hold no control characters. A
    // carriage return left at the line's end is refused here too.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!IsTextByte(line[i])) {
            return "byte " + std::to_string(i + 1) + " is not text";
        }
    }
    std::vector<std::string> values;
    if (auto damage = SplitValues(line, values)) {
        return damage;
    }
    if (values.size() != valueCount) {
        return "holds " + std::to_string(values.size()) + (values.size() == 1 ? " value" : " values") +
               " instead of " + std::to_string(valueCount);
    }
    // Zero stands for "the default" in every number but the two below that
    // may be negative; the ranges are those the piece tables can hold.
    const NumberField ppqn{1, "ticks per quarter note", 0, 32767};
    const NumberField delay{5, "delay", INT32_MIN, INT32_MAX};
    const NumberField tempoAdjust{6, "tempo adjustment", INT32_MIN, INT32_MAX};
    const NumberField trackCount{7, "number of tracks", 0, 16};
    const NumberField itemsPerTrack{8, "items per track", 0, 32767};
    const NumberField adjustFactor{9, "adjustment factor", INT16_MIN, INT16_MAX};
    std::int64_t numbers[headerValueCount] = {};
    for (const NumberField& field : {ppqn, delay, tempoAdjust, trackCount, itemsPerTrack, adjustFactor}) {
        if (auto damage = ReadNumber(values, field, numbers[field.index])) {
            return damage;
        }
    }
    // All checks are behind, so a line refused above has left header untouched. The ranges make
    // the narrowing casts lossless.
    header.tempo = values[0];
    header.ppqn = static_cast<int>(numbers[ppqn.index]);
    header.fileDirectory = values[2];
    header.description = values[3];
    header.reservedFlag = values[4];
    header.delay = static_cast<std::int32_t>(numbers[delay.index]);
    header.tempoAdjust = static_cast<std::int32_t>(numbers[tempoAdjust.index]);
    header.trackCount = static_cast<int>(numbers[trackCount.index]);
    header.itemsPerTrack = static_cast<int>(numbers[itemsPerTrack.index]);
    header.adjustFactor = static_cast<int>(numbers[adjustFactor.index]);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ParseHeaderLine(std::string_view line, PieceHeader& header)
{
    return ParseValues(line, headerValueCount, header);
}

// The ten values are already in header when the last two are checked, so it can be filled although
// a reason is returned.
std::optional<std::string> ParseOldHeaderLine(std::string_view line, PieceHeader& header)
{
    // The two values after the ten are the older product's own; nothing here
    // uses them, but they must be numbers for the line to be one of its lines.
    if (auto damage = ParseValues(line, oldHeaderValueCount, header)) {
        return damage;
    }
    // ParseValues keeps its split to itself, so the line is split again; having just passed there,
    // it is sure to give twelve values.
    std::vector<std::string> values;
    (void)SplitValues(line, values);
    for (std::size_t i = headerValueCount; i < oldHeaderValueCount; ++i) {
        const auto number = ParseInteger(values[i]);
        // The limits are those of 16 bits: 40000 is refused just as a word is.
        if (!number || *number < INT16_MIN || *number > INT16_MAX) {
            return "value " + std::to_string(i + 1) + " is not a whole number: \"" + values[i] + "\"";
        }
    }
    return std::nullopt;
}

}  // namespace sorvanta
