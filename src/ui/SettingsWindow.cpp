/*
 * Builds the parameter dialog and keeps its fields in step with a presenter that holds the values.
 * Run lends the presenter for one showing. Typing, spin clicks and OK are passed to it, and
 * ShowPresenterState then copies its texts and ticks back into the widgets. The handlers use the
 * presenter without checking it, so the dialog has to be shown through Run.
 */
#include "ui/SettingsWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "commands/SettingsDialog.h"
#include "ui/DialogKeys.h"
#include "ui/Latin1.h"
#include "ui/SpinButton.h"
#include "ui/WindowPlacement.h"

namespace sorvanta::ui {
namespace {

// The field's numeric value is its place in boxes and defaultBoxes. ShowPresenterState casts back
// the other way, so the enumerators must run from 0 to rowCount - 1 without gaps.
std::size_t Index(SettingsField field)
{
    return static_cast<std::size_t>(field);
}

}  // namespace

SettingsWindow::SettingsWindow(QWidget* parent, bool scaleWindows)
    : QDialog(parent), scaleWindows(scaleWindows)
{
    setObjectName(QStringLiteral("frmMisc"));
    setWindowTitle(QLatin1String(SettingsDialog::Caption));
    // AddRow casts layout() to a grid, so the grid must be installed before the first row is
    // added.
    new QGridLayout(this);
    AddRow(0, SettingsField::Actsen, "PPQN", "txtActsen", "spnActsen", "chkDefaultActsen");
    AddRow(1, SettingsField::Delay, "Delay", "txtDelay", "spnDelay", "chkDefaultDelay");
    AddRow(2, SettingsField::Temadj, "Tempo Adjustment", "txtTemadj", "spnTemadj", "chkDefaultTemadj");
    AddRow(3, SettingsField::Description, "Description", "txtDescription", nullptr, nullptr);
    AddRow(4, SettingsField::Tracks, "Number of Tracks", "txtTracks", nullptr, "chkDefaultTracks");
    AddRow(5, SettingsField::Nts, "Items Per Track", "txtNts", nullptr, "chkDefaultNts");

    auto* grid = static_cast<QGridLayout*>(layout());
    QPushButton* ok = MakeFieldDialogButton(*this, OkCaption, "btnOK");
    connect(ok, &QPushButton::clicked, this, &SettingsWindow::Ok);
    QPushButton* cancel = MakeFieldDialogButton(*this, CancelCaption, "btnCancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The fields take rows 0 to 5, so rowCount, 6, is the first free row below them.
    grid->addWidget(ok, rowCount, 1);
    grid->addWidget(cancel, rowCount, 3);
    UseFieldKeys(*this);
}

void SettingsWindow::AddRow(int row, SettingsField field, const char* caption, const char* boxName,
                            const char* spinName, const char* defaultName)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    auto* box = new QLineEdit(this);
    box->setObjectName(QLatin1String(boxName));
    auto* label = new QLabel(QLatin1String(caption), this);
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    // The description is the one long text; it takes the whole row.
    grid->addWidget(box, row, 1, 1, spinName || defaultName ? 1 : 3);
    boxes[Index(field)] = box;
    // textEdited is sent only for the user's edits and not for setText, so the refresh below does
    // not come back here as typing.
    connect(box, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        presenter->Type(field, ToLatin1(text));
        ShowPresenterState();
    });

    if (spinName) {
        auto* spin = new SpinButton(QLatin1String(spinName), this);
        grid->addWidget(spin, row, 2);
        auto step = [this, field, box](bool up) {
            up ? presenter->SpinUp(field) : presenter->SpinDown(field);
            ShowPresenterState();
            box->setFocus();
        };
        connect(spin, &SpinButton::up, this, [step] { step(true); });
        connect(spin, &SpinButton::down, this, [step] { step(false); });
    }
    if (defaultName) {
        auto* check = new QCheckBox(QLatin1String(SettingsDialog::DefaultBoxCaption), this);
        check->setObjectName(QLatin1String(defaultName));
        // clicked is likewise not sent by setChecked, so showing the presenter's ticks does not
        // set them again.
        connect(check, &QCheckBox::clicked, this,
                [this, field](bool ticked) { presenter->SetDefaultTicked(field, ticked); });
        grid->addWidget(check, row, 3);
        defaultBoxes[Index(field)] = check;
    }
}

void SettingsWindow::Run(SettingsDialog& dialog)
{
    presenter = &dialog;
    ShowPresenterState();
    // Placing and fixing the size happen once, at the first showing, as the window object can be
    // run again.
    if (!placed) {
        PlaceDialogWindow(*this, scaleWindows);
        setFixedSize(size());
        placed = true;
    }
    boxes[Index(SettingsField::Actsen)]->setFocus();
    exec();
    // The presenter belongs to the caller and may be gone after Run returns.
    presenter = nullptr;
}

void SettingsWindow::ShowPresenterState()
{
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto field = static_cast<SettingsField>(i);
        const QString text = ToQString(presenter->Text(field));
        // setText moves the cursor to the end, so a text is replaced only when it differs, and the
        // cursor is then put back. Otherwise typing in the middle of a box would throw the cursor
        // to the end at each key the presenter changes.
        if (boxes[i]->text() != text) {
            const int cursor = boxes[i]->cursorPosition();
            boxes[i]->setText(text);
            boxes[i]->setCursorPosition(cursor);
        }
        // The description row has no such box, so its entry is null.
        if (defaultBoxes[i])
            defaultBoxes[i]->setChecked(presenter->DefaultTicked(field));
    }
}

void SettingsWindow::Ok()
{
    // Yields the field that was refused, or nothing when the dialog may close. A refusal keeps the
    // dialog open with that field's text selected, so that typing replaces it.
    const std::optional<SettingsField> refused = presenter->Ok();
    ShowPresenterState();
    if (refused) {
        QLineEdit* box = boxes[Index(*refused)];
        box->setFocus();
        box->selectAll();
        return;
    }
    accept();
}

}  // namespace sorvanta::ui
