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

bool writeFile(const QString& name, const QString& text) {
    QFile file(name);
    return file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(text.toUtf8()) >= 0;
}

} // namespace

class TestGrowthTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void marksWhatGrowsWithHistory_data();
    void marksWhatGrowsWithHistory();
    void refusesAFileItCannotRead();
};

void TestGrowthTable::marksWhatGrowsWithHistory_data() {
    QTest::addColumn<QString>("path");
    // Each size's lines: the path's own and, for a report's page, its family's line with a floor.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("grows");

    const auto line = [](const QString& path, const QString& whole, const QString& floor,
                         bool showsHistory = false) { return resultLine(path, whole, floor, showsHistory); };
    const QString find = QStringLiteral("house account: ticket found");
    QTest::newRow("doubles, its floor flat")
        << find << line(find, "5", "2") << line(find, "10.5", "2") << true;
    QTest::newRow("doubles with its floor: a busier day")
        << find << line(find, "5", "2") << line(find, "10", "4") << false;
    QTest::newRow("four times, its floor twice")
        << find << line(find, "5", "2") << line(find, "20", "4") << true;
    QTest::newRow("half again, its floor flat")
        << find << line(find, "5", "2") << line(find, "7.5", "2") << false;
    QTest::newRow("shows every customer's history")
        << find << line(find, "5", "2", true) << line(find, "10", "2", true) << false;
    QTest::newRow("under a millisecond") << find << line(find, "0.3", "-") << line(find, "0.8", "-") << false;
    QTest::newRow("no floor, no family") << find << line(find, "5", "-") << line(find, "10", "-") << true;

    const QString page = QStringLiteral("Gift balances: to its first page on screen");
    const QString rows = QStringLiteral("  Gift balances: rows");
    QTest::newRow("a report's page grows as its rows' floor does")
        << page << line(page, "80", "-") + line(rows, "60", "40")
        << line(page, "160", "-") + line(rows, "120", "80") << false;
    QTest::newRow("a report's page grows, its rows' floor flat")
        << page << line(page, "80", "-") + line(rows, "60", "40")
        << line(page, "160", "-") + line(rows, "120", "40") << true;

    const QString memory = QStringLiteral("peak memory, long session (MB)");
    QTest::newRow("memory is held to its budget alone")
        << memory << line(memory, "40", "-") << line(memory, "90", "-") << false;
}

void TestGrowthTable::marksWhatGrowsWithHistory() {
    QFETCH(QString, path);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, grows);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString one = dir.filePath(QStringLiteral("size-1.tsv"));
    const QString two = dir.filePath(QStringLiteral("size-2.tsv"));
    QVERIFY(writeFile(one, first));
    QVERIFY(writeFile(two, second));

    std::FILE* out = std::tmpfile();
    QVERIFY(out);
    const bool printed = PathBook::printGrowth(out, one, two);
    std::rewind(out);
    QFile table;
    QVERIFY(table.open(out, QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(table.readAll()).split(u'\n', Qt::SkipEmptyParts);
    table.close();
    std::fclose(out);
    QVERIFY(printed);

    const auto it = std::find_if(lines.cbegin(), lines.cend(),
                                 [&](const QString& l) { return l.startsWith(path + u' '); });
    QVERIFY2(it != lines.cend(), qPrintable(lines.join(u'\n')));
    QCOMPARE(it->endsWith(QStringLiteral("grows with history")), grows);
}

void TestGrowthTable::refusesAFileItCannotRead() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("good.tsv"));
    const QString torn = dir.filePath(QStringLiteral("torn.tsv"));
    QVERIFY(writeFile(good,
                      resultLine(QStringLiteral("a path"), QStringLiteral("5"), QStringLiteral("2"), false)));
    QVERIFY(writeFile(torn, QStringLiteral("a path\t5\t2\n")));
    QVERIFY(!PathBook::printGrowth(stdout, good, torn));
    QVERIFY(!PathBook::printGrowth(stdout, good, dir.filePath(QStringLiteral("missing.tsv"))));
}

QTEST_GUILESS_MAIN(TestGrowthTable)
#include "TestGrowthTable.moc"
