/*
 * Sorts the words of a command line into operands and options in one pass from left to right. Run
 * classifies a word by its leading dashes and hands it to TakeOperand, TakeLong or TakeShorts; the
 * option methods may move next past a following word that serves as a value. Results gather in
 * parse, whose error, once set, ends the loop and is not overwritten. The syntax in parse can
 * change midway, when the first operand picks a form, so it matters on which side of that operand
 * an option stands.
 */
#include "cli/CliOptions.h"

#include <cctype>

namespace sorvanta::cli {
namespace {

// The size check asks for at least one character between the brackets, so "[]" counts as a plain
// name.
bool IsOptional(const std::string& operand)
{
    return operand.size() > 2 && operand.front() == '[' && operand.back() == ']';
}

std::string OperandName(const std::string& operand)
{
    return IsOptional(operand) ? operand.substr(1, operand.size() - 2) : operand;
}

// The pointer leads into syntax.options, so it is good only until that syntax is replaced, as
// TakeOperand does when a form is chosen.
const CliOption* FindLong(const CliSyntax& syntax, std::string_view name)
{
    for (const CliOption& option : syntax.options) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

const CliOption* FindShort(const CliSyntax& syntax, char name)
{
    for (const CliOption& option : syntax.options) {
        if (option.shortName != 0 && option.shortName == name) {
            return &option;
        }
    }
    return nullptr;
}

bool BeginsWithDigit(const std::string& word)
{
    // The cast is needed because isdigit is undefined for negative char values. A sign is no
    // digit, so "-5" gives false.
    return !word.empty() && std::isdigit(static_cast<unsigned char>(word.front()));
}

// Serves one command line. words and formOf are held by reference and must outlive the parser,
// while the syntax is copied because a form may replace it.
class Parser {
public:
    Parser(const std::vector<std::string>& words, const CliSyntax& syntax, const SyntaxOfForm& formOf)
        : words(words), formOf(formOf)
    {
        parse.syntax = syntax;
    }

    CliParse Run()
    {
        bool optionsEnded = false;
        for (next = 0; next < words.size() && parse.Ok() && !parse.helpAsked;) {
            const std::string& word = words[next++];
            if (optionsEnded || word == "-" || word.empty() || word.front() != '-') {
                TakeOperand(word);
            } else if (word == "--") {
                optionsEnded = true;
            } else if (word.starts_with("--")) {
                TakeLong(word.substr(2));
            } else {
                TakeShorts(word.substr(1));
            }
        }
        // A request for help skips this check, so "convert --help" works without the operand the
        // command otherwise needs.
        if (parse.Ok() && !parse.helpAsked) {
            CheckComplete();
        }
        return parse;
    }

private:
    void Fail(std::string text)
    {
        if (parse.Ok()) {
            parse.error = std::move(text);
        }
    }

    void TakeOperand(const std::string& word)
    {
        std::vector<std::string>& operands = parse.arguments.operands;
        if (operands.empty() && formOf) {
            const auto form = formOf(word);
            if (!form) {
                Fail("unknown " + OperandName(parse.syntax.operands.at(0)) + " '" + word + "'");
                return;
            }
            // The swap comes before the count below, which must use the form's own operands. For
            // "edit insert-items", {"EDIT", "[PIECE]"} becomes {"insert-items", "PIECE"}: the word
            // fills the first place and PIECE is no longer optional. Options already stored stay
            // in arguments.
            parse.syntax = *form;
        }
        if (operands.size() >= parse.syntax.operands.size()) {
            Fail("unexpected argument '" + word + "'");
            return;
        }
        operands.push_back(word);
    }

    void TakeLong(const std::string& text)
    {
        const std::size_t equals = text.find('=');
        // Without "=", equals is npos and substr takes the whole text as the name.
        const std::string name = text.substr(0, equals);
        if (name == "help") {
            parse.helpAsked = true;
            return;
        }
        const CliOption* option = FindLong(parse.syntax, name);
        if (option == nullptr) {
            Fail("unknown option '--" + name + "'");
            return;
        }
        if (equals != std::string::npos) {
            if (option->value == OptionValue::None) {
                Fail("option '--" + name + "' takes no value");
                return;
            }
            Give(*option, text.substr(equals + 1));
            return;
        }
        TakeValueFromNextWord(*option, "--" + name);
    }

    // "-abc": flags a, b and c; "-oFILE": option o with the value FILE.
    void TakeShorts(const std::string& letters)
    {
        for (std::size_t i = 0; i < letters.size() && parse.Ok(); ++i) {
            if (letters[i] == 'h') {
                parse.helpAsked = true;
                return;
            }
            const CliOption* option = FindShort(parse.syntax, letters[i]);
            if (option == nullptr) {
                Fail(std::string("unknown option '-") + letters[i] + "'");
                return;
            }
            // Letters left after an option with a value are that value, so "-dout" stores "out"
            // for -d and the loop ends. A flag, or an option that is the last letter, goes on to
            // TakeValueFromNextWord.
            if (option->value != OptionValue::None && i + 1 < letters.size()) {
                Give(*option, letters.substr(i + 1));
                return;
            }
            TakeValueFromNextWord(*option, std::string("-") + letters[i]);
        }
    }

    void TakeValueFromNextWord(const CliOption& option, const std::string& spelt)
    {
        // A required value takes the next word whatever it looks like, so "--offset -3" stores
        // "-3". An optional one takes it only when it begins with a digit; otherwise the word
        // stays for Run to classify.
        const bool nextWordIsValue = next < words.size() && (option.value == OptionValue::Required ||
                                                             (option.value == OptionValue::Optional &&
                                                              BeginsWithDigit(words[next])));
        if (nextWordIsValue) {
            Give(option, words[next++]);
        } else if (option.value == OptionValue::Required) {
            Fail("option '" + spelt + "' needs a value");
        } else {
            parse.arguments.options[option.name] = std::nullopt;
        }
    }

    void Give(const CliOption& option, const std::string& value) { parse.arguments.options[option.name] = value; }

    void CheckComplete()
    {
        const std::vector<std::string>& operands = parse.syntax.operands;
        const std::size_t given = parse.arguments.operands.size();
        // Operands fill up in order, so looking at the first unfilled one is enough as long as a
        // syntax lists its bracketed operands last.
        if (given < operands.size() && !IsOptional(operands[given])) {
            Fail(operands[given] + " is missing");
            return;
        }
        for (const CliOption& option : parse.syntax.options) {
            if (option.required && !parse.arguments.Has(option.name)) {
                Fail("the option --" + option.name + " is required");
                return;
            }
        }
    }

    const std::vector<std::string>& words;
    const SyntaxOfForm& formOf;
    std::size_t next = 0;
    CliParse parse;
};

}  // namespace

bool CliArguments::Has(std::string_view name) const
{
    return options.find(name) != options.end();
}

// Nothing comes back both for an option that was not given and for one given without a value; Has
// tells the two apart.
std::optional<std::string> CliArguments::Value(std::string_view name) const
{
    const auto found = options.find(name);
    return found == options.end() ? std::nullopt : found->second;
}

CliParse ParseCommandLine(const std::vector<std::string>& words, const CliSyntax& syntax, const SyntaxOfForm& formOf)
{
    return Parser(words, syntax, formOf).Run();
}

}  // namespace sorvanta::cli
