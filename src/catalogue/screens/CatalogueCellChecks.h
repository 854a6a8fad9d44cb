#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QStyledItemDelegate>

#include <functional>

namespace braidmere {

// The checks of a catalogue grid's cells as they are written (the vendors' products, the salon's
// services). A required cell left empty is refused with the required-cell message and keeps its value; a
// number cell given what is no number (or only blanks), and the yes/no cell given what is neither, are
// refused with a message and keep theirs.
// Every write is followed by the row's tax cells in their order: the first that is not a number (a "%"
// after the figure is allowed) is said and set to 0, and the cells after it are left for the next edit.
// A cell that holds another table's number (the category, the vendor) takes only a number that table
// holds: another is refused in the salon's words, and the row keeps what it had.
class CatalogueCellChecks : public QStyledItemDelegate {
    Q_OBJECT
public:
    struct Link {
        int column;
        QString table;
        QString key;
        QString missing; // said with the number typed as %1
    };

    CatalogueCellChecks(QList<int> required, QList<int> taxes, QObject* parent = nullptr);
    // The cells that name another table's row, looked up on the database given when a cell is written.
    void setLinks(QList<Link> links, std::function<QSqlDatabase()> database);

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    // badColumn: a tax cell just typed as no number (its stored value is still the old one), or -1.
    void checkTaxes(QAbstractItemModel* model, int row, int badColumn) const;
    // Whether a link cell's text names a row of its table; said when it does not.
    bool linkHolds(const QModelIndex& index, const QString& text) const;

    QList<int> m_required;
    QList<int> m_taxes;
    QList<Link> m_links;
    std::function<QSqlDatabase()> m_database;
};

} // namespace braidmere
