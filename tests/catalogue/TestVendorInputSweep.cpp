// Every box of the vendor screen given what a front desk may type or paste (see support/InputSweep.h),
// then Update: nothing but the box's own column of the shown vendor changes (and the hidden copy of its
// number the screen writes with every store), and it holds what the box took, or the screen refuses with
// a message, keeps the text and stores nothing.
#include "catalogue/screens/VendorScreen.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/DatabaseStartup.h"
#include "shell/record/screens/RecordFrame.h"
#include "support/InputSweep.h"
#include "support/TestCase.h"

#include <QLineEdit>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The vendor's boxes that take typing and the columns of Suppliers they show.
const char* const kVendorColumns[] = {"CompanyName", "ContactName", "ContactTitle", "Country",
                                      "Address",     "City",        "Region",       "PostalCode",
                                      "Phone",       "Fax",         "HomePage"};

} // namespace

class TestVendorInputSweep : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyBoxTakesOrRefuses_data();
    void everyBoxTakesOrRefuses();

private:
    void setUp() override {
        const Result<void> started = StartDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        // Acme is shown first; O'Neil Supply and the products must stay as they are.
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO Suppliers (CompanyName, ContactName, Phone) VALUES "
                              "('Acme', 'Al', '555-1212'), ('O''Neil Supply', 'Shannon', '555-9999')"));
        RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Categories (CategoryName) VALUES ('Hair')"));
        RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Products (CategoryID, SupplierID, ProductName) "
                                               "VALUES (1, 1, 'Gel'), (1, 2, 'Spray')"));
    }
};

void TestVendorInputSweep::everyBoxTakesOrRefuses_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    for (int index = 1; index <= int(std::size(kVendorColumns)); ++index)
        addSweepRows(QLatin1String(kVendorColumns[index - 1]), index);
}

void TestVendorInputSweep::everyBoxTakesOrRefuses() {
    QFETCH(int, index);
    QFETCH(QString, text);
    const QString column = QLatin1String(kVendorColumns[index - 1]);
    const RowKey vendor{QStringLiteral("Suppliers"), QStringLiteral("SupplierID"), 1};
    const QVariantMap before = rowOf(vendor);
    const QStringList othersBefore = dumpWithout({vendor});

    VendorScreen screen;
    screen.load();
    QCOMPARE(screen.txtFields[1]->text(), QStringLiteral("Acme"));
    QLineEdit* box = screen.txtFields[size_t(index)];
    const QString shown = box->text();
    pasteInto(box, text);
    const QString took = box->text();
    screen.frame().cmdUpdate->click();
    const QStringList messages = prompts().takeMessages();

    QCOMPARE(dumpWithout({vendor}), othersBefore);
    const QVariantMap after = rowOf(vendor);
    const QString where = sweptWith(column, took);
    QVariantMap afterButCopy = after;
    afterButCopy[QStringLiteral("SupplierID1")] = before.value(QStringLiteral("SupplierID1"));
    if (afterButCopy == before) {
        // Nothing stored: the box took nothing new, or the screen said why and kept the text to mend.
        if (took != shown) {
            const QString fault = refusalFault(messages, took, box->text());
            QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        }
        return;
    }
    QStringList changed = changedBesides(before, after, column);
    changed.removeOne(QStringLiteral("SupplierID1"));
    QVERIFY2(changed.isEmpty(), qPrintable(where + QStringLiteral(": changed ") + changed.join(u',')));
    QVERIFY2(
        storedText(after.value(column)) == took,
        qPrintable(where + QStringLiteral(": stored \"%1\"").arg(storedText(after.value(column)).left(40))));
}

BRAIDMERE_TEST(TestVendorInputSweep)

#include "TestVendorInputSweep.moc"
