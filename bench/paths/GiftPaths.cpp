// The gift certificate log opened on every certificate of the salon (its first row, its count and the
// first screenful of its grid and list), and the last certificate picked from its list, beside the same
// SQL run bare.
#include "paths/AllPaths.h"

#include "BareStatement.h"

#include "data/BoundQuery.h"
#include "data/Connections.h"
#include "giftcards/screens/GiftLogScreen.h"
#include "shell/record/screens/RecordFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace braidmere::bench {

namespace {

qint64 g_certificates = 0;
QString g_lastNumber; // the gift number of the last certificate in the log's order

const QString kColumns = QStringLiteral("DatePurchased, GiftCertificateID3, GiftCertificateSoldAmount, "
                                        "PurchasedFor, SoldBy, TicketID, PurchasedBy");

Result<void> ours(Laps& laps) {
    laps.restart();
    auto screen = std::make_unique<GiftLogScreen>(GiftLogScreen::customers());
    screen->load();
    screen->show();
    QApplication::processEvents();
    laps.lap(QStringLiteral("giftlog.open/ours"));
    if (screen->frame().lblStatus->text() != QStringLiteral("Record: 1"))
        return Failure{QStringLiteral("the log opened at %1").arg(screen->frame().lblStatus->text())};

    laps.restart();
    const int last = screen->cmbCustomer->count() - 1;
    screen->cmbCustomer->setCurrentIndex(last);
    Q_EMIT screen->cmbCustomer->activated(last);
    QApplication::processEvents();
    laps.lap(QStringLiteral("giftlog.pick/ours"));
    if (last + 1 != g_certificates || screen->txtFields[1]->text() != g_lastNumber)
        return Failure{
            QStringLiteral("the last pick shows %1, not %2").arg(screen->txtFields[1]->text(), g_lastNumber)};
    screen->close();
    return nothingAsked();
}

const QString kLogSelect = QStringLiteral("SELECT RowKey, %1 FROM GiftCertificates ").arg(kColumns);

void readLog(const QString& sql, const QVariantList& values = {}) {
    BareStatement statement(floorDb(), sql);
    for (int i = 0; i < values.size(); ++i)
        statement.bind(i + 1, values[i]);
    while (statement.step())
        statement.readRow();
}

// What the log runs: on opening, its first row, its count, and the first page of the grid and of the
// list; on the pick, the list's last page, the row by its key and the grid's last page.
Result<void> floor(Laps& laps) {
    return bare([&] {
        laps.restart();
        readLog(kLogSelect + QStringLiteral("ORDER BY PurchasedFor, RowKey LIMIT 1"));
        readLog(QStringLiteral("SELECT count(*) FROM GiftCertificates"));
        for (int view = 0; view < 2; ++view)
            readLog(kLogSelect + QStringLiteral("ORDER BY PurchasedFor, RowKey LIMIT 128 OFFSET 0"));
        laps.lap(QStringLiteral("giftlog.open/floor"));

        laps.restart();
        const QString lastPage =
            kLogSelect + QStringLiteral("ORDER BY PurchasedFor DESC, RowKey DESC LIMIT 64 OFFSET 0");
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
}

} // namespace

Result<void> addGiftPaths(Paths& paths) {
    Result<QSqlQuery> span = RunBound(
        GetConnection(),
        QStringLiteral("SELECT (SELECT count(*) FROM GiftCertificates), (SELECT GiftCertificateID3 FROM "
                       "GiftCertificates ORDER BY PurchasedFor DESC, RowKey DESC LIMIT 1)"));
    if (!span || !span.value().next())
        return Failure{QStringLiteral("The gift certificates cannot be read.")};
    g_certificates = span.value().value(0).toLongLong();
    g_lastNumber = span.value().value(1).toString();
    if (g_certificates == 0)
        return Failure{QStringLiteral("The salon has no gift certificate.")};

    paths.run(QStringLiteral("giftlog/ours"), {.run = ours});
    paths.run(QStringLiteral("giftlog/floor"), floorSide(floor));
    paths.line({QStringLiteral("gift log opened on every certificate"), QStringLiteral("giftlog.open/ours"),
                QStringLiteral("giftlog.open/floor"), kWaitMs, kMaxRatio});
    paths.line({QStringLiteral("gift log, the last certificate picked from its list"),
                QStringLiteral("giftlog.pick/ours"), QStringLiteral("giftlog.pick/floor"), kWaitMs,
                kMaxRatio});
    return success();
}

} // namespace braidmere::bench
