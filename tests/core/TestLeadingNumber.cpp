/*
 * Checks LeadingNumberText, which returns the number-like prefix of a text under options for a
 * sign, a fraction, an exponent and blanks within the number. Each row gives one text and the
 * prefix expected under four option sets. readings also checks that LeadingNumber equals the first
 * of those prefixes as a double.
 */
#include "core/LeadingNumber.h"
#include "support/TestCase.h"

using namespace braidmere;

// Each text read four ways, as the boxes that read a leading number read it: Val's way without an exponent
// (the catalogue), a decimal after white space (a ticket line's quantity and discount), digits alone (the
// tanning minutes), and Val's way with an exponent (the user file's areas).
class TestLeadingNumber : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readings_data();
    void readings();
};

void TestLeadingNumber::readings_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("val");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("valExponent");
    QTest::newRow("number then letters") << "12abc"
                                         << "12"
                                         << "12"
                                         << "12"
                                         << "12";
    // Leading blanks are skipped in every reading. The digits-only reading takes no point, so it
    // stops at 3.
    QTest::newRow("blanks and a unit") << " 3.5 kg"
                                       << "3.5"
                                       << "3.5"
                                       << "3"
                                       << "3.5";
    // With the sign option off, a leading sign stops the reading before any digit, so the result
    // is empty rather than 4 or 7.
    QTest::newRow("negative") << "-4"
                              << "-4"
                              << "-4"
                              << ""
                              << "-4";
    QTest::newRow("plus") << "+7"
                          << "+7"
                          << "+7"
                          << ""
                          << "+7";
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << ""
                           << "";
    QTest::newRow("letters") << "abc"
                             << ""
                             << ""
                             << ""
                             << "";
    // Only the exponent reading takes the e; the other three stop at the letter and give 1.
    QTest::newRow("exponent") << "1e3"
                              << "1"
                              << "1"
                              << "1"
                              << "1e3";
    // D also counts as an exponent letter and is written out as e, so 2.5D-2x gives 2.5e-2, and
    // the x ends the number.
    QTest::newRow("exponent D, signed") << "2.5D-2x"
                                        << "2.5"
                                        << "2.5"
                                        << "2"
                                        << "2.5e-2";
    // An exponent letter and sign with no digit after them are dropped together, leaving 4.
    QTest::newRow("exponent without digits") << "4e+"
                                             << "4"
                                             << "4"
                                             << "4"
                                             << "4";
    // With blanks allowed within, the blanks around the exponent letter are dropped: 1 e 3 gives
    // 1e3.
    QTest::newRow("blanks within an exponent") << "1 e 3"
                                               << "1"
                                               << "1"
                                               << "1"
                                               << "1e3";
    // A point may open or close the number as long as a digit is present. The digits reading takes
    // no point, so .5 gives empty there and 5. gives 5.
    QTest::newRow("point first") << ".5"
                                 << ".5"
                                 << ".5"
                                 << ""
                                 << ".5";
    QTest::newRow("point last") << "5."
                                << "5."
                                << "5."
                                << "5"
                                << "5.";
    QTest::newRow("second point") << "1.2.3"
                                  << "1.2"
                                  << "1.2"
                                  << "1"
                                  << "1.2";
    // A sign or point with no digit gives empty in every reading, not "-" or ".".
    QTest::newRow("sign alone") << "-"
                                << ""
                                << ""
                                << ""
                                << "";
    QTest::newRow("point alone") << "."
                                 << ""
                                 << ""
                                 << ""
                                 << "";
    QTest::newRow("sign and point") << "-."
                                    << ""
                                    << ""
                                    << ""
                                    << "";
    // Only one sign is taken, so a second sign ends the reading with no digit and gives empty.
    QTest::newRow("two signs") << "--3"
                               << ""
                               << ""
                               << ""
                               << "";
    QTest::newRow("sign after the digits") << "3-"
                                           << "3"
                                           << "3"
                                           << "3"
                                           << "3";
    // The readings that allow blanks within drop the blank and join 1 and 2 into 12. The decimal
    // and digits readings stop at the blank.
    QTest::newRow("blank within") << "1 2"
                                  << "12"
                                  << "1"
                                  << "1"
                                  << "12";
    // The blank after the sign is dropped only where blanks within are allowed, giving -5; the
    // other readings give empty.
    QTest::newRow("blank after the sign") << "- 5"
                                          << "-5"
                                          << ""
                                          << ""
                                          << "-5";
    // Tab, CR and LF before the number are skipped in all four readings.
    QTest::newRow("tab, CR and LF first") << "\t\r\n7"
                                          << "7"
                                          << "7"
                                          << "7"
                                          << "7";
    // White space, but none of Val's blanks.
    QTest::newRow("form feed first") << "\f7"
                                     << ""
                                     << "7"
                                     << "7"
                                     << "";
    // Like the form feed, a leading no-break space is skipped by the two readings without
    // blanksWithin, which give 7. It stops the two Val readings, which give empty.
    QTest::newRow("no-break space first") << QStringLiteral("\u00a07") << ""
                                          << "7"
                                          << "7"
                                          << "";
    // Digits of other scripts are no digits.
    QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0663") << ""
                                        << ""
                                        << ""
                                        << "";
    QTest::newRow("full-width digits") << QStringLiteral("\uff11\uff12") << ""
                                       << ""
                                       << ""
                                       << "";
    // A NUL character ends the number like any other non-digit, so 4, NUL, 5 gives 4.
    QTest::newRow("NUL within") << QStringLiteral("4") + QChar(0) + QStringLiteral("5") << "4"
                                << "4"
                                << "4"
                                << "4";
    // Every digit is kept: the caller judges a number too long.
    QTest::newRow("many digits") << "00012345678901234567890"
                                 << "00012345678901234567890"
                                 << "00012345678901234567890"
                                 << "00012345678901234567890"
                                 << "00012345678901234567890";
}

void TestLeadingNumber::readings() {
    QFETCH(QString, text);
    QFETCH(QString, val);
    QFETCH(QString, decimal);
    QFETCH(QString, digits);
    QFETCH(QString, valExponent);
    // The default options alone give the decimal reading: a sign and a fraction, but no exponent
    // and no blanks within. The other readings switch options relative to those defaults.
    QCOMPARE(LeadingNumberText(text, {.blanksWithin = true}), val);
    QCOMPARE(LeadingNumberText(text), decimal);
    QCOMPARE(LeadingNumberText(text, {.sign = false, .fraction = false}), digits);
    QCOMPARE(LeadingNumberText(text, {.exponent = true, .blanksWithin = true}), valExponent);
    // The catalogue's number is Val's text as a number, 0 where there is none.
    QCOMPARE(LeadingNumber(text), val.isEmpty() ? 0.0 : val.toDouble());
}

BRAIDMERE_TEST(TestLeadingNumber)
#include "TestLeadingNumber.moc"
