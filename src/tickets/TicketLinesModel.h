#pragma once

#include "tickets/LineTables.h"
#include "tickets/LinesOfTickets.h"
#include "tickets/TicketCheckout.h"
#include "tickets/TicketLineEdit.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <utility>

namespace braidmere {

// One ticket's lines of one kind as the checkout page's line grids show them, in the order they were
// entered: for products OrderDetailID, TicketID, ProductID, ProductName, CategoryName, Quantity,
// CostPerUnit, SalesPrice, BackBar, Discount, the three tax rates, "Retail Total", "Backbar Total",
// TicketDate, EmployeeID; for services OrderDetail2ID, TicketID, ServiceID, ServiceName, CategoryName,
// Quantity, ServicePrice, Discount, the three tax rates, "Service Total", "Service_Total", TicketDate,
// EmployeeID. The totals are each line's taxed amounts in cents, its share of its ticket's taxes
// included (TicketTotals), so the grid's totals add up to the panel's. An edited cell is stored at
// once with the ticket's recomputed totals (EditTicketLine); a refusal is said through editRefused and the
// cell keeps its value.
class TicketLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TicketLinesModel(ItemKind kind, QObject* parent = nullptr);

    ItemKind kind() const { return m_kind; }
    // A ticket's lines of a kind as the grid shows them, from its lines read with every column kept and
    // the totals worked out from them.
    static QList<QVariantList> rowsOf(ItemKind kind, const LinesOfTicket& lines, const TicketTotals& totals);
    // Shows rows rowsOf gave for the ticket.
    void showRows(qint64 ticketId, QList<QVariantList> rows);
    qint64 ticketId() const { return m_ticketId; }
    qint64 lineIdAt(int row) const;

    // The stored column a grid column shows; empty for the computed totals.
    QString sourceColumn(int column) const;
    int columnOf(const QString& sourceColumn) const;
    // Columns hidden and locked on the checkout page.
    QList<int> hiddenColumns() const;
    QList<int> lockedColumns() const;
    // The ticket's checkout view as the last stored edit left it (its lines, totals and change), once.
    std::optional<TicketCheckout> takeShown() { return std::exchange(m_shown, std::nullopt); }
    // The customer screen also requires the line's date and employee.
    void setDateAndEmployeeRequired(bool required) { m_dateAndEmployeeRequired = required; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

Q_SIGNALS:
    // A cell was stored (the ticket's totals and change with it: takeShown()).
    void lineEdited();
    void editRefused(braidmere::LineEditFault fault, const QString& error, int column);

private:
    struct Column {
        QString caption;
        QString source; // empty: a computed total
    };
    static const QList<Column>& columnsOf(ItemKind kind);
    QString shown(int row, int column) const;

    ItemKind m_kind;
    QList<Column> m_columns;
    QList<QVariantList> m_rows; // stored values by column, totals included
    qint64 m_ticketId = 0;
    bool m_dateAndEmployeeRequired = false;
    std::optional<TicketCheckout> m_shown;
};

} // namespace braidmere
