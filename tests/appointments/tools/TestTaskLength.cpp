// The task list's length check: what is a length the book can paint, how a typed number is rounded, and the
// two messages.
#include "appointments/tools/TaskLength.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Expected when the typed text is not a number at all, as for the empty row, the letters and a
// number followed by a word.
const QString kOnlyNumbers = QStringLiteral("You can only enter numbers in this field!");
// Expected when the text is a number that, once rounded, is not one of the lengths the message
// lists; the \r between its two parts is compared too, so it must stay exactly as shown.
const QString kRefused = QStringLiteral(
    "The time entered must be in 15 minute increments up to 240 or 4 hours for appointment blocks\r"
    "1,2,15,30,45,60,75,90,105,120,135,150,165,180,195,210,225,240, or 720 which is DAY OFF. 12 hours x 60 "
    "min =720");

} // namespace

class TestTaskLength : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void lengths_data();
    void lengths();
};

// Each row pairs typed text with the whole length expected back, or with 0 and the exact refusal;
// 0 can mark a refusal because 0 typed in is itself refused.
void TestTaskLength::lengths_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("length"); // 0: refused
    QTest::addColumn<QString>("message");

    QTest::newRow("time out") << "1" << 1 << "";
    QTest::newRow("time in") << "2" << 2 << "";
    QTest::newRow("a quarter hour") << "15" << 15 << "";
    QTest::newRow("an hour and three quarters") << "105" << 105 << "";
    QTest::newRow("four hours") << "240" << 240 << "";
    QTest::newRow("a day off") << "720" << 720 << "";
    QTest::newRow("1.4 rounds down to time out") << "1.4" << 1 << "";
    // Halves round to the even neighbour: 1.5 and 2.5 both give 2, and 7.5 gives 8, which is then
    // refused, so the rounding happens before the list check.
    QTest::newRow("1.5 rounds to the even 2") << "1.5" << 2 << "";
    QTest::newRow("2.5 rounds to the even 2") << "2.5" << 2 << "";
    QTest::newRow("spaces around") << " 30 " << 30 << "";
    QTest::newRow("zero") << "0" << 0 << kRefused;
    QTest::newRow("24") << "24" << 0 << kRefused;
    QTest::newRow("not a quarter") << "20" << 0 << kRefused;
    QTest::newRow("past four hours") << "250" << 0 << kRefused;
    QTest::newRow("eight hours") << "480" << 0 << kRefused;
    QTest::newRow("negative") << "-15" << 0 << kRefused;
    QTest::newRow("7.5 rounds to 8") << "7.5" << 0 << kRefused;
    QTest::newRow("empty") << "" << 0 << kOnlyNumbers;
    QTest::newRow("text") << "abc" << 0 << kOnlyNumbers;
    QTest::newRow("minutes spelt out") << "15 min" << 0 << kOnlyNumbers;
}

void TestTaskLength::lengths() {
    QFETCH(QString, typed);
    QFETCH(int, length);
    QFETCH(QString, message);
    const Result<int> checked = CheckTaskLength(typed);
    // The error text goes into the failure output only when the check failed, so an unexpected
    // refusal shows its own message.
    if (length) {
        QVERIFY2(checked.ok(), qPrintable(checked.ok() ? QString() : checked.error()));
        QCOMPARE(checked.value(), length);
    } else {
        // Refused rows check the exact message as well, so they also test which of the two
        // messages is chosen.
        QVERIFY(!checked.ok());
        QCOMPARE(checked.error(), message);
    }
}

BRAIDMERE_TEST(TestTaskLength)
#include "TestTaskLength.moc"
