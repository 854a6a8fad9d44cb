// The items a report places most, printed to PDF and read back: a heading and a caption made at run time
// print as given, a field prints its field, and a money field prints in the "$"#,##0.00 format.
#include "core/Money.h"
#include "report/ReportItems.h"
#include "report/screens/ReportWindow.h"
#include "support/PrintedReport.h"
#include "support/TestCase.h"

#include <QTest>

using namespace braidmere;

class TestReportItems : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void printed_data();
    void printed();
};

void TestReportItems::printed_data() {
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("shown");
    QTest::newRow("thousands") << qint64(123450) << QStringLiteral("$1,234.50");
    QTest::newRow("a negative amount") << qint64(-123450) << QStringLiteral("-$1,234.50");
    QTest::newRow("nothing") << qint64(0) << QStringLiteral("$0.00");
}

void TestReportItems::printed() {
    QFETCH(qint64, cents);
    QFETCH(QString, shown);
    using namespace rpt;
    const QString amountHeading = QStringLiteral("Sold Amount:"); // as a report makes a heading when it runs
    const ReportDefinition layout{
        .name = QStringLiteral("items"),
        .title = QStringLiteral("Items"),
        .pageHeader = {.name = QStringLiteral("PageHeader"),
                       .height = 300,
                       .items = {heading("Customer", {0, 0, 2000, 240}),
                                 heading(amountHeading, {3000, 0, 2000, 240})}},
        .detail = {.name = QStringLiteral("Detail"),
                   .height = 260,
                   .items = {field("CompanyName", {0, 0, 2000, 240}),
                             money("Amount", {3000, 0, 2000, 240}, {.align = Align::Right})}},
    };
    ReportData rows({QStringLiteral("CompanyName"), QStringLiteral("Amount")});
    rows.addRow({QStringLiteral("O'Neil"), QVariant::fromValue(Money::fromCents(cents))});

    ReportWindow window(layout, std::move(rows));
    const test::PrintedReport report(window, homeFile(QStringLiteral("items.pdf")));
    QVERIFY2(report.printed(), qPrintable(report.error()));
    QCOMPARE(report.lines(),
             QStringList({QStringLiteral("Customer Sold Amount:"), QStringLiteral("O'Neil ") + shown}));
}

BRAIDMERE_TEST(TestReportItems)
#include "TestReportItems.moc"
