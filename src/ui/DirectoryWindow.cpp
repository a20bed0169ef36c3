/*
 * The window keeps no choice of its own: the constructor builds the controls, and Run lends it a
 * presenter for one modal session. Clicks are passed to that presenter, and ShowPresenterState
 * copies its texts and its tick into the controls. The same window can be run again, but it is
 * placed and sized on the first run only.
 */
#include "ui/DirectoryWindow.h"

#include <QCheckBox>
#include <algorithm>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "commands/DirectoryDialog.h"
#include "ui/DialogKeys.h"
#include "ui/FileChooser.h"
#include "ui/FileNameText.h"
#include "ui/TitleWidth.h"
#include "ui/WindowPlacement.h"

namespace sorvanta::ui {

DirectoryWindow::DirectoryWindow(QWidget* parent, bool scaleWindows)
    : QDialog(parent), scaleWindows(scaleWindows)
{
    setObjectName(QStringLiteral("frmDirectory"));
    setWindowTitle(QLatin1String(DirectoryDialog::Caption));
    auto* grid = new QGridLayout(this);

    currentDirectory = new QLabel(this);
    currentDirectory->setObjectName(QStringLiteral("lblCurDir"));
    currentDirectory->setTextFormat(Qt::PlainText);
    grid->addWidget(currentDirectory, 0, 0, 1, 3);

    browse = MakeFieldDialogButton(*this, "&Browse...", "btnBrowse");
    connect(browse, &QPushButton::clicked, this, &DirectoryWindow::Browse);
    grid->addWidget(browse, 1, 0);

    auto* newLabel = new QLabel(QLatin1String(DirectoryDialog::NewDirectoryLabel), this);
    newLabel->setObjectName(QStringLiteral("Label1"));
    newDirectory = new QLabel(this);
    newDirectory->setObjectName(QStringLiteral("lblNewDir"));
    newDirectory->setTextFormat(Qt::PlainText);
    grid->addWidget(newLabel, 2, 0);
    grid->addWidget(newDirectory, 2, 1, 1, 2);

    setAsDefault = new QCheckBox(QLatin1String(DirectoryDialog::DefaultCaption), this);
    setAsDefault->setObjectName(QStringLiteral("chkDefault"));
    // clicked is sent for the user's clicks and not for setChecked, so filling the box in
    // ShowPresenterState does not come back to the presenter.
    connect(setAsDefault, &QCheckBox::clicked, this,
            [this](bool ticked) { presenter->SetDefaultTicked(ticked); });
    grid->addWidget(setAsDefault, 3, 0, 1, 3);

    QPushButton* ok = MakeFieldDialogButton(*this, OkCaption, "btnOK");
    connect(ok, &QPushButton::clicked, this, &DirectoryWindow::Ok);
    QPushButton* cancel = MakeFieldDialogButton(*this, CancelCaption, "btnCancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    grid->addWidget(ok, 4, 1);
    grid->addWidget(cancel, 4, 2);
    setMinimumWidth(std::max(480, TitleWidth(*this)));
    EnterMovesFocus(*this);
}

void DirectoryWindow::Run(DirectoryDialog& dialog)
{
    // Set before anything else, since ShowPresenterState and the click handlers use the pointer
    // without a test.
    presenter = &dialog;
    ShowPresenterState();
    if (!placed) {
        PlaceDialogWindow(*this, scaleWindows);
        setFixedSize(size());
        placed = true;
    }
    browse->setFocus();
    // exec returns only when the dialog has been accepted or rejected; the presenter is borrowed
    // until then and forgotten afterwards.
    exec();
    presenter = nullptr;
}

void DirectoryWindow::Browse()
{
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QLatin1String(DirectoryDialog::Caption), FileNameToQString(presenter->ChosenDirectory()),
        QFileDialog::ShowDirsOnly | FileChooserOptions());
    // An empty answer means the chooser was cancelled, and the earlier choice stays.
    if (chosen.isEmpty())
        return;
    presenter->ChooseDirectory(ToFileName(chosen));
    // The label is filled from the presenter and not from the chooser's answer, so it shows what
    // the presenter really holds.
    ShowPresenterState();
}

void DirectoryWindow::ShowPresenterState()
{
    currentDirectory->setText(FileNameToQString(presenter->CurrentDirectoryText()));
    newDirectory->setText(FileNameToQString(presenter->ChosenDirectory()));
    setAsDefault->setChecked(presenter->DefaultTicked());
}

void DirectoryWindow::Ok()
{
    // A refusal leaves the window open with its contents, so the user can choose again or cancel.
    if (presenter->Ok() == DirectoryDialog::OkResult::Refused)
        return;
    accept();
}

}  // namespace sorvanta::ui
