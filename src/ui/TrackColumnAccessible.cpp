/*
 * Presents the track column to Qt's accessibility layer as a table of 16 rows and one column. A
 * factory builds a TrackTable for the column widget and a TrackCell for each of its value labels,
 * and the two find one another through Qt's interface lookup instead of holding pointers to
 * interfaces. Both keep only pointers to the widgets, so their answers follow the labels as they
 * stand at the time of the call.
 */
#include "ui/TrackColumnAccessible.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "ui/TrackColumn.h"

namespace sorvanta::ui {
namespace {

// Qt creates the interface on the first request and owns it, so callers must not delete the
// result. Null in gives null out, which lets a row outside the table end up as no cell.
QAccessibleInterface* Of(QObject* object)
{
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

class TrackTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TrackTable(TrackColumn* column) : QAccessibleWidget(column, QAccessible::Table), column(column) {}

    // Qt reaches the table methods only through this cast. The static_cast matters: the second
    // base lies at another address than the object itself, and a void pointer would lose that
    // difference.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && column->accessibleName().isEmpty())
            return QStringLiteral("Tracks: ") + column->Heading();
        return QAccessibleWidget::text(kind);
    }
    int childCount() const override { return TrackColumn::maxTracks; }
    // Child 0 is track 1. Index 16 would ask for track 17, which has no label, and so gives null.
    QAccessibleInterface* child(int index) const override { return Of(column->ValueLabel(index + 1)); }
    // Only value labels count as children; for the heading, a number or a mark the track is 0 and
    // the index becomes -1, Qt's answer for no such child.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? column->TrackOfValueLabel(child->object()) - 1 : -1;
    }

    QAccessibleInterface* caption() const override { return Of(column->HeadingLabel()); }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int columnIndex) const override
    {
        return columnIndex == 0 ? Of(column->ValueLabel(row + 1)) : nullptr;
    }
    // Cells cannot be selected, so the counts here are zero, the lists empty and the requests to
    // select refused.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int columnIndex) const override
    {
        return columnIndex == 0 ? column->Heading() : QString();
    }
    QString rowDescription(int row) const override { return QStringLiteral("Track %1").arg(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 1; }
    int rowCount() const override { return TrackColumn::maxTracks; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // No row data is cached here, so a model change leaves nothing to update.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    TrackColumn* column;
};

class TrackCell : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    TrackCell(QLabel* label, TrackColumn* column)
        : QAccessibleWidget(label, QAccessible::Cell), label(label), column(column)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // The value is the bare drawn text, such as "56"; the name comes from the base class, which
    // finds what NameCell set on the label, unit included.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return label->text();
        return QAccessibleWidget::text(kind);
    }
    QAccessibleInterface* parent() const override { return Of(column); }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {Of(column->HeadingLabel())}; }
    // The track number's label serves as the row header, as the heading label does for the column.
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {Of(column->NumberLabel(Track()))}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return Track() - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return Of(column); }

private:
    // Searched for on each call instead of being stored, so TrackColumn alone decides which label
    // belongs to which track.
    int Track() const { return column->TrackOfValueLabel(label); }

    QLabel* label;
    TrackColumn* column;
};

// Qt offers many kinds of objects to a factory, so whatever is not a track column or one of its
// value labels must give null and be left to the other factories.
QAccessibleInterface* TrackColumnInterfaces(const QString&, QObject* object)
{
    if (auto* column = qobject_cast<TrackColumn*>(object))
        return new TrackTable(column);
    auto* label = qobject_cast<QLabel*>(object);
    auto* column = label ? qobject_cast<TrackColumn*>(label->parentWidget()) : nullptr;
    // The column's other labels have the same parent, but their track is 0, so they keep Qt's
    // ordinary label interface.
    if (column && column->TrackOfValueLabel(label) > 0)
        return new TrackCell(label, column);
    return nullptr;
}

}  // namespace

void InstallTrackColumnAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(TrackColumnInterfaces);
        return true;
    }();
    (void)installed;
}

}  // namespace sorvanta::ui
