// The finds of customers by name, given what a front desk may type or paste (see support/InputSweep.h) and
// the two wildcards of SQL's LIKE: nothing breaks, nothing in the file changes, and what is found is the
// names that hold the text as typed (quotes, wildcards and all, letters in either case), or, where none
// does or the text is empty, a message and nothing found.
#include "appointments/tools/screens/CustomerLookupScreen.h"
#include "customers/screens/AddressBookScreen.h"
#include "data/DatabaseStartup.h"
#include "support/InputSweep.h"
#include "support/TestCase.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The names on file: each a customer's last and first name, and a name in the appointment book.
QStringList namesOnFile() {
    return {QStringLiteral("O'Neil"),
            QStringLiteral("Robert'); DROP TABLE Customers;--"),
            QStringLiteral("Zo\u00eb \u65e5\u672c \U0001F487"),
            QStringLiteral("100% Natural"),
            QStringLiteral("Ana_Lee"),
            QStringLiteral("Lovelace"),
            QStringLiteral("Zane")};
}

// The names holding the text as it stands (every name holds the empty text).
QStringList namesHolding(const QString& text) {
    QStringList holding;
    for (const QString& name : namesOnFile()) {
        if (name.contains(text, Qt::CaseInsensitive))
            holding << name;
    }
    std::sort(holding.begin(), holding.end());
    return holding;
}

enum class Find { AddressBookLastName, AddressBookFirstName, AppointmentCustomer };

QList<std::pair<const char*, Find>> finds() {
    return {{"address book by last name", Find::AddressBookLastName},
            {"address book by first name", Find::AddressBookFirstName},
            {"appointment customer look-up", Find::AppointmentCustomer}};
}

} // namespace

class TestFindSweep : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void findsWhatTheTextNames_data();
    void findsWhatTheTextNames();

private:
    void setUp() override {
        const Result<void> started = StartDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        int number = 0;
        for (const QString& name : namesOnFile()) {
            ++number;
            RUN_OK(GetConnection(),
                   QStringLiteral(
                       "INSERT INTO Customers (CustomerID, CompanyName, ContactName) VALUES (?, ?, ?)"),
                   {QStringLiteral("c%1").arg(number), name, name});
            RUN_OK(
                GetConnection(),
                QStringLiteral("INSERT INTO tbl_Appointments (Customer, \"Date\") VALUES (?, '2026-03-14')"),
                {name});
        }
        showSweepHost({1000, 700});
    }
    void tearDown() override { ScreenRegistry::instance().setHost(nullptr); }

    // What the find shows for the text, names in order; the text as the box took it.
    QStringList addressBookFinds(const QString& text, bool lastName, QString& took);
    // The customer the look-up shows after the find, and before it (`shown`).
    QString appointmentCustomerFinds(const QString& text, QString& shown);
};

QStringList TestFindSweep::addressBookFinds(const QString& text, bool lastName, QString& took) {
    AddressBookScreen screen;
    screen.load();
    screen.show();
    (lastName ? screen.optLastName : screen.optFirstName)->setChecked(true);
    pasteInto(screen.txtSearch, text);
    took = screen.txtSearch->text();
    screen.cmdSearch->click();
    QStringList found;
    for (int row = 0; row < screen.lstContacts->count(); ++row)
        found << screen.lstContacts->item(row)->text();
    std::sort(found.begin(), found.end());
    return found;
}

QString TestFindSweep::appointmentCustomerFinds(const QString& text, QString& shown) {
    CustomerLookupScreen screen;
    screen.load();
    screen.show();
    shown = screen.customer();
    prompts().answerInput(text);
    screen.Command1->click();
    return screen.customer();
}

void TestFindSweep::findsWhatTheTextNames_data() {
    QTest::addColumn<int>("find");
    QTest::addColumn<QString>("text");
    for (const auto& [name, find] : finds()) {
        addSweepRows(QLatin1String(name), int(find));
        QTest::addRow("%s: percent", name) << int(find) << QStringLiteral("%");
        QTest::addRow("%s: underscore", name) << int(find) << QStringLiteral("_");
        QTest::addRow("%s: another case", name) << int(find) << QStringLiteral("o'NEIL");
    }
}

void TestFindSweep::findsWhatTheTextNames() {
    QFETCH(int, find);
    QFETCH(QString, text);
    const QStringList before = dataDump(GetConnection());

    const QString where =
        QStringLiteral("%1 given \"%2\"").arg(QLatin1String(QTest::currentDataTag()), text.left(20));
    if (Find(find) == Find::AppointmentCustomer) {
        // Typed into a prompt, as it stands: the first name in the book's order that holds it is shown
        // (the empty text is held by every name), else the customer shown stays and a message says so.
        QString shown;
        const QString found = appointmentCustomerFinds(text, shown);
        const QStringList messages = prompts().takeMessages();
        QVERIFY2(dataDump(GetConnection()) == before,
                 qPrintable(where + QStringLiteral(": the file changed")));
        const QStringList named = namesHolding(text);
        if (named.isEmpty()) {
            QCOMPARE(found, shown);
            QCOMPARE(messages.size(), 1);
        } else {
            QCOMPARE(found, named.first());
        }
        return;
    }

    // Pasted into the box: every name that holds what the box took is listed; the empty text is refused
    // with a message.
    QString took;
    const QStringList found = addressBookFinds(text, Find(find) == Find::AddressBookLastName, took);
    const QStringList messages = prompts().takeMessages();
    QVERIFY2(dataDump(GetConnection()) == before, qPrintable(where + QStringLiteral(": the file changed")));
    if (took.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(where + QStringLiteral(": found ") + found.join(u',')));
        QVERIFY2(!messages.isEmpty(), qPrintable(where + QStringLiteral(": refused unsaid")));
        return;
    }
    QCOMPARE(found, namesHolding(took));
}

BRAIDMERE_TEST(TestFindSweep)

#include "TestFindSweep.moc"
