/*
 * Stacks two small arrow buttons and passes their clicks on as the up and down signals, leaving it
 * to the receiver to change a value.
 */
#include "ui/SpinButton.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace sorvanta::ui {

SpinButton::SpinButton(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const bool isUp : {true, false}) {
        auto* arrow = new QToolButton(this);
        arrow->setObjectName(isUp ? QStringLiteral("up") : QStringLiteral("down"));
        arrow->setArrowType(isUp ? Qt::UpArrow : Qt::DownArrow);
        // Holding an arrow down keeps emitting clicked, so one press can send many signals.
        arrow->setAutoRepeat(true);
        // Clicking an arrow leaves the keyboard focus where it was.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setFixedSize(18, 11);
        connect(arrow, &QToolButton::clicked, this, isUp ? &SpinButton::up : &SpinButton::down);
        layout->addWidget(arrow);
    }
}

}  // namespace sorvanta::ui
