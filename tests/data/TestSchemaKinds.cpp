// The kinds of the schema's money, date, yes/no and percentage columns, held against the schema's own
// description of each table rather than the program's table of tables: a column that changes its kind or
// goes missing shows here.
#include "data/ColumnKinds.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/DatabaseStartup.h"
#include "data/Schema.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Each table with its columns of a kind other than text and plain number; the mark before each name is its
// kind: "$" money (currency), "@" a date, "&" a date and time, "?" yes/no, "%" a percentage (7.5 means 7.5
// per cent).
const char* const kKindedColumns =
    "Customers: ?Active ?Solicit $GiftCardBalance $GiftCardBalance2 $PackageIssuedAmt\n"
    "Orders: @OrderDate $RetailTotal $WholesaleTotal $ServiceTotal $SalesTaxState $SalesTaxCounty "
    "$SalesTaxCity $SubTotal $TaxTotal $AllTotal $AmountTendered $Change $Tips $ChangeDue "
    "$GiftCertificateSold @ExpirationDate $CashBalance $StoredBalance $CreditCardAMT $CashAMT $CheckAMT "
    "$DebitAMT $PaymentGiftCertificateAMT $PaymentPkgAmt\n"
    "OrderDetails: $UnitPrice $SalesPrice $WholesalePrice %Discount %StateSalesTax %CitySalesTax "
    "%CountySalesTax @TicketDate\n"
    "OrderDetails2: $UnitPrice $SalesPrice $WholesalePrice %Discount %StateSalesTax %CitySalesTax "
    "%CountySalesTax @TicketDate\n"
    "AddChildren: ?Male ?Female\n"
    "ChildSchedule: @DateScheduledBegin @DateScheduledEnd\n"
    "Products: $UnitPrice ?Discontinued $SalesPrice $WholesalePrice %StateSalesTax %CitySalesTax "
    "%CountySalesTax $WholesaleAmount\n"
    "Services: $UnitPrice $SalesPrice $WholesalePrice %StateSalesTax %CitySalesTax %CountySalesTax\n"
    "TblProducts: $Price\n"
    "PurchaseOrder: @DateOrdered\n"
    "Employees: @BirthDate $PayRate @HireDate @TerminationDate $Totals $CommissionsPaid\n"
    "EmpSchedule: @DateScheduledBegin @DateScheduledEnd\n"
    "Payroll: @DatePaid @PayPeriodEnd $PayRate $Totals $FICA $Medicare $FederalIncomeTax $FedTax $StateTax "
    "$CityTax $Medical $MiscDed $XtraWitholding $DeductionTotals $SubjecttoWithholding $TaxableThisPeriod\n"
    "SetTaxRate: $WitholdingAllowance %SSTaxRate %MedicareTaxRate\n"
    "BusinessLedger: @TransactionDate $TransactionAmount $TransactionAmountNeg $DepositAmount "
    "$WithdrawalAmount\n"
    "Echeck: @Date $Amount\n"
    "Supplier: @Date @Due $AmountDue $Paid $Balance @Date1 @Date2 @Date3 $Paid1 $Paid2 $Paid3\n"
    "CashDrawer: $CashDrawer $PettyCash @CashDrawerDate $TodaysBalance\n"
    "BoothRental: @BirthDate @ContractDate @TerminationDate $RentalRate\n"
    "BoothRental1: @RentalDate @RentalDateBegin @RentalDateEnd $RentalAmount $TransactionAmount "
    "@TransactionDate\n"
    "tbl_Appointments: @Date ?Complete\n"
    "Tanning: @CustomerTanDate\n"
    "GiftCertificates: $GiftCertificateSoldAmount @ExpirationDate $CurrentBalance @DatePurchased "
    "&CreditedOn\n"
    "RenewalPackages: $PackagePrice @DateBegin @DateEnd @DateRenewalReminder\n"
    "CustomerTicketTotals: @FirstOn $Redeemed $CarriedOver $PackageUsed\n"
    "LedgerTotals: $Credits $Debits\n"
    "PaymentTypeTotals: $CashAmo $CheckAmo $CreditCardAmo $GiftAmo $DebitCardAmo $CashWhole $CheckWhole "
    "$CreditCardWhole $GiftWhole $DebitCardWhole\n";

struct KindedColumn {
    QString table;
    QString column;
    ColumnKind kind;
};

QList<KindedColumn> kindedColumns() {
    QList<KindedColumn> columns;
    for (const QString& line : QString::fromLatin1(kKindedColumns).split(u'\n', Qt::SkipEmptyParts)) {
        const QString table = line.section(u':', 0, 0);
        for (const QString& entry : line.section(u':', 1).split(u' ', Qt::SkipEmptyParts)) {
            const QChar mark = entry.front();
            const ColumnKind kind = mark == u'$'   ? ColumnKind::Money
                                    : mark == u'@' ? ColumnKind::Date
                                    : mark == u'&' ? ColumnKind::DateTime
                                    : mark == u'?' ? ColumnKind::YesNo
                                                   : ColumnKind::Percent;
            columns.push_back({table, entry.mid(1), kind});
        }
    }
    return columns;
}

QString kindName(std::optional<ColumnKind> kind) {
    if (!kind)
        return QStringLiteral("missing");
    switch (*kind) {
    case ColumnKind::Text:
        return QStringLiteral("text");
    case ColumnKind::Number:
        return QStringLiteral("number");
    case ColumnKind::Money:
        return QStringLiteral("money");
    case ColumnKind::Percent:
        return QStringLiteral("percent");
    case ColumnKind::YesNo:
        return QStringLiteral("yes/no");
    case ColumnKind::Date:
        return QStringLiteral("date");
    case ColumnKind::DateTime:
        return QStringLiteral("date and time");
    }
    return QStringLiteral("unknown");
}

// How a new database stores each kind: money as whole ten-thousandths and yes/no as 1/0 in integers,
// dates as ISO text, percentages as reals.
QString storageOf(ColumnKind kind) {
    switch (kind) {
    case ColumnKind::Money:
    case ColumnKind::YesNo:
        return QStringLiteral("INTEGER");
    case ColumnKind::Date:
    case ColumnKind::DateTime:
        return QStringLiteral("TEXT");
    default:
        return QStringLiteral("REAL");
    }
}

} // namespace

class TestSchemaKinds : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void kindedColumnsHaveTheirKind();
    void noOtherColumnIsKinded();
};

void TestSchemaKinds::kindedColumnsHaveTheirKind() {
    const Result<void> started = StartDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    QSqlDatabase db = GetConnection();
    QStringList expected;
    QStringList actual;
    for (const KindedColumn& c : kindedColumns()) {
        const QString name = c.table + u'.' + c.column + u' ';
        expected << name + kindName(c.kind) + u' ' + storageOf(c.kind);
        const QVariant storage =
            scalar(db, QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
                   {c.table, c.column});
        actual << name + kindName(ColumnKinds::find(c.table, c.column)) + u' ' +
                      (storage.isValid() ? storage.toString().section(u' ', 0, 0)
                                         : QStringLiteral("missing"));
    }
    QCOMPARE(actual, expected);
}

void TestSchemaKinds::noOtherColumnIsKinded() {
    // The columns described as text or a plain number keep that kind, with chosen exceptions: an order
    // total is an amount of money, the payroll's tax rates are percentages like every other rate, and
    // the vendor book's reminder is the date its own screen edits.
    QStringList kinded{QStringLiteral("PurchaseOrder.TotalAmount"), QStringLiteral("Payroll.StateTaxRate"),
                       QStringLiteral("Payroll.CityTaxRate"), QStringLiteral("AddressBook.Reminder")};
    for (const KindedColumn& c : kindedColumns())
        kinded << c.table + u'.' + c.column;
    QStringList extra;
    for (const schema::Table& table : schema::tables()) {
        for (const schema::Column& column : table.columns) {
            const QString name = QString::fromLatin1(table.name) + u'.' + QString::fromLatin1(column.name);
            const ColumnKind kind = column.kind();
            if (kind != ColumnKind::Text && kind != ColumnKind::Number &&
                !kinded.contains(name, Qt::CaseInsensitive))
                extra << name + u' ' + kindName(kind);
        }
    }
    QVERIFY2(extra.isEmpty(), qPrintable(extra.join(QStringLiteral(", "))));
}

BRAIDMERE_TEST(TestSchemaKinds)
#include "TestSchemaKinds.moc"
