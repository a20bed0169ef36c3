/*
 * Shows the options as a column of radio buttons and passes the outcome to a NoteOptionsDialog. OK
 * selects the ticked option there and closes only if the dialog agrees; giving up goes through
 * reject, which cancels there first. The dialog is held by reference and must outlive the view.
 */
#include "ui/EntryNoteOptionsView.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ui/DialogKeys.h"
#include "ui/WindowPlacement.h"

namespace sorvanta::ui {

namespace {

// Twips to pixels at 96 dots per inch.
constexpr int Pixels(int twips) { return twips / 15; }

}  // namespace

EntryNoteOptionsView::EntryNoteOptionsView(NoteOptionsDialog& dialog, QWidget* parent,
                                           bool scaleWindows)
    : QDialog(parent), dialog_(dialog)
{
    setObjectName("frmNoteOptions");
    setWindowTitle(NoteOptionsDialog::caption);
    auto* grid = new QGridLayout(this);
    int row = 0;
    for (const auto& option : NoteOptionsDialog::options) {
        auto* button = new QRadioButton(option.caption, this);
        button->setObjectName(option.controlName);
        grid->addWidget(button, row, 0);
        grid->addWidget(new QLabel(option.description, this), row, 1);
        // The row is also the option's index, which PressOk relies on when it hands the index to
        // Select.
        options_[row] = button;
        ++row;
    }
    auto* ok = new QPushButton(OkCaption, this);
    ok->setObjectName("btnOK");
    ok->setDefault(true);
    auto* cancel = new QPushButton(CancelCaption, this);
    cancel->setObjectName("btnCancel");
    grid->addWidget(ok, row, 0);
    grid->addWidget(cancel, row, 1);
    connect(ok, &QPushButton::clicked, this, &EntryNoteOptionsView::PressOk);
    connect(cancel, &QPushButton::clicked, this, &EntryNoteOptionsView::reject);
    setFixedSize(sizeHint());
    PlaceDialogWindow(*this, scaleWindows);
    // Shifts the window from where PlaceDialogWindow has put it, so it must come after that call;
    // 300 twips would make 20 pixels.
    move(pos() + QPoint(Pixels(NoteOptionsDialog::offsetRightTwips),
                        Pixels(NoteOptionsDialog::offsetDownTwips)));
}

void EntryNoteOptionsView::PressOk()
{
    // With no button ticked, Select is not called and Ok works with the choice the dialog already
    // has.
    for (std::size_t i = 0; i < options_.size(); ++i) {
        if (options_[i]->isChecked()) {
            dialog_.Select(static_cast<int>(i));
        }
    }
    if (dialog_.Ok()) {
        accept();
    }
}

// Escape and the title bar's close button come here as well as Cancel, because QDialog calls this
// virtual function for them.
void EntryNoteOptionsView::reject()
{
    dialog_.Cancel();
    QDialog::reject();
}

}  // namespace sorvanta::ui
