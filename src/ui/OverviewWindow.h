#pragma once

#include <QWidget>

#include "commands/OverviewPages.h"

class QLabel;
class QPushButton;

namespace sorvanta::ui {

// frmHelp1: the program's overview in six pages, with Previous, Next and Exit.
class OverviewWindow : public QWidget {
    Q_OBJECT
public:
    OverviewWindow(QWidget* mainWindow, OverviewFacts facts);

    // Shown from the Overview command: at page 0, placed beside the main window.
    void Open();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowPage();

    QWidget* mainWindow;
    OverviewFacts facts;
    OverviewPager pager;
    QLabel* page = nullptr;
    QPushButton* previous = nullptr;
    QPushButton* next = nullptr;
};

}  // namespace sorvanta::ui
