// The strip helpers the edit screens apply to typed text.
#include "support/TestCase.h"
#include "widgets/TextCleaning.h"

using namespace braidmere;

// Data-driven Qt tests: each _data slot fills a table of rows, and the matching slot runs once per
// row, fetching the columns by name.
class TestTextCleaning : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void stripIllegalCharacters_data();
    void stripIllegalCharacters();
    void stripLetters_data();
    void stripLetters();
    void oneCharacterTests_data();
    void oneCharacterTests();
};

// The cleaner drops only single characters from a fixed set and keeps everything else in place. So
// "O'Neil & Sons, Inc" keeps the blanks on both sides of the ampersand and ends up with two blanks
// in a row.
void TestTextCleaning::stripIllegalCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("apostrophe, ampersand, comma") << "O'Neil & Sons, Inc"
                                                  << "ONeil  Sons Inc";
    // "[" is kept, while "]" and the other brackets, braces and parentheses are removed.
    QTest::newRow("only the right bracket goes") << "%[Sale]!"
                                                 << "[Sale";
    QTest::newRow("file path") << "C:\\Salon\\BRDX.mdb"
                               << "CSalonBRDX.mdb";
    QTest::newRow("only illegal characters") << "\"%'&*,!#(){|}:;<=>?\\^]" << QString();
    QTest::newRow("kept punctuation and blanks") << "$+-./@_`~ [\t\r\n"
                                                 << "$+-./@_`~ [\t\r\n";
    // Non-ASCII letters and digits pass through; only "#" is dropped.
    QTest::newRow("accents and digits stay")
        << QStringLiteral(u"Ren\u00e9e #2") << QStringLiteral(u"Ren\u00e9e 2");
    // Longer than the 32,767 characters the old count could hold: the whole text is cleaned.
    QTest::newRow("long text") << QString(40000, u'\'') + QStringLiteral("end") << "end";
}

void TestTextCleaning::stripIllegalCharacters() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(StripIllegalCharacters(text), expected);
}

// Only the ASCII letters A–Z and a–z are removed; digits, points, blanks and accented letters
// stay.
void TestTextCleaning::stripLetters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("digits, letters and a point") << "12ab.5Z0"
                                                 << "12.50";
    QTest::newRow("accented letter and blank stay")
        << QStringLiteral(u"\u00e9 7x") << QStringLiteral(u"\u00e9 7");
    // "@", "[", "`" and "{" sit just outside each letter range, so keeping them pins the range
    // ends.
    QTest::newRow("edges of the alphabet") << "@AZ[`az{"
                                           << "@[`{";
}

void TestTextCleaning::stripLetters() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(StripLetters(text), expected);
}

// The single-character checks give true only for a string of exactly one matching character. Two
// copies of that character, or an empty string, give false for both checks.
void TestTextCleaning::oneCharacterTests_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("illegal");
    QTest::addColumn<bool>("letter");
    QTest::newRow("apostrophe") << "'" << true << false;
    QTest::newRow("two apostrophes") << "''" << false << false;
    // The left bracket is neither illegal nor a letter, which matches the strip rows above.
    QTest::newRow("left bracket") << "[" << false << false;
    QTest::newRow("backslash") << "\\" << true << false;
    QTest::newRow("letter") << "q" << false << true;
    QTest::newRow("two letters") << "qq" << false << false;
    QTest::newRow("empty") << QString() << false << false;
}

void TestTextCleaning::oneCharacterTests() {
    QFETCH(QString, text);
    QFETCH(bool, illegal);
    QFETCH(bool, letter);
    QCOMPARE(IsIllegalCharacter(text), illegal);
    QCOMPARE(IsLetter(text), letter);
}

BRAIDMERE_TEST(TestTextCleaning)
#include "TestTextCleaning.moc"
