/*
 * Checks the calculator in two ways. First, the Calculator model is fed key by key from a text and
 * compared on its readout and on the errors its presses return. Second, the window, opened through
 * the screen registry, is driven by named buttons and the keyboard. pressAll turns a text into
 * presses and collects failures without stopping, so keys after an error still act. The window
 * tests also check the warning prompt, and that closing the window discards its state so a
 * reopened one starts from 0.
 */
#include "core/AppContext.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/Calculator.h"
#include "shell/screens/CalculatorWindow.h"
#include "shell/screens/ShellScreens.h"
#include "support/TestCase.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace braidmere;

namespace {

// Presses the keys of a text one by one ("CE" is one key); returns the failures.
QStringList pressAll(Calculator& calculator, const QString& keys) {
    QStringList failures;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // The two characters CE make one key, and the i++ inside mid skips the E. For 7+5CE3= the
        // presses are 7, +, 5, CE, 3, =. Any C not followed by E is a key of its own.
        const QString key = keys.mid(i, 2) == u"CE" ? keys.mid(i++, 2) : QString(keys.at(i));
        if (const Result<void> pressed = calculator.press(key); !pressed)
            failures << pressed.error();
    }
    return failures;
}

} // namespace

class TestCalculator : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void keys_data();
    void keys();
    void usesTheLocaleSeparator();
    void windowButtonsAndKeyboard();
    void windowShowsDivisionByZero();
    void closingDiscardsTheState();

private:
    void setUp() override { registerShellScreens(ScreenRegistry::instance()); }
    CalculatorWindow* openWindow() {
        return qobject_cast<CalculatorWindow*>(ScreenRegistry::instance().show(QStringLiteral("Calculator")));
    }
};

void TestCalculator::keys_data() {
    QTest::addColumn<QString>("keys"); // "CE" is one key, every other character is one
    QTest::addColumn<QString>("readout");
    QTest::addColumn<bool>("divisionByZero");
    const QString nines(200, u'9');

    // A number still being typed shows a trailing separator and a computed result does not, which
    // is how the rows tell the two apart.
    QTest::newRow("a typed number keeps its separator") << "12"
                                                        << "12." << false;
    QTest::newRow("a result has none") << "12+3="
                                       << "15" << false;
    QTest::newRow("a digit after a result starts anew") << "12+3=4"
                                                        << "4." << false;
    // Operators apply as they come: (2 + 3) * 4 = 20, not 14.
    QTest::newRow("left to right, no precedence") << "2+3X4="
                                                  << "20" << false;
    QTest::newRow("equals again does not repeat") << "12+3=="
                                                  << "15" << false;
    QTest::newRow("minus after a result subtracts") << "12+3=-2="
                                                    << "13" << false;
    QTest::newRow("leading zeros stay") << "005"
                                        << "005." << false;
    QTest::newRow("a second point is ignored") << "1.2.5"
                                               << "1.25" << false;
    QTest::newRow("point first") << ".5X2="
                                 << "1" << false;
    QTest::newRow("minus first starts a negative number") << "-"
                                                          << "-0." << false;
    QTest::newRow("negative first number") << "-7X2="
                                           << "-14" << false;
    QTest::newRow("negative second number") << "5X-3="
                                            << "-15" << false;
    QTest::newRow("minus minus") << "5--3="
                                 << "8" << false;
    QTest::newRow("negative decimal") << "5X-.5="
                                      << "-2.5" << false;
    // 200 X 10 % gives 200 * 10 / 100 = 20. After +, the percent likewise takes 10 percent of 200,
    // and the pending sum is replaced by 20.
    QTest::newRow("percent of a product") << "200X10%="
                                          << "20" << false;
    QTest::newRow("percent replaces the pending sum") << "200+10%="
                                                      << "20" << false;
    QTest::newRow("percent alone") << "50%"
                                   << "0.5" << false;
    // After two percents the readout 3. is still a typed number, so = did no arithmetic.
    QTest::newRow("two percents freeze the sums") << "5+5%%3="
                                                  << "3." << false;
    QTest::newRow("C after two percents starts again") << "5+5%%3=C2+2="
                                                       << "4" << false;
    QTest::newRow("CE keeps the pending operator") << "7+5CE3="
                                                   << "10" << false;
    QTest::newRow("CE shows zero") << "7+5CE"
                                   << "0." << false;
    QTest::newRow("C forgets the pending sum") << "7+5C3="
                                               << "3." << false;
    // Results are cut to fifteen significant digits, which also hides the binary rounding of .1 +
    // .2.
    QTest::newRow("fifteen significant digits") << "1/3="
                                                << "0.333333333333333" << false;
    QTest::newRow("binary fractions are hidden") << ".1+.2="
                                                 << "0.3" << false;
    // Dividing by zero reports one failure and keeps the dividend, still shown as typed, so later
    // operators go on from 5.
    QTest::newRow("divide by zero keeps the first number as typed") << "5/0="
                                                                    << "5." << true;
    QTest::newRow("and the sum goes on from it") << "5/0=+1="
                                                 << "6" << true;
    // The product of two 200-digit numbers gives overflowText instead of a value, and the next
    // digit starts a new number.
    QTest::newRow("too large for a number")
        << nines + "X" + nines + "=" << Calculator::overflowText() << false;
    QTest::newRow("a digit after the overflow starts anew") << nines + "X" + nines + "=5"
                                                            << "5." << false;
    // After X the minus starts -0., and a percent on that lone minus takes it as zero, so the
    // result is 0.
    QTest::newRow("a lone minus counts as zero") << "5X-%"
                                                 << "0" << false;
}

void TestCalculator::keys() {
    QFETCH(QString, keys);
    QFETCH(QString, readout);
    QFETCH(bool, divisionByZero);
    // Each row gets a fresh Calculator, and the only failure ever expected is the division-by-zero
    // message, once.
    Calculator calculator;
    const QStringList failures = pressAll(calculator, keys);
    QCOMPARE(calculator.readout(), readout);
    QCOMPARE(failures, divisionByZero ? QStringList{QStringLiteral("Can't divide by zero")} : QStringList());
}

void TestCalculator::usesTheLocaleSeparator() {
    // With a German locale the separator shown is a comma, though the key pressed is still the
    // point. 1.5 X 1000 = shows 1500 without grouping, /4 gives 375 and /8 gives 46,875.
    Calculator calculator(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(calculator.readout(), QStringLiteral("0,"));
    QVERIFY(pressAll(calculator, QStringLiteral("1.5")).isEmpty());
    QCOMPARE(calculator.readout(), QStringLiteral("1,5"));
    QVERIFY(pressAll(calculator, QStringLiteral("X1000=")).isEmpty());
    QCOMPARE(calculator.readout(), QStringLiteral("1500")); // no grouping in the readout
    QVERIFY(pressAll(calculator, QStringLiteral("/4=")).isEmpty());
    QCOMPARE(calculator.readout(), QStringLiteral("375"));
    QVERIFY(pressAll(calculator, QStringLiteral("/8=")).isEmpty());
    QCOMPARE(calculator.readout(), QStringLiteral("46,875"));
}

void TestCalculator::windowButtonsAndKeyboard() {
    CalculatorWindow* window = openWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Calculator"));
    auto* readout = window->findChild<QLabel*>(QStringLiteral("Readout"));
    QVERIFY(readout);
    QCOMPARE(readout->text(), QStringLiteral("0."));
    const auto click = [window](const QString& name) {
        auto* button = window->findChild<QPushButton*>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
    };
    // The clicks mirror the 2+3X4= and 200X10%= rows, both of which end at 20.
    for (const QString& name :
         {QStringLiteral("Number(2)"), QStringLiteral("Operator(1)"), QStringLiteral("Number(3)"),
          QStringLiteral("Operator(2)"), QStringLiteral("Number(4)"), QStringLiteral("Operator(4)")})
        click(name);
    QCOMPARE(readout->text(), QStringLiteral("20"));
    for (const QString& name :
         {QStringLiteral("Number(2)"), QStringLiteral("Number(0)"), QStringLiteral("Number(0)"),
          QStringLiteral("Operator(2)"), QStringLiteral("Number(1)"), QStringLiteral("Number(0)"),
          QStringLiteral("Percent"), QStringLiteral("Operator(4)")})
        click(name);
    QCOMPARE(readout->text(), QStringLiteral("20"));
    click(QStringLiteral("Cancel"));
    QCOMPARE(readout->text(), QStringLiteral("0."));
    QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("Operator(0)"))->text(), QStringLiteral("/"));
    QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("Operator(3)"))->text(), QStringLiteral("-"));
    QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("CancelEntry"))->text(), QStringLiteral("CE"));

    // On the keyboard, * multiplies, Return computes, Delete acts as CE and Escape as C, and none
    // of it raises a prompt.
    QTest::keyClicks(window, QStringLiteral("1.5*4"));
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(readout->text(), QStringLiteral("6"));
    QTest::keyClicks(window, QStringLiteral("7+5"));
    QTest::keyClick(window, Qt::Key_Delete); // CE
    QTest::keyClicks(window, QStringLiteral("3="));
    QCOMPARE(readout->text(), QStringLiteral("10"));
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(readout->text(), QStringLiteral("0."));
    QCOMPARE(prompts().messages(), QStringList());
}

// The division-by-zero failure appears as a warning prompt titled Calculator, and the window stays
// open with the dividend shown.
void TestCalculator::windowShowsDivisionByZero() {
    CalculatorWindow* window = openWindow();
    QVERIFY(window);
    QTest::keyClicks(window, QStringLiteral("5/0="));
    QCOMPARE(window->readout(), QStringLiteral("5."));
    QCOMPARE(prompts().messages(), QStringList{QStringLiteral("Can't divide by zero")});
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Calculator"));
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Warning);
    QVERIFY(window->isVisible());
}

// Closing through the registry destroys the window later, hence QTRY on the QPointer. The next
// open builds a new window whose readout starts at 0., so the pending 7 + is gone.
void TestCalculator::closingDiscardsTheState() {
    QPointer<CalculatorWindow> first = openWindow();
    QVERIFY(first);
    QTest::keyClicks(first, QStringLiteral("7+"));
    QVERIFY(ScreenRegistry::instance().close(QStringLiteral("Calculator")));
    QTRY_VERIFY(first.isNull());
    CalculatorWindow* second = openWindow();
    QVERIFY(second);
    QCOMPARE(second->readout(), QStringLiteral("0."));
    QTest::keyClicks(second, QStringLiteral("3="));
    QCOMPARE(second->readout(), QStringLiteral("3.")); // no "7 +" waiting
}

BRAIDMERE_TEST(TestCalculator)
#include "TestCalculator.moc"
