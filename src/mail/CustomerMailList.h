#pragma once

#include "core/Result.h"
#include "data/GridModel.h"

#include <QAbstractListModel>
#include <QList>

#include <vector>

namespace braidmere {

// The bulk e-mail screen's customer rows: every customer, in CustomerID order, read a batch at a time as
// the list is scrolled to them. Each row shows the customer's display line and keeps the customer's
// address beside it; rows can be taken out of the list (never out of the database) until it is read again.
class CustomerMailList : public QAbstractListModel {
    Q_OBJECT
public:
    explicit CustomerMailList(QObject* parent = nullptr);

    // Every customer again, none taken out; the first batch read.
    Result<void> reload();

    // The display line: the last name, the first name and the address, each that is not empty followed by
    // " - " (a customer with none of them shows as an empty row).
    static QString lineOf(const QString& lastName, const QString& firstName, const QString& email);

    // The row's e-mail address; "" when the customer has none.
    QString addressAt(int row) const;
    // Reads on until the list holds at least `rows` rows, or every customer.
    void fetchUpTo(int rows);
    // Takes the rows at these positions out of the list, every one of them as the list stands now.
    void takeOut(QList<int> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    // The row of the customers read that shows at this position.
    int customerRow(int row) const;

    GridModel m_customers;
    // The rows taken out, as rows of m_customers, ascending.
    std::vector<int> m_takenOut;
};

} // namespace braidmere
