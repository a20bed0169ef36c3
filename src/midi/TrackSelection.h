#pragma once

#include <array>
#include <string>

#include "model/PieceHeader.h"

namespace sorvanta {

// The track selection dialog frmTrackSel. Its boxes keep their states between
// showings (the dialog is hidden, not destroyed), so one presenter lives for
// the whole run. Box 0 is "All", boxes 1 to 16 are the tracks; only boxes 0
// to the piece's track count take part.
class TrackSelection {
public:
    static constexpr int MaxTracks = maxTrackCount;
    static constexpr const char* DefaultCaption = "Tracks";

    // Called each time the dialog is shown: rebuilds the selection from the
    // boxes, as if each box from 0 up had just been clicked to its state.
    void Open(int trackCount);

    void Click(int box, bool ticked);
    void ClearSelection();
    // OK just hides the dialog and keeps the selection as built.
    void Cancel();

    bool Box(int box) const { return boxes.at(box); }
    // Boxes beyond the piece's track count play no part; the view disables them.
    bool BoxTakesPart(int box) const { return box >= 0 && box <= trackCount; }
    int TrackCount() const { return trackCount; }
    // One "0"/"1" character per track, "1" = chosen.
    const std::string& Selection() const { return selection; }

    const std::string& Caption() const { return caption; }
    void SetCaption(std::string text) { caption = std::move(text); }

private:
    void SelectAll(bool ticked);

    std::array<bool, MaxTracks + 1> boxes{};
    bool allSelected = false;
    int trackCount = 0;
    std::string selection;
    std::string caption = DefaultCaption;
};

// True when the selection chooses at least one track.
[[nodiscard]] bool AnyTrackSelected(const std::string& selection);

}  // namespace sorvanta
