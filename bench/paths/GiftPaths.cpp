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

// The count, the first row and the first screenful by recipient; then the last row by its key.
Result<void> floor(Laps& laps) {
    return bare([&] {
        laps.restart();
        {
            BareStatement count(floorDb(), QStringLiteral("SELECT count(*) FROM GiftCertificates"));
            count.step();
            count.readRow();
            BareStatement page(floorDb(), QStringLiteral("SELECT RowKey, %1 FROM GiftCertificates ORDER BY "
                                                         "PurchasedFor, RowKey LIMIT 128")
                                              .arg(kColumns));
            while (page.step())
                page.readRow();
        }
        laps.lap(QStringLiteral("giftlog.open/floor"));
        laps.restart();
        BareStatement lastRow(floorDb(), QStringLiteral("SELECT RowKey, %1 FROM GiftCertificates ORDER BY "
                                                        "PurchasedFor DESC, RowKey DESC LIMIT 1")
                                             .arg(kColumns));
        if (!lastRow.step())
            throw BareError("the floor found no certificate");
        lastRow.readRow();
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
