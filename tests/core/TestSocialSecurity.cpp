// Social Security numbers as lists, reports and printouts show them.
#include "core/SocialSecurity.h"
#include "support/TestCase.h"

using namespace braidmere;

// Each row of masked_data feeds one run of masked, which compares what MaskedSocialSecurity
// returns with the expected text.
class TestSocialSecurity : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void masked_data();
    void masked();
};

void TestSocialSecurity::masked_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("shown");
    // Each hidden digit becomes one star, and separators stay where they were, so a dashed or
    // spaced number keeps its dashes or blanks.
    QTest::newRow("dashed") << QStringLiteral("123-45-6789") << QStringLiteral("***-**-6789");
    QTest::newRow("digits alone") << QStringLiteral("123456789") << QStringLiteral("*****6789");
    QTest::newRow("spaced") << QStringLiteral("123 45 6789") << QStringLiteral("*** ** 6789");
    // The last four digits are counted across separators: in 12345-678-9 the kept digits are 6, 7,
    // 8 and 9, so both 678 and 9 show.
    QTest::newRow("the last four split by a dash")
        << QStringLiteral("12345-678-9") << QStringLiteral("*****-678-9");
    // A salon's own employee number in its place: its letters are no secret.
    QTest::newRow("letters kept") << QStringLiteral("EMP-0012345") << QStringLiteral("EMP-***2345");
    // With four digits or fewer nothing is hidden, and text without digits, a lone blank or an
    // empty string comes back unchanged.
    QTest::newRow("four digits") << QStringLiteral("1234") << QStringLiteral("1234");
    QTest::newRow("fewer than four") << QStringLiteral("12") << QStringLiteral("12");
    QTest::newRow("no digits") << QStringLiteral("pending") << QStringLiteral("pending");
    QTest::newRow("a single space") << QStringLiteral(" ") << QStringLiteral(" ");
    QTest::newRow("empty") << QString() << QString();
}

void TestSocialSecurity::masked() {
    QFETCH(QString, number);
    QFETCH(QString, shown);
    QCOMPARE(MaskedSocialSecurity(number), shown);
}

BRAIDMERE_TEST(TestSocialSecurity)

#include "TestSocialSecurity.moc"
