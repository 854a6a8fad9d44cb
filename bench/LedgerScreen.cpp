/*
 * Builds a standalone ledger record screen for the benchmarks. A RecordFrame over BusinessLedger
 * drives eight text boxes, a notes editor and a grid, with the frame's buttons and status box
 * beneath them. The screen counts paint events on the grid's viewport, and fetchShown reads each
 * visible cell through the grid's model so the frame's data work can be timed apart from drawing.
 * The frame is created first because every bind call goes through it.
 */
#include "LedgerScreen.h"

#include "core/ScreenNames.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QTableView>

#include <algorithm>

namespace braidmere::bench {

RecordSource LedgerScreen::source() {
    // Rows come from BusinessLedger, keyed by AccountID and ordered by AccountType.
    return {.table = QStringLiteral("BusinessLedger"),
            .key = QStringLiteral("AccountID"),
            .columns = {QStringLiteral("PaymentID"), QStringLiteral("accountnumber"),
                        QStringLiteral("AccountType"), QStringLiteral("DepositAmount"),
                        QStringLiteral("WithdrawalAmount"), QStringLiteral("TransactionAmount"),
                        QStringLiteral("TransactionAmountNeg"), QStringLiteral("TransactionDate"),
                        QStringLiteral("TransactionDescription"), QStringLiteral("Notes"),
                        QStringLiteral("AccountTypeID")},
            .order = {{QStringLiteral("AccountType")}}};
}

LedgerScreen::LedgerScreen() {
    setObjectName(screens::BusinessLedger);
    // A fixed 1100 by 700 window sets the grid's height, and with it how many rows the grid shows
    // and fetchShown reads.
    resize(1100, 700);
    m_frame = new RecordFrame(*this, source());

    auto* boxes = new QFormLayout;
    const char* const columns[] = {
        "PaymentID",     "AccountType",      "TransactionAmount", "TransactionAmountNeg",
        "DepositAmount", "WithdrawalAmount", "TransactionDate",   "TransactionDescription"};
    // The loop bound must match both the columns array and m_boxes, which hold eight entries each.
    // Box i is named txtFields(i+1), so the notes editor takes txtFields(9).
    for (int i = 0; i < 8; ++i) {
        m_boxes[i] = new RecordTextBox(this);
        m_boxes[i]->setObjectName(QStringLiteral("txtFields(%1)").arg(i + 1));
        boxes->addRow(QString::fromLatin1(columns[i]), m_boxes[i]);
        m_frame->bind(*m_boxes[i], QString::fromLatin1(columns[i]));
    }
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("txtFields(9)"));
    boxes->addRow(QStringLiteral("Notes"), m_notes);
    m_frame->bind(*m_notes, QStringLiteral("Notes"));

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grdDataGrid"));
    m_grid->viewport()->installEventFilter(this);
    // The two lists pair up by position, so the grid's AccountID goes with TransactionID and Notes
    // with notes; both lists must keep the same length and order.
    m_frame->bindGrid(
        *m_grid,
        {QStringLiteral("AccountID"), QStringLiteral("PaymentID"), QStringLiteral("accountnumber"),
         QStringLiteral("AccountType"), QStringLiteral("DepositAmount"), QStringLiteral("WithdrawalAmount"),
         QStringLiteral("TransactionAmount"), QStringLiteral("TransactionAmountNeg"),
         QStringLiteral("TransactionDate"), QStringLiteral("TransactionDescription"), QStringLiteral("Notes"),
         QStringLiteral("AccountTypeID")},
        {QStringLiteral("TransactionID"), QStringLiteral("PaymentID"), QStringLiteral("AccountNumber"),
         QStringLiteral("AccountType"), QStringLiteral("DepositAmount"), QStringLiteral("WithdrawalAmount"),
         QStringLiteral("TransactionAmount"), QStringLiteral("TransactionAmountNeg"),
         QStringLiteral("TransactionDate"), QStringLiteral("TransactionDescription"), QStringLiteral("notes"),
         QStringLiteral("AccountTypeID")});

    auto* body = new QHBoxLayout;
    // Stretch factors 3 and 2 give the grid three fifths of the row's width and the field boxes
    // two fifths.
    body->addWidget(m_grid, 3);
    body->addLayout(boxes, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(m_frame->picButtons);
    layout->addWidget(m_frame->picStatBox);
}

namespace {
// Kept apart from LedgerProbe's count: the visible row count from the last fetch, shared by every
// LedgerScreen and used when the grid cannot report its bottom row.
int g_shownRows = 20;
}

int LedgerScreen::fetchShown() const {
    QAbstractItemModel* model = m_grid->model();
    if (!model || model->rowCount() == 0)
        return 0;
    const int top = std::max(0, m_grid->rowAt(0));
    int bottom = m_grid->rowAt(m_grid->viewport()->height() - 1);
    // When fewer rows exist than fill the viewport, rowAt gives -1; e.g. 12 rows, top 0 and 20
    // from the last fetch give bottom min(12, 20) - 1 = 11.
    if (bottom < 0)
        bottom = std::min(model->rowCount(), top + g_shownRows) - 1;
    for (int row = top; row <= bottom; ++row) {
        for (int column = 0; column < model->columnCount(); ++column)
            (void)model->data(model->index(row, column), Qt::DisplayRole);
    }
    g_shownRows = bottom - top + 1;
    return g_shownRows;
}

int LedgerScreen::shownRows() {
    return g_shownRows;
}

bool LedgerScreen::eventFilter(QObject* watched, QEvent* event) {
    // Counts the paint and passes the event on, never consuming it.
    if (watched == m_grid->viewport() && event->type() == QEvent::Paint)
        ++m_gridPaints;
    return QWidget::eventFilter(watched, event);
}

} // namespace braidmere::bench
