#include "storage/HeaderRecord.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace sorvanta {
namespace {

struct Field {
    const char* name;
    std::size_t offset;
    std::size_t width;
};
constexpr Field trackField{"track", 0, 2};
constexpr Field keyField{"key", 2, 3};
constexpr Field ticksField{"ticks", 5, 8};
constexpr Field valueField{"value", 13, 3};
constexpr Field barField{"bar", 16, 4};

// "00" to "99": a field is written two digits at a time.
constexpr auto digitPairs = [] {
    std::array<char, 200> pairs{};
    for (int n = 0; n < 100; ++n) {
        pairs[static_cast<std::size_t>(2 * n)] = static_cast<char>('0' + n / 10);
        pairs[static_cast<std::size_t>(2 * n + 1)] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

// Writes value right to left into exactly width characters. A template on
// the width: every item of a piece is written through it five times.
template <std::size_t width>
bool FormatPadded(char* out, std::int64_t value)
{
    const bool negative = value < 0;
    auto magnitude = static_cast<std::uint64_t>(negative ? -value : value);
    char* digit = out + width;
    std::size_t left = negative ? width - 1 : width;
    for (; left >= 2; left -= 2) {
        const std::size_t pair = 2 * static_cast<std::size_t>(magnitude % 100);
        magnitude /= 100;
        *--digit = digitPairs[pair + 1];
        *--digit = digitPairs[pair];
    }
    if (left == 1) {
        *--digit = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    if (negative) {
        *out = '-';
    }
    return magnitude == 0;
}

// The same for a width known only at run time, one of the fields' widths.
bool FormatPadded(char* out, std::int64_t value, std::size_t width)
{
    switch (width) {
    case 2:
        return FormatPadded<2>(out, value);
    case 3:
        return FormatPadded<3>(out, value);
    case 4:
        return FormatPadded<4>(out, value);
    case 8:
        return FormatPadded<8>(out, value);
    default:
        return false;
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A field: digits, a leading "-" where the field may be negative, and for
// the ticks a fraction. Returns false for anything else.
bool ParseField(std::string_view text, bool allowSign, bool allowFraction, std::int64_t& value)
{
    std::size_t p = 0;
    const bool negative = allowSign && !text.empty() && text[0] == '-';
    if (negative) {
        ++p;
    }
    std::int64_t whole = 0;
    std::size_t digits = 0;
    for (; p < text.size() && IsDigit(text[p]); ++p, ++digits) {
        whole = whole * 10 + (text[p] - '0');
    }
    bool roundUp = false;
    if (allowFraction && p < text.size() && text[p] == '.') {
        ++p;
        const std::size_t fractionStart = p;
        for (; p < text.size() && IsDigit(text[p]); ++p) {
        }
        roundUp = p > fractionStart && text[fractionStart] >= '5';
        digits += p - fractionStart;
    }
    if (digits == 0 || p != text.size()) {
        return false;
    }
    whole += roundUp ? 1 : 0;  // halves round away from zero
    value = negative ? -whole : whole;
    return true;
}

// Whether every byte of the word is a digit: "0" to "9" are the bytes whose
// high half is 3 and whose low half, plus 6, still leaves it 3.
template <typename Word>
bool IsDigitWord(Word word)
{
    constexpr Word highHalves = static_cast<Word>(0xF0F0F0F0F0F0F0F0ULL);
    constexpr Word threes = static_cast<Word>(0x3030303030303030ULL);
    constexpr Word sixes = static_cast<Word>(0x0606060606060606ULL);
    return (word & highHalves) == threes && ((word + sixes) & highHalves) == threes;
}

// The twenty characters of a record, eight at a time.
bool AllDigits(std::string_view record)
{
    static_assert(headerRecordLength == 20);
    std::uint64_t first, second;
    std::uint32_t last;
    std::memcpy(&first, record.data(), 8);
    std::memcpy(&second, record.data() + 8, 8);
    std::memcpy(&last, record.data() + 16, 4);
    return IsDigitWord(first) && IsDigitWord(second) && IsDigitWord(last);
}

// The number in a field known to hold digits only.
template <const Field& field>
std::int64_t Digits(std::string_view record)
{
    std::int64_t value = 0;
    for (std::size_t i = field.offset; i < field.offset + field.width; ++i) {
        value = value * 10 + (record[i] - '0');
    }
    return value;
}

std::string Describe(std::string_view text)
{
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            static const char hex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += hex[byte >> 4];
            shown += hex[byte & 15];
        } else {
            shown += c;
        }
    }
    return "\"" + shown + "\"";
}

}  // namespace

bool FormatHeaderRecord(char* out, int track, const CompiledItem& item)
{
    return FormatPadded<trackField.width>(out + trackField.offset, track) &&
           FormatPadded<keyField.width>(out + keyField.offset, item.key) &&
           FormatPadded<ticksField.width>(out + ticksField.offset, item.ticks) &&
           FormatPadded<valueField.width>(out + valueField.offset, item.value) &&
           FormatPadded<barField.width>(out + barField.offset, item.bar);
}

std::string HeaderRecordMisfit(int track, const CompiledItem& item)
{
    const std::pair<Field, std::int64_t> fields[] = {
        {trackField, track}, {keyField, item.key}, {ticksField, item.ticks},
        {valueField, item.value}, {barField, item.bar}};
    for (const auto& [field, value] : fields) {
        char room[headerRecordLength];
        if (!FormatPadded(room, value, field.width)) {
            return std::string(field.name) + " " + std::to_string(value) + " does not fit in " +
                   std::to_string(field.width) + " characters";
        }
    }
    return {};
}

std::optional<std::string> ParseHeaderRecord(std::string_view text, HeaderRecord& record)
{
    // Nearly every record is twenty digits, read here without the rules:
    // with no sign and no fraction every rule takes them.
    if (text.size() == headerRecordLength && AllDigits(text)) {
        record.track = static_cast<int>(Digits<trackField>(text));
        record.item.key = static_cast<std::int16_t>(Digits<keyField>(text));
        record.item.ticks = static_cast<std::int32_t>(Digits<ticksField>(text));
        record.item.value = static_cast<std::int16_t>(Digits<valueField>(text));
        record.item.bar = static_cast<std::int16_t>(Digits<barField>(text));
        return std::nullopt;
    }
    struct Rule {
        Field field;
        bool allowSign;
        bool allowFraction;
    };
    // Only ticks (an adjustment may shorten an item below zero), values (the
    // entry screen takes any even bottom number of a METER) and bars
    // (compiled from their text unchecked) can be negative.
    const Rule rules[] = {{trackField, false, false}, {keyField, false, false}, {ticksField, true, true},
                          {valueField, true, false}, {barField, true, false}};
    std::int64_t values[std::size(rules)] = {};
    for (std::size_t i = 0; i < std::size(rules); ++i) {
        const Field& field = rules[i].field;
        const std::string_view part = text.substr(field.offset, field.width);
        if (!ParseField(part, rules[i].allowSign, rules[i].allowFraction, values[i])) {
            return std::string(field.name) + " " + Describe(part) + " is not a number";
        }
    }
    // Every value fits its type: at most 8 characters for the ticks, 4 for the rest.
    record.track = static_cast<int>(values[0]);
    record.item.key = static_cast<std::int16_t>(values[1]);
    record.item.ticks = static_cast<std::int32_t>(values[2]);
    record.item.value = static_cast<std::int16_t>(values[3]);
    record.item.bar = static_cast<std::int16_t>(values[4]);
    return std::nullopt;
}

}  // namespace sorvanta
