// The book's rows: which row a time falls on, and which rows an appointment paints for each length code.
#include "appointments/BookLayout.h"
#include "core/TimeOfDay.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

// Each data row pairs a clock time with its expected book row; rows run from 1 at 7:00 am to 61 at
// 10:00 pm, one per quarter hour.
class TestBookLayout : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void timeToRow_data();
    void timeToRow();
    void rowLabels();
    void paintedRows_data();
    void paintedRows();
    void bookHours_data();
    void bookHours();
    void storedRows_data();
    void storedRows();
};

void TestBookLayout::timeToRow_data() {
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("row");
    QTest::newRow("first row") << "7:00 am" << 1;
    // 9:15 am is 135 minutes after 7:00, or nine quarters, so it is row 1 + 9 = 10. Noon (300
    // minutes, 20 quarters) gives 21, and 10:00 pm (900 minutes, 60 quarters) gives 61.
    QTest::newRow("quarter past nine") << "9:15 am" << 10;
    QTest::newRow("noon") << "12:00 pm" << 21;
    QTest::newRow("six pm") << "6:00 pm" << 45;
    QTest::newRow("last row") << "10:00 pm" << 61;
    // 9:10 am is 130 minutes, or 8.67 quarters, which rounds to 9 and so lands on the same row as
    // 9:15.
    QTest::newRow("between quarters rounds to the nearest") << "9:10 am" << 10;
    // Times before 7:00 am are held at row 1, but later times are not held at the last row: 10:30
    // pm is 62 quarters and gives row 63.
    QTest::newRow("before opening is clipped to the first row") << "6:45 am" << 1;
    QTest::newRow("long before opening") << "6:30 am" << 1;
    QTest::newRow("after closing lies past the last row") << "10:30 pm" << 63;
}

void TestBookLayout::timeToRow() {
    QFETCH(QString, time);
    QFETCH(int, row);
    // The dereference relies on every time in the table parsing.
    QCOMPARE(book::rowOf(*timeofday::parseMinutes(time)), row);
}

void TestBookLayout::rowLabels() {
    // minutesOfRow turns a row back into minutes, and label prints them on the 12-hour clock; rows
    // 20 and 21 show the change from am to pm at noon.
    QCOMPARE(book::label(book::minutesOfRow(1)), QStringLiteral("7:00 am"));
    QCOMPARE(book::label(book::minutesOfRow(20)), QStringLiteral("11:45 am"));
    QCOMPARE(book::label(book::minutesOfRow(21)), QStringLiteral("12:00 pm"));
    QCOMPARE(book::label(book::minutesOfRow(61)), QStringLiteral("10:00 pm"));
    QCOMPARE(book::kLastRow, 61);
}

void TestBookLayout::paintedRows_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("freeTextRow");
    // Each data row gives the first and last painted rows and the row that carries free text,
    // where 0 means no such row. At 9:00 am (row 9), 60 minutes paints rows 9 to 12 with free text
    // on row 10.
    QTest::newRow("15 minutes: one row") << "9:00 am" << 15 << 9 << 9 << 0;
    QTest::newRow("60 minutes: four rows") << "9:00 am" << 60 << 9 << 12 << 10;
    QTest::newRow("240 minutes: sixteen rows") << "9:00 am" << 240 << 9 << 24 << 10;
    // 24 minutes is 1.6 quarters and paints two rows, whereas 720 below is the day-off code. 20
    // minutes paints only one row yet still names row 10 for free text.
    QTest::newRow("24 is two rows, not a day off") << "9:00 am" << 24 << 9 << 10 << 10;
    QTest::newRow("20 paints one row, its free text the next") << "9:00 am" << 20 << 9 << 9 << 10;
    QTest::newRow("under 15 minutes is one row") << "9:00 am" << 5 << 9 << 9 << 0;
    QTest::newRow("no length is one row") << "9:00 am" << 0 << 9 << 9 << 0;
    // 9:30 pm is row 59, and an hour would reach row 62, so the span stops at 61 and free text
    // stays on 60. At 10:00 pm the free-text row would lie past the book, so it is 0.
    QTest::newRow("clipped at the last row") << "9:30 pm" << 60 << 59 << 61 << 60;
    QTest::newRow("at ten pm: the last row, no free text") << "10:00 pm" << 30 << 61 << 61 << 0;
    // Length 1 paints from the start to the end of the book. Length 2 paints from the start of the
    // book up to the start. 720 paints every row whatever the start.
    QTest::newRow("time out: to the last row") << "6:00 pm" << 1 << 45 << 61 << 0;
    QTest::newRow("time in: from the first row") << "9:00 am" << 2 << 1 << 9 << 0;
    QTest::newRow("day off: every row") << "3:00 pm" << 720 << 1 << 61 << 0;
    // Spans are counted from the true start and then clipped. 6:45 am sits one row before row 1,
    // so 30 minutes covers that row and row 1, and only row 1 is kept; from 6:30 am an hour
    // reaches row 2.
    QTest::newRow("before opening starts on the first row") << "6:45 am" << 30 << 1 << 1 << 0;
    QTest::newRow("an hour from 6:30 am") << "6:30 am" << 60 << 1 << 2 << 0;
}

void TestBookLayout::paintedRows() {
    QFETCH(QString, start);
    QFETCH(int, length);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, freeTextRow);
    const int minutes = *timeofday::parseMinutes(start);
    // The span is wrapped in parentheses so the comma inside its braces does not split the macro's
    // arguments.
    QCOMPARE(book::paintedRows(minutes, length), (book::RowSpan{first, last}));
    QCOMPARE(book::freeTextRow(minutes, length), freeTextRow);
}

void TestBookLayout::bookHours_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("inBook");
    // The check is on minutes, not on the rounded row: 6:59 am would round to row 1, and 10:07 pm
    // (907 minutes, 60.47 quarters) to row 61, yet both are outside.
    QTest::newRow("before opening") << "6:59 am" << false;
    QTest::newRow("the first row") << "7:00 am" << true;
    QTest::newRow("noon") << "12:00 pm" << true;
    QTest::newRow("the last row") << "10:00 pm" << true;
    QTest::newRow("a minute after the last row") << "10:01 pm" << false;
    QTest::newRow("nearest the last row, still after it") << "10:07 pm" << false;
    QTest::newRow("late evening") << "11:30 pm" << false;
}

void TestBookLayout::bookHours() {
    QFETCH(QString, start);
    QFETCH(bool, inBook);
    QCOMPARE(book::startsInBook(*timeofday::parseMinutes(start)), inBook);
    // The message is fixed, so it is checked again for each data row.
    QCOMPARE(
        book::outsideHoursText(),
        QStringLiteral("Appointments start from 7:00 am to 10:00 pm, the hours of the book. Please choose "
                       "a time between them."));
}

void TestBookLayout::storedRows_data() {
    QTest::addColumn<QString>("start"); // empty: a start that cannot be read
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // appointmentRows takes an optional start; inside the book it gives the same span as
    // paintedRows.
    QTest::newRow("inside the book: its painted rows") << "9:00 am" << 60 << 9 << 12;
    // Starts past the last row collapse onto row 61 alone, whatever their length or code.
    QTest::newRow("after the last row: the last row") << "10:30 pm" << 30 << 61 << 61;
    QTest::newRow("near midnight: the last row") << "11:45 pm" << 240 << 61 << 61;
    QTest::newRow("a time out after hours: the last row") << "10:45 pm" << 1 << 61 << 61;
    // With no start, only the day-off code gives rows; any other length gives the empty span 1 to
    // 0, with first past last.
    QTest::newRow("a day off with no start: every row") << "" << 720 << 1 << 61;
    QTest::newRow("no start: no row") << "" << 30 << 1 << 0;
}

void TestBookLayout::storedRows() {
    QFETCH(QString, start);
    QFETCH(int, length);
    QFETCH(int, first);
    QFETCH(int, last);
    // An empty string becomes no start instead of being parsed.
    const std::optional<int> minutes = start.isEmpty() ? std::nullopt : timeofday::parseMinutes(start);
    QCOMPARE(book::appointmentRows(minutes, length), (book::RowSpan{first, last}));
}

BRAIDMERE_TEST(TestBookLayout)
#include "TestBookLayout.moc"
