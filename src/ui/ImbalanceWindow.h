#pragma once

#include <functional>
#include <vector>

#include <QDialog>

#include "midi/BarImbalance.h"

class QListWidget;

namespace sorvanta::ui {

// frmImbalance, "Locate Imbalance": the bars that do not last what their
// meter gives, one row each, earliest first. It stays open beside the main
// window while the user mends them; double-clicking a row (or Enter on it)
// opens that bar's first item on the entry screen.
class ImbalanceWindow : public QDialog {
    Q_OBJECT
public:
    explicit ImbalanceWindow(QWidget* parent);

    void ShowImbalances(const std::vector<BarImbalance>& imbalances, int ppqn);
    // The rows again, as the bars stand now, while the user mends them; with
    // none left the list says every bar is in balance.
    void UpdateImbalances(const std::vector<BarImbalance>& imbalances, int ppqn);
    void OnItemChosen(std::function<void(int track, int item)> handler);

    QListWidget* List() const { return list; }

private:
    void Choose(int row);

    QListWidget* list = nullptr;
    std::vector<BarImbalance> shown;
    std::function<void(int, int)> itemChosen;
};

}  // namespace sorvanta::ui
