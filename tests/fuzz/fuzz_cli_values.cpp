// The parsers of values typed on the command line and into the boxes: the
// option parser sorts any words without fault, a strict number is accepted
// exactly when it is digits in range, and the readers that allow more agree
// with one another on what they both accept.

#include <cmath>

#include "FuzzSupport.h"
#include "cli/CliOptions.h"
#include "model/LeadingNumber.h"
#include "model/NumericText.h"
#include "model/ParseInteger.h"

using namespace sorvanta;

namespace {

const cli::CliSyntax& MidiLike()
{
    static const cli::CliSyntax syntax{{"PIECE"},
                                       "",
                                       {
                                           {"output", 'o', cli::OptionValue::Required, "FILE", ""},
                                           {"modified", 'm', cli::OptionValue::None, "", ""},
                                           {"patch", 0, cli::OptionValue::Required, "N", ""},
                                           {"volume", 0, cli::OptionValue::Required, "N", ""},
                                           {"active-sense", 0, cli::OptionValue::Optional, "N", ""},
                                       }};
    return syntax;
}

// Digits only, and in range: the rule itself, the slow way.
bool IsStrictNumber(const std::string& text, std::int64_t low, std::int64_t high)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const std::size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
    const std::string digits = text.substr(first);
    if (digits.size() > 18) {
        return false;
    }
    const long long value = std::stoll(digits);
    return value >= low && value <= high;
}

void CheckNumberReaders(const std::string& text)
{
    for (const auto& [low, high] : {std::pair<std::int64_t, std::int64_t>{0, 127}, {1, 32767}, {1, 128}}) {
        const auto strict = ParseStrictInteger(text, low, high);
        FUZZ_CHECK(strict.has_value() == IsStrictNumber(text, low, high));
        if (strict) {
            FUZZ_CHECK(*strict >= low && *strict <= high);
        }
    }
    const auto integer = ParseInteger(text);
    const auto numeric = ParseNumeric(text);
    if (integer && std::llabs(*integer) < (1LL << 53)) {
        FUZZ_CHECK(numeric && *numeric == static_cast<double>(*integer));
    }
    if (numeric && std::isfinite(*numeric)) {
        FUZZ_CHECK(LeadingNumber(text) == *numeric);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Words separated by NUL bytes, as a command line's arguments are.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> words;
    for (std::size_t from = 0; from <= input.size();) {
        const std::size_t end = std::min(input.find('\0', from), input.size());
        words.emplace_back(input.substr(from, end - from));
        from = end + 1;
    }
    for (const std::string& word : words) {
        CheckNumberReaders(word);
    }
    const cli::CliParse parse = cli::ParseCommandLine(words, MidiLike());
    if (parse.Ok() && !parse.helpAsked) {
        FUZZ_CHECK(parse.arguments.operands.size() == 1);
        for (const char* name : {"output", "patch", "volume"}) {
            FUZZ_CHECK(!parse.arguments.Has(name) || parse.arguments.Value(name).has_value());
        }
    }
    return 0;
}
