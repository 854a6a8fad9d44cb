/*
 * Wraps a BusinessLedgerScreen so the benchmarks can time it. The probe owns the screen and
 * watches its grid's viewport for paint events. It can also pull every visible cell through the
 * grid's model. A caller constructs it and calls load and show, then uses fetchShown and
 * gridPaints to see that the work reached the screen.
 */
#include "LedgerProbe.h"

#include "Steps.h"

#include "ledger/BusinessLedgerRecords.h"
#include "ledger/screens/BusinessLedgerScreen.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"

#include <QEvent>
#include <QTableView>

#include <algorithm>

namespace braidmere::bench {

namespace {
// Shared by every probe: the visible row count from the last fetch, used as the fallback height
// when the grid cannot report its bottom row.
int g_probeShownRows = 20;
}

RecordSource LedgerProbe::source() {
    return BusinessLedgerRecords::source();
}

QString LedgerProbe::viewing(qint64 position, qint64 rows) {
    return QStringLiteral("Business Ledger, Viewing %1 of %2 transactions.").arg(position).arg(rows);
}

LedgerProbe::LedgerProbe()
    : m_screen(new BusinessLedgerScreen)
    , m_viewport(m_screen->grid()->viewport()) {
    m_viewport->installEventFilter(this);
}

// The filter is removed only if the viewport still exists, and before the screen that holds it is
// deleted.
LedgerProbe::~LedgerProbe() {
    if (m_viewport)
        m_viewport->removeEventFilter(this);
    delete m_screen;
}

RecordFrame* LedgerProbe::frame() const {
    return &m_screen->frame();
}

QTableView* LedgerProbe::grid() const {
    return m_screen->grid();
}

bool LedgerProbe::load() {
    m_screen->load();
    return m_screen->session().cursor().isOpen();
}

void LedgerProbe::show() {
    showAsWindow(*m_screen);
}

int LedgerProbe::fetchShown() const {
    QTableView* view = grid();
    QAbstractItemModel* model = view->model();
    if (!model || model->rowCount() == 0)
        return 0;
    const int top = std::max(0, view->rowAt(0));
    int bottom = view->rowAt(view->viewport()->height() - 1);
    // rowAt gives -1 when no row lies at the viewport's last pixel; e.g. 12 rows, top 0 and 20
    // from the last fetch give bottom min(12, 20) - 1 = 11.
    if (bottom < 0)
        bottom = std::min(model->rowCount(), top + g_probeShownRows) - 1;
    for (int row = top; row <= bottom; ++row) {
        for (int column = 0; column < model->columnCount(); ++column)
            (void)model->data(model->index(row, column), Qt::DisplayRole);
    }
    g_probeShownRows = bottom - top + 1;
    return g_probeShownRows;
}

int LedgerProbe::shownRows() {
    return g_probeShownRows;
}

bool LedgerProbe::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_viewport && event->type() == QEvent::Paint)
        ++m_gridPaints;
    return QObject::eventFilter(watched, event);
}

} // namespace braidmere::bench
