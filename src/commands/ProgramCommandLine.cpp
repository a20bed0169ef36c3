/*
 * Turns the player setting into a program with its arguments, and writes single words in the form
 * the setting uses.
 */
#include "commands/ProgramCommandLine.h"

#include <filesystem>
#include <system_error>

namespace sorvanta {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A slash is required so that a bare command name is not matched with a file in the current
// directory. The error_code overload reports a failed lookup as false instead of throwing.
bool IsProgramFile(const std::string& path)
{
    std::error_code error;
    return path.find('/') != std::string::npos && std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine)
{
    std::vector<std::string> words;
    std::string word;
    int quotes = 0;  // consecutive double quotes just read
    bool inQuotes = false;
    for (const char c : commandLine) {
        if (c == '"') {
            if (++quotes == 3) {
                quotes = 0;
                word += c;
            }
            continue;
        }
        // Quotes are judged only once the run of them has ended: one switches quoting on or off,
        // two cancel out, and the third has already added a quote to the word. So "a b" c gives
        // the words a b and c.
        if (quotes == 1) {
            inQuotes = !inQuotes;
        }
        quotes = 0;
        if (!inQuotes && IsBlank(c)) {
            if (!word.empty()) {
                words.push_back(std::move(word));
                word.clear();
            }
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

std::string QuoteCommandWord(std::string_view word)
{
    bool plain = !word.empty();
    for (const char c : word) {
        plain = plain && c != '"' && !IsBlank(c);
    }
    if (plain) {
        return std::string(word);
    }
    std::string quoted = "\"";
    for (const char c : word) {
        quoted += c == '"' ? std::string("\"\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

std::vector<std::string> PlayerCommand(const std::string& setting, const std::string& file)
{
    if (IsProgramFile(setting)) {
        return {setting, file};
    }
    std::vector<std::string> words = SplitCommandLine(setting);
    if (words.empty()) {
        return words;
    }
    bool placed = false;
    const std::string placeholder = PlayedFilePlaceholder;
    // Word 0 is the program and is left alone. The search resumes after the inserted file, so a
    // file name that itself holds %f is not replaced again.
    for (std::size_t w = 1; w < words.size(); ++w) {
        std::string& word = words[w];
        for (std::size_t at = word.find(placeholder); at != std::string::npos;
             at = word.find(placeholder, at + file.size())) {
            word.replace(at, placeholder.size(), file);
            placed = true;
        }
    }
    if (!placed) {
        words.push_back(file);
    }
    return words;
}

}  // namespace sorvanta
