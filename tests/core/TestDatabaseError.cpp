// A failure is shown in the database's own words, never as SQLite's "not an error".
#include "core/DatabaseError.h"
#include "support/TestCase.h"

#include <QSqlError>

using namespace braidmere;

// Checks how DatabaseErrorText chooses the text to show for a QSqlError from its driver text and
// its database text.
class TestDatabaseError : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void errorTextIsNeverNotAnError_data();
    void errorTextIsNeverNotAnError();
};

void TestDatabaseError::errorTextIsNeverNotAnError_data() {
    QTest::addColumn<QString>("driverText");
    QTest::addColumn<QString>("databaseText");
    QTest::addColumn<QString>("shown");
    // The database text is used whenever it says something. SQLite's "not an error" is passed over
    // for the driver text, and when the driver text is empty as well a fixed sentence is used, so
    // the text shown is never empty.
    QTest::newRow("the database's words") << "Unable to execute statement"
                                          << "UNIQUE constraint failed: T.V"
                                          << "UNIQUE constraint failed: T.V";
    QTest::newRow("SQLite had no error") << "Unable to fetch row"
                                         << "not an error"
                                         << "Unable to fetch row";
    QTest::newRow("no words at all") << ""
                                     << "not an error"
                                     << "The database reported a failure without saying why.";
}

void TestDatabaseError::errorTextIsNeverNotAnError() {
    QFETCH(QString, driverText);
    QFETCH(QString, databaseText);
    QFETCH(QString, shown);
    QCOMPARE(DatabaseErrorText(QSqlError(driverText, databaseText, QSqlError::StatementError)), shown);
}

BRAIDMERE_TEST(TestDatabaseError)
#include "TestDatabaseError.moc"
