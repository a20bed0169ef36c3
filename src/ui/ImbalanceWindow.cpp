/*
 * Lists unbalanced bars in a window that stays open while the user works elsewhere. Row i of the
 * list stands for element i of the stored vector, so both are replaced together in
 * UpdateImbalances, and Choose can turn a row back into a track and item for the handler.
 */
#include "ui/ImbalanceWindow.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/LocateImbalance.h"
#include "ui/Latin1.h"

namespace sorvanta::ui {

ImbalanceWindow::ImbalanceWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImbalance"));
    setWindowTitle(QLatin1String(LocateImbalanceTitle));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("lstImbalance"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("btnClose"));
    // Enter is meant for the highlighted row; an auto-default Close button would take it too and
    // hide the window.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    connect(list, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Choose(list->row(item)); });
    resize(420, 300);
}

void ImbalanceWindow::ShowImbalances(const std::vector<BarImbalance>& imbalances, int ppqn)
{
    UpdateImbalances(imbalances, ppqn);
    list->setCurrentRow(0);
    show();
    raise();
    list->setFocus();
}

void ImbalanceWindow::UpdateImbalances(const std::vector<BarImbalance>& imbalances, int ppqn)
{
    // An unchanged list keeps its rows and the user's place. The count check lets the very first
    // call through when there are no imbalances, since the stored vector is empty then as well.
    if (imbalances == shown && list->count() > 0) {
        return;
    }
    // Read before clear(), which loses the current row.
    const int row = list->currentRow();
    shown = imbalances;
    list->clear();
    for (const BarImbalance& imbalance : imbalances) {
        list->addItem(ToQString(BarImbalanceText(imbalance, ppqn)));
    }
    if (imbalances.empty()) {
        auto* done = new QListWidgetItem(QLatin1String(EveryBarInBalance), list);
        // Without flags the message cannot be selected or activated like a bar.
        done->setFlags(Qt::NoItemFlags);
    } else {
        // Keeps the highlight near where it was: with row 4 current and three rows left, row 2 is
        // chosen. With no current row, -1 becomes 0.
        list->setCurrentRow(std::clamp(row, 0, list->count() - 1));
    }
}

void ImbalanceWindow::OnItemChosen(std::function<void(int, int)> handler)
{
    itemChosen = std::move(handler);
}

void ImbalanceWindow::Choose(int row)
{
    // Also turns away the message row, for which the vector holds no element.
    if (row < 0 || row >= static_cast<int>(shown.size()) || !itemChosen) {
        return;
    }
    const BarImbalance& imbalance = shown[static_cast<std::size_t>(row)];
    itemChosen(imbalance.track, imbalance.firstItem);
}

}  // namespace sorvanta::ui
