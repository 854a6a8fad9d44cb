// Every typed box of the payables screen and of the vendor address book given what a front desk may type
// or paste (see support/InputSweep.h), then Save: nothing but the box's own column of the row shown
// changes (and, for an amount, the balance worked out from it), and it holds what the box took, or the
// screen says why, keeps the text and stores nothing.
#include "ledger/PayablesTesting.h"

#include "core/Dates.h"
#include "support/InputSweep.h"

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Tells how a swept column's stored value is checked against the text the box took.
enum class PayablesHolds { Text, Amount, Date };

// One typed box: which screen it is on, its txtFields index, the column Save writes, and how that
// column is compared.
struct PayablesSweptBox {
    bool payables; // the payables screen's box, else the address book's
    int index;     // txtFields(index)
    const char* column;
    PayablesHolds holds;
};

// The payables indices do not follow column order: 8, 7 and 6 are the 30-, 60- and 90-day
// payments, and 4, 5 and 23 their dates. Data rows refer to entries by position, so reordering
// this table changes which box a row sweeps.
const PayablesSweptBox kPayablesSweptBoxes[] = {
    {true, 14, "InvoiceNumber", PayablesHolds::Text}, {true, 15, "Name", PayablesHolds::Text},
    {true, 16, "Address", PayablesHolds::Text},       {true, 17, "City", PayablesHolds::Text},
    {true, 18, "State", PayablesHolds::Text},         {true, 19, "Zip", PayablesHolds::Text},
    {true, 20, "Phone", PayablesHolds::Text},         {true, 22, "Due", PayablesHolds::Date},
    {true, 2, "AmountDue", PayablesHolds::Amount},    {true, 3, "Paid", PayablesHolds::Amount},
    {true, 8, "Paid1", PayablesHolds::Amount},        {true, 7, "Paid2", PayablesHolds::Amount},
    {true, 6, "Paid3", PayablesHolds::Amount},        {true, 4, "Date1", PayablesHolds::Date},
    {true, 5, "Date2", PayablesHolds::Date},          {true, 23, "Date3", PayablesHolds::Date},
    {false, 1, "CompanyName", PayablesHolds::Text},   {false, 2, "LastName", PayablesHolds::Text},
    {false, 3, "FirstName", PayablesHolds::Text},     {false, 4, "MI", PayablesHolds::Text},
    {false, 5, "Address", PayablesHolds::Text},       {false, 6, "City", PayablesHolds::Text},
    {false, 7, "State", PayablesHolds::Text},         {false, 8, "Zip", PayablesHolds::Text},
    {false, 9, "Phone", PayablesHolds::Text},         {false, 10, "Fax", PayablesHolds::Text},
    {false, 11, "Email", PayablesHolds::Text},        {false, 12, "Reminder", PayablesHolds::Date},
    {false, 13, "Memo", PayablesHolds::Text},
};

// What is wrong with the stored value against the text the box took; empty when nothing.
QString payablesStoredFault(PayablesHolds holds, const QVariant& stored, const QString& took) {
    // At most the first 40 characters of what was stored go into the failure text.
    const QString fault = QStringLiteral(": stored \"%1\"").arg(storedText(stored).left(40));
    const QString typed = took.trimmed();
    switch (holds) {
    case PayablesHolds::Text:
        // Text must come back exactly as the box held it, blanks around it included. Amounts and
        // dates, unlike text, are trimmed first.
        return storedText(stored) == took ? QString() : fault;
    case PayablesHolds::Amount: {
        // An empty box counts as zero; otherwise the text must parse as Money. A NULL column reads
        // as 0, so "" against NULL passes, while "12" must be stored as 120000.
        const std::optional<Money> amount =
            typed.isEmpty() ? std::optional<Money>(Money()) : Money::parse(typed);
        const qint64 held = stored.isNull() ? 0 : stored.toLongLong();
        return amount && held == amount->units() ? QString() : fault;
    }
    case PayablesHolds::Date: {
        // An empty date box passes only if the column is NULL or empty text.
        if (typed.isEmpty())
            return stored.isNull() || storedText(stored).isEmpty() ? QString() : fault;
        const std::optional<QDate> day = dates::parse(typed);
        // Dates are stored as ISO text, so "4/30/2026" passes only if the column holds
        // "2026-04-30". Text that does not parse as a date always counts as a fault.
        return day && stored.toString() == dates::toIso(*day) ? QString() : fault;
    }
    }
    // Reached only for a value outside the three enum cases, which is reported as a fault.
    return fault;
}

} // namespace

class TestPayablesInputSweep : public PayablesScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void everyBoxTakesOrRefuses_data();
    void everyBoxTakesOrRefuses();

private:
    // The payables sweep edits Supplier row 3 (250 invoiced, 50 paid, balance 200). The address
    // book sweep edits AddressBook row 4.
    void setUp() override {
        startLedger();
        addInvoice({3, "Miller Supply", "INV-7", "2026-04-30", "250", "50", "200"});
        addAddressBookEntry(4, QStringLiteral("Kent Linen"));
    }
};

void TestPayablesInputSweep::everyBoxTakesOrRefuses_data() {
    QTest::addColumn<int>("box"); // place in kPayablesSweptBoxes
    QTest::addColumn<QString>("text");
    // Adds one group of sweep rows per box, named by screen and column, each carrying the box's
    // place in kPayablesSweptBoxes.
    for (int i = 0; i < int(std::size(kPayablesSweptBoxes)); ++i) {
        const PayablesSweptBox& box = kPayablesSweptBoxes[i];
        addSweepRows((box.payables ? QStringLiteral("payables ") : QStringLiteral("address book ")) +
                         QLatin1String(box.column),
                     i);
    }
}

void TestPayablesInputSweep::everyBoxTakesOrRefuses() {
    QFETCH(int, box);
    QFETCH(QString, text);
    const PayablesSweptBox& swept = kPayablesSweptBoxes[box];
    const QString column = QLatin1String(swept.column);
    const RowKey row = swept.payables
                           ? RowKey{QStringLiteral("Supplier"), QStringLiteral("BusinessID"), 3}
                           : RowKey{QStringLiteral("AddressBook"), QStringLiteral("BusinessID"), 4};
    // The edited row and a dump of every other row are both taken before Save, so a change
    // anywhere else fails the case.
    const QVariantMap before = rowOf(row);
    const QStringList othersBefore = dumpWithout({row});

    QWidget* screen = swept.payables ? static_cast<QWidget*>(openPayables()) : openAddressBook();
    QVERIFY(screen);
    RecordFrame& frame = swept.payables ? qobject_cast<PayablesScreen*>(screen)->frame()
                                        : qobject_cast<VendorAddressBookScreen*>(screen)->frame();
    // Edit comes first so the box accepts input. took is what the box kept after the paste, which
    // may differ from the pasted text.
    frame.cmdEdit->click();
    RecordTextBox* typed = field(screen, swept.index);
    QVERIFY(typed);
    const QString shown = typed->text();
    pasteInto(typed, text);
    const QString took = typed->text();
    // The payables screen saves through the record frame's Update; the address book saves through
    // its own button.
    if (swept.payables)
        frame.cmdUpdate->click();
    else
        qobject_cast<VendorAddressBookScreen*>(screen)->saveButton()->click();
    // Messages are taken here so that only this Save's prompts are judged.
    const QStringList messages = prompts().takeMessages();

    const QString where = sweptWith(column, took);
    QCOMPARE(dumpWithout({row}), othersBefore);
    const QVariantMap after = rowOf(row);
    // An unchanged row is right in three cases: the box text did not change; a blank was taken
    // into a column that was already empty; or the screen refused, which refusalFault judges from
    // the messages and the text left in the box.
    if (after == before) {
        // A blank taken where the column was empty already stores nothing new.
        const bool blankKept =
            took.trimmed().isEmpty() && payablesStoredFault(swept.holds, after.value(column), took).isEmpty();
        if (took != shown && !blankKept) {
            const QString fault = refusalFault(messages, took, typed->text());
            QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        }
        return;
    }
    // Lists every column that changed other than the swept one.
    QStringList changed = changedBesides(before, after, column);
    // An amount stored changes the balance worked out from it: 250 invoiced less 50 paid, less the new one.
    if (swept.holds == PayablesHolds::Amount && changed == QStringList{QStringLiteral("Balance")}) {
        changed.clear();
        // Reads a stored amount column as Money, with NULL counting as zero.
        const auto amount = [&](const char* name) {
            return Money::fromUnits(after.value(QLatin1String(name)).isNull()
                                        ? 0
                                        : after.value(QLatin1String(name)).toLongLong());
        };
        const Money balance =
            amount("AmountDue") - amount("Paid") - amount("Paid1") - amount("Paid2") - amount("Paid3");
        QCOMPARE(after.value(QStringLiteral("Balance")).toLongLong(), balance.units());
    }
    // Any other changed column is reported by name.
    QVERIFY2(changed.isEmpty(), qPrintable(where + QStringLiteral(": changed ") + changed.join(u',')));
    // Last, the swept column itself must hold what the box took.
    const QString fault = payablesStoredFault(swept.holds, after.value(column), took);
    QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
}

BRAIDMERE_TEST(TestPayablesInputSweep)
#include "TestPayablesInputSweep.moc"
