/*
 * Builds a paged grid of another table's rows that belong to the followed record. The constructor
 * puts a RecordTableModel over the grid's own cursor, under a KindProxyModel, into the view while
 * both are still empty. open() opens the cursor with a filter that matches no row, and follow()
 * and narrow() then set the cursor's filter and reload the model. Nothing is followed, narrowed or
 * offered until open() has succeeded. When rows can be added, an empty row sits under the last one
 * while a value is followed; it is stored as the current row leaves it, and offered again after
 * each follow, store or discard.
 */
#include "record/screens/DetailGrid.h"

#include "core/AppContext.h"
#include "data/ColumnKinds.h"
#include "data/KindProxyModel.h"
#include "record/RecordTableModel.h"
#include "record/screens/MeasuredOnceHeader.h"

#include <QTableView>
#include <QTimer>

namespace braidmere {

DetailGrid::DetailGrid(QTableView& grid, RecordSource rows, QString link, QStringList columns,
                       QStringList captions, QObject* parent)
    : QObject(parent)
    , m_grid(&grid)
    , m_source(std::move(rows))
    , m_link(std::move(link))
    , m_columns(std::move(columns))
    , m_captions(std::move(captions)) {
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The models are made and given to the view as the screen is built, empty: the view and its headers
    // set themselves up once, here, and opening adds only the rows.
    MeasureHeadersOnce(grid);
    // The model reads through m_cursor, which is not open yet, so the grid shows no rows until
    // follow() reloads them.
    m_rows = new RecordTableModel(m_cursor, m_columns, m_captions, this);
    TellGridFailures(*m_rows, *this);
    m_model = new KindProxyModel(this);
    m_model->setSourceModel(m_rows);
    for (int c = 0; c < m_columns.size(); ++c)
        m_model->setColumnKind(c, ColumnKinds::of(m_source.table, m_columns.at(c)));
    grid.setModel(m_model);
}

DetailGrid::~DetailGrid() = default;

void TellGridFailures(RecordTableModel& rows, QObject& context) {
    const auto tell = [](const QString& error) { app().prompts().inform(error); };
    // Queued, so the message is shown only once control is back in the event loop, not inside the
    // data() call or paint that hit the failure; with this object as context, the connections end
    // when it is destroyed.
    QObject::connect(&rows, &RecordTableModel::writeFailed, &context, tell, Qt::QueuedConnection);
    QObject::connect(&rows, &RecordTableModel::readFailed, &context, tell, Qt::QueuedConnection);
}

void DetailGrid::setEditable(bool editable) {
    m_editable = editable;
    m_rows->setEditable(editable);
    if (!m_grid)
        return;
    m_grid->setSelectionMode(editable ? QAbstractItemView::ExtendedSelection
                                      : QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                           QAbstractItemView::AnyKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
}

Result<void> DetailGrid::open() {
    RecordSource source = m_source;
    // Shown columns missing from the source's own list are added, compared case-insensitively, so
    // a column named twice in different case is read once.
    for (const QString& column : std::as_const(m_columns)) {
        if (!source.columns.contains(column, Qt::CaseInsensitive))
            source.columns << column;
    }
    // No record yet: the key is never empty, so no row matches.
    source.filter = {{source.key, QVariant()}};
    if (Result<void> opened = m_cursor.open(source); !opened)
        return opened;
    // Filtering on the link with a placeholder value lets checkOrderServed see the same filter
    // every follow() will set; the match-nothing filter is then put back, and a failure there is
    // ignored.
    if (app().strictChecks()) {
        // Checked with the link, as every read will filter on it.
        if (Result<void> linked = m_cursor.setFilter({{m_link, QVariant(0)}}); !linked)
            return linked;
        if (Result<void> served = m_cursor.checkOrderServed(); !served)
            return served;
        (void)m_cursor.setFilter(source.filter);
    }
    m_opened = true;
    return success();
}

void DetailGrid::setShownModel(const std::function<QAbstractItemModel*(QAbstractItemModel*)>& shown) {
    // Given to the view in the place of the rows' own, once, as the screen is built.
    if (m_grid)
        m_grid->setModel(shown(m_model));
}

void DetailGrid::follow(const QVariant& value) {
    if (!m_opened)
        return;
    m_value = value;
    // A null value or an empty string counts as no record, e.g. a new record with no key yet, and
    // filters on key = null, which matches no row.
    const bool none = value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
    const QList<RecordSource::Condition> filter =
        none ? QList<RecordSource::Condition>{{m_cursor.source().key, QVariant()}}
             : QList<RecordSource::Condition>{{m_link, value}};
    if (Result<void> set = m_cursor.setFilter(filter); !set)
        app().prompts().inform(set.error());
    // Filtering again from the link alone drops any conditions narrow() added.
    m_narrowed = false;
    m_rows->reload();
    offerNewRow();
}

void DetailGrid::setAddsRows(bool adds) {
    m_addsRows = adds;
    if (!m_grid || !adds)
        return;
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                const int typed = m_rows->newRow();
                // Acts only when the current row moves off the typed new row onto another, and not
                // while storeNewRow() is itself reloading the rows.
                if (typed < 0 || previous.row() != typed || current.row() == typed || m_storing)
                    return;
                // Once the grid has finished moving: storing reads the rows again.
                QTimer::singleShot(0, this, [this] {
                    // When the database refuses the row, the current row goes back to the typed
                    // row, so what was typed is not left behind.
                    if (!storeNewRow() && m_grid && m_rows->newRow() >= 0)
                        m_grid->setCurrentIndex(m_grid->model()->index(m_rows->newRow(), 0));
                });
            });
    offerNewRow();
}

void DetailGrid::offerNewRow() {
    if (!m_addsRows || !m_opened)
        return;
    const bool none =
        m_value.isNull() || (m_value.typeId() == QMetaType::QString && m_value.toString().isEmpty());
    if (!none)
        m_rows->beginNewRow();
}

bool DetailGrid::storeNewRow() {
    // With no new row, or nothing typed into it, there is nothing to store, and that counts as
    // success.
    if (m_rows->newRow() < 0 || !m_rows->newRowTyped())
        return true;
    // Committing reloads the rows and moves the current row; the flag keeps the currentRowChanged
    // handler from storing again meanwhile.
    m_storing = true;
    const Result<QVariant> stored = m_rows->commitNewRow();
    m_storing = false;
    if (!stored) {
        app().prompts().inform(stored.error());
        return false;
    }
    // After a successful store, a fresh empty row is offered under the last.
    offerNewRow();
    return true;
}

void DetailGrid::discardNewRow() {
    m_rows->discardNewRow();
    offerNewRow();
}

void DetailGrid::narrow(const QList<RecordSource::Condition>& conditions) {
    if (!m_opened)
        return;
    // The conditions are added to the cursor's present filter, so two narrows add up; a refused
    // filter leaves both the filter and the rows as they were.
    QList<RecordSource::Condition> filter = m_cursor.source().filter;
    filter << conditions;
    if (Result<void> set = m_cursor.setFilter(filter); !set) {
        app().prompts().inform(set.error());
        return;
    }
    m_narrowed = true;
    m_rows->reload();
}

} // namespace braidmere
