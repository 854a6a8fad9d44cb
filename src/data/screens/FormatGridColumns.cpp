/*
 * Puts a KindProxyModel between a table view and its model, telling it which tables to look up
 * column kinds in, and hangs one shared employee-button delegate on each column captioned
 * EmployeeID. The table list keeps the proxy's earlier tables first, then the caller's, then those
 * the underlying QSqlQueryModel's fields report, with case-insensitive duplicates dropped. The
 * first call installs the proxy and puts back the hidden columns, widths and current cell that
 * setModel would lose; later calls only update the list and repaint. The delegate is found again
 * by its object name.
 */
#include "data/screens/FormatGridColumns.h"

#include "data/KindProxyModel.h"
#include "data/screens/EmployeeButtonDelegate.h"

#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QSqlField>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>

namespace braidmere {

namespace {

const QString kEmployeeCaption = QStringLiteral("EmployeeID");
const QString kDelegateName = QStringLiteral("EmployeeIDButton");
// A dynamic property on the delegate holding the column count of its last pass, so a later pass
// over fewer columns still visits the ones that vanished.
constexpr const char* kColumnsSeen = "columnsSeen";

// The query model under any proxies, if there is one.
const QSqlQueryModel* queryModelBelow(const QAbstractItemModel* model) {
    // Walks down through proxies; a model that is neither a query model nor a proxy ends the walk
    // with null.
    while (model) {
        if (const auto* query = qobject_cast<const QSqlQueryModel*>(model))
            return query;
        const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model);
        model = proxy ? proxy->sourceModel() : nullptr;
    }
    return nullptr;
}

// The tables a query reads its columns from, in column order, each once.
QStringList tablesRead(const QSqlQueryModel& model) {
    QStringList tables;
    // A QSqlTableModel's own table comes first, even when no field reports it.
    if (const auto* table = qobject_cast<const QSqlTableModel*>(&model);
        table && !table->tableName().isEmpty())
        tables << table->tableName();
    const QSqlRecord record = model.record();
    for (int i = 0; i < record.count(); ++i) {
        const QString table = record.field(i).tableName();
        // Fields that report no table are skipped.
        if (!table.isEmpty() && !tables.contains(table, Qt::CaseInsensitive))
            tables << table;
    }
    return tables;
}

struct ColumnLook {
    bool hidden = false;
    int width = 0;
};

} // namespace

KindProxyModel* FormatGridColumns(QTableView& grid, const QStringList& tables) {
    QAbstractItemModel* model = grid.model();
    if (!model)
        return nullptr;

    auto* proxy = qobject_cast<KindProxyModel*>(model);
    QAbstractItemModel* source = proxy ? proxy->sourceModel() : model;
    QStringList searched = proxy ? proxy->tables() : QStringList();
    for (const QString& table : tables) {
        if (!searched.contains(table, Qt::CaseInsensitive))
            searched << table;
    }
    if (const QSqlQueryModel* query = queryModelBelow(source)) {
        for (const QString& table : tablesRead(*query)) {
            if (!searched.contains(table, Qt::CaseInsensitive))
                searched << table;
        }
    }

    if (!proxy) {
        // A new model resets the grid's columns and current cell: keep them.
        const QModelIndex current = grid.currentIndex();
        QList<ColumnLook> looks;
        // Read before setModel, which resets them.
        for (int c = 0; c < model->columnCount(); ++c)
            looks.append({grid.isColumnHidden(c), grid.columnWidth(c)});

        proxy = new KindProxyModel(&grid);
        proxy->setSourceModel(model);
        proxy->setTables(searched);
        grid.setModel(proxy);

        for (int c = 0; c < looks.size(); ++c) {
            grid.setColumnHidden(c, looks[c].hidden);
            // Only a positive width of a shown column is put back.
            if (!looks[c].hidden && looks[c].width > 0)
                grid.setColumnWidth(c, looks[c].width);
        }
        if (current.isValid())
            grid.setCurrentIndex(proxy->index(current.row(), current.column()));
    } else if (searched != proxy->tables()) {
        proxy->setTables(searched);
        grid.viewport()->update();
    }

    auto* button = grid.findChild<EmployeeButtonDelegate*>(kDelegateName, Qt::FindDirectChildrenOnly);
    // A column the button was given last time may be gone now: look at those too.
    const int columns = proxy->columnCount();
    // E.g. 8 columns last time and 5 now: columns 0 to 7 are visited, and 5 to 7 count as not
    // employee.
    const int looked = button ? qMax(columns, button->property(kColumnsSeen).toInt()) : columns;
    for (int c = 0; c < looked; ++c) {
        // The caption must match exactly, case included.
        const bool employee =
            c < columns &&
            proxy->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == kEmployeeCaption;
        if (employee) {
            if (!button) {
                button = new EmployeeButtonDelegate(&grid);
                button->setObjectName(kDelegateName);
            }
            grid.setItemDelegateForColumn(c, button);
        } else if (button && grid.itemDelegateForColumn(c) == button) {
            grid.setItemDelegateForColumn(c, nullptr);
        }
    }
    if (button)
        button->setProperty(kColumnsSeen, columns);
    return proxy;
}

} // namespace braidmere
