/*
 * Puts the entry fields on the screen and carries events to an EntryPresenter, which decides what
 * they mean. Keys, edits, clicks and focus changes go to the presenter, while setters such as
 * ShowText and SetFocus change the controls in the other direction. Most calls to the presenter
 * run inside Quietly, whose counter keeps changes made during the call from being reported back as
 * the user's. Attach must be called before the fields are used, because the presenter pointer is
 * not tested. InstallEntryScreen builds the screen and ties it to the main window's commands and
 * menus.
 */
#include "ui/EntryScreen.h"

#include <algorithm>

#include <QApplication>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "commands/Session.h"
#include "entry/EntryMessages.h"
#include "entry/EntryPresenter.h"
#include "ports/GuardCommand.h"
#include "ui/Latin1.h"
#include "ui/MainWindow.h"
#include "ui/ModifierKey.h"
#include "ui/QtMainWindowView.h"

namespace sorvanta::ui {

using namespace entrytext;

namespace {

// The table below is read by field index, so its rows must stand in the order that FieldAt gives.
struct FieldLayout {
    const char* labelName;
    const char* caption;
    int maxLength;
};

// Widths follow the record fields; tempo and track are small numbers.
constexpr std::array<FieldLayout, entryTextFieldCount> fieldLayouts = {{
    {"lblTempo", LabelTempo, 3},
    {"lblTrack", LabelTrack, 2},
    {"lblItem", LabelItem, 5},
    {"lblBar", LabelBar, 4},
    {"lblNote", LabelNote, 5},
    {"lblOctave", LabelOctave, 1},
    {"lblNoteValue", LabelNoteValue, 10},
    {"lblAdjustment", LabelAdjustment, 4},
    {"lblDynamics", LabelDynamics, 3},
}};

// Translates a Qt key into one of the presenter's, or nullopt when it has no special meaning here.
// Only Shift, Ctrl and Alt are looked at, so the keypad's Enter counts as the ordinary one.
std::optional<EntryKey> KeyOf(const QKeyEvent& event)
{
    const auto modifiers = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (modifiers == Qt::AltModifier) {
        if (event.key() == Qt::Key_I) return EntryKey::AltI;
        if (event.key() == Qt::Key_X) return EntryKey::AltX;
        return std::nullopt;
    }
    // Shift+Tab usually arrives as Backtab with Shift still set, so this test must come before the
    // one that turns modified keys away.
    if (event.key() == Qt::Key_Backtab || (event.key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier)) {
        return EntryKey::ShiftTab;
    }
    // Some desktops give F12 to a drop-down terminal.
    if (modifiers == Qt::ControlModifier && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)) {
        return EntryKey::F12;
    }
    // A shifted letter ends here too; eventFilter then treats it as typed text.
    if (modifiers != Qt::NoModifier) {
        return std::nullopt;
    }
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return EntryKey::Enter;
    case Qt::Key_Tab: return EntryKey::Tab;
    case Qt::Key_Up: return EntryKey::Up;
    case Qt::Key_Escape: return EntryKey::Escape;
    case Qt::Key_Home: return EntryKey::Home;
    case Qt::Key_F2: return EntryKey::F2;
    case Qt::Key_F3: return EntryKey::F3;
    case Qt::Key_F4: return EntryKey::F4;
    case Qt::Key_F5: return EntryKey::F5;
    case Qt::Key_F6: return EntryKey::F6;
    case Qt::Key_F7: return EntryKey::F7;
    case Qt::Key_F8: return EntryKey::F8;
    case Qt::Key_F9: return EntryKey::F9;
    case Qt::Key_F10: return EntryKey::F10;
    case Qt::Key_F11: return EntryKey::F11;
    case Qt::Key_F12: return EntryKey::F12;
    default: return std::nullopt;
    }
}

// Text in the piece's files is Latin-1; anything else is typed as "?".
char Latin1Of(QChar c)
{
    return c.unicode() < 256 ? static_cast<char>(c.unicode()) : '?';
}

}  // namespace

EntryScreen::EntryScreen(Session& session, UserInterface& ui, QWidget* parent)
    : QWidget(parent), session(session), ui(ui)
{
    setObjectName("fraEntry");
    BuildControls();
}

// Focus changes are connected only here, so OnFocusChanged cannot run before there is a presenter.
// The screen then starts outside entry mode.
void EntryScreen::Attach(EntryPresenter& entryPresenter)
{
    presenter = &entryPresenter;
    connect(qApp, &QApplication::focusChanged, this, &EntryScreen::OnFocusChanged);
    Quietly([this] { presenter->LeaveEntryMode(); });
}

EntryScreen::~EntryScreen()
{
    // Not left to the base class destructors: they delete the child controls, which can still move
    // the focus, and by then the members OnFocusChanged reads are gone.
    disconnect(qApp, &QApplication::focusChanged, this, &EntryScreen::OnFocusChanged);
}

void EntryScreen::BuildControls()
{
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < entryTextFieldCount; ++i) {
        const EntryField field = FieldAt(i);
        auto* label = new QLabel(fieldLayouts[i].caption, this);
        label->setObjectName(fieldLayouts[i].labelName);
        // Captions change with the item kind ("Top Number", "Bottom Number");
        // wrap them rather than cut them when the row is narrow.
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(ControlName(field).data(), ControlName(field).size()));
        edit->setMaxLength(fieldLayouts[i].maxLength);
        // As wide as its longest text and a little more, so the row reads
        // like the record it edits.
        const int characters = std::max(fieldLayouts[i].maxLength, 2) + 2;
        // A field of 3 characters gets the width of 5 digits; a field of 1 counts as 2 and gets 4.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * characters);
        // A hidden field keeps its place, so the others do not move.
        for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(label)}) {
            QSizePolicy policy = w->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            w->setSizePolicy(policy);
        }
        label->setBuddy(edit);
        edit->installEventFilter(this);
        // textChanged is sent for setText as well, so the quiet test is what tells the user's
        // typing, pasting or cutting from a text shown by the presenter.
        connect(edit, &QLineEdit::textChanged, this, [this, field](const QString& text) {
            if (quiet == 0) {
                presenter->FieldEdited(field, ToLatin1(text));
            }
        });
        grid->addWidget(label, 0, i);
        grid->addWidget(edit, 1, i);
        labels[i] = label;
        fields[i] = edit;
    }
    auto* barHint = new QLabel(HintBar, this);
    barHint->setObjectName("lblBarHint");
    barHint->setWordWrap(true);
    grid->addWidget(barHint, 2, Index(EntryField::Bar));
    auto* noteHint = new QLabel(HintNote, this);
    noteHint->setObjectName("lblNoteHint");
    noteHint->setWordWrap(true);
    grid->addWidget(noteHint, 2, Index(EntryField::Note), 1, 2);
    auto* escapeHint = new QLabel(HintEscape, this);
    escapeHint->setObjectName("lblEscHint");

    acceptButton = new QPushButton(AcceptCaption, this);
    acceptButton->setObjectName("btnAccept");
    exitButton = new QPushButton(ExitCaption, this);
    exitButton->setObjectName("btnExitTDWfrm");
    // Without auto-default, Enter on a button is left to eventFilter and the presenter.
    for (QPushButton* button : {acceptButton, exitButton}) {
        button->setAutoDefault(false);
        button->installEventFilter(this);
    }
    connect(acceptButton, &QPushButton::clicked, this, [this] {
        // A click first takes the focus to the button; when the field left
        // refused it, that field has already told the user why.
        if (presenter->State().focus == EntryField::Accept) {
            Quietly([this] { presenter->AcceptItem(); });
        }
    });
    // Exit has no such test: it leaves entry mode even when the presenter still has its focus on a
    // text field.
    connect(exitButton, &QPushButton::clicked, this, [this] { Quietly([this] { presenter->LeaveEntryMode(); }); });
    grid->addWidget(acceptButton, 3, 0, 1, 2);
    grid->addWidget(exitButton, 3, 2, 1, 2);
    grid->addWidget(escapeHint, 3, 4, 1, 3);

    FitCaptionHeights();

    QWidget* previous = nullptr;
    for (int i = 0; i < entryControlCount; ++i) {
        QWidget* current = Control(FieldAt(i));
        if (previous) {
            setTabOrder(previous, current);
        }
        previous = current;
    }
}

// Gives each label the height its wrapped caption needs at the narrowest its column can get. If
// the field needs 40 pixels and the caption 55, the height is worked out for 55. The fields'
// minimum widths must be set first.
void EntryScreen::FitCaptionHeights()
{
    for (int i = 0; i < entryTextFieldCount; ++i) {
        QLabel* label = labels[i];
        const int narrowest = std::max(fields[i]->minimumWidth(), label->minimumSizeHint().width());
        label->setMinimumHeight(label->heightForWidth(narrowest));
    }
}

void EntryScreen::changeEvent(QEvent* event)
{
    // A scaled window has a larger font.
    if (event->type() == QEvent::FontChange)
        FitCaptionHeights();
    QWidget::changeEvent(event);
}

// Null for Accept, Exit and None, which the callers use as their test for a text field.
QLineEdit* EntryScreen::Field(EntryField field) const
{
    return IsTextField(field) ? fields[Index(field)] : nullptr;
}

QWidget* EntryScreen::Control(EntryField field) const
{
    if (IsTextField(field)) return fields[Index(field)];
    if (field == EntryField::Accept) return acceptButton;
    if (field == EntryField::Exit) return exitButton;
    return nullptr;
}

// Answers None for an object that is not one of the screen's fields or buttons, such as a label or
// a control elsewhere in the program; eventFilter and OnFocusChanged then leave it alone.
EntryField EntryScreen::FieldOf(const QObject* object) const
{
    for (int i = 0; i < entryControlCount; ++i) {
        if (Control(FieldAt(i)) == object) {
            return FieldAt(i);
        }
    }
    return EntryField::None;
}

// Runs a call with quiet raised, so that text and focus changes it causes are not taken for the
// user's. It is a counter and not a flag because calls can nest: quiet then goes 0, 1, 2, 1, 0,
// and PresenterActed is sent once, after the outermost call. GuardCommand has to return normally
// for the count to come down again.
template <typename F>
void EntryScreen::Quietly(F&& call)
{
    ++quiet;
    GuardCommand(ui, call);
    --quiet;
    if (quiet == 0) {
        emit PresenterActed();
    }
}

bool EntryScreen::GoToItem(int track, int item)
{
    // Stays false if the command is broken off before the presenter has answered.
    bool opened = false;
    Quietly([&] { opened = presenter->GoToItem(track, item); });
    return opened;
}

// This and the next four functions go through the presenter instead of changing the fields
// directly, so that its state and the screen stay in step.
void EntryScreen::SetTempoText(const std::string& text)
{
    Quietly([&] { presenter->ShowTempo(text); });
}

void EntryScreen::SetTrackText(const std::string& text)
{
    Quietly([&] { presenter->ShowTrack(text); });
}

void EntryScreen::FocusTempo()
{
    Quietly([&] { presenter->FocusTempo(); });
}

void EntryScreen::EnterEntryMode()
{
    Quietly([&] { presenter->EnterEntryMode(); });
}

void EntryScreen::LeaveEntryMode()
{
    Quietly([&] { presenter->LeaveEntryMode(); });
}

// Answering true keeps the event from the control; answering false lets the control handle it as
// well.
bool EntryScreen::eventFilter(QObject* watched, QEvent* event)
{
    const EntryField field = FieldOf(watched);
    if (field == EntryField::None) {
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Alt+I and Alt+X belong to the entry screen, not to the buttons'
        // mnemonics, so that they act without moving the focus.
        const auto key = KeyOf(*static_cast<QKeyEvent*>(event));
        if (key == EntryKey::AltI || key == EntryKey::AltX) {
            // Accepting the override makes Qt deliver the key as an ordinary key press instead of
            // firing a shortcut, and the key press branch below then passes it to the presenter.
            event->accept();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        // Only the field with the focus shows its text selected; while a
        // message box is up the field keeps it, so that typing after the
        // box replaces the text.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        QLineEdit* edit = Field(field);
        if (edit && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            edit->deselect();
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (const auto key = KeyOf(*keyEvent)) {
        bool used = false;
        // The presenter says whether the key is used up; if not, the control still receives it.
        // Quietly covers any move of the focus made on the way.
        Quietly([&] { used = presenter->KeyPressed(*key); });
        return used;
    }
    QLineEdit* edit = Field(field);
    const QString text = keyEvent->text();
    // Backspace is tested by its key because its text is a control character and not printable.
    const bool typed = edit && (keyEvent->key() == Qt::Key_Backspace || (text.size() == 1 && text[0].isPrint()));
    if (!typed) {
        // Delete, the arrows and the like: the field does its own work, and
        // the entry screen only hears of the key (a refusal's reason goes).
        if (!IsModifierKey(keyEvent->key())) {
            presenter->KeyPressed(EntryKey::Other);
        }
        return false;
    }
    if (keyEvent->key() == Qt::Key_Backspace) {
        // The presenter hears of the key first, and the field then deletes the character itself.
        presenter->KeyTyped(field, '\b');
        return false;
    }
    // What goes into the field is the presenter's answer, which need not be the character typed.
    const char character = presenter->KeyTyped(field, Latin1Of(text[0]));
    // The cast matters where char is signed: é is 0xE9, which would otherwise turn into -23
    // instead of U+00E9. insert replaces a selection and keeps to the maximum length as typing
    // does, and textChanged then reports the new text through FieldEdited.
    edit->insert(QString(QChar(static_cast<unsigned char>(character))));
    return true;
}

void EntryScreen::OnFocusChanged(QWidget*, QWidget* now)
{
    // now is null when the whole program loses the focus, which is no move between fields. While
    // quiet is raised, the move came from a call to the presenter and not from the user.
    if (quiet != 0 || now == nullptr) {
        return;
    }
    const EntryField field = FieldOf(now);
    if (field == EntryField::None) {
        return;
    }
    Quietly([&] { presenter->FocusMoved(field); });
}

void EntryScreen::ShowText(EntryField field, const std::string& text)
{
    if (QLineEdit* edit = Field(field)) {
        edit->setText(ToQString(text));
    }
}

void EntryScreen::SelectAllText(EntryField field)
{
    if (QLineEdit* edit = Field(field)) {
        edit->selectAll();
    }
}

void EntryScreen::SetFieldVisible(EntryField field, bool visible)
{
    if (QWidget* control = Control(field)) {
        control->setVisible(visible);
    }
}

void EntryScreen::SetLabelVisible(EntryField field, bool visible)
{
    if (IsTextField(field)) {
        labels[Index(field)]->setVisible(visible);
    }
}

void EntryScreen::SetLabelCaption(EntryField field, const std::string& caption)
{
    if (IsTextField(field)) {
        labels[Index(field)]->setText(ToQString(caption));
    }
}

// The text fields stay in view when disabled, while the two buttons disappear.
void EntryScreen::SetEntryEnabled(bool enabled)
{
    for (QLineEdit* edit : fields) {
        edit->setEnabled(enabled);
    }
    acceptButton->setVisible(enabled);
    exitButton->setVisible(enabled);
}

void EntryScreen::SetMenusEnabled(bool enabled)
{
    // Does nothing when the screen's top-level window is not a MainWindow.
    if (auto* mainWindow = qobject_cast<MainWindow*>(window())) {
        mainWindow->SetCommandMenusEnabled(enabled);
    }
}

void EntryScreen::SetFocus(EntryField field)
{
    // A window that is not active tells no field that it lost the focus, so
    // the selection of the field left is cleared here.
    for (QLineEdit* edit : fields) {
        // For Accept, Exit or None no text field matches, so the selection is cleared in all of
        // them.
        if (edit != Control(field)) {
            edit->deselect();
        }
    }
    if (QWidget* control = Control(field)) {
        // Raised by hand and not through Quietly: OnFocusChanged stays silent, and no
        // PresenterActed is sent for a mere change of focus.
        ++quiet;
        control->setFocus(Qt::OtherFocusReason);
        --quiet;
    }
}

// Attach is not called here, so the caller must do that before the command or the menus connected
// below are used. The screen is a child of the window's entry area, which deletes it.
EntryScreen* InstallEntryScreen(MainWindow& window, QtMainWindowView& view, Session& session,
                                UserInterface& ui)
{
    QWidget* area = window.EntryArea();
    auto* screen = new EntryScreen(session, ui, area);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(screen);
    layout->addStretch(1);
    view.SetEntryArea(screen);
    window.BindCommand(QStringLiteral("mnuEdtNotes"), [screen, &ui] {
        // This path does not go through Quietly, so PresenterActed is sent by hand once the
        // command has ended.
        GuardCommand(ui, [screen] { (void)screen->Presenter().AddEditScanNotes(); });
        emit screen->PresenterActed();
    });
    // Opening a command menu lets the fields be checked again.
    for (const char* name : {"mnuFile", "mnuEdit", "mnuMisc"}) {
        if (QMenu* menu = window.Menu(QLatin1String(name))) {
            // With screen as the context object, the connection ends when the screen is deleted,
            // so the captured pointer is not used after that.
            QObject::connect(menu, &QMenu::aboutToShow, screen, [screen] { screen->Presenter().MenuOpened(); });
        }
    }
    return screen;
}

}  // namespace sorvanta::ui
