#pragma once

#include <QWidget>

namespace sorvanta::ui {

// An up/down arrow pair beside a text box, the box kept separate.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    SpinButton(const QString& objectName, QWidget* parent);

signals:
    void up();
    void down();
};

}  // namespace sorvanta::ui
