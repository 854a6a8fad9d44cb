// The mail screens on the salon's customers: the bulk e-mail screen opened with its customer list (every
// customer, a batch at a time as the list is scrolled), its list moved to its end with End (which reads
// the next batch), "Select first 50" and "Add to Bcc"; the label screen opened with its grid; and the label
// export of every customer, each beside the same SQL run bare. Each opening is timed from an empty page
// cache on both sides (see emptyOursPageCache).
#include "paths/AllPaths.h"

#include "BareStatement.h"
#include "Steps.h"

#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/GridModel.h"
#include "mail/MailingLabels.h"
#include "mail/screens/BulkMailScreen.h"
#include "mail/screens/LabelExportScreen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace braidmere::bench {

namespace {

qint64 g_mailCustomers = 0;
QString g_mailBatchLast; // the CustomerID of the list's last row once it has read its first batch

// Asks the view's model for every row it shows, as painting it will; before it is shown, for a batch.
void fetchMailShown(QAbstractItemView& view) {
    QAbstractItemModel* model = view.model();
    int last = view.isVisible() ? view.indexAt(QPoint(1, view.viewport()->height() - 1)).row() : -1;
    if (last < 0)
        last = std::min<int>(model->rowCount(), int(GridModel::kBatch)) - 1;
    for (int row = 0; row <= last && row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column)
            (void)model->index(row, column).data();
    }
}

Result<void> mailOpenOurs(Laps& laps) {
    std::unique_ptr<BulkMailScreen> screen;
    emptyOursPageCache();
    const Result<void> opened = timeOpen(laps, QStringLiteral("mail.open.whole/ours"), [&]() -> QWidget* {
        laps.restart();
        screen = std::make_unique<BulkMailScreen>();
        laps.lap(QStringLiteral("mail.open.build/ours"));
        laps.restart();
        screen->load();
        fetchMailShown(*screen->customerList());
        laps.lap(QStringLiteral("mail.open/ours"));
        laps.restart();
        showAsWindow(*screen);
        fetchMailShown(*screen->customerList());
        QApplication::processEvents();
        laps.lap(QStringLiteral("mail.open.shown/ours"));
        return screen.get();
    });
    if (!opened)
        return opened;
    QAbstractItemModel* rows = screen->customerList()->model();
    if (rows->rowCount() != std::min<qint64>(g_mailCustomers, GridModel::kBatch))
        return Failure{QStringLiteral("the bulk e-mail list opened with %1 rows").arg(rows->rowCount())};

    // End: the list stands on the last customer read, and reads on.
    screen->customerList()->setFocus();
    if (Result<void> ended = timeStep(laps, QStringLiteral("mail.end/ours"), *screen,
                                      [&] { QTest::keyClick(screen->customerList(), Qt::Key_End); });
        !ended)
        return ended;
    if (rows->rowCount() != std::min<qint64>(g_mailCustomers, 2 * GridModel::kBatch))
        return Failure{QStringLiteral("End left the bulk e-mail list with %1 rows").arg(rows->rowCount())};

    // End made the last row read current, and selected it: "Select first 50" starts from no selection.
    screen->customerList()->selectionModel()->clearSelection();
    QPushButton* firstFifty = screen->findChild<QPushButton*>(QStringLiteral("cmd3"));
    if (Result<void> selected = timeStep(laps, QStringLiteral("mail.first50/ours"), *screen,
                                         [&] { QTest::mouseClick(firstFifty, Qt::LeftButton); });
        !selected)
        return selected;
    if (screen->customerList()->selectionModel()->selectedRows().size() !=
        std::min<qint64>(g_mailCustomers, 51))
        return Failure{QStringLiteral("\"Select first 50\" selected %1 rows")
                           .arg(screen->customerList()->selectionModel()->selectedRows().size())};
    QPushButton* addToBcc = screen->findChild<QPushButton*>(QStringLiteral("cmd4"));
    if (Result<void> added = timeStep(laps, QStringLiteral("mail.addBcc/ours"), *screen,
                                      [&] { QTest::mouseClick(addToBcc, Qt::LeftButton); });
        !added)
        return added;
    if (screen->findChild<QLineEdit*>(QStringLiteral("txtBcc"))->text().isEmpty() ||
        screen->customerList()->selectionModel()->selectedRows().size() > 50)
        return Failure{QStringLiteral("\"Add to Bcc\" took no addresses, or more than fifty rows")};
    screen.reset();
    return nothingAsked();
}

Result<void> labelsOpenOurs(Laps& laps) {
    std::unique_ptr<LabelExportScreen> screen;
    emptyOursPageCache();
    const Result<void> opened = timeOpen(laps, QStringLiteral("labels.open.whole/ours"), [&]() -> QWidget* {
        laps.restart();
        screen = std::make_unique<LabelExportScreen>();
        laps.lap(QStringLiteral("labels.open.build/ours"));
        laps.restart();
        screen->load();
        fetchMailShown(*screen->labelGrid());
        laps.lap(QStringLiteral("labels.open/ours"));
        laps.restart();
        showAsWindow(*screen);
        fetchMailShown(*screen->labelGrid());
        QApplication::processEvents();
        laps.lap(QStringLiteral("labels.open.shown/ours"));
        return screen.get();
    });
    if (!opened)
        return opened;
    if (screen->labelGrid()->model()->rowCount() != std::min<qint64>(g_mailCustomers, GridModel::kBatch))
        return Failure{QStringLiteral("the label grid opened with %1 rows")
                           .arg(screen->labelGrid()->model()->rowCount())};
    screen.reset();
    return nothingAsked();
}

// A batch of customers as the lists read it: from the first, or after the customer given.
void readMailBatch(const QString& sql, const QString& after = {}) {
    BareStatement batch(floorDb(), sql);
    int next = 1;
    if (!after.isNull())
        batch.bind(next++, after);
    batch.bind(next, qint64(GridModel::kBatch));
    while (batch.step())
        batch.readRow();
}

const QString kMailRows = QStringLiteral("SELECT CompanyName, ContactName, Email FROM Customers ");
const QString kLabelRows = QStringLiteral(
    "SELECT ifnull(CompanyName, '') || ' ' || ifnull(ContactName, ''), Address, City, Region, PostalCode "
    "FROM Customers ");

Result<void> mailOpenFloor(Laps& laps) {
    return bare([&] {
        emptyFloorPageCache();
        laps.restart();
        readMailBatch(kMailRows + QStringLiteral("ORDER BY CustomerID LIMIT ?"));
        laps.lap(QStringLiteral("mail.open/floor"));
        laps.restart();
        readMailBatch(kMailRows + QStringLiteral("WHERE CustomerID > ? ORDER BY CustomerID LIMIT ?"),
                      g_mailBatchLast);
        laps.lap(QStringLiteral("mail.end/floor"));

        emptyFloorPageCache();
        laps.restart();
        readMailBatch(kLabelRows + QStringLiteral("ORDER BY CustomerID LIMIT ?"));
        laps.lap(QStringLiteral("labels.open/floor"));
    });
}

// The export writes to a folder of its own, made once for the runs.
std::unique_ptr<QTemporaryDir> g_labelsFolder;

Result<void> labelsExportOurs(Laps& laps) {
    const QString path = QDir(g_labelsFolder->path()).filePath(QStringLiteral("Customers Database"));
    laps.restart();
    const Result<qint64> written = MailingLabels::exportTo(path);
    laps.lap(QStringLiteral("labels.export/ours"));
    if (!written)
        return Failure{written.error()};
    if (written.value() != g_mailCustomers)
        return Failure{QStringLiteral("the label export wrote %1 customers of %2")
                           .arg(written.value())
                           .arg(g_mailCustomers)};
    QFile::remove(path);
    return nothingAsked();
}

// Every customer's label columns read in key order: the file's writing is the program's own work.
Result<void> labelsExportFloor(Laps& laps) {
    return bare([&] {
        laps.restart();
        BareStatement every(floorDb(), kLabelRows + QStringLiteral("ORDER BY CustomerID"));
        while (every.step())
            every.readRow();
        laps.lap(QStringLiteral("labels.export/floor"));
    });
}

} // namespace

Result<void> addMailPaths(Paths& paths) {
    const Result<QVariant> customers =
        ReadValue(GetConnection(), {QStringLiteral("SELECT count(*) FROM Customers")});
    if (!customers)
        return Failure{customers.error()};
    g_mailCustomers = customers.value().toLongLong();
    if (g_mailCustomers == 0)
        return Failure{QStringLiteral("the salon has no customers")};
    const Result<QVariant> batchLast = ReadValue(
        GetConnection(), {QStringLiteral("SELECT CustomerID FROM Customers ORDER BY CustomerID LIMIT 1 "
                                         "OFFSET ?"),
                          {qint64(std::min<qint64>(g_mailCustomers, GridModel::kBatch) - 1)}});
    if (!batchLast)
        return Failure{batchLast.error()};
    g_mailBatchLast = batchLast.value().toString();
    g_labelsFolder = std::make_unique<QTemporaryDir>();
    if (!g_labelsFolder->isValid())
        return Failure{QStringLiteral("no folder for the label export")};

    paths.run(QStringLiteral("mail/ours"), {.run = mailOpenOurs});
    paths.run(QStringLiteral("labels/ours"), {.run = labelsOpenOurs});
    paths.run(QStringLiteral("mail/floor"), floorSide(mailOpenFloor));
    paths.workLines(kOpenMs, {
                                 {"bulk e-mail: open with its customer list", "mail.open.whole"},
                                 {"label export: open with its grid", "labels.open.whole"},
                             });
    paths.waitLines(kStepMs, {{"bulk e-mail: End, the next customers read", "mail.end"}}, kNoRatio);
    paths.workLines(kStepMs, {
                                 {"bulk e-mail: Select first 50", "mail.first50"},
                                 {"bulk e-mail: Add to Bcc", "mail.addBcc"},
                             });
    paths.waitLines(0, {
                           {"  bulk e-mail: its data read", "mail.open"},
                           {"  label export: its data read", "labels.open"},
                       });
    paths.workLines(0, {
                           {"  bulk e-mail: widgets built", "mail.open.build"},
                           {"  bulk e-mail: shown and painted", "mail.open.shown"},
                           {"  label export: widgets built", "labels.open.build"},
                           {"  label export: shown and painted", "labels.open.shown"},
                       });
    // Every customer is written: the figure grows with the salon's customers. Its floor only reads them,
    // where the program also writes each field as the CSV writer quotes it and the file whole.
    paths.run(QStringLiteral("labels.export/ours"), {.run = labelsExportOurs});
    paths.run(QStringLiteral("labels.export/floor"), floorSide(labelsExportFloor));
    paths.line({.path = QStringLiteral("label export: every customer written"),
                .ours = QStringLiteral("labels.export/ours"),
                .floor = QStringLiteral("labels.export/floor"),
                .budgetMs = kReportMs,
                .maxRatio = kNoRatio,
                .showsHistory = true});
    return success();
}

} // namespace braidmere::bench
