// A few hundred tickets rung up at the counter through the real tender panel, with awkward prices and
// rates, fractional quantities, discounts, split tenders, tips, "B", Post, re-opened and changed tickets
// and deletes; then every figure reconciled: each ticket's printed figures add up, its ledger rows are
// its totals, the drawer report's columns are the day's tickets, the prepaid balances are what the desk
// gave and took, and the stock is what the lines took from it.
#include "CounterTesting.h"

#include "checkout/BooksReconciliation.h"
#include "checkout/PrepaidBalances.h"
#include "checkout/Receipt.h"
#include "checkout/screens/ReceiptPrinter.h"
#include "support/FreshDatabase.h"
#include "support/Pdf.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"
#include "tickets/TicketLines.h"

#include <QRandomGenerator>

#include <map>

using namespace braidmere;
using namespace braidmere::test;

namespace {

constexpr int kReconciledTickets = 300;
const QDate kFirstCounterDay(2026, 3, 9);
constexpr int kCounterDays = 5;
const Quantity kStockAtStart = Quantity::fromUnits(1000 * Quantity::kScale);

struct CatalogueItem {
    ItemKind kind;
    qint64 id;
};

// What the desk gave each customer and took from them, kept beside the program.
struct PrepaidLog {
    Money giftIssued;
    Money giftRedeemed;
    Money carriedOver;
    Money packageIssued;
    Money packageRedeemed;
    Money giftLeft() const { return giftIssued - giftRedeemed + carriedOver; }
    Money packageLeft() const { return packageIssued - packageRedeemed; }
};

// A ticket as the desk left it.
struct RungUp {
    qint64 id = 0;
    QString customer;
    std::vector<std::pair<CatalogueItem, qint64>> lines; // item and line
    Money giftPaid;
    Money packagePaid;
    Money kept;
    bool deleted = false;
};

Money dueOf(qint64 ticket) {
    return Money::fromUnits(
        valueOf(QStringLiteral("SELECT AllTotal FROM Orders WHERE TicketID = ?"), {ticket}).toLongLong());
}

} // namespace

class TestCounterReconciliation : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyFigureReconciles();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
    QString pick(const QStringList& from) { return from[int(m_random.bounded(qint64(from.size())))]; }
    bool chance(int percent) { return m_random.bounded(100) < percent; }
    Money dollarsBetween(int low, int high) {
        return Money::fromDollars(low + m_random.bounded(high - low + 1));
    }
    // Types the tender into its boxes (every other amount 0), then "Total"; the tip is typed first. Cash far
    // above a small ticket is confirmed as the desk would.
    void typeTender(Counter& desk, const std::map<int, Money>& amounts, Money tip, Money due) {
        desk.type(12, tip.toPlain());
        for (int box : {20, 21, 22, 23, 27, 31})
            desk.type(box, amounts.count(box) ? amounts.at(box).toPlain() : QStringLiteral("0"));
        const bool confirm = amounts.count(22) && CashFarAboveTotal(amounts.at(22), due);
        if (confirm)
            prompts().answer(PromptButton::Yes);
        desk.panel().Command21->click();
        QCOMPARE(prompts().takeMessages().size(), confirm ? 1 : 0);
    }
    // A line of an item picked at random, with a quantity and a discount as the desk types them.
    bool addLine(RungUp& t, const std::vector<CatalogueItem>& items) {
        static const QStringList quantities{"1", "1", "1", "2", "3", "2.5", "0.5"};
        static const QStringList discounts{"", "", "", "10", "33.333333", "12.5", "100"};
        const CatalogueItem item = items[size_t(m_random.bounded(int(items.size())))];
        const Result<qint64> line =
            AddTicketLine(item.kind, {t.id, item.id, pick(quantities), pick(discounts)});
        if (!line)
            qWarning("%s", qPrintable(line.error()));
        else
            t.lines.push_back({item, line.value()});
        return line.ok();
    }
    // Pays the ticket shown: by gift certificate or package while the customer holds some, the rest in
    // cash (rounded up to whole dollars or fives), by card, check, debit card, or cash and card; a tip
    // now and then. Keeps the change less the tip with "B" now and then. Logs what was used and kept.
    void payAtTheCounter(Counter& desk, RungUp& t, PrepaidLog& log, bool mayKeep = true);

    QRandomGenerator m_random{20260314};
};

void TestCounterReconciliation::payAtTheCounter(Counter& desk, RungUp& t, PrepaidLog& log, bool mayKeep) {
    const Money due = dueOf(t.id);
    Money rest = due;
    std::map<int, Money> amounts;
    t.giftPaid = Money();
    t.packagePaid = Money();
    if (log.packageLeft() > Money() && rest > Money() && chance(50)) {
        t.packagePaid = std::min(log.packageLeft(), rest);
        amounts[31] = t.packagePaid;
        rest -= t.packagePaid;
    }
    if (log.giftLeft() > Money() && rest > Money() && chance(50)) {
        t.giftPaid = std::min(log.giftLeft(), rest);
        amounts[20] = t.giftPaid;
        rest -= t.giftPaid;
    }
    const Money tip =
        chance(35) ? dollarsBetween(1, 9) + Money::fromCents(m_random.bounded(4) * 25) : Money();
    if (rest > Money()) {
        switch (m_random.bounded(6)) {
        case 0:
        case 1: {
            // Cash handed over in round amounts.
            const qint64 step = chance(50) ? 100 : 500;
            const qint64 cents = rest.units() / 100;
            amounts[22] = Money::fromCents((cents + step - 1) / step * step + (chance(30) ? step : 0));
            break;
        }
        case 2:
            amounts[23] = rest + tip;
            break;
        case 3:
            amounts[21] = rest;
            break;
        case 4:
            amounts[27] = rest + tip;
            break;
        default: {
            // Part in cash, the rest by card.
            const Money cash = Money::fromCents(rest.units() / 100 / 2);
            amounts[22] = cash;
            amounts[23] = rest - cash + tip;
            break;
        }
        }
    }
    typeTender(desk, amounts, tip, due);
    Money tendered;
    for (const auto& [box, amount] : amounts)
        tendered += amount;
    const Money changeLessTip = (tendered > due ? tendered - due : Money()) - tip;
    const bool keep = mayKeep && changeLessTip > Money() && chance(30);
    QStringList said;
    if (keep) {
        prompts().answer(PromptButton::Yes);
        desk.panel().Command9->click();
        said << QStringLiteral("Keep the change less the tip, %1, on the gift certificate balance of %2?")
                    .arg(changeLessTip.toCurrency(), QStringLiteral("First%1 Last%1").arg(t.customer.mid(4)));
    } else {
        desk.panel().cmdSale->click();
    }
    QCOMPARE(prompts().takeMessages(), said << kSaleDone);
    log.giftRedeemed += t.giftPaid;
    log.packageRedeemed += t.packagePaid;
    if (keep) {
        t.kept += changeLessTip;
        log.carriedOver += changeLessTip;
    }
}

void TestCounterReconciliation::everyFigureReconciles() {
    // The catalogue: awkward prices and back bars, rates of fractions of a per cent.
    const QStringList prices{"0.335", "19.995", "4.50",  "12.34", "0.01",
                             "7.77",  "33.33",  "1.115", "45",    "62.5"};
    const QStringList backBars{"0", "0", "2", "0.335", "5"};
    const std::vector<double> states{8.875, 6.25, 0, 7.25};
    const std::vector<double> cities{0, 0.5, 1.125};
    const std::vector<double> counties{0, 1, 0.25};
    std::vector<CatalogueItem> items;
    for (int i = 0; i < 14; ++i) {
        const bool service = i % 2 == 1;
        const QByteArray sales = prices[i % prices.size()].toLatin1();
        const QByteArray backBar = backBars[i % backBars.size()].toLatin1();
        const ProductSpec spec{.name = QStringLiteral("%1 %2").arg(service ? "Service" : "Product").arg(i),
                               .sales = sales.constData(),
                               .backBar = backBar.constData(),
                               .state = states[size_t(i) % states.size()],
                               .city = cities[size_t(i) % cities.size()],
                               .county = counties[size_t(i) % counties.size()],
                               .onHand = 1000};
        items.push_back(
            {service ? ItemKind::Service : ItemKind::Product, service ? addService(spec) : addProduct(spec)});
    }
    // Customers, some holding gift or package value the desk gave them.
    std::map<QString, PrepaidLog> logs;
    for (int c = 0; c < 8; ++c) {
        const QString id = QStringLiteral("CUST%1").arg(c);
        addCustomer(id, QStringLiteral("Last%1").arg(c), QStringLiteral("First%1").arg(c));
        PrepaidLog& log = logs[id];
        if (c % 3 == 0)
            log.giftIssued = Money::fromDollars(50 + 25 * c);
        if (c % 4 == 1)
            log.packageIssued = Money::fromDollars(120);
        insertRow(
            QStringLiteral("UPDATE Customers SET GiftCardBalance = ?, PackageIssuedAmt = ?, ContactTitle = "
                           "'Ms.' WHERE CustomerID = ?"),
            {log.giftIssued.units(), log.packageIssued.units(), id});
    }
    addEmployee(QStringLiteral("Young"));
    for (int d = 0; d < kCounterDays; ++d)
        insertRow(
            QStringLiteral("INSERT INTO CashDrawer (CashDrawer, PettyCash, CashDrawerDate) VALUES (?, ?, ?)"),
            {dollarsBetween(100, 200).units(), dollarsBetween(0, 20).units(),
             kFirstCounterDay.addDays(d).toString(Qt::ISODate)});

    // A ticket never sold, shown to leave another (which stores that one's closing mark).
    const qint64 parked = addTicket(QStringLiteral("CUST0"), kFirstCounterDay);
    QVERIFY(AddTicketLine(items[0].kind, {parked, items[0].id, QStringLiteral("1"), QString()}).ok());

    Counter desk(home());
    std::vector<RungUp> tickets;
    for (int n = 0; n < kReconciledTickets; ++n) {
        RungUp t;
        t.customer = QStringLiteral("CUST%1").arg(m_random.bounded(8));
        t.id = addTicket(t.customer, kFirstCounterDay.addDays(m_random.bounded(kCounterDays)));
        const int lineCount = 1 + m_random.bounded(5);
        for (int l = 0; l < lineCount; ++l) {
            QVERIFY(addLine(t, items));
        }
        QVERIFY(desk.show(t.customer, t.id));
        QCOMPARE(prompts().takeMessages(), QStringList());
        payAtTheCounter(desk, t, logs[t.customer]);
        if (chance(40)) {
            desk.panel().cmdPost->click();
            QCOMPARE(prompts().takeMessages(), QStringList());
        }
        if (n % 60 == 0) {
            // A receipt read back: its six sub-totals and taxes add up to its All Total.
            const QString pdf = homeFile(QStringLiteral("receipt%1.pdf").arg(n));
            desk.panel().receiptTargetFor = [pdf] { return PrintTarget::pdf(pdf); };
            desk.panel().cmdPrintReceipt->click();
            QCOMPARE(prompts().takeMessages(), QStringList());
            Money rows;
            Money all;
            for (const QString& line : pdfText(pdf).split(u'\n')) {
                const QString simplified = line.simplified();
                const qsizetype dollar = simplified.lastIndexOf(u'$');
                if (dollar < 0)
                    continue;
                const Money amount = *Money::parse(simplified.mid(dollar));
                if (simplified.contains(QStringLiteral("Total->")))
                    rows += amount;
                else if (simplified.startsWith(QStringLiteral("All Total:")))
                    all = amount;
            }
            QCOMPARE(rows.toCurrency(), all.toCurrency());
            QCOMPARE(all, dueOf(t.id));
        }
        tickets.push_back(std::move(t));
    }

    // Re-opened by a manager, changed and sold again: a line taken off, or one more added.
    for (int n = 0; n < 30; ++n) {
        RungUp& t = tickets[size_t(m_random.bounded(int(tickets.size())))];
        // Leaving the ticket shown stores its sale's closing mark first.
        QVERIFY(desk.show(QStringLiteral("CUST0"), parked));
        QCOMPARE(prompts().takeMessages(), QStringList());
        insertRow(QStringLiteral("UPDATE Orders SET Memo = NULL WHERE TicketID = ?"), {t.id});
        if (t.lines.size() > 1 && chance(50)) {
            QVERIFY(RemoveTicketLine(t.lines.back().first.kind, t.lines.back().second).ok());
            t.lines.pop_back();
        } else {
            QVERIFY(addLine(t, items));
        }
        QVERIFY(desk.show(t.customer, t.id));
        QCOMPARE(prompts().takeMessages(), QStringList());
        PrepaidLog& log = logs[t.customer];
        // What it paid before is the customer's again; the credit "B" kept stays kept, and is not kept
        // again over it.
        log.giftRedeemed -= t.giftPaid;
        log.packageRedeemed -= t.packagePaid;
        payAtTheCounter(desk, t, log, t.kept.isZero());
    }
    // Leaving the last ticket shown stores its mark.
    QVERIFY(desk.show(QStringLiteral("CUST0"), parked));
    QCOMPARE(prompts().takeMessages(), QStringList());

    // Deleted: refused exactly when the credit "B" kept on the ticket has been spent.
    for (int n = 0; n < 20; ++n) {
        RungUp& t = tickets[size_t(m_random.bounded(int(tickets.size())))];
        if (t.deleted)
            continue;
        PrepaidLog& log = logs[t.customer];
        const Money change = t.giftPaid - t.kept;
        const bool spent = change.isNegative() && (log.giftLeft() + change).isNegative();
        const Result<void> deleted = DeleteTicket(t.id);
        QCOMPARE(!deleted.ok(), spent);
        if (!deleted.ok())
            continue;
        t.deleted = true;
        log.giftRedeemed -= t.giftPaid;
        log.packageRedeemed -= t.packagePaid;
        log.carriedOver -= t.kept;
    }

    // Every ticket's printed figures add up to what it charged.
    for (const RungUp& t : tickets) {
        if (t.deleted)
            continue;
        const Result<Receipt> receipt = Receipt::load(t.id);
        QVERIFY2(receipt.ok(), qPrintable(receipt.error()));
        const TicketPanel& p = receipt.value().panel;
        QCOMPARE(p.productSubTotal + p.serviceSubTotal + p.backBarSubTotal + p.productTax + p.serviceTax +
                     p.backBarTax,
                 receipt.value().allTotal);
        QCOMPARE(receipt.value().allTotal, dueOf(t.id));
    }

    // The totals, the ledger, the tenders and the drawer days.
    const Result<BooksReconciliation> books =
        ReconcileBooks(GetConnection(), kFirstCounterDay, kFirstCounterDay.addDays(kCounterDays - 1));
    QVERIFY2(books.ok(), qPrintable(books.error()));
    QVERIFY2(books.value().differenceCount == 0, qPrintable(books.value().differences.join(u'\n')));
    QCOMPARE(books.value().drawerDays, qint64(kCounterDays));
    QVERIFY(books.value().ledgerRows > 0);

    // The prepaid balances are what the desk gave and took.
    const Result<std::vector<PrepaidBalance>> balances = PrepaidBalances(GetConnection());
    QVERIFY2(balances.ok(), qPrintable(balances.error()));
    for (const PrepaidBalance& b : balances.value()) {
        const PrepaidLog& log = logs[b.customerId];
        QCOMPARE(b.giftBalance().toExact(), log.giftLeft().toExact());
        QCOMPARE(b.packageBalance().toExact(), log.packageLeft().toExact());
    }

    // The stock is what it was less what the lines still on tickets took.
    std::map<std::pair<int, qint64>, qint64> taken;
    for (const RungUp& t : tickets) {
        if (t.deleted)
            continue;
        for (const auto& [item, line] : t.lines) {
            const QString table = item.kind == ItemKind::Product ? QStringLiteral("OrderDetails")
                                                                 : QStringLiteral("OrderDetails2");
            const QString key = item.kind == ItemKind::Product ? QStringLiteral("OrderDetailID")
                                                               : QStringLiteral("OrderDetail2ID");
            const QVariant quantity =
                valueOf(QStringLiteral("SELECT Quantity FROM %1 WHERE %2 = ?").arg(table, key), {line});
            taken[{int(item.kind), item.id}] += Quantity::fromStored(quantity).value_or(Quantity()).units();
        }
    }
    taken[std::pair{int(items[0].kind), items[0].id}] += Quantity::kScale; // the ticket left unsold
    for (const CatalogueItem& item : items) {
        const QString table =
            item.kind == ItemKind::Product ? QStringLiteral("Products") : QStringLiteral("Services");
        const QString key =
            item.kind == ItemKind::Product ? QStringLiteral("ProductID") : QStringLiteral("ServiceID");
        const QVariant onHand = valueOf(
            QStringLiteral("SELECT StartingQuantity FROM %1 WHERE %2 = ?").arg(table, key), {item.id});
        const qint64 left = kStockAtStart.units() - taken[std::pair{int(item.kind), item.id}];
        QCOMPARE(Quantity::fromStored(onHand).value_or(Quantity()).units(), left);
    }
}

BRAIDMERE_TEST(TestCounterReconciliation)
#include "TestCounterReconciliation.moc"
