#pragma once

#include "core/Result.h"

#include <QLocale>
#include <QString>

#include <variant>

namespace braidmere {

// The four-function calculator: works from left to right as each operator key is pressed, without
// precedence, with a percent key that makes the pending operation a multiplication by the percentage.
// Keys are the captions of the window's buttons: "0" to "9", ".", "/", "+", "X", "-", "=", "%", "C",
// "CE". Numbers are read and shown with the locale's decimal separator; a number being typed keeps its
// separator at the end ("12."), a computed one shows in general form without it ("15").
class Calculator {
public:
    explicit Calculator(const QLocale& locale = QLocale());

    // Presses one key. Fails with "Can't divide by zero" when an operation divides by 0 (the first
    // operand is then kept as it was).
    Result<void> press(const QString& key);

    QString readout() const { return m_readout; }
    QChar separator() const { return m_separator; }

    static QString divideByZeroMessage() { return QStringLiteral("Can't divide by zero"); }
    // Shown when a result is too large for a number.
    static QString overflowText() { return QStringLiteral("Error"); }

private:
    // An operand is the readout's text as typed, or a computed number.
    using Operand = std::variant<QString, double>;

    void reset();
    void digit(QChar d);
    void decimal();
    Result<void> operatorKey(const QString& op);
    void percent();
    double number(const Operand& operand) const;
    QString text(const Operand& operand) const;
    QString format(double value) const;
    QString zero() const { return QStringLiteral("0") + m_separator; }

    QLocale m_locale;
    QChar m_separator;
    QString m_readout;
    Operand m_first = QString();
    Operand m_second = QString();
    bool m_decimalFlag = false;
    int m_operandCount = 0;
    QString m_lastInput;
    QString m_pendingOperator;
};

} // namespace braidmere
