#include "ui/DirectoryWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

#include "commands/DirectoryDialog.h"
#include "ui/DialogKeys.h"
#include "ui/FileNameText.h"
#include "ui/WindowPlacement.h"

namespace sorvanta::ui {
namespace {

constexpr int pathRole = Qt::UserRole;

}  // namespace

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

    drives = new QComboBox(this);
    drives->setObjectName(QStringLiteral("Drive1"));
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            drives->addItem(volume.rootPath(), volume.rootPath());
    }
    connect(drives, &QComboBox::activated, this,
            [this](int index) { Choose(drives->itemData(index).toString()); });
    grid->addWidget(drives, 1, 0, 1, 3);

    directories = new QListWidget(this);
    directories->setObjectName(QStringLiteral("Dir1"));
    directories->setMinimumSize(320, 200);
    connect(directories, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Choose(item->data(pathRole).toString()); });
    grid->addWidget(directories, 2, 0, 1, 3);

    auto* newLabel = new QLabel(QLatin1String(DirectoryDialog::NewDirectoryLabel), this);
    newLabel->setObjectName(QStringLiteral("Label1"));
    newDirectory = new QLabel(this);
    newDirectory->setObjectName(QStringLiteral("lblNewDir"));
    newDirectory->setTextFormat(Qt::PlainText);
    grid->addWidget(newLabel, 3, 0);
    grid->addWidget(newDirectory, 3, 1, 1, 2);

    setAsDefault = new QCheckBox(QLatin1String(DirectoryDialog::DefaultCaption), this);
    setAsDefault->setObjectName(QStringLiteral("chkDefault"));
    connect(setAsDefault, &QCheckBox::clicked, this,
            [this](bool ticked) { presenter->SetDefaultTicked(ticked); });
    grid->addWidget(setAsDefault, 4, 0, 1, 3);

    QPushButton* ok = MakeFieldDialogButton(*this, OkCaption, "btnOK");
    connect(ok, &QPushButton::clicked, this, &DirectoryWindow::Ok);
    QPushButton* cancel = MakeFieldDialogButton(*this, CancelCaption, "btnCancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    grid->addWidget(ok, 5, 1);
    grid->addWidget(cancel, 5, 2);
}

void DirectoryWindow::Run(DirectoryDialog& dialog)
{
    presenter = &dialog;
    ShowPresenterState();
    if (!placed) {
        PlaceDialogWindow(*this, scaleWindows);
        setFixedSize(size());
        placed = true;
    }
    directories->setFocus();
    exec();
    presenter = nullptr;
}

void DirectoryWindow::Choose(const QString& directory)
{
    presenter->ChooseDirectory(ToFileName(directory));
    ShowPresenterState();
}

void DirectoryWindow::ShowPresenterState()
{
    currentDirectory->setText(FileNameToQString(presenter->CurrentDirectoryText()));
    const QString chosen = FileNameToQString(presenter->ChosenDirectory());
    newDirectory->setText(chosen);
    setAsDefault->setChecked(presenter->DefaultTicked());
    const int drive = drives->findData(QStorageInfo(chosen).rootPath());
    if (drive >= 0)
        drives->setCurrentIndex(drive);
    FillDirectoryList(chosen);
}

void DirectoryWindow::FillDirectoryList(const QString& directory)
{
    directories->clear();
    QDir dir(directory);
    if (!dir.exists())
        return;
    QStringList ancestors;
    for (QDir up(dir.absolutePath());; ) {
        ancestors.prepend(up.absolutePath());
        if (!up.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& path : ancestors) {
        const QString name = depth == 0 ? path : QDir(path).dirName();
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, directories);
        item->setData(pathRole, path);
        ++depth;
    }
    directories->setCurrentRow(directories->count() - 1);
    const QStringList children =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& child : children) {
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + child, directories);
        item->setData(pathRole, dir.absoluteFilePath(child));
    }
}

void DirectoryWindow::Ok()
{
    if (presenter->Ok() == DirectoryDialog::OkResult::Refused)
        return;
    accept();
}

}  // namespace sorvanta::ui
