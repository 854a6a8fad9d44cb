// The printed gift-certificate log: its four selections (whole days, names with wildcards and quotes),
// the pick lists, and the two reports read back from PDF.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "giftcards/GiftLogReports.h"
#include "giftcards/GiftcardsTesting.h"
#include "giftcards/screens/GiftLogReportsScreen.h"
#include "giftcards/screens/GiftcardsScreens.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

using Name = GiftLogReports::Name;

} // namespace

// Registering Name as a metatype lets byName_data declare a column of it and lets byName take it
// back with QFETCH.
Q_DECLARE_METATYPE(braidmere::GiftLogReports::Name)

namespace {

// The certificate numbers of the selected rows, in order.
QStringList numbers(const Result<ReportData>& rows) {
    // A failed selection becomes a one-item list holding its error text, so the comparison fails
    // and shows the error instead of passing as an empty selection.
    if (!rows)
        return {rows.error()};
    QStringList all;
    // Rows are taken in the order the selection returns them, and the expected lists fix that
    // order: March 1 to 15 gives GC-1, GC-2, GC-3 by date.
    for (qsizetype r = 0; r < rows.value().rowCount(); ++r)
        all << rows.value().value(r, u"GiftCertificateID3").toString();
    return all;
}

} // namespace

// Each test starts on a fresh database holding four certificates. It checks the GiftLogReports
// selections directly, then checks the same selections through GiftLogReportsScreen and the
// printed PDF.
class TestGiftLogReports : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void byDates_data();
    void byDates();
    void byName_data();
    void byName();
    void pickLists();
    void dateReportFromTheScreen();
    void nameReportFromTheScreen();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        registerGiftcardsScreens(ScreenRegistry::instance());
        // none is a null QVariant. GC-3 gets it as a missing PurchasedFor but has an empty-string
        // PurchasedBy, and the two "empty" rows of byName_data tell these apart.
        const QVariant none;
        // GC-1 and GC-2 have the same recipient in different letter case. GC-2 carries a time of
        // day, and GC-4 falls before March and has a per cent sign in its recipient.
        add("GC-1", 2500, "2026-03-01", QStringLiteral("Ann Adams"), QStringLiteral("Bob Brown"), "Kim", 101);
        add("GC-2", 5000, "2026-03-14 16:20:00", QStringLiteral("ann adams"), QStringLiteral("Carol O'Neil"),
            "Kim", 102);
        add("GC-3", 1000, "2026-03-15", none, QStringLiteral(""), "Lee", -1);
        add("GC-4", 4000, "2026-02-28", QStringLiteral("Dan 50% Off"), QStringLiteral("Bob Brown"), "Lee",
            103);
    }
    // The amount goes through test::cents. A ticket below zero is stored as a null LongLong, so
    // GC-3 and GC-5 have no ticket number.
    void add(const char* number, qint64 cents, const char* date, const QVariant& purchasedFor,
             const QVariant& purchasedBy, const char* soldBy, qint64 ticket) {
        RUN_OK(
            GetConnection(),
            QStringLiteral(
                "INSERT INTO GiftCertificates (GiftCertificateID3, GiftCertificateSoldAmount, "
                "DatePurchased, PurchasedFor, PurchasedBy, SoldBy, TicketID) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {QString::fromLatin1(number), test::cents(cents), QString::fromLatin1(date), purchasedFor,
             purchasedBy, QString::fromLatin1(soldBy),
             ticket < 0 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(ticket)});
    }
    // This returns null if the registered screen is not a GiftLogReportsScreen.
    GiftLogReportsScreen* open() {
        return qobject_cast<GiftLogReportsScreen*>(
            ScreenRegistry::instance().show(GiftLogReportsScreen::kName));
    }
    // It prints the open report window of this layout to log.pdf in landscape and returns the
    // PDF's text lines. A missing window or a failed print gives a one-line marker, so the
    // caller's comparison fails and says why.
    QStringList printed(const QString& layout) {
        ReportWindow* window = openReport(layout);
        if (!window)
            return {QStringLiteral("no report")};
        const PrintedReport printed(*window, homeFile(QStringLiteral("log.pdf")), PageOrientation::Landscape);
        if (!printed.printed())
            return {QStringLiteral("not printed")};
        return printed.lines();
    }
};

void TestGiftLogReports::byDates_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("selected");
    // A certificate logged with a time of day belongs to its day.
    QTest::newRow("one day, sold late") << QDate(2026, 3, 14) << QDate(2026, 3, 14) << QStringList{"GC-2"};
    // Both ends are included: the 1 March and 15 March certificates are selected, and the 28
    // February one is not.
    QTest::newRow("both end days") << QDate(2026, 3, 1) << QDate(2026, 3, 15)
                                   << QStringList{"GC-1", "GC-2", "GC-3"};
    // A reversed range is not swapped, so it selects nothing.
    QTest::newRow("last before first") << QDate(2026, 3, 15) << QDate(2026, 3, 1) << QStringList{};
}

void TestGiftLogReports::byDates() {
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, selected);
    QCOMPARE(numbers(GiftLogReports::byDates(from, to)), selected);
}

void TestGiftLogReports::byName_data() {
    QTest::addColumn<Name>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("selected");
    QTest::newRow("letter case ignored") << Name::PurchasedBy << "bob brown" << QStringList{"GC-1", "GC-4"};
    QTest::newRow("a quote") << Name::PurchasedBy << "Carol O'Neil" << QStringList{"GC-2"};
    QTest::newRow("star") << Name::PurchasedBy << "*neil" << QStringList{"GC-2"};
    // The ? stands for exactly one character, and case is ignored, so "Ann Adams" and "ann adams"
    // both match.
    QTest::newRow("question mark") << Name::PurchasedFor << "?nn Adams" << QStringList{"GC-1", "GC-2"};
    QTest::newRow("per cent is a letter") << Name::PurchasedFor << "Dan 50% Off" << QStringList{"GC-4"};
    // The per cent sign only matches itself: no name is exactly "Dan%", so nothing is selected.
    QTest::newRow("per cent is no wildcard") << Name::PurchasedFor << "Dan%" << QStringList{};
    // An empty name matches only an empty string, never a null one. Compare GC-3 here with the
    // next row, where its missing PurchasedFor is not matched.
    QTest::newRow("empty: only an empty name") << Name::PurchasedBy << "" << QStringList{"GC-3"};
    QTest::newRow("empty: not a missing name") << Name::PurchasedFor << "" << QStringList{};
}

void TestGiftLogReports::byName() {
    QFETCH(Name, name);
    QFETCH(QString, typed);
    QFETCH(QStringList, selected);
    QCOMPARE(numbers(GiftLogReports::byName(name, typed)), selected);
}

// Each pick list starts with an empty item and holds each name once: the two spellings of Ann
// Adams give one entry, and GC-3's missing or empty names add nothing.
void TestGiftLogReports::pickLists() {
    GiftLogReportsScreen* screen = open();
    const auto items = [&](const char* name) {
        auto* combo = screen->findChild<QComboBox*>(QString::fromLatin1(name));
        QStringList all;
        for (int i = 0; i < combo->count(); ++i)
            all << combo->itemText(i);
        return all;
    };
    QCOMPARE(items("cmbPurchasedFor"), (QStringList{"", "Ann Adams", "Dan 50% Off"}));
    QCOMPARE(items("cmbPurchasedBy"), (QStringList{"", "Bob Brown", "Carol O'Neil"}));
    // Names logged since are offered when the screen opens again.
    add("GC-5", 500, "2026-03-14", QStringLiteral("Zoe"), QStringLiteral("Yan"), "Kim", -1);
    // GC-5 was added while the screen was open. Only after the screen is closed and opened again
    // does Zoe appear, as the last recipient.
    screen->close();
    screen = open();
    QCOMPARE(items("cmbPurchasedFor").last(), QStringLiteral("Zoe"));
    QCOMPARE(screen->findChild<QCalendarWidget*>(QStringLiteral("MonthView4"))->selectedDate(),
             QDate(2026, 3, 14));
}

void TestGiftLogReports::dateReportFromTheScreen() {
    GiftLogReportsScreen* screen = open();
    // Only the start calendar is set. The end of the range comes from the screen's other calendar,
    // which the title shows as 3/14/2026.
    screen->findChild<QCalendarWidget*>(QStringLiteral("MonthView1"))->setSelectedDate(QDate(2026, 3, 1));
    screen->findChild<QPushButton*>(QStringLiteral("cmdDateRange"))->click();
    // The click on cmdDateRange opened the kByDate report, and openReport finds that window.
    ReportWindow* window = openReport(GiftLogReports::kByDate);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(),
             QStringLiteral("All items purchased for between dates 3/1/2026   And    3/14/2026"));
    const QStringList lines = printed(GiftLogReports::kByDate);
    QCOMPARE(lines.value(0), QStringLiteral("Purchased Report"));
    QCOMPARE(lines.value(1), QStringLiteral("Page 1 Total Pages 1 3/14/2026"));
    QCOMPARE(lines.value(2),
             QStringLiteral("Sold Amount: PurchasedFor: TicketID: DatePurchased: SoldBy: PurchasedBy: "
                            "GiftCardNumber#:"));
    // GC-3 (15 March) falls outside the range, which ends on the 14th. The sum line adds $25.00
    // and $50.00 to get $75.00.
    QCOMPARE(lines.mid(3), (QStringList{"$25.00 Ann Adams 101 3/1/2026 Kim Bob Brown GC-1",
                                        "$50.00 ann adams 102 3/14/2026 Kim Carol O'Neil GC-2",
                                        "$75.00 Sum of All Certificates Sold"}));
}

void TestGiftLogReports::nameReportFromTheScreen() {
    GiftLogReportsScreen* screen = open();
    // setEditText types into the combo's edit field instead of picking an item, so the name
    // reaches the selection as typed.
    screen->findChild<QComboBox*>(QStringLiteral("cmbPurchasedFor"))
        ->setEditText(QStringLiteral("Dan 50% Off"));
    screen->findChild<QPushButton*>(QStringLiteral("cmdPurchasedFor"))->click();
    const QStringList lines = printed(GiftLogReports::kByName);
    QCOMPARE(lines.value(0), QStringLiteral("Purchased Report"));
    // The by-name report spells two headings differently from the by-date report: "SoldAmount:"
    // and "Sold By:".
    QCOMPARE(lines.value(2),
             QStringLiteral("SoldAmount: PurchasedFor: TicketID: DatePurchased: Sold By: PurchasedBy: "
                            "GiftCardNumber#:"));
    QCOMPARE(lines.mid(3), (QStringList{"$40.00 Dan 50% Off 103 2/28/2026 Lee Bob Brown GC-4",
                                        "$40.00 Sum of All Certificates Sold"}));
    // The title has two spaces before the name.
    QCOMPARE(openReport(GiftLogReports::kByName)->windowTitle(),
             QStringLiteral("All items purchased for  Dan 50% Off"));
    // The screen goes on beside the report.
    QVERIFY(ScreenRegistry::instance().isOpen(GiftLogReportsScreen::kName));
}

// This registers the class with the test runner; the .moc include below supplies its Q_OBJECT
// code.
BRAIDMERE_TEST(TestGiftLogReports)
#include "TestGiftLogReports.moc"
