#pragma once

#include <optional>
#include <string>

namespace sorvanta {

enum class ReviseMode { BarNumber, Offset };

// What an accepted Revise Bar Numbers dialog asks for on the current track.
// BarNumber: items first .. first + second - 1 get bar `value`;
// Offset: items first .. second get their bar plus `value`.
struct BarRevision {
    ReviseMode mode = ReviseMode::BarNumber;
    int first = 0;
    int second = 0;
    int value = 0;
};

// The Revise Bar Numbers dialog (F6 in the bar field), working on the
// current track whose item count it is given when shown.
class ReviseBarNumbersDialog {
public:
    enum class Control { FromItem, NoItems, BarNumber };

    static constexpr const char* caption = "Revise Bar Numbers";
    static constexpr const char* barNoCaption = "Bar No.";
    static constexpr const char* offsetCaption = "Offset";
    static constexpr const char* fromItemLabel = "From Item";
    static constexpr const char* noItemsLabel = "No. of Items";
    static constexpr const char* toItemLabel = "To Item";
    static constexpr const char* barNumberLabel = "Bar Number";
    static constexpr const char* offsetLabel = "Offset";

    explicit ReviseBarNumbersDialog(std::string& dialogStatus) : dialogStatus_(dialogStatus) {}

    // Called each time the dialog is shown: Bar No. selected, boxes empty.
    void Load(int itemCount);
    void SetMode(ReviseMode mode) { mode_ = mode; }
    std::optional<ReviseMode> Mode() const { return mode_; }
    void ClearMode() { mode_.reset(); }
    std::string NoItemsLabel() const;
    std::string BarNumberLabel() const;

    std::string fromItem;
    std::string noItems;
    std::string barNumber;

    // The first invalid control, or nothing when the dialog closed with
    // dialogStatus "okay". No option selected: nothing happens (Ok answers
    // FromItem so the view keeps the dialog open).
    [[nodiscard]] std::optional<Control> Ok();
    void Cancel() { dialogStatus_.clear(); }
    // The accepted request; valid after Ok closed the dialog.
    const BarRevision& Revision() const { return revision_; }

private:
    std::string& dialogStatus_;
    std::optional<ReviseMode> mode_;
    int itemCount_ = 0;
    BarRevision revision_;
};

}  // namespace sorvanta
