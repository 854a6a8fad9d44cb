// Every box of the business ledger and of the account types given what a front desk may type or paste
// (see support/InputSweep.h), then Update: nothing but the box's own column of the row shown changes, and
// it holds what the box took, or the screen says why, keeps the text and stores nothing.
#include "LedgerTesting.h"

#include "core/Dates.h"
#include "ledger/screens/AccountTypeScreen.h"
#include "ledger/screens/BusinessLedgerScreen.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "support/InputSweep.h"

#include <QPlainTextEdit>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// What a box's column holds once stored.
enum class SweptHolds { Text, Whole, Amount, Date };

struct SweptBox {
    bool ledger; // the ledger's box, else the account types'
    int index;   // txtFields(index)
    const char* column;
    SweptHolds holds;
};

const SweptBox kSweptBoxes[] = {
    {true, 1, "PaymentID", SweptHolds::Whole},
    {true, 2, "AccountType", SweptHolds::Text},
    {true, 3, "TransactionAmount", SweptHolds::Amount},
    {true, 4, "TransactionAmountNeg", SweptHolds::Amount},
    {true, 5, "DepositAmount", SweptHolds::Amount},
    {true, 6, "WithdrawalAmount", SweptHolds::Amount},
    {true, 7, "TransactionDate", SweptHolds::Date},
    {true, 8, "TransactionDescription", SweptHolds::Text},
    {true, 9, "Notes", SweptHolds::Text},
    {false, 1, "AccountType", SweptHolds::Text},
    // As the table spells the two columns added to it.
    {false, 2, "accountnumber", SweptHolds::Whole},
    {false, 4, "creditdebit", SweptHolds::Text},
};

// What is wrong with the stored value against the text the box took; empty when nothing.
QString storedFault(SweptHolds holds, const QVariant& stored, const QString& took) {
    const QString fault = QStringLiteral(": stored \"%1\"").arg(storedText(stored).left(40));
    const QString typed = took.trimmed();
    switch (holds) {
    case SweptHolds::Text:
        return storedText(stored) == took ? QString() : fault;
    case SweptHolds::Whole: {
        bool number = false;
        const qint64 whole = typed.toLongLong(&number);
        return number && !stored.isNull() && stored.toLongLong() == whole ? QString() : fault;
    }
    case SweptHolds::Amount: {
        // An amount box left empty is stored as zero.
        const std::optional<Money> amount =
            typed.isEmpty() ? std::optional<Money>(Money()) : Money::parse(typed);
        return amount && !stored.isNull() && stored.toLongLong() == amount->units() ? QString() : fault;
    }
    case SweptHolds::Date: {
        const std::optional<QDate> day = dates::parse(typed);
        return day && stored.toString() == dates::toIso(*day) ? QString() : fault;
    }
    }
    return fault;
}

// The rows a case may not change: all but the swept one, and but the ledger's totals, which follow the
// amounts they are summed from.
QStringList othersThan(const RowKey& row) {
    QStringList rows = dumpWithout({row});
    rows.removeIf([](const QString& line) { return line.startsWith(QLatin1String("LedgerTotals:")); });
    return rows;
}

QString boxTextOf(QWidget* box) {
    if (auto* text = qobject_cast<RecordTextBox*>(box))
        return text->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        return plain->toPlainText();
    return {};
}

} // namespace

class TestLedgerInputSweep : public LedgerScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void everyBoxTakesOrRefuses_data();
    void everyBoxTakesOrRefuses();

private:
    void setUp() override {
        startLedger();
        // The row shown first holds every value, so that Update's zero amounts change nothing; the type
        // shown first carries no ledger row, so that its save rewrites none.
        m_type = addAccountType(QStringLiteral("Advertising"), 700, QStringLiteral("Debit"));
        const qint64 rent = addAccountType(QStringLiteral("Rent"), 600, QStringLiteral("Debit"));
        m_row = addLedgerRow(QStringLiteral("Cuts"), QVariant(), "40.00", "2.80", QDate(2026, 3, 14), 5,
                             QStringLiteral("Trim"));
        addLedgerRow(QStringLiteral("Rent"), rent, nullptr, "950.00", QDate(2026, 3, 1), 6,
                     QStringLiteral("Lease"));
        RUN_OK(GetConnection(),
               QStringLiteral("UPDATE BusinessLedger SET Notes = 'Paid', AccountNumber = 100 WHERE "
                              "AccountID = ?"),
               {m_row});
    }

    qint64 m_type = 0;
    qint64 m_row = 0;
};

void TestLedgerInputSweep::everyBoxTakesOrRefuses_data() {
    QTest::addColumn<int>("box"); // place in kSweptBoxes
    QTest::addColumn<QString>("text");
    for (int i = 0; i < int(std::size(kSweptBoxes)); ++i) {
        const SweptBox& box = kSweptBoxes[i];
        addSweepRows((box.ledger ? QStringLiteral("ledger ") : QStringLiteral("account types ")) +
                         QLatin1String(box.column),
                     i);
    }
}

void TestLedgerInputSweep::everyBoxTakesOrRefuses() {
    QFETCH(int, box);
    QFETCH(QString, text);
    const SweptBox& swept = kSweptBoxes[box];
    const QString column = QLatin1String(swept.column);
    const RowKey row = swept.ledger
                           ? RowKey{QStringLiteral("BusinessLedger"), QStringLiteral("AccountID"), m_row}
                           : RowKey{QStringLiteral("AccountType"), QStringLiteral("AccountTypeID"), m_type};
    const QVariantMap before = rowOf(row);
    const QStringList othersBefore = othersThan(row);
    prompts().answerEveryQuestion(PromptButton::Yes);

    QWidget* screen = nullptr;
    RecordFrame* frame = nullptr;
    if (swept.ledger) {
        auto* ledger = qobject_cast<BusinessLedgerScreen*>(registry().show(BusinessLedgerScreen::kName));
        QVERIFY(ledger);
        screen = ledger;
        frame = &ledger->frame();
    } else {
        auto* types = new AccountTypeScreen;
        types->load();
        types->show();
        screen = types;
        frame = &types->frame();
    }
    QWidget* field = screen->findChild<QWidget*>(QStringLiteral("txtFields(%1)").arg(swept.index));
    QVERIFY(field);
    const QString shown = boxTextOf(field);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
        plain->setPlainText(text);
    else
        pasteInto(qobject_cast<RecordTextBox*>(field), text);
    const QString took = boxTextOf(field);
    frame->cmdUpdate->click();
    const QStringList messages = prompts().takeMessages();

    const QString where = sweptWith(column, took);
    QCOMPARE(othersThan(row), othersBefore);
    const QVariantMap after = rowOf(row);
    if (after == before) {
        // Nothing stored: the box took nothing new, or the screen said why and kept the text to mend.
        if (took != shown) {
            const QString fault = refusalFault(messages, took, boxTextOf(field));
            QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        }
    } else {
        const QStringList changed = changedBesides(before, after, column);
        QVERIFY2(changed.isEmpty(), qPrintable(where + QStringLiteral(": changed ") + changed.join(u',')));
        const QString fault = storedFault(swept.holds, after.value(column), took);
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
    }
    if (!swept.ledger)
        delete screen;
}

BRAIDMERE_TEST(TestLedgerInputSweep)
#include "TestLedgerInputSweep.moc"
