/*
 * Reads and writes dates in the forms the program uses: U.S. M/d/yyyy text typed or shown, ISO
 * text stored in the database, and dotted or long display forms. Parsing gives nothing for text
 * that is no valid date, and formatting gives empty text for an invalid date. dayRange and pastDay
 * build a pair of ISO keys that covers whole days.
 */
#include "core/Dates.h"

#include <QLocale>
#include <QRegularExpression>

namespace braidmere::dates {

const QLocale& usLocale() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// A two-digit year below 30 falls in the 2000s: 29 gives 2029, and 30 gives 1930.
int expandYear(int twoDigitYear) {
    return twoDigitYear < 30 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

std::optional<QDate> parse(QStringView text) {
    const QString s = text.trimmed().toString();
    // The U.S. pattern is tried first. Its one- or two-digit month keeps text that starts with a
    // four-digit year from matching it, so that text falls to the ISO pattern.
    static const QRegularExpression us(QStringLiteral(R"(^(\d{1,2})[/-](\d{1,2})[/-](\d{2}|\d{4})$)"));
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})$)"));
    QDate date;
    if (const auto m = us.match(s); m.hasMatch()) {
        int year = m.captured(3).toInt();
        if (m.capturedLength(3) == 2)
            year = expandYear(year);
        // A month or day out of range makes the QDate invalid, and the check below turns that into
        // nothing.
        date = QDate(year, m.captured(1).toInt(), m.captured(2).toInt());
    } else if (const auto m2 = iso.match(s); m2.hasMatch()) {
        date = QDate(m2.captured(1).toInt(), m2.captured(2).toInt(), m2.captured(3).toInt());
    }
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString toUs(QDate date) {
    if (!date.isValid())
        return {};
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    // A year past four digits, or a negative one, would not fit the ten characters, so it takes
    // the locale's path.
    if (year < 0 || year > 9999)
        return usLocale().toString(date, u"M/d/yyyy");
    // Written directly: a grid shows a date in every row, and the locale reads its pattern at each call.
    char16_t text[10];
    qsizetype size = 0;
    const auto put = [&](int value, int digits) {
        // Month and day drop a leading zero, and the year keeps every place: month 3 writes "3",
        // and year 987 writes "0987".
        for (int place = digits == 4 ? 1000 : 10; place > 0; place /= 10) {
            if (digits == 4 || value >= place || place == 1)
                text[size++] = char16_t(u'0' + value / place % 10);
        }
    };
    put(month, 2);
    text[size++] = u'/';
    put(day, 2);
    text[size++] = u'/';
    put(year, 4);
    return QString(reinterpret_cast<const QChar*>(text), size);
}

QString toDotted(QDate date) {
    return date.isValid() ? usLocale().toString(date, u"yyyy.MM.dd") : QString();
}

QString toLong(QDate date) {
    return date.isValid() ? usLocale().toString(date, u"dddd, MMMM d, yyyy") : QString();
}

bool isStorable(QDate date) {
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

QString unstorableText(QDate date) {
    return QStringLiteral("The date %1 cannot be stored: dates run from 1/1/0001 to 12/31/9999.")
        .arg(date.isValid() ? usLocale().toString(date, u"M/d/yyyy") : QStringLiteral("given"));
}

QString toIso(QDate date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

std::optional<QDate> fromIso(QStringView text) {
    // "yyyy-MM-dd" read digit by digit (the common case, once per grid cell); anything else as Qt reads it.
    if (text.size() >= 10 && text[4] == u'-' && text[7] == u'-') {
        int digits[8];
        int at = 0;
        for (const int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
            const char16_t c = text[i].unicode();
            // A non-digit stops the loop short of eight, and the text then goes to Qt's parser.
            if (c < u'0' || c > u'9')
                break;
            digits[at++] = c - u'0';
        }
        if (at == 8) {
            const QDate date(digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3],
                             digits[4] * 10 + digits[5], digits[6] * 10 + digits[7]);
            if (!date.isValid())
                return std::nullopt;
            return date;
        }
    }
    // Only the first ten characters are read, so text after the date is ignored.
    const QDate date = QDate::fromString(text.left(10).toString(), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString toIsoDateTime(const QDateTime& moment) {
    return moment.isValid() ? moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

std::optional<QDateTime> fromIsoDateTime(QStringView text) {
    // The stored space-separated form is tried first, and Qt's ISO reading is the fallback.
    QDateTime moment = QDateTime::fromString(text.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!moment.isValid())
        moment = QDateTime::fromString(text.toString(), Qt::ISODate);
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

QVariantList dayRange(QDate from, QDate to) {
    return {toIso(from), pastDay(to)};
}

// Raises the last digit of the day's key by one. The result sorts after every key that begins with
// that day, a time included, and it equals the next day's key. An unstorable day gives empty text.
QString pastDay(QDate day) {
    if (!isStorable(day))
        return {};
    QString key = toIso(day);
    // The last character is a digit; ':' follows '9'.
    key.back() = QChar(key.back().unicode() + 1);
    return key;
}

} // namespace braidmere::dates
