// The drop-down that lists, from what is typed on, the first values of a column among many.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"
#include "widgets/screens/PrefixListCombo.h"

#include <QLineEdit>

using namespace braidmere;
using namespace braidmere::test;

class TestPrefixListCombo : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void typing_data();
    void typing();
    void listsAtMostFifty();
    void unknownColumn();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        for (const char* id : {"ab1", "AB2", "abc", "B1", "O'Neil", "Oak"})
            RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Customers (CustomerID) VALUES (?)"),
                   {QString::fromLatin1(id)});
    }
    static QStringList items(const QComboBox& combo) {
        QStringList all;
        for (int i = 0; i < combo.count(); ++i)
            all << combo.itemText(i);
        return all;
    }
};

void TestPrefixListCombo::typing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("nothing typed") << "" << QStringList{"ab1", "AB2", "abc", "B1", "O'Neil", "Oak"};
    QTest::newRow("letter case ignored") << "Ab" << QStringList{"ab1", "AB2", "abc"};
    QTest::newRow("narrowed") << "abc" << QStringList{"abc"};
    QTest::newRow("a quote") << "o'" << QStringList{"O'Neil"};
    QTest::newRow("no match") << "z" << QStringList{};
}

void TestPrefixListCombo::typing() {
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);
    PrefixListCombo combo;
    QVERIFY(combo.setSource(QStringLiteral("Customers"), QStringLiteral("CustomerID")).ok());
    QTest::keyClicks(combo.lineEdit(), typed);
    QCOMPARE(items(combo), listed);
    // What was typed stays, as typed.
    QCOMPARE(combo.currentText(), typed);
    QCOMPARE(combo.value(), typed);
}

void TestPrefixListCombo::listsAtMostFifty() {
    for (int i = 0; i < 120; ++i)
        RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Customers (CustomerID) VALUES (?)"),
               {QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0'))});
    PrefixListCombo combo;
    QVERIFY(combo.setSource(QStringLiteral("Customers"), QStringLiteral("CustomerID")).ok());
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("c"));
    QCOMPARE(combo.count(), PrefixListCombo::kListed);
    QCOMPARE(combo.itemText(0), QStringLiteral("C000"));
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("11"));
    QCOMPARE(items(combo),
             (QStringList{"C110", "C111", "C112", "C113", "C114", "C115", "C116", "C117", "C118", "C119"}));
}

void TestPrefixListCombo::unknownColumn() {
    PrefixListCombo combo;
    const Result<void> set = combo.setSource(QStringLiteral("Customers"), QStringLiteral("Nope"));
    QVERIFY(!set.ok());
    QCOMPARE(set.error(), QStringLiteral("The database has no column Nope in Customers."));
    QCOMPARE(combo.count(), 0);
}

BRAIDMERE_TEST(TestPrefixListCombo)
#include "TestPrefixListCombo.moc"
