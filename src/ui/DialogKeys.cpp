#include "ui/DialogKeys.h"

#include <QPushButton>
#include <QWidget>

namespace sorvanta::ui {

QPushButton* MakeFieldDialogButton(QWidget& dialog, const char* caption, const char* objectName)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), &dialog);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAutoDefault(false);
    return button;
}

}  // namespace sorvanta::ui
