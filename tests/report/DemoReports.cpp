/*
 * Builds the fixtures the report tests use. It opens a SQLite file on a named connection, creates
 * and fills the Ledger and Customers tables, and reads them back as ReportData. It also defines
 * the reports that lay out those rows. ledgerData goes with ledgerReport and customerData with
 * customerCards; amountsEndingInABareNumber goes with amountLines and needs no database. Positions
 * and sizes in the definitions are twips, given as left, top, width and height, so a Line of zero
 * height is a horizontal rule.
 */
#include "report/DemoReports.h"

#include "core/Dates.h"
#include "core/Money.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace braidmere::test {

using namespace braidmere::rpt;

namespace {

const QColor kNavy(0, 0, 128);
const QColor kDarkBlue(0, 0, 64);
const QColor kLightGrey(224, 224, 224);

// Runs a query already prepared and bound. On failure QFAIL records the database's error text as
// the test's failure and returns from this helper.
void exec(QSqlQuery& query) {
    if (!query.exec())
        QFAIL(qPrintable(query.lastError().text()));
}

} // namespace

// The connection is registered under the fixed name ReportFixture, so a second call replaces the
// earlier connection of that name instead of adding one. A file that cannot be opened ends the
// whole test program through qFatal rather than failing one test.
QSqlDatabase openFixtureDatabase(const QString& path) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ReportFixture"));
    db.setDatabaseName(path);
    if (!db.open())
        qFatal("%s", qPrintable(db.lastError().text()));
    return db;
}

void createLedger(QSqlDatabase db, const QList<LedgerEntry>& entries) {
    QSqlQuery query(db);
    // NOCASE on AccountType and the description makes the database compare and sort them without
    // regard to case. With it, ledgerData's ORDER BY puts 'Sales' and 'SALES' side by side. Amount
    // holds the ten-thousandths as whole numbers.
    query.prepare(
        QStringLiteral("CREATE TABLE Ledger (AccountType TEXT COLLATE NOCASE, TransactionDate TEXT, "
                       "TransactionDescription TEXT COLLATE NOCASE, Amount INTEGER)"));
    exec(query);
    // One transaction around all the inserts, so the rows are committed together in a single
    // write.
    db.transaction();
    // Prepared once. Each exec resets the positional bind count, so the four addBindValue calls of
    // the next entry fill the same four placeholders again.
    query.prepare(QStringLiteral("INSERT INTO Ledger VALUES (?, ?, ?, ?)"));
    for (const LedgerEntry& e : entries) {
        query.addBindValue(e.account);
        query.addBindValue(dates::toIso(e.date));
        query.addBindValue(e.description);
        query.addBindValue(e.amountUnits);
        exec(query);
    }
    db.commit();
}

// Accounts come out in the order given, each with count entries. Example: accounts Sales and
// Checks with count 2 give Sales entry 1 on 2026-01-02, Sales entry 2 on 2026-01-03, then Checks
// entry 1 and 2 on the same two days, all with one amount. A count of 0 or less gives an empty
// list.
QList<LedgerEntry> ledgerEntries(const QStringList& accounts, int count, qint64 amountUnits) {
    QList<LedgerEntry> entries;
    for (const QString& account : accounts) {
        for (int i = 0; i < count; ++i)
            entries.push_back({account, QDate(2026, 1, 2).addDays(i),
                               QStringLiteral("%1 entry %2").arg(account).arg(i + 1), amountUnits});
    }
    return entries;
}

// The ORDER BY ends with rowid so that entries of one account on one day keep their insertion
// order. Amount is read as money and TransactionDate as a date. The rows are then grouped by
// AccountType into one parent row per account, each holding its entries as children. A failed read
// ends the program through qFatal.
ReportData ledgerData(QSqlDatabase db) {
    auto rows =
        ReportData::read(db,
                         {QStringLiteral("SELECT AccountType, TransactionDate, TransactionDescription, "
                                         "Amount FROM Ledger ORDER BY AccountType, TransactionDate, rowid")},
                         {{"Amount", ColumnKind::Money}, {"TransactionDate", ColumnKind::Date}});
    if (!rows)
        qFatal("%s", qPrintable(rows.error()));
    return ReportData::groupBy(rows.value(), {QStringLiteral("AccountType")});
}

ReportDefinition ledgerReport() {
    // The italic bold font shared by the three column captions of the page header.
    const ReportFont heading{.family = "Times New Roman", .size = 9.75, .bold = true, .italic = true};
    // Detail boxes line up under the page header captions: dates at 288, descriptions at 1584 and
    // amounts right aligned at 6480. The amounts are 1800 wide and end at 8280, inside the
    // 9360-twip rule. txtDescription is 4800 wide, ending at 6384 just left of the amounts, and is
    // set to grow. The group footer shows each account's count through Aggregate::Count and
    // fnAccountSum under the amounts; fnGrandTotal sits in the same column in the report footer,
    // framed by a border.
    return {
        .name = "rptDemoLedger",
        .title = "Ledger by Account",
        .reportHeader = {.name = "ReportHeader",
                         .height = 900,
                         .items = {Label{.name = "lblTitle",
                                         .caption = "Transaction Listing",
                                         .rect = {0, 0, 6000, 480},
                                         .font = {.family = "Times New Roman", .size = 20.25, .italic = true},
                                         .color = kNavy},
                                   Label{.name = "lblDate",
                                         .caption = "%D",
                                         .rect = {0, 540, 5000, 240},
                                         .font = {.family = "Verdana", .size = 9.75}}}},
        .pageHeader =
            {.name = "PageHeader",
             .height = 420,
             .items = {Label{.caption = "Date", .rect = {288, 0, 1296, 240}, .font = heading, .color = kNavy},
                       Label{.caption = "Description",
                             .rect = {1584, 0, 4000, 240},
                             .font = heading,
                             .color = kNavy},
                       Label{.caption = "Amount",
                             .rect = {6480, 0, 1800, 240},
                             .font = heading,
                             .color = kNavy,
                             .align = Align::Right},
                       Line{.rect = {0, 300, 9360, 0}}}},
        .groups = {{.header = {.name = "GroupHeader",
                               .height = 300,
                               .items = {Field{.name = "txtAccount",
                                               .field = "AccountType",
                                               .rect = {0, 30, 4320, 240},
                                               .font = {.size = 9.75, .bold = true}}}},
                    .footer = {.name = "GroupFooter",
                               .height = 560,
                               .items = {Line{.rect = {4680, 30, 3600, 0}},
                                         Label{.caption = "Sum", .rect = {1584, 90, 1000, 240}},
                                         Label{.caption = "Entries:", .rect = {2700, 90, 900, 240}},
                                         Function{.name = "fnAccountCount",
                                                  .function = Aggregate::Count,
                                                  .rect = {3600, 90, 600, 240}},
                                         Function{.name = "fnAccountSum",
                                                  .field = "Amount",
                                                  .rect = {6480, 90, 1800, 240},
                                                  .format = fmt::dollars,
                                                  .font = {.bold = true},
                                                  .align = Align::Right}}}}},
        .detail = {.name = "Detail",
                   .height = 260,
                   .items = {Field{.name = "txtDate",
                                   .field = "TransactionDate",
                                   .rect = {288, 0, 1296, 240},
                                   .format = fmt::date},
                             Field{.name = "txtDescription",
                                   .field = "TransactionDescription",
                                   .rect = {1584, 0, 4800, 240},
                                   .grows = true},
                             Field{.name = "txtAmount",
                                   .field = "Amount",
                                   .rect = {6480, 0, 1800, 240},
                                   .format = fmt::dollars,
                                   .align = Align::Right}}},
        .pageFooter = {.name = "PageFooter",
                       .height = 300,
                       .items = {Label{.name = "lblFooterDate", .caption = "%d", .rect = {0, 0, 2000, 240}},
                                 Label{.name = "lblPage",
                                       .caption = "Page %p of %P",
                                       .rect = {5760, 0, 2520, 240},
                                       .align = Align::Right}}},
        .reportFooter = {.name = "ReportFooter",
                         .height = 500,
                         .items = {Label{.caption = "Grand Total",
                                         .rect = {1584, 120, 2000, 240},
                                         .font = {.size = 9.75, .bold = true}},
                                   Function{.name = "fnGrandTotal",
                                            .field = "Amount",
                                            .rect = {6480, 120, 1800, 260},
                                            .format = fmt::dollars,
                                            .font = {.size = 9.75, .bold = true},
                                            .align = Align::Right,
                                            .border = true}}},
    };
}

// Only CustomerID, CompanyName, ContactName and City come from the cards: lastName is stored as
// CompanyName and firstName as ContactName. Every Phone is the literal '000-0000', and the other
// columns stay NULL. There is no transaction here, unlike createLedger, so each insert commits on
// its own.
void createCustomers(QSqlDatabase db, const QList<CustomerCard>& customers) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "CREATE TABLE Customers (CustomerID TEXT COLLATE NOCASE, CompanyName TEXT, ContactName TEXT, "
        "ContactTitle TEXT, Address TEXT, City TEXT, Region TEXT, PostalCode TEXT, Phone TEXT, Fax TEXT, "
        "Email TEXT, BirthdayReminder TEXT, CreditCardNumber TEXT, CardHoldersName TEXT, "
        "CreditCardExpDate TEXT, TypePayments TEXT)"));
    exec(query);
    query.prepare(QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName, City, Phone) "
                                 "VALUES (?, ?, ?, ?, '000-0000')"));
    for (const CustomerCard& c : customers) {
        query.addBindValue(c.id);
        query.addBindValue(c.lastName);
        query.addBindValue(c.firstName);
        query.addBindValue(c.city);
        exec(query);
    }
}

ReportData customerData(QSqlDatabase db) {
    // Sorted by CompanyName, which holds the cards' lastName, and left ungrouped, so each customer
    // is one row of the detail section.
    auto rows = ReportData::read(db, {QStringLiteral("SELECT * FROM Customers ORDER BY CompanyName")});
    if (!rows)
        qFatal("%s", qPrintable(rows.error()));
    return rows.value();
}

ReportDefinition customerCards() {
    const ReportFont bold{.size = 9.75, .bold = true};
    const ReportFont block{.family = "Verdana", .size = 9.75};
    // A card line: its caption at the card's left edge and its value after it, and where given a
    // second pair from the middle of the card.
    std::vector<ReportItem> card{
        Shape{.name = "shpBand", .rect = {72, 72, 9144, 288}, .fill = kLightGrey},
        Shape{.name = "shpFrame", .rect = {72, 72, 9144, 2664}, .border = true},
        Line{.name = "linCard", .rect = {0, 2808, 9360, 0}, .dashed = true},
    };
    // pair captures card by reference and appends to it, so every call must come before card is
    // moved into the definition below. Captions at 144 get 1440 twips and those at 4608 get 1872,
    // so values start at 1584 and 6480. With the default width 2736, the left value ends at 4320,
    // short of the right column, and the right one at 9216, the frame's right edge (72 + 9144).
    const auto pair = [&](int line, int left, const char* caption, const char* field, int valueWidth = 2736,
                          QColor color = Qt::black) {
        const int top = 72 + line * 288;
        const int captionWidth = left < 4608 ? 1440 : 1872;
        card.push_back(
            Label{.caption = caption, .rect = {left, top, captionWidth, 240}, .font = bold, .color = color});
        card.push_back(Field{.name = QStringLiteral("txt%1").arg(QLatin1String(field)),
                             .field = field,
                             .rect = {left + captionWidth, top, valueWidth, 240},
                             .font = bold,
                             .color = color});
    };
    pair(0, 144, "CustomerID:", "CustomerID", 2736, kDarkBlue);
    pair(0, 4608, "Customer:", "CompanyName");
    pair(1, 144, "Contact:", "ContactName");
    pair(1, 4608, "ContactTitle:", "ContactTitle");
    pair(2, 144, "Address:", "Address");
    pair(2, 4608, "City:", "City", 1152);
    card.push_back(Label{.caption = "State:", .rect = {7632, 72 + 2 * 288, 720, 240}, .font = bold});
    card.push_back(Field{.field = "Region", .rect = {8352, 72 + 2 * 288, 864, 240}, .font = bold});
    pair(3, 144, "PostalCode:", "PostalCode");
    pair(4, 144, "Phone:", "Phone");
    pair(4, 4608, "Cell:", "Fax");
    pair(5, 144, "Email:", "Email");
    pair(6, 144, "Birthday:", "BirthdayReminder");
    pair(7, 144, "CreditCard#", "CreditCardNumber");
    pair(7, 4608, "CardHolder", "CardHoldersName");
    pair(8, 144, "CC ExpDate:", "CreditCardExpDate");
    pair(8, 4608, "CreditCard Type:", "TypePayments");

    // The page header shows Pg# over %p and Total Pgs over %P, the codes ledgerReport writes as
    // 'Page %p of %P', with %D beside them. The detail section is one card per customer, 2880
    // twips high.
    return {
        .name = "DataReportCustomers",
        .title = "Customers Database",
        .maximized = true,
        .reportHeader = {.height = 400,
                         .items = {Label{.caption = "Customer Database",
                                         .rect = {0, 0, 9360, 300},
                                         .font = bold,
                                         .align = Align::Center}}},
        .pageHeader =
            {.height = 600,
             .items =
                 {Label{.caption = "Pg#", .rect = {0, 0, 720, 240}, .font = block, .color = kDarkBlue},
                  Label{.caption = "%p", .rect = {1080, 0, 1000, 240}, .font = block, .color = kDarkBlue},
                  Label{
                      .caption = "Total Pgs", .rect = {0, 288, 1080, 240}, .font = block, .color = kDarkBlue},
                  Label{.caption = "%P", .rect = {1080, 288, 1000, 240}, .font = block, .color = kDarkBlue},
                  Label{.caption = "%D", .rect = {2880, 0, 4320, 240}, .font = block}}},
        .detail = {.name = "Section1", .height = 2880, .items = std::move(card)},
    };
}

// Each detail line is one Amount box formatted with fmt::currency. There is no header, footer or
// group, so every page holds only detail lines.
ReportDefinition amountLines() {
    // A letter page's body is 12,960 twips high: 43 lines of 300.
    return ReportDefinition{
        .name = QStringLiteral("rptAmounts"),
        .title = QStringLiteral("Amounts"),
        .detail = {.height = 300,
                   .items = {Field{.field = QStringLiteral("Amount"),
                                   .rect = {0, 0, 2000, 240},
                                   .format = fmt::currency}}},
    };
}

// Gives lines rows. Rows 1 to lines - 1 hold Money of $1.00, $2.00 and so on, and the final row
// holds the plain qint64 155000 instead of Money. Example: 44 lines at 43 to a page put the 43
// amounts on page one and the bare number alone on page two. A lines of 1 or less gives only the
// bare number.
ReportData amountsEndingInABareNumber(int lines) {
    ReportData rows({QStringLiteral("Amount")});
    for (int i = 1; i < lines; ++i)
        rows.addRow({QVariant::fromValue(Money::fromCents(i * 100))});
    rows.addRow({QVariant(qint64(155000))});
    return rows;
}

} // namespace braidmere::test
