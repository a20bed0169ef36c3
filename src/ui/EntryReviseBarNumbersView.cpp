/*
 * Shows a ReviseBarNumbersDialog as two radio buttons for its mode and three text boxes. A change
 * of mode goes to the dialog at once, because two of the labels depend on it, while the texts are
 * copied only when OK is pressed. The dialog judges them, and the view then closes or takes the
 * focus to the box the dialog named. Key handling for the boxes and buttons is gathered in
 * eventFilter.
 */
#include "ui/EntryReviseBarNumbersView.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/DialogKeys.h"
#include "ui/WindowPlacement.h"

namespace sorvanta::ui {

namespace {

// Characters outside Latin-1 do not survive this; Qt may replace them with a question mark or drop
// them.
std::string Latin1(const QLineEdit* edit)
{
    return edit->text().toLatin1().toStdString();
}

}  // namespace

EntryReviseBarNumbersView::EntryReviseBarNumbersView(ReviseBarNumbersDialog& dialog, QWidget* parent,
                                                     bool scaleWindows)
    : QDialog(parent), dialog_(dialog)
{
    using D = ReviseBarNumbersDialog;
    setObjectName("frmReviseBarNos");
    setWindowTitle(D::caption);
    auto* grid = new QGridLayout(this);
    barNo_ = new QRadioButton(D::barNoCaption, this);
    barNo_->setObjectName("optBarno");
    offset_ = new QRadioButton(D::offsetCaption, this);
    offset_->setObjectName("optOffset");
    grid->addWidget(barNo_, 0, 0);
    grid->addWidget(offset_, 0, 1);

    // Makes one row of label and box. The label goes back through the reference because ShowLabels
    // rewrites two of the three later; as a buddy, it sends a shortcut in its text to the box.
    const auto addBox = [&](int row, const char* name, const char* labelName, QLabel*& label) {
        label = new QLabel(this);
        label->setObjectName(labelName);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        label->setBuddy(edit);
        edit->installEventFilter(this);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        return edit;
    };
    QLabel* fromLabel = nullptr;
    fromItem_ = addBox(1, "txtFromItem", "lblFromItem", fromLabel);
    fromLabel->setText(D::fromItemLabel);
    noItems_ = addBox(2, "txtNoItems", "lblNoItems", noItemsLabel_);
    barNumber_ = addBox(3, "txtBarNumber", "lblBarNumber", barNumberLabel_);

    QPushButton* ok = MakeFieldDialogButton(*this, "&OK", "btnOK");
    QPushButton* cancel = MakeFieldDialogButton(*this, "&Cancel", "btnCancel");
    grid->addWidget(ok, 4, 0);
    grid->addWidget(cancel, 4, 1);
    // The boxes got the filter in addBox; these four need it too, so that Enter moves on from them
    // instead of stopping there.
    for (QWidget* w : {static_cast<QWidget*>(barNo_), static_cast<QWidget*>(offset_),
                       static_cast<QWidget*>(ok), static_cast<QWidget*>(cancel)}) {
        w->installEventFilter(this);
    }
    // A change of choice sends toggled from both buttons, and the isChecked test lets only the one
    // coming on set the mode. Going from bar number to offset calls SetMode once and ShowLabels
    // twice.
    connect(barNo_, &QRadioButton::toggled, this, [this] {
        if (barNo_->isChecked()) dialog_.SetMode(ReviseMode::BarNumber);
        ShowLabels();
    });
    connect(offset_, &QRadioButton::toggled, this, [this] {
        if (offset_->isChecked()) dialog_.SetMode(ReviseMode::Offset);
        ShowLabels();
    });
    connect(ok, &QPushButton::clicked, this, &EntryReviseBarNumbersView::PressOk);
    connect(cancel, &QPushButton::clicked, this, &EntryReviseBarNumbersView::reject);

    barNo_->setChecked(dialog_.Mode() == ReviseMode::BarNumber);
    offset_->setChecked(dialog_.Mode() == ReviseMode::Offset);
    // Has to come before the sizing: the fixed size is taken from the labels' present texts and is
    // not worked out again when the mode changes.
    ShowLabels();
    setFixedSize(sizeHint());
    PlaceDialogWindow(*this, scaleWindows);
    fromItem_->setFocus();
}

void EntryReviseBarNumbersView::ShowLabels()
{
    noItemsLabel_->setText(QString::fromStdString(dialog_.NoItemsLabel()));
    barNumberLabel_->setText(QString::fromStdString(dialog_.BarNumberLabel()));
}

bool EntryReviseBarNumbersView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter moves on like Tab and the Up arrow back like Shift+Tab; the
        // Enter itself neither beeps nor presses a button.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
            // Up is taken from the text boxes alone; the radio buttons keep it for moving between
            // the two choices.
            if (key->key() == Qt::Key_Up && qobject_cast<QLineEdit*>(watched)) {
                focusPreviousChild();
                return true;
            }
        }
    }
    if (event->type() == QEvent::FocusIn) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            // QLineEdit selects its text by itself on Tab, but not after a setFocus call such as
            // those in PressOk. With this, typing replaces the old entry there too.
            edit->selectAll();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void EntryReviseBarNumbersView::PressOk()
{
    // All three are copied on each press, so a second try after a refusal is judged by what the
    // boxes hold now.
    dialog_.fromItem = Latin1(fromItem_);
    dialog_.noItems = Latin1(noItems_);
    dialog_.barNumber = Latin1(barNumber_);
    const auto invalid = dialog_.Ok();
    if (!invalid) {
        accept();
        return;
    }
    // The view stays open with the focus in the refused box, and eventFilter selects its text for
    // retyping.
    switch (*invalid) {
    case ReviseBarNumbersDialog::Control::FromItem: fromItem_->setFocus(); break;
    case ReviseBarNumbersDialog::Control::NoItems: noItems_->setFocus(); break;
    case ReviseBarNumbersDialog::Control::BarNumber: barNumber_->setFocus(); break;
    }
}

// Also reached by Escape and the title bar's close button, so the dialog hears of those as of
// Cancel.
void EntryReviseBarNumbersView::reject()
{
    dialog_.Cancel();
    QDialog::reject();
}

}  // namespace sorvanta::ui
