/*
 * Supplies a payables fixture on top of LedgerScreenCase. Invoices go into Supplier, product
 * suppliers into Suppliers and vendor entries into AddressBook, each written through writeOrFail
 * on the main connection, so a failed insert fails the running case. Typed dollar text becomes
 * stored Money units, and a null text pointer becomes an SQL null. PayablesScreenCase opens the
 * payables, address book and suppliers screens through the registry, finds their boxes by the
 * object name txtFields(n), and queues the answer for the next Post Transaction dialog before the
 * click that raises it.
 */
#pragma once

#include "ledger/LedgerTesting.h"
#include "ledger/screens/PayablesScreen.h"
#include "ledger/screens/SuppliersListScreen.h"
#include "ledger/screens/VendorAddressBookScreen.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"

#include <QDialog>
#include <QPushButton>

// The payables screens over a started database, with invoices, address-book entries and product
// suppliers written straight into it.
namespace braidmere::test {

// An invoice as stored. Amounts are typed dollars ("100", "12.5"); a null `due` leaves the due date empty.
struct TestInvoice {
    // Written to the Supplier row's BusinessID; supplierId and ledgerId fill SupplierID and
    // ledgerid and stay 0 unless a case sets them.
    qint64 id;
    const char* name;
    const char* invoice;
    const char* due;
    const char* amountDue;
    const char* paid;
    const char* balance;
    qint64 supplierId = 0;
    qint64 ledgerId = 0;
};

// Non-null text is parsed by dollars() and stored as its units(); null stays a null column, so a
// test can leave paid or balance empty.
inline QVariant storedDollars(const char* text) {
    return text ? QVariant(dollars(text).units()) : QVariant();
}

// Address, city, state, zip and phone are fixed for every invoice; due is stored as the text
// given, so the screen reads back exactly what the case wrote.
inline void addInvoice(const TestInvoice& invoice) {
    writeOrFail(
        QStringLiteral("INSERT INTO Supplier (BusinessID, SupplierID, Name, Address, City, State, Zip, "
                       "Phone, InvoiceNumber, Due, AmountDue, Paid, Balance, ledgerid) "
                       "VALUES (?, ?, ?, '1 Main St', 'Dayton', 'OH', '45402', '555-0100', ?, ?, ?, ?, "
                       "?, ?)"),
        {invoice.id, invoice.supplierId, QString::fromUtf8(invoice.name), QString::fromUtf8(invoice.invoice),
         invoice.due ? QVariant(QString::fromLatin1(invoice.due)) : QVariant(),
         storedDollars(invoice.amountDue), storedDollars(invoice.paid), storedDollars(invoice.balance),
         invoice.ledgerId});
}

// Only the ID, company and contact vary; title, address, region, postal code, country, phone, fax
// and home page are the same for every supplier, which lets the copy cases compare against one
// fixed line.
inline void addSupplier(qint64 id, const QString& company,
                        const QString& contact = QStringLiteral("Pat Lee")) {
    writeOrFail(
        QStringLiteral("INSERT INTO Suppliers (SupplierID, CompanyName, ContactName, ContactTitle, Address, "
                       "City, Region, PostalCode, Country, Phone, Fax, HomePage) VALUES (?, ?, ?, 'Owner', "
                       "'9 Mill Rd', 'Akron', 'OH', '44301', 'USA', '555-0199', '555-0198', 'example.com')"),
        {id, company, contact});
}

// The fixed last name, address, city, state, zip and phone are the values that
// enterStartsAnInvoice expects to see copied onto the payables screen.
inline void addAddressBookEntry(qint64 id, const QString& company) {
    writeOrFail(
        QStringLiteral("INSERT INTO AddressBook (BusinessID, CompanyName, LastName, Address, City, State, "
                       "Zip, Phone, Fax) VALUES (?, ?, 'Ray', '4 Elm St', 'Kent', 'OH', '44240', "
                       "'555-0111', '555-0112')"),
        {id, company});
}

// The query's single value read as a 64-bit integer, typically a count(*) or a key.
inline qint64 payablesNumber(const QString& sql, const QVariantList& values = {}) {
    return scalar(GetConnection(), sql, values).toLongLong();
}

inline QString payablesText(const QString& sql, const QVariantList& values = {}) {
    return scalar(GetConnection(), sql, values).toString();
}

// Each open* shows its screen through the registry and qobject_casts it, so a case gets null back
// if the registered widget is not of that type.
class PayablesScreenCase : public LedgerScreenCase {
protected:
    static PayablesScreen* openPayables() {
        return qobject_cast<PayablesScreen*>(registry().show(screens::Frmpayables));
    }
    static VendorAddressBookScreen* openAddressBook() {
        return qobject_cast<VendorAddressBookScreen*>(registry().show(screens::Addressbook));
    }
    static SuppliersListScreen* openSuppliers() {
        return qobject_cast<SuppliersListScreen*>(registry().show(screens::SuppliersAddress));
    }
    // Reaches a box through the screen's own box(index) rather than by object name as field()
    // does.
    static RecordTextBox* payablesBox(PayablesScreen* screen, int index) {
        return qobject_cast<RecordTextBox*>(screen->box(index));
    }
    static RecordTextBox* field(QWidget* screen, int index) {
        return screen->findChild<RecordTextBox*>(QStringLiteral("txtFields(%1)").arg(index));
    }
    // Types into the boxes, as pasting would.
    static void type(QWidget* screen, const QList<std::pair<int, QString>>& typed) {
        for (const auto& [index, value] : typed)
            field(screen, index)->setText(value);
    }
    // The next Post Transaction dialog answered OK, or Cancel.
    void answerPostDialog(bool ok) {
        // The handler clicks OK or Cancel by object name and hands back the dialog's result as it
        // stands after the click.
        prompts().answerDialog([ok](QDialog& d) {
            d.findChild<QPushButton*>(ok ? QStringLiteral("cmdOk") : QStringLiteral("cmdCancel"))->click();
            return d.result();
        });
    }
};

} // namespace braidmere::test
