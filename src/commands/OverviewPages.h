#pragma once

#include <string>
#include <vector>

namespace sorvanta {

// One line of an overview page: a heading (printed after an empty line, in
// the emphasised style) or a body line.
struct OverviewLine {
    bool heading = false;
    std::string text;
};

// What the pages name that only the running program knows.
struct OverviewFacts {
    std::string programDirectory;
    std::string helpDirectory;     // where the help file is, when not beside the program
    std::string samplesDirectory;  // where the sample pieces are, when not beside the program
    bool screenAtDesignWidth = false;
};

inline constexpr int OverviewLastPage = 5;

// Page 0 to 5 of the overview window frmHelp1.
std::vector<OverviewLine> OverviewPage(int page, const OverviewFacts& facts);

// The overview's place among its pages and what its two buttons allow.
class OverviewPager {
public:
    int Page() const { return page; }
    bool PreviousEnabled() const { return page > 0; }
    bool NextEnabled() const { return page < OverviewLastPage; }
    void Next();
    void Previous();
    void Restart() { page = 0; }

private:
    int page = 0;
};

// The files the program needs besides itself, as page 4 lists them.
std::vector<std::string> RequiredFiles(const OverviewFacts& facts);

// The three sample pieces shipped with the program.
inline constexpr const char* SamplePieces[] = {"BACH846", "SATIE1", "MINUETG"};

}  // namespace sorvanta
