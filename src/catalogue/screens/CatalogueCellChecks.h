#pragma once

#include <QList>
#include <QStyledItemDelegate>

namespace braidmere {

// The checks of a catalogue grid's cells as they are written (the vendors' products, the salon's
// services). A required cell left empty is refused with the required-cell message and keeps its value; a
// number cell given what is no number (or only blanks), and the yes/no cell given what is neither, are
// refused with a message and keep theirs.
// Every write is followed by the row's tax cells in their order: the first that is not a number (a "%"
// after the figure is allowed) is said and set to 0, and the cells after it are left for the next edit.
class CatalogueCellChecks : public QStyledItemDelegate {
    Q_OBJECT
public:
    CatalogueCellChecks(QList<int> required, QList<int> taxes, QObject* parent = nullptr);

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    // badColumn: a tax cell just typed as no number (its stored value is still the old one), or -1.
    void checkTaxes(QAbstractItemModel* model, int row, int badColumn) const;

    QList<int> m_required;
    QList<int> m_taxes;
};

} // namespace braidmere
