/*
 * Reads the number a text begins with, under a NumberReading's rules, into plain text of sign,
 * digits, point and exponent. LeadingNumber converts that text to a double. WholeNumber instead
 * needs the whole trimmed text to read as a finite number.
 */
#include "core/LeadingNumber.h"

#include <cmath>

namespace braidmere {

namespace {

bool isValBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isSign(QChar c) {
    return c == u'-' || c == u'+';
}

} // namespace

QString LeadingNumberText(QStringView text, NumberReading reading) {
    qsizetype at = 0;
    while (at < text.size() && (reading.blanksWithin ? isValBlank(text[at]) : text[at].isSpace()))
        ++at;
    // The next character that counts; past Val's blanks where the reading passes over them within the
    // number. A NUL past the end, which no rule takes.
    const auto next = [&]() -> QChar {
        while (reading.blanksWithin && at < text.size() && isValBlank(text[at]))
            ++at;
        return at < text.size() ? text[at] : QChar();
    };
    QString number;
    if (reading.sign && isSign(next()))
        number += text[at++];
    bool digits = false;
    bool point = false;
    for (QChar c = next();; c = next()) {
        if (isDigit(c))
            digits = true;
        else if (c == u'.' && reading.fraction && !point)
            point = true;
        else
            break;
        number += c;
        ++at;
    }
    if (!digits)
        return {};
    // Any of e, E, d or D is written as "e". A marker with no digits after it is dropped, so "2e"
    // gives "2".
    if (reading.exponent && QStringView(u"eEdD").contains(next())) {
        ++at;
        QString power = QStringLiteral("e");
        if (isSign(next()))
            power += text[at++];
        bool powerDigits = false;
        for (QChar c = next(); isDigit(c); c = next()) {
            power += c;
            ++at;
            powerDigits = true;
        }
        if (powerDigits)
            number += power;
    }
    return number;
}

double LeadingNumber(QStringView text) {
    // With Val's blanks passed over within the number, "- 1 2.5x" gives "-12.5", so -12.5. A text
    // with no leading digit gives empty text, and so 0.
    const QString number = LeadingNumberText(text, {.blanksWithin = true});
    return number.isEmpty() ? 0 : number.toDouble();
}

std::optional<double> WholeNumber(QStringView text) {
    bool ok = false;
    // Empty or non-numeric text fails to convert, so it gives nothing; a reading that is infinite
    // or NaN is refused as well.
    const double value = text.trimmed().toString().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace braidmere
