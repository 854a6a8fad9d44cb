// The gift certificate log opened on every certificate of the salon, timed whole to the painted log (built;
// its first row, its count and the first page of its grid and list read, beside the same SQL run bare;
// shown), and the last certificate picked from its list by a key, timed whole to the last repaint (the
// cells the grid then shows read, beside the same SQL run bare).
#include "paths/AllPaths.h"

#include "BareStatement.h"
#include "Steps.h"

#include "data/Connections.h"
#include "data/DataAccess.h"
#include "giftcards/screens/GiftLogScreen.h"
#include "record/screens/RecordFrame.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <memory>

namespace braidmere::bench {

namespace {

qint64 g_certificates = 0;
QString g_lastNumber; // the gift number of the last certificate in the log's order

const QString kGiftColumns = QStringLiteral("DatePurchased, GiftCertificateID3, GiftCertificateSoldAmount, "
                                            "PurchasedFor, SoldBy, TicketID, PurchasedBy");

// The cells of the rows the grid shows, as painting them asks for them.
void readCellsOnScreen(const QTableView& grid) {
    const QAbstractItemModel* model = grid.model();
    const int first = std::max(0, grid.rowAt(0));
    int last = grid.rowAt(grid.viewport()->height() - 1);
    if (last < 0)
        last = model->rowCount() - 1;
    for (int row = first; row <= last; ++row) {
        for (int column = 0; column < model->columnCount(); ++column)
            (void)model->index(row, column).data();
    }
}

Result<void> giftOurs(Laps& laps) {
    // Opening, one figure from the command to the painted log (the page cache emptied first), with its
    // three parts kept beside it: the widgets built (no SQL), the data read as the grid's first page and
    // the list's first entry ask for it (beside the same SQL bare), then shown and painted (no SQL): the
    // grid keeps its rows as SQLite gives them, and the cells of the rows it shows are formatted as they
    // are painted.
    std::unique_ptr<GiftLogScreen> screen;
    emptyOursPageCache();
    const Result<void> opened = timeOpen(laps, QStringLiteral("giftlog.whole/ours"), [&]() -> QWidget* {
        laps.restart();
        screen = std::make_unique<GiftLogScreen>(GiftLogScreen::customers());
        laps.lap(QStringLiteral("giftlog.build/ours"));
        laps.restart();
        screen->load();
        (void)screen->cmbCustomer->currentText();
        laps.lap(QStringLiteral("giftlog.open/ours"));
        laps.restart();
        showAsWindow(*screen);
        QApplication::processEvents();
        laps.lap(QStringLiteral("giftlog.shown/ours"));
        return screen.get();
    });
    if (!opened)
        return opened;
    if (screen->frame().lblStatus->text() != QStringLiteral("Record: 1"))
        return Failure{QStringLiteral("the log opened at %1").arg(screen->frame().lblStatus->text())};

    // The pick, a key on the list that takes its last entry, timed whole to the last repaint; inside it,
    // as the other screens' picks are timed, the list's entry read, the certificate made current and the
    // cells the grid then shows read and formatted (the data part, beside its floor).
    screen->cmbCustomer->setFocus();
    const Result<void> picked = timeStep(laps, QStringLiteral("giftlog.pickWhole/ours"), *screen, [&] {
        laps.restart();
        QTest::keyClick(screen->cmbCustomer, Qt::Key_End);
        readCellsOnScreen(*screen->grdDataGrid);
        laps.lap(QStringLiteral("giftlog.pick/ours"));
    });
    if (!picked)
        return picked;
    if (screen->cmbCustomer->currentIndex() + 1 != g_certificates ||
        screen->txtFields[1]->text() != g_lastNumber)
        return Failure{
            QStringLiteral("the last pick shows %1, not %2").arg(screen->txtFields[1]->text(), g_lastNumber)};
    screen->close();
    return nothingAsked();
}

const QString kLogSelect = QStringLiteral("SELECT RowKey, %1 FROM GiftCertificates ").arg(kGiftColumns);

void readLog(const QString& sql, const QVariantList& values = {}) {
    BareStatement statement(floorDb(), sql);
    for (int i = 0; i < values.size(); ++i)
        statement.bind(i + 1, values[i]);
    while (statement.step())
        statement.readRow();
}

// What the log runs: on opening, its first row, its count, and the first page, which the grid and the
// list share; on the pick, the list's last page (the rows after the last whole page of 128), the row by
// its key and the grid's last page. The opening is timed from an empty page cache on both sides (see
// emptyOursPageCache).
//
// The screen's pick follows its showing and painting, which leave the processor's caches full of Qt's
// work; run straight after the floor's opening, the floor's pick found them full of SQLite's and measured
// less than the screen's pick can ever start from. So a log is built before the floor's opening and, after
// it, loaded, shown and painted as the screen's own is, untimed, and the floor's pick runs where the
// screen's would. That work is timed under a key no line shows, so that the floor runs about as often as
// the screen.
Result<void> giftFloor(Laps& laps) {
    const QString around = QStringLiteral("giftlog.around/floor");
    laps.restart();
    auto screen = std::make_unique<GiftLogScreen>(GiftLogScreen::customers());
    laps.lap(around);

    Result<void> opened = bare([&] {
        emptyFloorPageCache();
        laps.restart();
        readLog(kLogSelect + QStringLiteral("ORDER BY PurchasedFor, RowKey LIMIT 1"));
        readLog(QStringLiteral("SELECT count(*) FROM GiftCertificates"));
        readLog(kLogSelect + QStringLiteral("ORDER BY PurchasedFor, RowKey LIMIT 128 OFFSET 0"));
        laps.lap(QStringLiteral("giftlog.open/floor"));
    });
    if (!opened)
        return opened;

    laps.restart();
    emptyOursPageCache();
    screen->load();
    (void)screen->cmbCustomer->currentText();
    showAsWindow(*screen);
    QApplication::processEvents();
    laps.lap(around);

    Result<void> picked = bare([&] {
        laps.restart();
        const QString lastPage =
            kLogSelect + QStringLiteral("ORDER BY PurchasedFor DESC, RowKey DESC LIMIT %1 OFFSET 0")
                             .arg(g_certificates - (g_certificates - 1) / 128 * 128);
        BareStatement listPage(floorDb(), lastPage);
        if (!listPage.step())
            throw BareError("the floor found no certificate");
        const qint64 lastKey = listPage.int64(0);
        listPage.readRow();
        while (listPage.step())
            listPage.readRow();
        readLog(kLogSelect + QStringLiteral("WHERE RowKey = ?"), {lastKey});
        readLog(lastPage);
        laps.lap(QStringLiteral("giftlog.pick/floor"));
    });

    laps.restart();
    screen->close();
    screen.reset();
    laps.lap(around);
    if (!picked)
        return picked;
    return nothingAsked();
}

} // namespace

Result<void> addGiftPaths(Paths& paths) {
    const Result<RowSet> span = ReadAll(
        GetConnection(),
        {QStringLiteral("SELECT (SELECT count(*) FROM GiftCertificates), (SELECT GiftCertificateID3 FROM "
                        "GiftCertificates ORDER BY PurchasedFor DESC, RowKey DESC LIMIT 1)")});
    if (!span || span.value().rows() == 0)
        return Failure{QStringLiteral("The gift certificates cannot be read.")};
    g_certificates = span.value().value(0, 0).toLongLong();
    g_lastNumber = span.value().value(0, 1).toString();
    if (g_certificates == 0)
        return Failure{QStringLiteral("The salon has no gift certificate.")};

    paths.run(QStringLiteral("giftlog/ours"), {.run = giftOurs});
    paths.run(QStringLiteral("giftlog/floor"), floorSide(giftFloor));
    paths.workLines(kOpenMs, {{"gift log: open on every certificate", "giftlog.whole"}});
    paths.workLines(kStepMs, {{"gift log: the last certificate picked from its list", "giftlog.pickWhole"}});
    // The parts: the widgets built, the data read against its floor, shown and painted; the pick's data.
    paths.workLines(0, {{"  gift log: widgets built", "giftlog.build"}});
    paths.waitLines(0, {{"  gift log: its data read", "giftlog.open"}});
    paths.workLines(0, {{"  gift log: shown and painted", "giftlog.shown"}});
    paths.waitLines(0, {{"  gift log: the pick's data read", "giftlog.pick"}});
    return success();
}

} // namespace braidmere::bench
