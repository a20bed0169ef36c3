#include "storage/IniFile.h"

#include <algorithm>

namespace sorvanta {
namespace {

std::string_view Trim(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The name of a "[name]" heading, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[') {
        return std::nullopt;
    }
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return Trim(line.substr(1, close - 1));
}

bool IsComment(std::string_view line)
{
    line = Trim(line);
    return !line.empty() && (line.front() == ';' || line.front() == '#');
}

}  // namespace

IniFile IniFile::Parse(std::string_view text)
{
    IniFile ini;
    // Each line keeps the ending it was read with, so that writing a file
    // back changes no byte but those of the line that was set; lines added
    // take the ending of the file's first line.
    bool firstEnding = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        Line line{std::string(text.substr(0, end)), {}};
        if (end != std::string_view::npos) {
            line.ending = "\n";
        }
        if (!line.text.empty() && line.text.back() == '\r') {
            line.text.pop_back();
            line.ending.insert(0, "\r");
        }
        if (firstEnding && !line.ending.empty() && line.ending != "\r") {
            ini.newLineEnding = line.ending;
            firstEnding = false;
        }
        ini.lines.push_back(std::move(line));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return ini;
}

std::optional<IniFile::KeyLine> IniFile::Find(std::string_view section, std::string_view key) const
{
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i].text;
        if (const auto name = SectionName(line)) {
            inSection = SameIgnoringCase(*name, section);
            continue;
        }
        if (!inSection || IsComment(line)) {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos && SameIgnoringCase(Trim(line.substr(0, equals)), key)) {
            return KeyLine{i, Trim(line.substr(equals + 1))};
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> IniFile::EndOfSection(std::string_view section) const
{
    std::optional<std::size_t> end;
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionName(lines[i].text)) {
            if (end) {
                break;  // only the first section of that name grows
            }
            inSection = SameIgnoringCase(*name, section);
            if (inSection) {
                end = i + 1;
            }
        } else if (inSection && !Trim(lines[i].text).empty()) {
            end = i + 1;
        }
    }
    return end;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const
{
    if (const auto found = Find(section, key)) {
        return std::string(found->value);
    }
    return std::nullopt;
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value)
{
    if (const auto found = Find(section, key)) {
        // Keep the key as the file spells it; only the value changes.
        std::string& line = lines[found->line].text;
        line = std::string(Trim(line.substr(0, line.find('=')))) + "=" + std::string(value);
        return;
    }
    std::string keyLine = std::string(key) + "=" + std::string(value);
    if (const auto end = EndOfSection(section)) {
        Insert(*end, std::move(keyLine));
        return;
    }
    if (!lines.empty() && !Trim(lines.back().text).empty()) {
        Insert(lines.size(), {});
    }
    Insert(lines.size(), "[" + std::string(section) + "]");
    Insert(lines.size(), std::move(keyLine));
}

void IniFile::Insert(std::size_t at, std::string text)
{
    // The line before a new one must end, or the two would run together; a
    // lone CR ends no line for a reader that splits at line feeds.
    if (at > 0 && lines[at - 1].ending.empty()) {
        lines[at - 1].ending = newLineEnding;
    } else if (at > 0 && lines[at - 1].ending == "\r") {
        lines[at - 1].ending = "\r\n";
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), newLineEnding});
}

std::string IniFile::Text() const
{
    std::string text;
    for (const Line& line : lines) {
        text += line.text;
        text += line.ending;
    }
    return text;
}

}  // namespace sorvanta
