/*
 * Helpers that write checks and company rows straight into Echeck and CompanyInformation, and a
 * test base that opens the check register and company information screens through the registry.
 * Each check row is stored with a fixed Dollaramount text and ABA number. Screen boxes are found
 * by their object name txtFields(n) and read or typed the same way whatever widget kind holds
 * them. storedCheck reads a stored row back as one pipe-joined string, so a test can compare what
 * a screen saved in a single step.
 */
#pragma once

#include "ledger/PayablesTesting.h"
#include "ledger/screens/CheckRegisterScreen.h"
#include "ledger/screens/CompanyInformationScreen.h"

#include <QLineEdit>
#include <QPlainTextEdit>

// The check register and the company information over a started database, with checks and the company
// row written straight into it.
namespace braidmere::test {

// A check as stored. The amount is typed dollars ("125.5"); a null one stays empty.
struct TestCheck {
    const char* accountNumber;
    const char* date; // ISO
    const char* number;
    const char* payee;
    const char* amount;
    const char* memo = "";
    // Zero unless set, and written to ledgerid as given.
    qint64 ledgerId = 0;
};

// Account number, payee and memo are read as UTF-8, while date and number are read as Latin-1. The
// amount passes through storedDollars before being written. The returned key is the largest RowKey
// in Echeck, taken to be the row just written.
inline qint64 addCheck(const TestCheck& check) {
    writeOrFail(QStringLiteral("INSERT INTO Echeck (AccountNumber, \"Date\", \"Check\", Payto, Amount, "
                               "Dollaramount, Memo, ABA, ledgerid) VALUES (?, ?, ?, ?, ?, 'stored words', ?, "
                               "'041000124', ?)"),
                {QString::fromUtf8(check.accountNumber), QString::fromLatin1(check.date),
                 QString::fromLatin1(check.number), QString::fromUtf8(check.payee),
                 storedDollars(check.amount), QString::fromUtf8(check.memo), check.ledgerId});
    return payablesNumber(QStringLiteral("SELECT max(RowKey) FROM Echeck"));
}

// Only the company name varies; every other column gets the same fixed address and phone values.
inline void addCompany(const QString& name) {
    writeOrFail(QStringLiteral("INSERT INTO CompanyInformation (CompanyName, Address, City, StateOrProvince, "
                               "PostalCode, Country, PhoneNumber, FaxNumber) VALUES (?, '12 Elm St', "
                               "'Dayton', 'OH', '45402', 'USA', '555-0100', '555-0101')"),
                {name});
}

class ChecksScreenCase : public PayablesScreenCase {
protected:
    // Returns null when the registry shows something that is not a CheckRegisterScreen.
    static CheckRegisterScreen* openChecks() {
        return qobject_cast<CheckRegisterScreen*>(registry().show(screens::frmchecks));
    }
    static CompanyInformationScreen* openCompany() {
        return qobject_cast<CompanyInformationScreen*>(registry().show(screens::CompanyInformation));
    }
    // What a box of the screen shows, whatever kind of box it is.
    static QString shown(QWidget* screen, int index) {
        QWidget* box = screen->findChild<QWidget*>(QStringLiteral("txtFields(%1)").arg(index));
        if (auto* text = qobject_cast<RecordTextBox*>(box))
            return text->shownText();
        if (auto* line = qobject_cast<QLineEdit*>(box))
            return line->text();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
            return plain->toPlainText();
        // Returns a marker naming the index instead of failing, so a comparison against it shows
        // which box was missing.
        return QStringLiteral("<no box %1>").arg(index);
    }
    // Unlike shown, a missing box records a failure for the current test through QTest::qFail.
    static void typeInto(QWidget* screen, int index, const QString& text) {
        QWidget* box = screen->findChild<QWidget*>(QStringLiteral("txtFields(%1)").arg(index));
        if (auto* field = qobject_cast<RecordTextBox*>(box))
            field->setText(text);
        else if (auto* line = qobject_cast<QLineEdit*>(box))
            line->setText(text);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
            plain->setPlainText(text);
        else
            QTest::qFail(qPrintable(QStringLiteral("no box %1").arg(index)), __FILE__, __LINE__);
    }
    // "Payto|Amount|Dollaramount|ledgerid" of a stored check.
    static QString storedCheck(qint64 rowKey) {
        // ifnull turns a null Amount, Dollaramount or ledgerid into an empty field, so a null
        // amount shows as two adjacent pipes.
        return payablesText(
            QStringLiteral("SELECT Payto || '|' || ifnull(Amount, '') || '|' || "
                           "ifnull(Dollaramount, '') || '|' || ifnull(ledgerid, '') FROM Echeck "
                           "WHERE RowKey = ?"),
            {rowKey});
    }
};

} // namespace braidmere::test
