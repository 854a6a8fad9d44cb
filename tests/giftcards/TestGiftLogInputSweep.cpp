// Every box of both gift logs given what a front desk may type or paste (see support/InputSweep.h), then
// Update: nothing but the box's own column of the shown certificate changes, and it holds what the box
// took (a date or an amount as the date or money it reads, a ticket as its number), or the log refuses
// with a message, keeps the text and stores nothing. Then the amount box of the add-to-gift and
// add-to-package windows, then Enter: the shown customer's total grows by the amount the box reads, or
// the window refuses with a message, keeps the text and stores nothing.
#include "core/AppContext.h"
#include "core/Dates.h"
#include "core/Money.h"
#include "customers/screens/CustomersScreens.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "giftcards/screens/AddToTotalDialog.h"
#include "giftcards/screens/GiftLogScreen.h"
#include "giftcards/screens/GiftcardsScreens.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"

#include <QLineEdit>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// How the log's boxes, top to bottom, store what they take.
enum class Stored { Text, Date, Amount, Number };

struct GiftBox {
    const char* column;
    Stored kind;
};

const GiftBox kGiftBoxes[] = {
    {"DatePurchased", Stored::Date},
    {"GiftCertificateID3", Stored::Text},
    {"GiftCertificateSoldAmount", Stored::Amount},
    {"PurchasedFor", Stored::Text},
    {"SoldBy", Stored::Text},
    {"TicketID", Stored::Number},
    {"PurchasedBy", Stored::Text},
};

} // namespace

class TestGiftLogInputSweep : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyBoxTakesOrRefuses_data();
    void everyBoxTakesOrRefuses();
    void addToTotalTakesOrRefuses_data();
    void addToTotalTakesOrRefuses();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        // Amy's certificate is shown first (the log is in recipients' order); Zoe's must stay as it is.
        RUN_OK(
            GetConnection(),
            QStringLiteral("INSERT INTO GiftCertificates (DatePurchased, GiftCertificateID3, "
                           "GiftCertificateSoldAmount, PurchasedFor, SoldBy, TicketID, PurchasedBy) VALUES "
                           "('2026-03-01', '1001', 500000, 'Amy', 'Kim', 41, 'Mom'), "
                           "('2026-03-02', '1002', 250000, 'Zoe', 'Lee', 42, 'O''Hara')"));
        registerGiftcardsScreens(ScreenRegistry::instance());
        showSweepHost({1200, 800});
    }
    void tearDown() override { ScreenRegistry::instance().setHost(nullptr); }
};

void TestGiftLogInputSweep::everyBoxTakesOrRefuses_data() {
    QTest::addColumn<QString>("log");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    for (const char* log : {"GiftLog", "GiftLog2"}) {
        for (int index = 0; index < int(std::size(kGiftBoxes)); ++index)
            addSweepRows(
                QStringLiteral("%1 %2").arg(QLatin1String(log), QLatin1String(kGiftBoxes[index].column)),
                QString::fromLatin1(log), index);
    }
}

void TestGiftLogInputSweep::everyBoxTakesOrRefuses() {
    QFETCH(QString, log);
    QFETCH(int, index);
    QFETCH(QString, text);
    const GiftBox& swept = kGiftBoxes[index];
    const QString column = QLatin1String(swept.column);
    const qint64 rowId =
        scalar(GetConnection(),
               QStringLiteral("SELECT rowid FROM GiftCertificates WHERE PurchasedFor = 'Amy'"))
            .toLongLong();
    // The number is one of the boxes: the certificate is found by its rowid.
    const RowKey certificate{QStringLiteral("GiftCertificates"), QStringLiteral("rowid"), rowId};
    const QVariantMap before = rowOf(certificate);
    const QStringList othersBefore = dumpWithout({certificate});

    auto* s = qobject_cast<GiftLogScreen*>(ScreenRegistry::instance().show(log));
    QVERIFY(s);
    QCOMPARE(s->txtFields[3]->text(), QStringLiteral("Amy"));
    QLineEdit* box = s->txtFields[size_t(index)];
    const QString shown = box->text();
    replaceText(box, text);
    const QString took = box->text();
    s->frame().cmdUpdate->click();
    const QStringList messages = prompts().takeMessages();

    QCOMPARE(dumpWithout({certificate}), othersBefore);
    const QVariantMap after = rowOf(certificate);
    const QString where = sweptWith(column, took);
    if (after == before) {
        // Nothing stored: the box took nothing new, or the log said why and kept the text to mend.
        if (took != shown) {
            const QString fault = refusalFault(messages, took, box->text());
            QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        }
        return;
    }
    const QStringList changed = changedBesides(before, after, column);
    QVERIFY2(changed.isEmpty(), qPrintable(where + QStringLiteral(": changed ") + changed.join(u',')));
    const QVariant stored = after.value(column);
    const QString got = QStringLiteral("%1: stored \"%2\"").arg(where, stored.toString().left(40));
    const QString typed = took.trimmed();
    switch (swept.kind) {
    case Stored::Text:
        QVERIFY2(storedText(stored) == took, qPrintable(got));
        break;
    case Stored::Date:
        if (typed.isEmpty()) {
            QVERIFY2(stored.isNull(), qPrintable(got));
        } else {
            const std::optional<QDate> date = dates::parse(typed);
            QVERIFY2(date && stored.toString() == dates::toIso(*date), qPrintable(got));
        }
        break;
    case Stored::Amount:
        if (typed.isEmpty()) {
            QVERIFY2(stored.isNull() || stored.toLongLong() == 0, qPrintable(got));
        } else {
            const std::optional<Money> amount = Money::parse(typed);
            QVERIFY2(amount && !stored.isNull() && stored.toLongLong() == amount->units(), qPrintable(got));
        }
        break;
    case Stored::Number:
        if (typed.isEmpty()) {
            QVERIFY2(stored.isNull(), qPrintable(got));
        } else {
            bool number = false;
            const qint64 value = typed.toLongLong(&number);
            QVERIFY2(number && !stored.isNull() && stored.toLongLong() == value, qPrintable(got));
        }
        break;
    }
}

void TestGiftLogInputSweep::addToTotalTakesOrRefuses_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    addSweepRows(QStringLiteral("add to gift"), QStringLiteral("frmaddtogift"),
                 QStringLiteral("GiftCardBalance"));
    addSweepRows(QStringLiteral("add to package"), QStringLiteral("frmaddtopackage"),
                 QStringLiteral("PackageIssuedAmt"));
}

void TestGiftLogInputSweep::addToTotalTakesOrRefuses() {
    QFETCH(QString, window);
    QFETCH(QString, column);
    QFETCH(QString, text);
    // Ada's totals: $1,250.00 of gifts, $40.00 of packages.
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, GiftCardBalance, "
                                           "PackageIssuedAmt) VALUES ('ada1', 'Adams', 12500000, 400000)"));
    const RowKey ada{QStringLiteral("Customers"), QStringLiteral("CustomerID"), QStringLiteral("ada1")};
    const QVariantMap before = rowOf(ada);
    const QStringList othersBefore = dumpWithout({ada});
    registerCustomersScreens(ScreenRegistry::instance());
    QVERIFY(ScreenRegistry::instance().show(QStringLiteral("Customers")));
    auto* dialog = qobject_cast<AddToTotalDialog*>(ScreenRegistry::instance().show(window));
    QVERIFY(dialog);

    pasteInto(dialog->txtcustomer, text);
    const QString took = dialog->txtcustomer->text();
    dialog->Command1->click();
    const QStringList messages = prompts().takeMessages();

    QCOMPARE(dumpWithout({ada}), othersBefore);
    const QVariantMap after = rowOf(ada);
    const QString where = sweptWith(window, took);
    const QStringList changed = changedBesides(before, after, column);
    QVERIFY2(changed.isEmpty(), qPrintable(where + QStringLiteral(": changed ") + changed.join(u',')));
    if (after == before) {
        const QString fault = refusalFault(messages, took, dialog->txtcustomer->text());
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        return;
    }
    QVERIFY2(messages.isEmpty(), qPrintable(where + QStringLiteral(": ") + messages.join(u'|')));
    const std::optional<Money> amount = Money::parse(took.trimmed());
    QVERIFY2(amount, qPrintable(where + QStringLiteral(": stored what reads as no amount")));
    QCOMPARE(after.value(column).toLongLong(), before.value(column).toLongLong() + amount->units());
}

BRAIDMERE_TEST(TestGiftLogInputSweep)

#include "TestGiftLogInputSweep.moc"
