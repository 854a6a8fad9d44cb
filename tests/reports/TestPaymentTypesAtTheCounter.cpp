// A day of mixed tenders rung up through the real tender panel, then the payment types report printed to
// PDF and read back: its counts and amounts are the tenders the desk took, whichever way each was chosen
// (the option clicked, or the amount typed alone, after a ticket paid by gift certificate).
#include "checkout/CounterTesting.h"
#include "core/Money.h"
#include "core/ScreenNames.h"
#include "reports/screens/PaymentTypesScreen.h"
#include "reports/screens/ReportsScreens.h"
#include "support/FreshDatabase.h"
#include "support/PrintedReport.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"
#include "tickets/TicketLines.h"

#include <QCheckBox>
#include <QRadioButton>

#include <array>
#include <vector>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The report's tenders, in the order it prints them, and the box each amount is typed into.
enum CounterTender { Cash, Check, CreditCard, Gift, Debit, kCounterTenders };
constexpr std::array<int, kCounterTenders> kCounterAmountBoxes{22, 21, 23, 20, 27};

// A ticket as the desk rang it up: whose, its price, the options clicked and the amounts typed.
struct CounterSale {
    const char* customer;
    const char* price;
    std::vector<int> options;
    std::array<const char*, kCounterTenders> amounts; // nullptr: not used
};

} // namespace

class TestPaymentTypesAtTheCounter : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void reportIsTheSumOfTheTenders_data();
    void reportIsTheSumOfTheTenders();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        addCustomer(QStringLiteral("ADA1"), QStringLiteral("Adams"), QStringLiteral("Ann"));
        addCustomer(QStringLiteral("BEN2"), QStringLiteral("Baker"), QStringLiteral("Ben"));
        insertRow(QStringLiteral("UPDATE Customers SET ContactTitle = 'Ms.', GiftCardBalance = ?"),
                  {money("100")});
        addEmployee(QStringLiteral("Young"));
        m_counter = std::make_unique<Counter>(home());
        registerReportsScreens(ScreenRegistry::instance());
    }
    void tearDown() override { m_counter.reset(); }

    std::unique_ptr<Counter> m_counter;
};

void TestPaymentTypesAtTheCounter::reportIsTheSumOfTheTenders_data() {
    QTest::addColumn<bool>("details");
    QTest::newRow("totals alone") << false;
    QTest::newRow("a line per ticket") << true;
}

void TestPaymentTypesAtTheCounter::reportIsTheSumOfTheTenders() {
    QFETCH(bool, details);
    const QDate day(2026, 3, 14);
    const std::vector<CounterSale> sales{
        // Part by gift certificate, each option clicked.
        {"ADA1", "20", {4, 1}, {"15", nullptr, nullptr, "5", nullptr}},
        // Ann's next ticket, picked in her list: the gift certificate clicked again, the cash typed alone.
        {"ADA1", "20", {4}, {"10", nullptr, nullptr, "10", nullptr}},
        // Amounts typed alone.
        {"BEN2", "35.50", {}, {nullptr, nullptr, "35.50", nullptr, nullptr}},
        {"BEN2", "20", {2}, {nullptr, "12", nullptr, nullptr, "8"}},
        {"BEN2", "20", {1}, {"25", nullptr, nullptr, nullptr, nullptr}},
    };
    std::array<int, kCounterTenders> counts{};
    std::array<Money, kCounterTenders> sums{};
    QStringList ticketLines;
    // The day's tickets, each of one service at its price, waiting in their customers' lists.
    std::vector<qint64> ticketIds;
    for (const CounterSale& sale : sales) {
        const qint64 service =
            addService({.name = QStringLiteral("Service %1").arg(sale.price), .sales = sale.price});
        ticketIds.push_back(addTicket(QString::fromLatin1(sale.customer), day));
        QVERIFY(AddTicketLine(ItemKind::Service, {ticketIds.back(), service, QStringLiteral("1"), QString()})
                    .ok());
    }
    QString shownCustomer;
    CustomerScreen* screen = nullptr;
    for (std::size_t n = 0; n < sales.size(); ++n) {
        const CounterSale& sale = sales[n];
        const qint64 ticket = ticketIds[n];
        if (screen && shownCustomer == QLatin1String(sale.customer)) {
            // The next ticket of the customer shown, as the desk picks it.
            screen->SSTab1->setCurrentIndex(0);
            screen->showTicket(ticket);
            screen->SSTab1->setCurrentIndex(1);
        } else {
            screen = m_counter->show(QString::fromLatin1(sale.customer), ticket);
            shownCustomer = QString::fromLatin1(sale.customer);
        }
        QVERIFY(screen);
        QCOMPARE(m_counter->panel().ticketId(), ticket);
        QCOMPARE(prompts().takeMessages(), QStringList());
        for (int option : sale.options)
            m_counter->panel().optPayment[size_t(option)]->click();
        QString marks;
        QString amounts;
        for (int t = 0; t < kCounterTenders; ++t) {
            if (!sale.amounts[size_t(t)])
                continue;
            const Money amount = *Money::parse(QString::fromLatin1(sale.amounts[size_t(t)]));
            m_counter->type(kCounterAmountBoxes[size_t(t)], amount.toPlain());
            ++counts[size_t(t)];
            sums[size_t(t)] += amount;
            marks += QStringLiteral(" X");
            amounts += u' ' + amount.toCurrency();
        }
        ticketLines << QStringLiteral("3/14/2026") + marks + amounts;
        m_counter->panel().Command21->click();
        m_counter->panel().cmdSale->click();
        QCOMPARE(prompts().takeMessages(), QStringList{kSaleDone});
    }

    auto* report = qobject_cast<PaymentTypesScreen*>(ScreenRegistry::instance().show(screens::frmBRDX));
    QVERIFY(report);
    report->findChild<QCheckBox*>(QStringLiteral("chkDetails"))->setChecked(details);
    const QString title = QStringLiteral("Payment Types: Counts and Totals");
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("payments.pdf")), title);
    report->findChild<QPushButton*>(QStringLiteral("cmdPriint"))->click();
    QVERIFY2(printed.printed(), qPrintable(printed.error()));

    QString total = QStringLiteral("Total:");
    for (int count : counts)
        total += u' ' + QString::number(count);
    for (Money sum : sums)
        total += u' ' + sum.toCurrency();
    QStringList expected{title, QStringLiteral("From: 3/14/2026 To: 3/14/2026"),
                         QStringLiteral("Counts of Tickets by payment Type Total Amounts by payment Type *"),
                         QStringLiteral("Date Cash Check Credit Card Gift Debit Cash Check Credit Card Gift "
                                        "Cert. Debit Card")};
    if (details)
        expected << ticketLines;
    expected << total
             << QStringLiteral("* This report shows the payment types including split tendered amounts.")
             << QStringLiteral("Page: 1");
    QCOMPARE(printed.lines(), expected);
    // Worked out: the cash of three tickets, both gift certificates, a check, a debit and a card.
    QCOMPARE(total, QStringLiteral("Total: 3 1 1 2 1 $50.00 $12.00 $35.50 $15.00 $8.00"));
}

BRAIDMERE_TEST(TestPaymentTypesAtTheCounter)
#include "TestPaymentTypesAtTheCounter.moc"
