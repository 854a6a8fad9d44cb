#pragma once

#include "core/Result.h"
#include "record/RecordCursor.h"
#include "record/RecordSource.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTableView>

#include <functional>

namespace braidmere {

class KindProxyModel;
class RecordTableModel;

// A grid of another table's rows that belong to the current record (a customer's tickets, a purchase
// order's lines): the rows whose link column holds the current record's value, in the rows' order,
// shown by their kinds and read again at every move. Paged like the frame's own grid, so a customer with
// a thousand tickets costs what one with three does. Read-only unless made editable.
// A record grid's failures to read or write its rows, told in a message once the view has finished with
// the model: never from inside a paint.
void TellGridFailures(RecordTableModel& rows, QObject& context);

class DetailGrid : public QObject {
    Q_OBJECT
public:
    // `rows` names the table, its key, the columns read and the order; `link` is its column that holds
    // the current record's value.
    DetailGrid(QTableView& grid, RecordSource rows, QString link, QStringList columns, QStringList captions,
               QObject* parent);
    ~DetailGrid() override;

    // Opens the rows on the main connection (refused, like the frame's own order, when no index serves
    // them).
    Result<void> open();
    // Shows the rows that belong to this value; none for an empty value (a new record).
    void follow(const QVariant& value);
    // Reads the rows of the value followed again (after another screen or a rule changed them).
    void reload() { follow(m_value); }
    // Shows only those of the followed rows that also pass these conditions (a ticket list narrowed to
    // dates), until the next follow or reload.
    void narrow(const QList<RecordSource::Condition>& conditions);
    bool isNarrowed() const { return m_narrowed; }
    // Cells edited in place, each change written to its row when the cell is left (the key the database
    // gives stays read-only); several rows can be selected.
    void setEditable(bool editable);
    // New rows typed into an empty row under the last (marked "*"), each stored when the user leaves it
    // or storeNewRow() is called; the link column takes the followed value unless another is typed. Call
    // after setEditable and setShownModel.
    void setAddsRows(bool adds);
    // Stores the row typed under the last; true when there is none. False when the database refused it
    // (said), and the typed row stays.
    bool storeNewRow();
    // Drops what was typed into the row under the last.
    void discardNewRow();
    // What the grid shows on top of the rows' model (a computed column), made from the rows' model now and
    // given to the view in its place. Call as the screen is built.
    void setShownModel(const std::function<QAbstractItemModel*(QAbstractItemModel*)>& shown);
    const QVariant& following() const { return m_value; }

    QTableView* grid() const { return m_grid; }
    RecordTableModel* rows() const { return m_rows; }
    KindProxyModel* model() const { return m_model; }
    RecordCursor& cursor() { return m_cursor; }

private:
    QPointer<QTableView> m_grid;
    RecordSource m_source;
    QString m_link;
    QStringList m_columns;
    QStringList m_captions;
    RecordCursor m_cursor;
    RecordTableModel* m_rows = nullptr;
    KindProxyModel* m_model = nullptr;
    QVariant m_value;
    // An empty row to type a new one into, while a value is followed.
    void offerNewRow();
    bool m_editable = false;
    bool m_addsRows = false;
    bool m_storing = false;
    bool m_opened = false;
    bool m_narrowed = false;
};

} // namespace braidmere
