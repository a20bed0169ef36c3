#include "entry/ReviseBarNumbersDialog.h"

#include "entry/FieldText.h"
#include "model/NumericText.h"

namespace sorvanta {

void ReviseBarNumbersDialog::Load(int itemCount)
{
    itemCount_ = itemCount;
    mode_ = ReviseMode::BarNumber;
    fromItem.clear();
    noItems.clear();
    barNumber.clear();
    dialogStatus_.clear();
}

std::string ReviseBarNumbersDialog::NoItemsLabel() const
{
    return mode_ == ReviseMode::Offset ? toItemLabel : noItemsLabel;
}

std::string ReviseBarNumbersDialog::BarNumberLabel() const
{
    return mode_ == ReviseMode::Offset ? offsetLabel : barNumberLabel;
}

std::optional<ReviseBarNumbersDialog::Control> ReviseBarNumbersDialog::Ok()
{
    if (!mode_) {
        return Control::FromItem;
    }
    const auto first = WholeValue(fromItem);
    if (!first || *first < 1 || *first > itemCount_) {
        return Control::FromItem;
    }
    const auto second = WholeValue(noItems);
    if (!second) {
        return Control::NoItems;
    }
    if (*mode_ == ReviseMode::BarNumber) {
        if (*second < 1 || *first + *second - 1 > itemCount_) {
            return Control::NoItems;
        }
    } else if (*second < *first || *second > itemCount_) {
        return Control::NoItems;
    }
    const auto value = WholeValue(barNumber);
    if (!value || *value < -9999 || *value > 9999) {
        return Control::BarNumber;
    }
    revision_ = {*mode_, static_cast<int>(*first), static_cast<int>(*second), static_cast<int>(*value)};
    dialogStatus_ = "okay";
    return std::nullopt;
}

}  // namespace sorvanta
