#pragma once

#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>
#include <QSqlDatabase>

// Two reports written the way the program's reports are: a ledger grouped by account, and customer
// cards. Their data comes from small tables in a real SQLite file.
namespace braidmere::test {

// A SQLite file at the path, opened on a connection of its own.
QSqlDatabase openFixtureDatabase(const QString& path);

struct LedgerEntry {
    QString account;
    QDate date;
    QString description;
    qint64 amountUnits; // ten-thousandths
};

// Creates the table Ledger in the database and fills it.
void createLedger(QSqlDatabase db, const QList<LedgerEntry>& entries);
// count entries per account, in the accounts given, dated one day apart from 1/2/2026.
QList<LedgerEntry> ledgerEntries(const QStringList& accounts, int count, qint64 amountUnits);

// The ledger rows grouped by account, read through the query helper.
ReportData ledgerData(QSqlDatabase db);
// Title, long date, "Page %p of %P", a group per account with its sum and count, detail lines with dates
// and amounts, and a grand total.
ReportDefinition ledgerReport();

struct CustomerCard {
    QString id;
    QString lastName;
    QString firstName;
    QString city;
};
void createCustomers(QSqlDatabase db, const QList<CustomerCard>& customers);
ReportData customerData(QSqlDatabase db);
// The customer database cards: a framed card per customer, a grey band behind its first line.
ReportDefinition customerCards();

// A column of amounts, one per line ($1.00, $2.00, ...), 43 lines to a page; the last line holds a bare
// number that a money box refuses, so that only the last page cannot be shown.
ReportDefinition amountLines();
ReportData amountsEndingInABareNumber(int lines);

} // namespace braidmere::test
