// The table of two sizes: which paths it marks as growing with the salon's history.
#include "PathBook.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace braidmere::bench;

namespace {

// One line of a results file as the bench writes it: path, whole, floor, budget, ratio allowed, shows
// history, held.
QString resultLine(const QString& path, const QString& whole, const QString& floor, bool showsHistory) {
    // The budget is always 16 and the held flag always 1. The ratio allowed is 0 where the floor
    // is "-" and 3 otherwise, so between rows only the path, its two times and the history flag
    // vary.
    return QStringList{path,
                       whole,
                       floor,
                       QStringLiteral("16"),
                       floor == u'-' ? QStringLiteral("0") : QStringLiteral("3"),
                       showsHistory ? QStringLiteral("1") : QStringLiteral("0"),
                       QStringLiteral("1")}
               .join(u'\t') +
           u'\n';
}

// The title carries a ledger row count in parentheses, and that count differs between salon sizes.
// The title tests pair it with titles that differ only in that count.
const QString kRename = QStringLiteral("account types: rename the largest type (139655 ledger rows)");

// This fails only when the file cannot be opened or the write reports an error; writing no bytes
// still counts as written.
bool writeFile(const QString& name, const QString& text) {
    QFile file(name);
    return file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(text.toUtf8()) >= 0;
}

} // namespace

// Every test builds results files, has PathBook::printGrowth print the growth table, and reads
// back what was printed.
class TestGrowthTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void marksWhatGrowsWithHistory_data();
    void marksWhatGrowsWithHistory();
    void matchesATitleByItsWords_data();
    void matchesATitleByItsWords();
    void headsItsColumnsWithTheSizes();
    void refusesAFileItCannotRead();

private:
    // The sizes default to 1 and 2, so a salon that doubles is the usual case.
    static QStringList table(const QString& first, const QString& second, double firstSize = 1,
                             double secondSize = 2);
};

// The two files are written in a temporary directory that outlives the printGrowth call. The table
// goes to an anonymous temporary file and is read back as non-empty lines. Any failure, including
// printGrowth returning false, gives an empty list, which each caller rejects.
QStringList TestGrowthTable::table(const QString& first, const QString& second, double firstSize,
                                   double secondSize) {
    QTemporaryDir dir;
    const QString one = dir.filePath(QStringLiteral("size-1.tsv"));
    const QString two = dir.filePath(QStringLiteral("size-2.tsv"));
    if (!dir.isValid() || !writeFile(one, first) || !writeFile(two, second))
        return {};
    std::FILE* out = std::tmpfile();
    if (!out)
        return {};
    const bool printed = PathBook::printGrowth(out, one, two, firstSize, secondSize);
    // printGrowth leaves the stream at its end, so it is rewound before QFile reads the stream
    // from the start.
    std::rewind(out);
    QFile read;
    QStringList lines;
    if (printed && read.open(out, QIODevice::ReadOnly | QIODevice::Text))
        lines = QString::fromUtf8(read.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // A QFile opened on a FILE* does not close that stream by default, so the QFile is closed
    // first and the stream then goes to fclose.
    read.close();
    std::fclose(out);
    return lines;
}

void TestGrowthTable::marksWhatGrowsWithHistory_data() {
    QTest::addColumn<QString>("path");
    // Each size's lines: the path's own and, for a report's page, its family's line with a floor.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("grows");
    // The sizes of the two salons (the second size 1, 2, 2.5 or 5 times the first).
    QTest::addColumn<double>("firstSize");
    QTest::addColumn<double>("secondSize");

    const auto line = [](const QString& path, const QString& whole, const QString& floor,
                         bool showsHistory = false) { return resultLine(path, whole, floor, showsHistory); };
    const QString find = QStringLiteral("house account: ticket found");
    // From 5 to 10.5 is 2.1 times while the salon doubles and the floor stays at 2, so the path is
    // marked. In the next row the floor also doubles, from 2 to 4, and the path is not marked.
    QTest::newRow("doubles, its floor flat")
        << find << line(find, "5", "2") << line(find, "10.5", "2") << true << 1.0 << 2.0;
    QTest::newRow("doubles with its floor: a busier day")
        << find << line(find, "5", "2") << line(find, "10", "4") << false << 1.0 << 2.0;
    QTest::newRow("four times, its floor twice")
        << find << line(find, "5", "2") << line(find, "20", "4") << true << 1.0 << 2.0;
    // From 5 to 7.5 is only 1.5 times against a salon twice the size, so the path is not marked.
    QTest::newRow("half again, its floor flat")
        << find << line(find, "5", "2") << line(find, "7.5", "2") << false << 1.0 << 2.0;
    QTest::newRow("shows every customer's history")
        << find << line(find, "5", "2", true) << line(find, "10", "2", true) << false << 1.0 << 2.0;
    // At 0.3 and 0.8 ms the rise is about 2.7 times, yet the path is not marked. With no floor, 5
    // to 10 ms is marked.
    QTest::newRow("under a millisecond")
        << find << line(find, "0.3", "-") << line(find, "0.8", "-") << false << 1.0 << 2.0;
    QTest::newRow("no floor, no family")
        << find << line(find, "5", "-") << line(find, "10", "-") << true << 1.0 << 2.0;

    const QString page = QStringLiteral("Gift balances: to its first page on screen");
    const QString rows = QStringLiteral("  Gift balances: rows");
    // The indented rows line belongs to the page's family. The page's own 80 to 160 counts as
    // growth only where the rows' floor stays at 40, not where it rises to 80.
    QTest::newRow("a report's page grows as its rows' floor does")
        << page << line(page, "80", "-") + line(rows, "60", "40")
        << line(page, "160", "-") + line(rows, "120", "80") << false << 1.0 << 2.0;
    QTest::newRow("a report's page grows, its rows' floor flat")
        << page << line(page, "80", "-") + line(rows, "60", "40")
        << line(page, "160", "-") + line(rows, "120", "40") << true << 1.0 << 2.0;

    const QString memory = QStringLiteral("peak memory, long session (MB)");
    // Memory more than doubles, from 40 to 90, and is still not marked.
    QTest::newRow("memory is held to its budget alone")
        << memory << line(memory, "40", "-") << line(memory, "90", "-") << false << 1.0 << 2.0;

    // From size 2 to size 5 the salon grows two and a half times: so must a cost that grows with history.
    QTest::newRow("two and a half times from size 2 to 5, its floor flat")
        << find << line(find, "4", "2") << line(find, "10.5", "2") << true << 2.0 << 5.0;
    // From 5 to 10 is 2 times, short of the 2.5 times the salon grows, so the path is not marked.
    // In the row after next, 4 to 10 is 2.5 times, but the floor rises from 2 to 5 with it.
    QTest::newRow("doubles from size 2 to 5, its floor flat")
        << find << line(find, "5", "2") << line(find, "10", "2") << false << 2.0 << 5.0;
    QTest::newRow("six times from size 2 to 5, its floor twice")
        << find << line(find, "4", "2") << line(find, "24", "4") << true << 2.0 << 5.0;
    QTest::newRow("two and a half times from size 2 to 5 with its floor")
        << find << line(find, "4", "2") << line(find, "10", "5") << false << 2.0 << 5.0;
    // The page rises from 80 to 210, which is 2.625 times, while the rows' floor stays at 40.
    QTest::newRow("a report's page from size 2 to 5, its rows' floor flat")
        << page << line(page, "80", "-") + line(rows, "60", "40")
        << line(page, "210", "-") + line(rows, "150", "40") << true << 2.0 << 5.0;
}

void TestGrowthTable::marksWhatGrowsWithHistory() {
    QFETCH(QString, path);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, grows);
    QFETCH(double, firstSize);
    QFETCH(double, secondSize);

    const QStringList lines = table(first, second, firstSize, secondSize);
    QVERIFY(!lines.isEmpty());
    // The path must be followed by a space, so a path that only begins another line's title is not
    // taken for it. The mark is read from the line's end.
    const auto it = std::find_if(lines.cbegin(), lines.cend(),
                                 [&](const QString& l) { return l.startsWith(path + u' '); });
    QVERIFY2(it != lines.cend(), qPrintable(lines.join(u'\n')));
    QCOMPARE(it->endsWith(QStringLiteral("grows with history")), grows);
}

void TestGrowthTable::matchesATitleByItsWords_data() {
    QTest::addColumn<QString>("second");
    // What the table shows after the title: the whole wait at each size and the growth ("-" where no line
    // of the second size matched).
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("holds");

    const QString renamed = QStringLiteral("account types: rename the largest type (279111 ledger rows)");
    QTest::newRow("its count differs")
        << resultLine(renamed, "200", "200", false) << "100.0 ms 200.0 ms 2.00x" << true;
    QTest::newRow("the same title") << resultLine(kRename, "150", "150", false) << "100.0 ms 150.0 ms 1.50x"
                                    << true;
    // Two second-size titles differ from kRename only in their counts, so no pair is made: both
    // figures show "-" and the line does not hold.
    QTest::newRow("two lines it could be")
        << resultLine(renamed, "200", "200", false) +
               resultLine(QStringLiteral("account types: rename the largest type (5 ledger rows)"), "300",
                          "300", false)
        << "100.0 ms - -" << false;
}

void TestGrowthTable::matchesATitleByItsWords() {
    QFETCH(QString, second);
    QFETCH(QString, shown);
    QFETCH(bool, holds);

    const QStringList lines = table(resultLine(kRename, "100", "100", false), second);
    // Lines of the second size that match nothing add no rows of their own.
    QCOMPARE(lines.size(), 2); // the heading and the first size's one line
    QVERIFY2(lines[1].startsWith(kRename), qPrintable(lines[1]));
    // simplified collapses the table's column padding to single spaces, so the figures compare
    // with the single-spaced strings from the data.
    const QString figures = lines[1].mid(kRename.size()).simplified();
    QVERIFY2(figures.startsWith(shown), qPrintable(figures));
    QCOMPARE(figures.contains(QStringLiteral(" yes")), holds);
}

void TestGrowthTable::headsItsColumnsWithTheSizes() {
    const QString line =
        resultLine(QStringLiteral("a path"), QStringLiteral("5"), QStringLiteral("2"), false);
    const QStringList lines = table(line, line, 2, 5);
    QVERIFY(!lines.isEmpty());
    // The heading names the sizes passed in, here 2 and 5, and names its floor column after the
    // larger size.
    QCOMPARE(lines[0].simplified(), QStringLiteral("path size 2 size 5 growth floor 5 ratio budget holds"));
}

void TestGrowthTable::refusesAFileItCannotRead() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("good.tsv"));
    const QString torn = dir.filePath(QStringLiteral("torn.tsv"));
    QVERIFY(writeFile(good,
                      resultLine(QStringLiteral("a path"), QStringLiteral("5"), QStringLiteral("2"), false)));
    // The torn line has three fields instead of seven. printGrowth must refuse it, and a missing
    // file too, by returning false.
    QVERIFY(writeFile(torn, QStringLiteral("a path\t5\t2\n")));
    QVERIFY(!PathBook::printGrowth(stdout, good, torn));
    QVERIFY(!PathBook::printGrowth(stdout, good, dir.filePath(QStringLiteral("missing.tsv"))));
}

// QTEST_GUILESS_MAIN is enough here because no widget is shown.
QTEST_GUILESS_MAIN(TestGrowthTable)
#include "TestGrowthTable.moc"
