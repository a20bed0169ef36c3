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
    const std::size_t firstBreak = text.find('\n');
    if (firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r') {
        ini.lineEnd_ = "\r\n";
    }
    ini.endsWithLineEnd_ = text.empty() || text.back() == '\n';
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (ini.lineEnd_ == "\r\n" && !line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        ini.lines_.emplace_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return ini;
}

std::optional<IniFile::KeyLine> IniFile::Find(std::string_view section, std::string_view key) const
{
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view line = lines_[i];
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
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (const auto name = SectionName(lines_[i])) {
            if (end) {
                break;  // only the first section of that name grows
            }
            inSection = SameIgnoringCase(*name, section);
            if (inSection) {
                end = i + 1;
            }
        } else if (inSection && !Trim(lines_[i]).empty()) {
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
        std::string& line = lines_[found->line];
        line = std::string(Trim(line.substr(0, line.find('=')))) + "=" + std::string(value);
        return;
    }
    std::string keyLine = std::string(key) + "=" + std::string(value);
    if (const auto end = EndOfSection(section)) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*end), std::move(keyLine));
        if (*end == lines_.size() - 1) {
            endsWithLineEnd_ = true;
        }
        return;
    }
    if (!lines_.empty() && !Trim(lines_.back()).empty()) {
        lines_.emplace_back();
    }
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(std::move(keyLine));
    endsWithLineEnd_ = true;
}

std::string IniFile::Text() const
{
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        text += lines_[i];
        if (i + 1 < lines_.size() || endsWithLineEnd_) {
            text += lineEnd_;
        }
    }
    return text;
}

}  // namespace sorvanta
