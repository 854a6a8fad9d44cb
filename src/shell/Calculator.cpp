/*
 * Keeps the calculator's state as readout text plus two operands, the pending operator and a label
 * for the last kind of input. press routes each key. Digits and the separator edit the readout,
 * and percent rescales it. An operator key counts operands and, on the second, applies the pending
 * operator to both and carries the result forward as the first. The labels below are compared by
 * value only, so each must differ from the others.
 */
#include "shell/Calculator.h"

#include <cmath>

namespace braidmere {

namespace {

const QString kNone = QStringLiteral("NONE");
const QString kNumbers = QStringLiteral("NUMS");
const QString kOperator = QStringLiteral("OPS");
const QString kPercent = QStringLiteral("Ops");
const QString kNegative = QStringLiteral("NEG");
const QString kClearEntry = QStringLiteral("CE");

} // namespace

Calculator::Calculator(const QLocale& locale)
    : m_locale(locale)
    , m_separator(locale.decimalPoint().isEmpty() ? u'.' : locale.decimalPoint().front()) {
    // Numbers are shown without group separators, so 1234567 reads as 1234567.
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
    reset();
}

void Calculator::reset() {
    m_decimalFlag = false;
    m_operandCount = 0;
    m_lastInput = kNone;
    m_pendingOperator = QStringLiteral(" ");
    m_readout = zero();
}

Result<void> Calculator::press(const QString& key) {
    if (key.size() == 1 && key.front().isDigit()) {
        digit(key.front());
    } else if (key == u"." || key == QString(m_separator)) {
        decimal();
    } else if (key == u"/" || key == u"+" || key == u"X" || key == u"-" || key == u"=") {
        return operatorKey(key);
    } else if (key == u"%") {
        percent();
    } else if (key == u"C") {
        // C also forgets both operands. CE, by contrast, clears only the readout and keeps the
        // operands and the pending operator.
        m_readout = zero();
        m_first = 0.0;
        m_second = 0.0;
        reset();
    } else if (key == u"CE") {
        m_readout = zero();
        m_decimalFlag = false;
        m_lastInput = kClearEntry;
    }
    return success();
}

void Calculator::digit(QChar d) {
    // Any digit after another kind of input starts a fresh readout holding only the separator.
    if (m_lastInput != kNumbers) {
        m_readout = QString(m_separator);
        m_decimalFlag = false;
    }
    if (m_decimalFlag) {
        m_readout += d;
    } else {
        // Digits go in before the separator.
        const qsizetype at = m_readout.indexOf(m_separator);
        // The digit goes before the separator: from reset, 1 gives "1." and then 2 gives "12.".
        m_readout = (at < 0 ? m_readout : m_readout.left(at)) + d + m_separator;
    }
    // After a lone minus, the fresh readout gets its sign back: minus then 5 gives "-5.".
    if (m_lastInput == kNegative)
        m_readout.prepend(u'-');
    m_lastInput = kNumbers;
}

void Calculator::decimal() {
    // A separator after other input starts "0." (or "-0." after a minus), and the flag makes later
    // digits follow it, so 5 then gives "0.5".
    if (m_lastInput == kNegative)
        m_readout = QStringLiteral("-") + zero();
    else if (m_lastInput != kNumbers)
        m_readout = zero();
    m_decimalFlag = true;
    m_lastInput = kNumbers;
}

Result<void> Calculator::operatorKey(const QString& op) {
    Result<void> outcome = success();
    const QString snapshot = m_readout;
    // Only typed input counts as an operand, so a second operator in a row changes the pending one
    // without computing.
    if (m_lastInput == kNumbers)
        ++m_operandCount;
    switch (m_operandCount) {
    case 0:
        // A minus with no operand yet starts a negative number, and the readout becomes "-0.".
        if (op == u"-" && m_lastInput != kNegative) {
            m_readout.prepend(u'-');
            m_lastInput = kNegative;
        }
        break;
    case 1:
        m_first = m_readout;
        // A minus right after another operator, as in 5 X -, starts a negative second operand and
        // leaves X pending. After = has been pressed, a minus subtracts instead.
        if (op == u"-" && m_lastInput != kNumbers && m_pendingOperator != u"=") {
            m_readout = QStringLiteral("-");
            m_lastInput = kNegative;
        }
        break;
    case 2: {
        m_second = snapshot;
        // Worked example: 12 + 3 = gives 15, which is written back as the first operand and shown
        // as "15". The count returns to 1 so the next operator chains.
        const double first = number(m_first);
        const double second = number(m_second);
        std::optional<double> result;
        if (m_pendingOperator == u"+") {
            result = first + second;
        } else if (m_pendingOperator == u"-") {
            result = first - second;
        } else if (m_pendingOperator == u"X" || m_pendingOperator == u"%") {
            result = first * second;
        } else if (m_pendingOperator == u"/") {
            if (second == 0)
                outcome = Failure{divideByZeroMessage()};
            else
                result = first / second;
        } else if (m_pendingOperator == u"=") {
            // With = pending, the newly typed number simply becomes the first operand, so 5 = 7 =
            // shows "7.".
            m_first = m_second;
        }
        if (result && !std::isfinite(*result)) {
            // Too large for a number: start again, saying so in the readout.
            m_first = 0.0;
            m_second = 0.0;
            reset();
            m_readout = overflowText();
            return success();
        }
        if (result)
            m_first = *result;
        m_readout = text(m_first);
        m_operandCount = 1;
        break;
    }
    default: // the percent key raised the count: only the pending operator changes
        break;
    }
    // While a minus is starting a negative number, the pending operator is left alone.
    if (m_lastInput != kNegative) {
        m_lastInput = kOperator;
        m_pendingOperator = op;
    }
    return outcome;
}

void Calculator::percent() {
    // Percent divides the readout by 100 and counts it as an operand, so the next operator
    // computes with it.
    m_readout = format(number(m_readout) / 100);
    m_lastInput = kPercent;
    m_pendingOperator = QStringLiteral("%");
    ++m_operandCount;
    m_decimalFlag = true;
}

double Calculator::number(const Operand& operand) const {
    if (const double* value = std::get_if<double>(&operand))
        return *value;
    QString typed = std::get<QString>(operand);
    // A trailing separator, as in "12.", is dropped before parsing.
    if (typed.endsWith(m_separator))
        typed.chop(1);
    // A lone minus sign (a negative number just begun) or an empty operand counts as 0.
    bool ok = false;
    const double value = m_locale.toDouble(typed, &ok);
    return ok ? value : 0.0;
}

QString Calculator::text(const Operand& operand) const {
    if (const QString* typed = std::get_if<QString>(&operand))
        return *typed;
    return format(std::get<double>(operand));
}

QString Calculator::format(double value) const {
    if (value == 0)
        value = 0; // no "-0"
    // Up to fifteen significant digits in general form, so 15.0 shows as "15" with no separator.
    return m_locale.toString(value, 'g', 15);
}

} // namespace braidmere
