#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>


namespace sorvanta {

// A settings file of [section] headings and key=value lines. Sections and
// keys are compared without regard to case; every line this program does not
// change (other sections, other keys, comments, blank lines) is written back
// exactly as it was read, with the line ending it had.
class IniFile {
public:
    // The text of a settings file; an empty text is an empty file.
    static IniFile Parse(std::string_view text);

    // The value of the first matching key, blanks around it removed; empty
    // optional when the section or the key is absent.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // Replaces the value of the first matching key, or adds the key at the end
    // of its section, or adds the section at the end of the file.
    // The value must not hold a line break (the caller checks).
    void Set(std::string_view section, std::string_view key, std::string_view value);

    std::string Text() const;

private:
    struct KeyLine {
        std::size_t line;
        std::string_view value;
    };
    std::optional<KeyLine> Find(std::string_view section, std::string_view key) const;
    // The line after the last key or comment of the first matching section, or
    // nothing when the section is absent.
    std::optional<std::size_t> EndOfSection(std::string_view section) const;

    struct Line {
        std::string text;
        std::string ending;  // "\r\n", "\n", a lone "\r", or none on a last line
    };
    // Adds a line before line at, ending as the file's lines do.
    void Insert(std::size_t at, std::string text);

    std::vector<Line> lines;
    std::string newLineEnding = "\n";
};

}  // namespace sorvanta
