/*
 * Turns a form's table of fields into a modal dialog and carries values both ways. The constructor
 * makes the controls once, and widgets[i] belongs to form.fields[i], a pairing the other methods
 * rely on. What the user changes goes through UserChanged to the form, and ShowFormState then
 * writes the whole form back to the controls, with showing set so that this is not taken for
 * input. Run resets the form, the outcome and the reason line first, so one window can be run
 * again. The form is held by reference and must outlive the window.
 */
#include "ui/FormWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/DialogKeys.h"
#include "ui/Latin1.h"
#include "ui/ModifierKey.h"
#include "ui/SpinButton.h"
#include "ui/TitleWidth.h"
#include "ui/WindowPlacement.h"

namespace sorvanta::ui {
namespace {

// Grid columns of one field: label, control, spin button, text beside.
constexpr int columnsPerField = 4;

// Twips to pixels at 96 dots per inch.
constexpr int Pixels(int twips) { return twips / 15; }

bool IsBox(const DialogField& field)
{
    return field.kind == FieldKind::Text || field.kind == FieldKind::LongText;
}

// The form is shown again after every keystroke, and setText would put the cursor at the end each
// time. Equal text is therefore left alone, and when the form has rewritten the value the old
// position is restored, which Qt limits to the length of the new text.
void SetTextKeepingCursor(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        return;
    const int cursor = box->cursorPosition();
    box->setText(text);
    box->setCursorPosition(cursor);
}

// Text beside a choice takes the second inner column, where a row layout would put the second
// button, so one such choice is enough to stack the group. Three plain choices stay in a row; a
// fourth stacks them.
bool LaidOutInColumn(const DialogField& field)
{
    if (field.choices.size() > 3)
        return true;
    for (const FieldChoice& choice : field.choices) {
        if (!choice.beside.empty())
            return true;
    }
    return false;
}

}  // namespace

FormWindow::FormWindow(DialogForm& form, QWidget* parent, bool scaleWindows)
    : QDialog(parent), form(form), scaleWindows(scaleWindows)
{
    setObjectName(ToQString(form.objectName));
    setWindowTitle(ToQString(form.title));
    auto* grid = new QGridLayout(this);
    // Sized before the loop, because AddField fills widgets[index] in place.
    widgets.resize(form.fields.size());
    int row = -1;
    int column = 0;
    int rowsUsed = 0;
    for (std::size_t i = 0; i < form.fields.size(); ++i) {
        // The first field opens row 0 even when it is marked sameRow, since there is no row yet to
        // join.
        if (!form.fields[i].sameRow || row < 0) {
            ++row;
            column = 0;
        }
        int gridRow = row;
        int gridColumn = column;
        // Rows past the limit continue at the top of a new block to the right. With rowsPerColumn
        // 10, row 12 lands in grid row 2, moved right by 1 * 4 * 2 = 8 columns. A block thus has
        // room for two fields in a row; a third would start in the next block's columns.
        if (form.rowsPerColumn > 0) {
            gridRow = row % form.rowsPerColumn;
            gridColumn += (row / form.rowsPerColumn) * columnsPerField * 2;
        }
        AddField(i, gridRow, gridColumn);
        // With several blocks the last field need not be the lowest one, so the deepest grid row
        // is kept for placing the reason line and the buttons below everything.
        rowsUsed = std::max(rowsUsed, gridRow + 1);
        column += columnsPerField;
    }
    reason = new QLabel(this);
    reason->setObjectName(QStringLiteral("lblReason"));
    reason->setWordWrap(true);
    reason->hide();
    grid->addWidget(reason, rowsUsed, 0, 1, -1);
    watchingFocus = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        if (described && old == described)
            ForgetDescription();
    });
    AddButtons(rowsUsed + 1);
}

// Makes the widgets of one field and connects the signal that reports a change by the user. The
// lambdas keep the index and look the field up when they run, so form.fields must keep its size
// and order while the window lives.
void FormWindow::AddField(std::size_t index, int row, int column)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    const DialogField& field = form.fields[index];
    FieldWidgets& made = widgets[index];
    const QString name = ToQString(field.objectName);

    switch (field.kind) {
    case FieldKind::Text:
    case FieldKind::LongText: {
        made.label = new QLabel(ToQString(field.label), this);
        if (!field.labelName.empty())
            made.label->setObjectName(ToQString(field.labelName));
        grid->addWidget(made.label, row, column);
        if (field.kind == FieldKind::Text) {
            auto* box = new QLineEdit(this);
            if (field.maxLength > 0)
                box->setMaxLength(field.maxLength);
            // textChanged also fires when ShowField sets the text; the showing flag makes
            // UserChanged ignore that.
            connect(box, &QLineEdit::textChanged, this,
                    [this, index](const QString& text) { UserChanged(index, ToLatin1(text)); });
            made.control = box;
            grid->addWidget(box, row, column + 1);
        } else {
            auto* box = new QPlainTextEdit(this);
            box->setTabChangesFocus(true);
            box->setFixedHeight(box->fontMetrics().lineSpacing() * 3 + 12);
            connect(box, &QPlainTextEdit::textChanged, this,
                    [this, index, box] { UserChanged(index, ToLatin1(box->toPlainText())); });
            made.control = box;
            grid->addWidget(box, row, column + 1, 1, columnsPerField - 1);
        }
        made.label->setBuddy(made.control);
        break;
    }
    case FieldKind::Check: {
        auto* check = new QCheckBox(ToQString(field.label), this);
        // clicked comes from the user's action only, not from setChecked, so showing the form's
        // value does not report it back.
        connect(check, &QCheckBox::clicked, this,
                [this, index](bool ticked) { UserChanged(index, ticked ? CheckedValue : UncheckedValue); });
        made.control = check;
        grid->addWidget(check, row, column, 1, 2);
        break;
    }
    case FieldKind::List: {
        made.label = new QLabel(ToQString(field.label), this);
        grid->addWidget(made.label, row, column);
        auto* list = new QComboBox(this);
        for (const FieldChoice& entry : field.choices)
            list->addItem(ToQString(entry.label));
        connect(list, &QComboBox::activated, this, [this, index](int chosen) {
            UserChanged(index, form.fields[index].choices[static_cast<std::size_t>(chosen)].objectName);
        });
        made.control = list;
        grid->addWidget(list, row, column + 1);
        break;
    }
    case FieldKind::Options: {
        // A group with a caption is drawn as a titled frame.
        QWidget* frame = field.label.empty() ? static_cast<QWidget*>(new QFrame(this))
                                             : new QGroupBox(ToQString(field.label), this);
        auto* inner = new QGridLayout(frame);
        inner->setContentsMargins(0, 0, 0, 0);
        made.group = new QButtonGroup(frame);
        const bool inColumn = LaidOutInColumn(field);
        for (std::size_t c = 0; c < field.choices.size(); ++c) {
            const FieldChoice& choice = field.choices[c];
            auto* button = new QRadioButton(ToQString(choice.label), frame);
            button->setObjectName(ToQString(choice.objectName));
            made.group->addButton(button, static_cast<int>(c));
            made.buttons.push_back(button);
            const int r = inColumn ? static_cast<int>(c) : 0;
            const int col = inColumn ? 0 : static_cast<int>(c);
            inner->addWidget(button, r, col);
            if (!choice.beside.empty())
                inner->addWidget(new QLabel(ToQString(choice.beside), frame), r, 1);
            // Choosing another button toggles two of them, the old one off and the new one on.
            // Only the one going on is reported, so the form gets a single change.
            connect(button, &QRadioButton::toggled, this, [this, index, c](bool on) {
                if (on)
                    UserChanged(index, form.fields[index].choices[c].objectName);
            });
            WatchKeys(button);
        }
        made.control = frame;
        grid->addWidget(frame, row, column, 1, columnsPerField);
        break;
    }
    }
    made.control->setObjectName(name);
    // In an option group the buttons take the focus and the keys, not the frame, and each was
    // given the filter when it was made.
    if (made.buttons.empty())
        WatchKeys(made.control);

    if (!field.spinName.empty()) {
        auto* spin = new SpinButton(ToQString(field.spinName), this);
        // The form works out the new value; the window only shows the result and returns the focus
        // to the field, so typing can go on there.
        const auto step = [this, index](int by) {
            form.Spin(form.fields[index].objectName, by);
            ShowFormState();
            widgets[index].control->setFocus();
        };
        connect(spin, &SpinButton::up, this, [step] { step(1); });
        connect(spin, &SpinButton::down, this, [step] { step(-1); });
        made.spin = spin;
        grid->addWidget(spin, row, column + 2);
    }
    if (!field.beside.empty())
        grid->addWidget(new QLabel(ToQString(field.beside), this), row, column + 3);
}

void FormWindow::AddButtons(int row)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    auto* buttons = new QHBoxLayout;
    const auto add = [&](const DialogButton& spec, auto action) {
        QPushButton* button = MakeFieldDialogButton(*this, spec.label.c_str(), spec.objectName.c_str());
        connect(button, &QPushButton::clicked, this, action);
        WatchKeys(button);
        buttons->addWidget(button);
        return button;
    };
    QPushButton* ok = add(form.okButton, [this] { accept(); });
    if (form.enterPressesOk)
        ok->setDefault(true);
    add(form.cancelButton, [this] { reject(); });
    if (form.abortButton) {
        add(*form.abortButton, [this] {
            // Set before the dialog closes, because Run returns this value once exec ends.
            outcome = DialogOutcome::Aborted;
            QDialog::reject();
        });
    }
    grid->addLayout(buttons, row, 0, 1, -1);
}

FormWindow::~FormWindow()
{
    disconnect(watchingFocus);
}

void FormWindow::WatchKeys(QWidget* control)
{
    control->installEventFilter(this);
}

// The order matters. The form is reset before its values are shown, the title's minimum width is
// set before placing, the size is fixed only after placing, and the form's offset is added to the
// position that placing chose.
DialogOutcome FormWindow::Run()
{
    // Also clears an Aborted left by an earlier run, which reject() would otherwise keep.
    outcome = DialogOutcome::Cancelled;
    form.Reset();
    ShowFormState();
    reason->hide();
    ForgetDescription();
    FitTitle();
    PlaceDialogWindow(*this, scaleWindows);
    setFixedSize(size());
    // Twips are divided by 15 and the fraction is dropped: an offset of 300 moves the window 20
    // pixels, one of 310 also 20.
    move(pos() + QPoint(Pixels(form.offsetRightTwips), Pixels(form.offsetDownTwips)));
    // The first enabled box, or the first enabled control of a dialog without one.
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < form.fields.size() && !first; ++i) {
        if (form.fields[i].enabled && IsBox(form.fields[i]))
            first = i;
    }
    for (std::size_t i = 0; i < form.fields.size() && !first; ++i) {
        if (form.fields[i].enabled)
            first = i;
    }
    if (first)
        FocusField(*first);
    // The result of exec is not used, since Cancel and the abort button both end as a rejection;
    // outcome tells them apart.
    exec();
    return outcome;
}

void FormWindow::FitTitle()
{
    // A minimum, not a size: placing the dialog fits it to its boxes again.
    setMinimumWidth(TitleWidth(*this));
}

// Shows every field, not just the changed one, because setting one value may alter the text, label
// or enabled state of others. Signals the controls send meanwhile reach UserChanged while showing
// is true and are dropped.
void FormWindow::ShowFormState()
{
    showing = true;
    for (std::size_t i = 0; i < widgets.size(); ++i)
        ShowField(i);
    showing = false;
}

void FormWindow::ShowField(std::size_t index)
{
    const DialogField& field = form.fields[index];
    FieldWidgets& made = widgets[index];
    const QString value = ToQString(field.value);
    made.control->setEnabled(field.enabled);
    if (made.label) {
        made.label->setText(ToQString(field.label));
        made.label->setEnabled(field.enabled);
    }
    if (made.spin)
        made.spin->setEnabled(field.enabled);
    switch (field.kind) {
    case FieldKind::Text:
        SetTextKeepingCursor(static_cast<QLineEdit*>(made.control), value);
        break;
    case FieldKind::LongText: {
        auto* box = static_cast<QPlainTextEdit*>(made.control);
        // setPlainText would send the cursor back to the start, so text that already matches is
        // not set again while the user types.
        if (box->toPlainText() != value)
            box->setPlainText(value);
        break;
    }
    case FieldKind::Check: {
        auto* check = static_cast<QCheckBox*>(made.control);
        check->setText(ToQString(field.label));
        check->setChecked(field.value == CheckedValue);
        break;
    }
    case FieldKind::List: {
        auto* list = static_cast<QComboBox*>(made.control);
        // A value that matches no choice leaves the list on the entry it showed before.
        for (std::size_t c = 0; c < field.choices.size(); ++c) {
            if (field.choices[c].objectName == field.value)
                list->setCurrentIndex(static_cast<int>(c));
        }
        break;
    }
    case FieldKind::Options:
        // An exclusive group cannot show "none chosen"; it is exclusive again
        // once the chosen button is set.
        made.group->setExclusive(false);
        for (std::size_t c = 0; c < made.buttons.size(); ++c)
            made.buttons[c]->setChecked(field.choices[c].objectName == field.value);
        made.group->setExclusive(true);
        break;
    }
}

// Hands a value to the form and then redraws from the form, so the controls end up with what the
// form made of the input. A focus request is served after the redraw, because a control the change
// has just enabled could not take the focus earlier. The request is cleared even if it names no
// field, so it cannot act on a later change.
void FormWindow::UserChanged(std::size_t index, std::string value)
{
    if (showing)
        return;
    form.Set(index, std::move(value));
    ShowFormState();
    if (!form.focusRequest.empty()) {
        if (const auto target = form.IndexOf(form.focusRequest))
            FocusField(*target);
        form.focusRequest.clear();
    }
}

// Sees the events of each control given to WatchKeys before the control does. On FocusIn it
// returns false, so the control still handles the event after its text is selected. Key presses
// either run OK or go to MoveFocusForKey, whose answer decides whether the control gets the key.
bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            box->selectAll();
        else if (auto* box = qobject_cast<QPlainTextEdit*>(watched))
            box->selectAll();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Why OK refused stays until the user does something about it.
    if (!IsModifierKey(key->key()))
        reason->hide();
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, which is masked out so that both Enter keys
    // count. Enter with Shift or Ctrl does not run OK and goes on to MoveFocusForKey.
    if (enter && form.enterPressesOk && !(key->modifiers() & ~Qt::KeypadModifier)) {
        accept();
        return true;
    }
    return MoveFocusForKey(watched, *key);
}

void FormWindow::accept()
{
    const std::optional<FieldRefusal> refusal = form.Ok();
    if (!refusal) {
        outcome = DialogOutcome::Ok;
        QDialog::accept();
        return;
    }
    if (refusal->beep)
        QApplication::beep();
    reason->setText(ToQString(refusal->reason));
    reason->setVisible(!refusal->reason.empty());
    // Describe remembers one control only, so the previous one must lose its text first or it
    // would keep an outdated reason.
    ForgetDescription();
    // If the refusal names no field of the form, the reason is still shown and the focus stays
    // where it is.
    if (const auto index = form.IndexOf(refusal->field)) {
        FocusField(*index);
        Describe(FocusTarget(*index), reason->text());
    }
}

void FormWindow::Describe(QWidget* control, const QString& why)
{
    if (why.isEmpty())
        return;
    control->setAccessibleDescription(why);
    described = control;
}

// described is a QPointer and reads as null once its control is destroyed, so this can be called
// at any time, also twice in a row.
void FormWindow::ForgetDescription()
{
    if (described)
        described->setAccessibleDescription(QString());
    described = nullptr;
}

// For an option group this is the chosen button, or the first one when none is chosen, as the
// frame around them is no place for the focus. Other fields answer with their control.
QWidget* FormWindow::FocusTarget(std::size_t index) const
{
    const FieldWidgets& made = widgets[index];
    if (made.buttons.empty())
        return made.control;
    for (QRadioButton* button : made.buttons) {
        if (button->isChecked())
            return button;
    }
    return made.buttons.front();
}

void FormWindow::FocusField(std::size_t index)
{
    QWidget* target = FocusTarget(index);
    target->setFocus(Qt::OtherFocusReason);
    // A box that already has the focus gets no FocusIn event, so the filter would not select its
    // text; a value refused twice running needs this.
    if (auto* box = qobject_cast<QLineEdit*>(target))
        box->selectAll();
    else if (auto* box = qobject_cast<QPlainTextEdit*>(target))
        box->selectAll();
}

// Keeps an outcome of Aborted and turns anything else into Cancelled.
void FormWindow::reject()
{
    if (outcome != DialogOutcome::Aborted)
        outcome = DialogOutcome::Cancelled;
    QDialog::reject();
}

}  // namespace sorvanta::ui
