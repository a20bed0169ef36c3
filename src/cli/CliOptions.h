#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvanta::cli {

enum class OptionValue {
    None,      // a flag: --modified
    Required,  // --patch=N or --patch N
    Optional,  // --active-sense or --active-sense=N; a following word is taken when it begins with a digit
};

// One option of a command, declared once: the parser, the help text and the
// command's own code all read it from here.
struct CliOption {
    std::string name;  // the long name, without "--"
    char shortName = 0;
    OptionValue value = OptionValue::None;
    std::string valueName;  // shown in the help: "N", "FILE"
    std::string help;
    bool required = false;
};

// What a command (or one form of it) accepts.
struct CliSyntax {
    // Names of the operands in order; a name in brackets ("[NAME]") may be left out.
    std::vector<std::string> operands;
    std::string summary;
    std::vector<CliOption> options;
};

// A command whose first operand chooses among forms with options of their
// own (edit COPY PIECE --from ...) names the form's syntax here, built at run
// time; nothing for a word that names no form. The returned syntax lists the
// chosen word itself as its first operand.
using SyntaxOfForm = std::function<std::optional<CliSyntax>(const std::string& firstOperand)>;

// The words of a command line, sorted into operands and options.
struct CliArguments {
    std::vector<std::string> operands;
    // Each option given, by long name: its value, or nothing for a flag or an
    // optional value left out. An option given twice keeps the last value.
    std::map<std::string, std::optional<std::string>, std::less<>> options;

    bool Has(std::string_view name) const;
    std::optional<std::string> Value(std::string_view name) const;
};

struct [[nodiscard]] CliParse {
    CliArguments arguments;
    CliSyntax syntax;  // the form that applied
    bool helpAsked = false;
    std::string error;  // why the words are no command line of this syntax; empty when they are

    bool Ok() const { return error.empty(); }
};

// GNU-style parsing: options in any order around the operands, --name=value
// or --name value, -x value or -xvalue, short flags bundled (-ab), "--" ends
// the options and "-" alone is an operand. --help (-h) is accepted by every
// syntax and stops the parsing. With formOf set, options that come before
// the first operand are those of syntax, those after it the chosen form's.
CliParse ParseCommandLine(const std::vector<std::string>& words, const CliSyntax& syntax,
                          const SyntaxOfForm& formOf = {});

}  // namespace sorvanta::cli
