#pragma once

#include "core/Result.h"
#include "record/RecordCursor.h"

#include <QAbstractListModel>

#include <optional>

namespace braidmere {

class RecordTableModel;

// Every customer's display name ("Last  First"), in last-name order, for the customer screens' name list:
// the names are read a page at a time as the list shows them (see RecordTableModel), so a list over fifty
// thousand customers opens and drops down as fast as one over ten. Each row knows its customer's key.
// The model is never reset once open: rows arrive, and later come and go at the end with every name said
// changed, so a drop-down box over it keeps showing no name (a reset makes it pick and read the first).
class CustomerNameList : public QAbstractListModel {
    Q_OBJECT
public:
    explicit CustomerNameList(QObject* parent = nullptr);
    ~CustomerNameList() override;

    // What the list reads: every customer's key and names, in last-name order.
    static RecordSource source();
    // Opens the names on the main connection (refused, when strict checks are on, if no index serves the
    // order).
    Result<void> open();
    // Takes the customers again (after one was added, deleted or renamed); their number when another
    // cursor over every customer has just counted them.
    void reload(std::optional<qint64> count = {});
    bool isOpen() const { return m_rows != nullptr; }
    // The number of customers, as the list counted them when it opened or took them again (none when it
    // is not open or could not count them).
    std::optional<qint64> customers() const;
    // Reads one customer's name again, where a page read holds it (after the first name was changed).
    void refresh(const QVariant& key);
    QVariant keyAt(int row) const;
    // The rows read so far (pages, not the whole table).
    qint64 rowsRead() const;
    // Whether the list still reads its order in the background (RecordTableModel's sample).
    bool isSampling() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A match by the start of a name, found through the order's index rather than by reading every row
    // (a key typed into the name list); other matches search as usual.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith |
                                                                Qt::MatchWrap)) const override;

private:
    // Brings the rows said to the model's users to the count read (rows added or removed at the end).
    void announceRows();

    mutable RecordCursor m_cursor; // a match moves it to find a place; the rows do not follow it
    RecordTableModel* m_rows = nullptr;
    int m_shown = 0; // the rows said
};

} // namespace braidmere
