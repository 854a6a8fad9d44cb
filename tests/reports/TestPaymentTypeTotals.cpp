// The payment types' totals, read from the totals kept per day as tickets are written, against the same
// counts and amounts summed over every ticket, after writes of every kind that touch a ticket's tenders,
// amounts, whole total or date; and worked out by the upgrade for a file from before they were kept.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/SchemaUpgrade.h"
#include "reports/PaymentTypesReport.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"
#include "tickets/RecalcTicketTotals.h"

#include <QRandomGenerator>

using namespace braidmere;
using namespace braidmere::test;

namespace {

using TotalsAmounts = PaymentTypesReport::Amounts;

// The ranges the totals are held to: every ticket, a month, one day, and one reaching past every date.
const std::vector<PaymentTypesReport::Range> kTotalsRanges = {
    std::nullopt,
    std::pair{QDate(2020, 1, 1), QDate(2020, 1, 31)},
    std::pair{QDate(2020, 2, 10), QDate(2020, 2, 10)},
    std::pair{QDate(2019, 1, 1), QDate(2030, 12, 31)},
};

// The report's totals row as text: five counts, then five amounts.
QString reportedTotals(TotalsAmounts amounts, const PaymentTypesReport::Range& range) {
    const Result<ReportData> totals = PaymentTypesReport::totals(amounts, range);
    if (!totals)
        return totals.error();
    if (totals.value().rowCount() != 1)
        return QStringLiteral("%1 rows").arg(totals.value().rowCount());
    QStringList values;
    for (const QVariant& v : totals.value().row(0))
        values << (v.metaType() == QMetaType::fromType<Money>() ? v.value<Money>().toExact() : v.toString());
    return values.join(u'|');
}

// The same summed over every ticket of the range, as the report read them before they were kept: a tender
// counts when its mark holds more than blanks; its amount is what it took, or the ticket's whole total.
QString summedTotals(TotalsAmounts amounts, const PaymentTypesReport::Range& range) {
    const char* const marks[] = {"Cash", "\"Check\"", "CreditCard", "PaymentGiftCertificate", "DebitCard"};
    const char* const taken[] = {"CashAMT", "CheckAMT", "CreditCardAMT", "PaymentGiftCertificateAMT",
                                 "DebitAMT"};
    QStringList sums;
    for (const char* mark : marks)
        sums << QStringLiteral("count(nullif(trim(%1), ''))").arg(QLatin1String(mark));
    for (int i = 0; i < 5; ++i)
        sums << QStringLiteral("sum(CASE WHEN trim(%1) <> '' THEN %2 END)")
                    .arg(QLatin1String(marks[i]), amounts == TotalsAmounts::Tendered
                                                      ? QLatin1String(taken[i])
                                                      : QLatin1String("AllTotal"));
    QString sql = QStringLiteral("SELECT ") + sums.join(u", ") + QStringLiteral(" FROM Orders");
    QVariantList values;
    if (range) {
        sql += QStringLiteral(" WHERE OrderDate >= ? AND OrderDate < ?");
        values = {range->first.toString(Qt::ISODate), range->second.addDays(1).toString(Qt::ISODate)};
    }
    QSqlQuery q(GetConnection());
    q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        return q.lastError().text();
    QStringList row;
    for (int i = 0; i < 5; ++i)
        row << q.value(i).toString();
    for (int i = 5; i < 10; ++i)
        row << Money::fromUnits(q.value(i).toLongLong()).toExact();
    return row.join(u'|');
}

} // namespace

class TestPaymentTypeTotals : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void keptTotalsFollowEveryWrite();
    void aTicketsTotalWorkedOutAgainIsKept();
    void upgradeWorksOutTheTotalsOfOlderTickets();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
    // Tickets added, changed and deleted at random over a few busy weeks: marks missing, empty, of blanks
    // or set; amounts missing, negative or not; dates missing, with a time of day, or not a text at all;
    // and changes of columns the totals do not hold.
    static void writeTicketsAtRandom(int writes, quint32 seed);
    // Every range's totals, both kinds of amounts, kept against summed.
    static void compareEveryRange();
};

void TestPaymentTypeTotals::writeTicketsAtRandom(int writes, quint32 seed) {
    QRandomGenerator random(seed);
    const auto someMark = [&]() -> QVariant {
        switch (random.bounded(6)) {
        case 0:
            return QVariant(QMetaType(QMetaType::QString));
        case 1:
            return QString();
        case 2:
            return QStringLiteral("   ");
        case 3:
            return QStringLiteral("Visa");
        default:
            return QStringLiteral("X");
        }
    };
    const auto someAmount = [&]() -> QVariant {
        if (random.bounded(6) == 0)
            return QVariant(QMetaType(QMetaType::LongLong));
        return (qint64(random.bounded(20000)) - 2000) * 100;
    };
    const auto someDate = [&]() -> QVariant {
        switch (random.bounded(12)) {
        case 0:
            return QVariant(QMetaType(QMetaType::QString));
        case 1:
            return qint64(20200115); // a date that is not a text: in no range
        default:
            break;
        }
        const QString day = QDate(2020, 1, 1).addDays(random.bounded(50)).toString(Qt::ISODate);
        return random.bounded(4) == 0 ? day + QStringLiteral(" 17:45:00") : day;
    };
    QSqlDatabase db = GetConnection();
    for (int i = 0; i < writes; ++i) {
        const QVariant ticket =
            scalar(db, QStringLiteral("SELECT TicketID FROM Orders ORDER BY random() LIMIT 1"));
        const int what = random.bounded(12);
        if (what < 4 || ticket.isNull()) {
            RUN_OK(db,
                   QStringLiteral(
                       "INSERT INTO Orders (OrderDate, Cash, \"Check\", CreditCard, PaymentGiftCertificate, "
                       "DebitCard, CashAMT, CheckAMT, CreditCardAMT, PaymentGiftCertificateAMT, DebitAMT, "
                       "AllTotal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {someDate(), someMark(), someMark(), someMark(), someMark(), someMark(), someAmount(),
                    someAmount(), someAmount(), someAmount(), someAmount(), someAmount()});
        } else if (what == 4) {
            RUN_OK(db, QStringLiteral("DELETE FROM Orders WHERE TicketID = ?"), {ticket});
        } else if (what == 5) {
            RUN_OK(db, QStringLiteral("UPDATE Orders SET OrderDate = ? WHERE TicketID = ?"),
                   {someDate(), ticket});
        } else if (what == 6) {
            RUN_OK(db,
                   QStringLiteral("UPDATE Orders SET Cash = ?, \"Check\" = ?, CreditCard = ?, "
                                  "PaymentGiftCertificate = ?, DebitCard = ? WHERE TicketID = ?"),
                   {someMark(), someMark(), someMark(), someMark(), someMark(), ticket});
        } else if (what == 7) {
            RUN_OK(db,
                   QStringLiteral("UPDATE Orders SET CashAMT = ?, CheckAMT = ?, CreditCardAMT = ?, "
                                  "PaymentGiftCertificateAMT = ?, DebitAMT = ? WHERE TicketID = ?"),
                   {someAmount(), someAmount(), someAmount(), someAmount(), someAmount(), ticket});
        } else if (what == 8) {
            RUN_OK(db, QStringLiteral("UPDATE Orders SET AllTotal = ? WHERE TicketID = ?"),
                   {someAmount(), ticket});
        } else if (what == 9) {
            // A tender taken away and its amount with it, as a tender cleared at the counter is.
            RUN_OK(db,
                   QStringLiteral(
                       "UPDATE Orders SET CreditCard = NULL, CreditCardAMT = NULL WHERE TicketID = ?"),
                   {ticket});
        } else if (what == 10) {
            // Every ticket of a day at once.
            RUN_OK(
                db,
                QStringLiteral("UPDATE Orders SET Cash = 'X', CashAMT = AllTotal WHERE substr(OrderDate, 1, "
                               "10) = (SELECT substr(OrderDate, 1, 10) FROM Orders WHERE TicketID = ?)"),
                {ticket});
        } else {
            RUN_OK(db,
                   QStringLiteral("UPDATE Orders SET Memo = 'seen', CustomerID = 'C1' WHERE TicketID = ?"),
                   {ticket});
        }
    }
}

void TestPaymentTypeTotals::compareEveryRange() {
    for (const PaymentTypesReport::Range& range : kTotalsRanges) {
        for (TotalsAmounts amounts : {TotalsAmounts::Tendered, TotalsAmounts::WholeTicket}) {
            const QString summed = summedTotals(amounts, range);
            const QString days =
                range ? QStringLiteral("%1 to %2")
                            .arg(range->first.toString(Qt::ISODate), range->second.toString(Qt::ISODate))
                      : QStringLiteral("every ticket");
            QVERIFY2(reportedTotals(amounts, range) == summed,
                     qPrintable(QStringLiteral("%1, %2: kept %3, summed %4")
                                    .arg(days,
                                         amounts == TotalsAmounts::Tendered ? QStringLiteral("tendered")
                                                                            : QStringLiteral("whole"),
                                         reportedTotals(amounts, range), summed)));
        }
    }
}

void TestPaymentTypeTotals::keptTotalsFollowEveryWrite() {
    // Nothing written: every total 0.
    QCOMPARE(reportedTotals(TotalsAmounts::Tendered, std::nullopt), QStringLiteral("0|0|0|0|0|0|0|0|0|0"));
    for (quint32 seed : {1u, 2u, 3u}) {
        writeTicketsAtRandom(250, seed);
        compareEveryRange();
        // The writes reached every tender: no sum left at 0.
        QVERIFY(
            !reportedTotals(TotalsAmounts::Tendered, std::nullopt).split(u'|').contains(QStringLiteral("0")));
    }
    // Every ticket gone: nothing kept, every total 0.
    RUN_OK(GetConnection(), QStringLiteral("DELETE FROM Orders"));
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM PaymentTypeTotals")).toInt(), 0);
    QCOMPARE(reportedTotals(TotalsAmounts::WholeTicket, std::nullopt), QStringLiteral("0|0|0|0|0|0|0|0|0|0"));
}

void TestPaymentTypeTotals::aTicketsTotalWorkedOutAgainIsKept() {
    QSqlDatabase db = GetConnection();
    RUN_OK(db, QStringLiteral("INSERT INTO Orders (TicketID, OrderDate, Cash, CashAMT, AllTotal) VALUES (7, "
                              "'2020-01-31', 'X', 100000, 100000)"));
    // A line of 20.00 twice, 10 per cent off, taxed 5 per cent: 36.00 and 1.80 of tax.
    RUN_OK(db, QStringLiteral(
                   "INSERT INTO OrderDetails (TicketID, SalesPrice, WholesalePrice, Quantity, Discount, "
                   "StateSalesTax, CitySalesTax, CountySalesTax) VALUES (7, 200000, 0, 2, 10, 5, 0, 0)"));
    const Result<TicketTotals> recalculated = RecalcTicketTotals(7);
    QVERIFY2(recalculated.ok(), qPrintable(recalculated.error()));
    QCOMPARE(reportedTotals(TotalsAmounts::WholeTicket, std::pair{QDate(2020, 1, 31), QDate(2020, 1, 31)}),
             QStringLiteral("1|0|0|0|0|37.8|0|0|0|0"));
    QCOMPARE(reportedTotals(TotalsAmounts::Tendered, std::nullopt), QStringLiteral("1|0|0|0|0|10|0|0|0|0"));
}

void TestPaymentTypeTotals::upgradeWorksOutTheTotalsOfOlderTickets() {
    writeTicketsAtRandom(200, 7);
    // A file from before the totals were kept: tickets, but neither the totals nor their triggers.
    QSqlDatabase db = GetConnection();
    for (const char* drop :
         {"DROP TRIGGER PaymentTypeTotals_inserted", "DROP TRIGGER PaymentTypeTotals_updated",
          "DROP TRIGGER PaymentTypeTotals_deleted", "DROP TABLE PaymentTypeTotals"})
        RUN_OK(db, QString::fromLatin1(drop));
    const UpgradeOutcome upgrade = UpgradeSchema(db);
    QCOMPARE(upgrade.failed, QStringList());
    QVERIFY(upgrade.applied.contains(QStringLiteral("56")));
    compareEveryRange();
    // And kept from then on.
    writeTicketsAtRandom(100, 8);
    compareEveryRange();
}

BRAIDMERE_TEST(TestPaymentTypeTotals)
#include "TestPaymentTypeTotals.moc"
