#include "core/Dates.h"

#include <QLocale>
#include <QRegularExpression>

namespace braidmere::dates {

const QLocale& usLocale() {
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

int expandYear(int twoDigitYear) {
    return twoDigitYear < 30 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

std::optional<QDate> parse(QStringView text) {
    const QString s = text.trimmed().toString();
    static const QRegularExpression us(QStringLiteral(R"(^(\d{1,2})[/-](\d{1,2})[/-](\d{2}|\d{4})$)"));
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})$)"));
    QDate date;
    if (const auto m = us.match(s); m.hasMatch()) {
        int year = m.captured(3).toInt();
        if (m.capturedLength(3) == 2)
            year = expandYear(year);
        date = QDate(year, m.captured(1).toInt(), m.captured(2).toInt());
    } else if (const auto m2 = iso.match(s); m2.hasMatch()) {
        date = QDate(m2.captured(1).toInt(), m2.captured(2).toInt(), m2.captured(3).toInt());
    }
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString toUs(QDate date) {
    return date.isValid() ? usLocale().toString(date, u"M/d/yyyy") : QString();
}

QString toDotted(QDate date) {
    return date.isValid() ? usLocale().toString(date, u"yyyy.MM.dd") : QString();
}

QString toLong(QDate date) {
    return date.isValid() ? usLocale().toString(date, u"dddd, MMMM d, yyyy") : QString();
}

QString toIso(QDate date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

std::optional<QDate> fromIso(QStringView text) {
    const QDate date = QDate::fromString(text.left(10).toString(), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString toIsoDateTime(const QDateTime& moment) {
    return moment.isValid() ? moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

std::optional<QDateTime> fromIsoDateTime(QStringView text) {
    QDateTime moment = QDateTime::fromString(text.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!moment.isValid())
        moment = QDateTime::fromString(text.toString(), Qt::ISODate);
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

} // namespace braidmere::dates
