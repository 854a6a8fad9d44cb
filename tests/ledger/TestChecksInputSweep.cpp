// Every typed box of the check register and of the company information given what a front desk may type
// or paste (see support/InputSweep.h), then Save: nothing but the box's own column of the row shown
// changes, and it holds what the box took, or the screen says why, keeps the text and stores nothing. The
// register's amount entry is swept through Save after Add: a new check with the amount in whole cents and
// its words, or nothing stored after saying why.
#include "ledger/ChecksTesting.h"

#include "core/Dates.h"
#include "support/InputSweep.h"

using namespace braidmere;
using namespace braidmere::test;

namespace {

// One swept box: the screen it sits on, its txtFields index, the column of the shown row it is
// expected to write, and whether that column is checked as a day rather than as text.
struct ChecksSweptBox {
    bool checks; // the check register's box, else the company information's
    int index;   // txtFields(index)
    // The column compared before and after Save; with the screen's name it also names the data
    // rows made for this box.
    const char* column;
    // When set, the stored value must equal dates::toIso of the day that dates::parse reads from
    // the trimmed text, not the text itself.
    bool date;
};

// A data row's box value is its position here; register entries are checked on the Echeck row of
// the test's check, company entries on the CompanyInformation row whose SetupID is 1.
const ChecksSweptBox kChecksSweptBoxes[] = {
    {true, 1, "Date", true},
    {true, 2, "Check", false},
    {true, 0, "ABA", false},
    {true, 16, "AccountNumber", false},
    {true, 10, "Payto", false},
    {false, 1, "CompanyName", false},
    {false, 2, "Address", false},
    {false, 3, "City", false},
    {false, 4, "StateOrProvince", false},
    {false, 5, "PostalCode", false},
    {false, 7, "PhoneNumber", false},
    {false, 8, "FaxNumber", false},
};

// Empty when the stored value fits the text the box took, else a message quoting at most 40
// characters of what was stored. Text columns must match exactly, untrimmed.
QString checksStoredFault(bool date, const QVariant& stored, const QString& took) {
    const QString fault = QStringLiteral(": stored \"%1\"").arg(storedText(stored).left(40));
    if (!date)
        return storedText(stored) == took ? QString() : fault;
    // Text that dates::parse cannot read is a fault here, because a row that changed must hold a
    // readable day.
    const std::optional<QDate> day = dates::parse(took.trimmed());
    return day && stored.toString() == dates::toIso(*day) ? QString() : fault;
}

} // namespace

// Each case starts from a ledger holding one company row and one check, whose key is kept in
// m_check.
class TestChecksInputSweep : public ChecksScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void everyBoxTakesOrRefuses_data();
    void everyBoxTakesOrRefuses();
    void amountEntryTakesOrRefuses_data();
    void amountEntryTakesOrRefuses();

private:
    // Both rows exist before every data row, so the row a case sweeps is never empty and its
    // before state can be compared.
    void setUp() override {
        startLedger();
        addCompany(QStringLiteral("Braidmere Salon"));
        // Being the only check, its RowKey is also max(RowKey), which the amount sweep uses to
        // tell whether Update added a check.
        m_check = addCheck({"100", "2026-03-02", "1001", "Acme Color", "125.5", "color order"});
    }
    qint64 m_check = 0;
};

// Each table position i is handed to addSweepRows together with a name made of the screen and the
// column.
void TestChecksInputSweep::everyBoxTakesOrRefuses_data() {
    QTest::addColumn<int>("box"); // place in kChecksSweptBoxes
    QTest::addColumn<QString>("text");
    for (int i = 0; i < int(std::size(kChecksSweptBoxes)); ++i) {
        const ChecksSweptBox& box = kChecksSweptBoxes[i];
        addSweepRows((box.checks ? QStringLiteral("register ") : QStringLiteral("company ")) +
                         QLatin1String(box.column),
                     i);
    }
}

// Snapshots the swept row and all other rows, pastes the text, saves, then accepts one of two
// outcomes: the row is unchanged and the refusal is explained, or only the swept column moved and
// it holds what the box took.
void TestChecksInputSweep::everyBoxTakesOrRefuses() {
    QFETCH(int, box);
    QFETCH(QString, text);
    const ChecksSweptBox& swept = kChecksSweptBoxes[box];
    const QString column = QLatin1String(swept.column);
    const RowKey row = swept.checks
                           ? RowKey{QStringLiteral("Echeck"), QStringLiteral("RowKey"), m_check}
                           : RowKey{QStringLiteral("CompanyInformation"), QStringLiteral("SetupID"), 1};
    const QVariantMap before = rowOf(row);
    QVERIFY(!before.isEmpty());
    // Every other row is dumped now and compared after the save, so a stray write anywhere else
    // fails the case.
    const QStringList othersBefore = dumpWithout({row});

    QWidget* screen = swept.checks ? static_cast<QWidget*>(openChecks()) : openCompany();
    QVERIFY(screen);
    // The company screen is put into editing before typing; the register box is typed into and
    // saved directly.
    if (!swept.checks)
        qobject_cast<CompanyInformationScreen*>(screen)->frame().cmdEdit->click();
    RecordTextBox* typed = field(screen, swept.index);
    QVERIFY(typed);
    const QString shownBefore = typed->text();
    pasteInto(typed, text);
    // The box may not keep everything pasted, so the stored value is checked against what it
    // holds, not against the sweep text.
    const QString took = typed->text();
    if (swept.checks)
        qobject_cast<CheckRegisterScreen*>(screen)->saveButton()->click();
    else
        qobject_cast<CompanyInformationScreen*>(screen)->frame().cmdUpdate->click();
    // takeMessages empties the recorded prompts, so the refusal check sees only what this save
    // said.
    const QStringList messages = prompts().takeMessages();

    const QString where = sweptWith(column, took);
    QCOMPARE(dumpWithout({row}), othersBefore);
    const QVariantMap after = rowOf(row);
    // With the row unchanged, no explanation is needed when the box still shows its old text, or
    // when a blank was typed into a column already stored empty; for example, "  " over an empty
    // Payto.
    if (after == before) {
        const bool blankKept = took.trimmed().isEmpty() && storedText(after.value(column)).isEmpty();
        if (took != shownBefore && !blankKept) {
            const QString fault = refusalFault(messages, took, typed->text());
            QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        }
        return;
    }
    // changedBesides lists every other column of the row that moved; a single one fails the case.
    const QStringList changed = changedBesides(before, after, column);
    QVERIFY2(changed.isEmpty(), qPrintable(where + QStringLiteral(": changed ") + changed.join(u',')));
    const QString fault = checksStoredFault(swept.date, after.value(column), took);
    QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
}

void TestChecksInputSweep::amountEntryTakesOrRefuses_data() {
    QTest::addColumn<QString>("text");
    addSweepRows(QStringLiteral("amount entry"));
}

// Starts a new check with Add, fills the other boxes, pastes into the amount entry and presses
// Update; the outcome must be a new check or nothing stored.
void TestChecksInputSweep::amountEntryTakesOrRefuses() {
    QFETCH(QString, text);
    const QStringList before = dataDump(GetConnection());
    CheckRegisterScreen* screen = openChecks();
    QVERIFY(screen);
    screen->frame().cmdAdd->click();
    typeInto(screen, 1, QStringLiteral("3/20/26"));
    typeInto(screen, 2, QStringLiteral("1004"));
    typeInto(screen, 0, QStringLiteral("041000124"));
    pasteInto(screen->amountEntry(), text);
    const QString took = screen->amountEntry()->text();
    screen->frame().cmdUpdate->click();
    const QStringList messages = prompts().takeMessages();
    const QString where = sweptWith(QStringLiteral("amount entry"), took);
    // If the largest RowKey is still the seeded check, Update added nothing.
    const qint64 last = payablesNumber(QStringLiteral("SELECT max(RowKey) FROM Echeck"));
    // A refusal must leave the whole database as it was, explain itself, keep the typed text and
    // stay in adding, so the entry can be mended.
    if (last == m_check) {
        QCOMPARE(dataDump(GetConnection()), before);
        const QString fault = refusalFault(messages, took, screen->amountEntry()->text());
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        QVERIFY(screen->session().isAdding());
        return;
    }
    QVERIFY2(messages.isEmpty(), qPrintable(where + QStringLiteral(": said ") + messages.join(u'|')));
    // A new check: the amount as typed, in whole cents, with its words; an empty entry is never stored.
    const std::optional<Money> amount = Money::parse(took.trimmed());
    const QVariant stored =
        scalar(GetConnection(), QStringLiteral("SELECT Amount FROM Echeck WHERE RowKey = ?"), {last});
    const QString words =
        payablesText(QStringLiteral("SELECT ifnull(Dollaramount, '') FROM Echeck WHERE RowKey = ?"), {last});
    // A check was stored, so the text the entry took must parse as Money.
    QVERIFY2(amount, qPrintable(where + QStringLiteral(": stored though no amount")));
    QCOMPARE(stored.toLongLong(), amount->units());
    QCOMPARE(amount->units() % 100, 0);
    // Dollaramount is read through ifnull, so a NULL comes back as an empty string and fails the
    // ending check.
    QVERIFY2(words.endsWith(QStringLiteral("/100")), qPrintable(where + QStringLiteral(": words ") + words));
}

BRAIDMERE_TEST(TestChecksInputSweep)
#include "TestChecksInputSweep.moc"
