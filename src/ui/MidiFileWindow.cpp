/*
 * Edits the settings for a MIDI file on behalf of a MidiFileDialog presenter, which holds the
 * values as text and decides whether they are accepted. Run lends the window the presenter, the
 * settings and the status text for the length of one modal exec. Typing writes each box straight
 * into the presenter; the spin buttons go the other way, changing the presenter first and then
 * refilling the boxes. The window itself is kept between runs, so the borrowed pointers are
 * cleared at the end.
 */
#include "ui/MidiFileWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/MidiFileDialog.h"
#include "ui/DialogKeys.h"
#include "ui/Latin1.h"
#include "ui/SpinButton.h"
#include "ui/WindowPlacement.h"

namespace sorvanta::ui {
namespace {

// setText puts the cursor at the end, so it is moved back afterwards. If the new text is too
// short, it stays at the end: from position 3 in "100", a change to "99" leaves it at 2. Equal
// text is left alone, which also keeps a selection.
void SetTextKeepingCursor(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        return;
    const int cursor = box->cursorPosition();
    box->setText(text);
    box->setCursorPosition(cursor);
}

}  // namespace

MidiFileWindow::MidiFileWindow(QWidget* parent, bool scaleWindows)
    : QDialog(parent), scaleWindows(scaleWindows)
{
    setObjectName(QStringLiteral("frmMidFile"));
    setWindowTitle(QStringLiteral("Create .Mid File"));
    auto* grid = new QGridLayout(this);

    patch = AddNumberBox("txtPatch", "Patch (1-128)", 0);
    // textEdited fires for typing but not for setText, so filling the box does not write back. The
    // same holds for the other line edits.
    connect(patch, &QLineEdit::textEdited, this, [this](const QString& t) { presenter->patch = ToLatin1(t); });
    reverb = AddNumberBox("txtReverb", "Reverb Depth (0-127)", 1);
    connect(reverb, &QLineEdit::textEdited, this, [this](const QString& t) { presenter->reverb = ToLatin1(t); });
    volume = AddNumberBox("txtVolume", "Volume (0-127)", 2);
    connect(volume, &QLineEdit::textEdited, this, [this](const QString& t) { presenter->volume = ToLatin1(t); });
    midTempo = AddNumberBox("txtMidTempo", "PPQN", 3);
    connect(midTempo, &QLineEdit::textEdited, this, [this](const QString& t) { presenter->midTempo = ToLatin1(t); });
    auto* tempoSpin = new SpinButton(QStringLiteral("spnMidTempo"), this);
    connect(tempoSpin, &SpinButton::up, this, [this] { Spin(MidiFileField::MidTempo, 1); });
    connect(tempoSpin, &SpinButton::down, this, [this] { Spin(MidiFileField::MidTempo, -1); });
    grid->addWidget(tempoSpin, 3, 2);

    copyright = new QLineEdit(this);
    copyright->setObjectName(QStringLiteral("txtCopyright"));
    connect(copyright, &QLineEdit::textEdited, this, [this](const QString& t) { presenter->copyright = ToLatin1(t); });
    grid->addWidget(new QLabel(QStringLiteral("Copyright"), this), 4, 0);
    grid->addWidget(copyright, 4, 1, 1, 3);

    title = new QPlainTextEdit(this);
    title->setObjectName(QStringLiteral("txtTitle"));
    title->setFixedHeight(title->fontMetrics().lineSpacing() * 3 + 12);
    // QPlainTextEdit has only textChanged, which also fires when the program sets the text; the
    // null test skips that while Run fills the window.
    connect(title, &QPlainTextEdit::textChanged, this, [this] {
        if (presenter)
            presenter->title = ToLatin1(title->toPlainText());
    });
    grid->addWidget(new QLabel(QStringLiteral("Title and General Description"), this), 5, 0, 1, 4);
    grid->addWidget(title, 6, 0, 1, 4);

    activeSense = new QCheckBox(QStringLiteral("Active Sense On"), this);
    activeSense->setObjectName(QStringLiteral("chkActiveSense"));
    // clicked comes from the user only, whereas toggled would also fire for setChecked.
    connect(activeSense, &QCheckBox::clicked, this, [this](bool on) { presenter->activeSenseOn = on; });
    grid->addWidget(activeSense, 7, 0);

    activeSenseInterval = AddNumberBox("txtActiveSense", "Adjust Active Sense", 8);
    connect(activeSenseInterval, &QLineEdit::textEdited, this,
            [this](const QString& t) { presenter->activeSenseInterval = ToLatin1(t); });
    auto* senseSpin = new SpinButton(QStringLiteral("spnMidActiveSense"), this);
    connect(senseSpin, &SpinButton::up, this, [this] { Spin(MidiFileField::ActiveSenseInterval, 1); });
    connect(senseSpin, &SpinButton::down, this, [this] { Spin(MidiFileField::ActiveSenseInterval, -1); });
    // A longer interval sends the messages less often.
    auto* ends = new QVBoxLayout;
    ends->setSpacing(0);
    ends->addWidget(new QLabel(QStringLiteral("less frequent"), this));
    ends->addWidget(new QLabel(QStringLiteral("more frequent"), this));
    grid->addWidget(senseSpin, 8, 2);
    grid->addLayout(ends, 8, 3);

    auto* buttons = new QHBoxLayout;
    // The null action marks Abort, which needs the presenter and therefore gets a lambda below.
    const struct {
        const char* name;
        const char* caption;
        void (MidiFileWindow::*action)();
    } buttonRows[] = {
        {"btnOK", OkCaption, &MidiFileWindow::Ok},
        {"btnCancel", CancelCaption, &MidiFileWindow::reject},
        {"btnAbort", "&Abort", nullptr},
    };
    for (const auto& row : buttonRows) {
        auto* button = new QPushButton(QLatin1String(row.caption), this);
        button->setObjectName(QLatin1String(row.name));
        // Stops QDialog from choosing one of these buttons as the default that Enter presses.
        button->setAutoDefault(false);
        if (row.action) {
            connect(button, &QPushButton::clicked, this, row.action);
        } else {
            connect(button, &QPushButton::clicked, this, [this] {
                presenter->Abort(*dialogStatus);
                // Calls the base class directly; the override in this class would report a Cancel
                // on top of the Abort.
                QDialog::reject();
            });
        }
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 9, 0, 1, 4);
    UseFieldKeys(*this);
}

QLineEdit* MidiFileWindow::AddNumberBox(const char* name, const char* caption, int row)
{
    // Relies on the constructor having installed the grid as the dialog's layout before the first
    // call.
    auto* grid = static_cast<QGridLayout*>(layout());
    auto* box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000000")));
    auto* label = new QLabel(QLatin1String(caption), this);
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

// Blocks until the window is closed. Nothing is returned: the outcome is left in the presenter,
// the settings and the status text, which must stay alive until then.
void MidiFileWindow::Run(MidiFileDialog& dialog, MidiSettings& runSettings, std::string& status)
{
    presenter = nullptr;  // the boxes are being filled, not edited
    ShowPresenterStateFrom(dialog);
    // Set only after the boxes are filled, and before exec(), because the edit handlers use it
    // from then on.
    presenter = &dialog;
    settings = &runSettings;
    dialogStatus = &status;
    // Placing and fixing the size happen on the first run only, so later runs keep the position
    // the user gave the window.
    if (!placed) {
        PlaceDialogWindow(*this, scaleWindows);
        setFixedSize(size());
        placed = true;
    }
    patch->setFocus();
    patch->selectAll();
    exec();
    presenter = nullptr;
    settings = nullptr;
    dialogStatus = nullptr;
}

void MidiFileWindow::ShowPresenterStateFrom(const MidiFileDialog& dialog)
{
    SetTextKeepingCursor(patch, ToQString(dialog.patch));
    SetTextKeepingCursor(reverb, ToQString(dialog.reverb));
    SetTextKeepingCursor(volume, ToQString(dialog.volume));
    SetTextKeepingCursor(midTempo, ToQString(dialog.midTempo));
    SetTextKeepingCursor(copyright, ToQString(dialog.copyright));
    // Compared first, since setPlainText would reset the cursor and the undo history even for the
    // same text.
    if (title->toPlainText() != ToQString(dialog.title))
        title->setPlainText(ToQString(dialog.title));
    activeSense->setChecked(dialog.activeSenseOn);
    SetTextKeepingCursor(activeSenseInterval, ToQString(dialog.activeSenseInterval));
}

// The presenter works out the new value from its own text; step is 1 for up and -1 for down.
// Refilling then shows the result, and the focus moves to the box that changed.
void MidiFileWindow::Spin(MidiFileField field, int step)
{
    presenter->Spin(field, step);
    ShowPresenterStateFrom(*presenter);
    Box(field)->setFocus();
}

QWidget* MidiFileWindow::Box(MidiFileField field) const
{
    switch (field) {
    case MidiFileField::Patch: return patch;
    case MidiFileField::Reverb: return reverb;
    case MidiFileField::Volume: return volume;
    case MidiFileField::MidTempo: return midTempo;
    case MidiFileField::ActiveSenseInterval: return activeSenseInterval;
    }
    // Reached only by a value outside the enumerators above; the first box serves as the fallback.
    return patch;
}

void MidiFileWindow::Ok()
{
    // The presenter names the field it refuses. The window then stays open with that box selected,
    // so typing replaces the entry; an empty result means the values were accepted.
    if (const std::optional<MidiFileField> refused = presenter->Ok(*settings, *dialogStatus)) {
        QWidget* box = Box(*refused);
        box->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->selectAll();
        return;
    }
    accept();
}

// Escape and the window's close button end up here as well as the Cancel button, so each of them
// reports a cancel. The test covers a call outside Run, when the pointers are null.
void MidiFileWindow::reject()
{
    if (presenter && dialogStatus)
        presenter->Cancel(*dialogStatus);
    QDialog::reject();
}

}  // namespace sorvanta::ui
