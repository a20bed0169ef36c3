#include "ui/FileChooser.h"

#include "storage/Profile.h"

namespace sorvanta::ui {

QFileDialog::Options FileChooserOptions()
{
    // Read each time, so a changed setting counts at the next chooser.
    const QString choice = QString::fromStdString(ProfileGet(FileDialogKey)).trimmed();
    if (choice.compare(QLatin1String("Qt"), Qt::CaseInsensitive) == 0)
        return QFileDialog::DontUseNativeDialog;
    return {};
}

}  // namespace sorvanta::ui
