#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace braidmere {

// Comma-separated text for every export of the program (assets, appointments, mailing labels), as
// RFC 4180 has it: UTF-8, lines ending in CR LF, a field quoted when it holds a comma, a quote, a line
// break or leading or trailing blanks, a quote inside doubled. Numbers (integers, doubles, Money) are
// written as numbers with "." as the decimal point whatever the locale, negative ones included. A text
// field that a spreadsheet would run as a formula (it begins with "=", "+", "-", "@", a tab or a carriage
// return, or with blanks or unseen characters (a byte-order mark, a zero-width space, NUL) and then "=",
// "+", "-" or "@" or a fullwidth form of one, which the spreadsheet trims or reads as the sign, and is not
// itself a plain number) is written with a leading apostrophe before all of it, so the spreadsheet shows it
// as text. An empty (null) value is an empty field.
class CsvWriter {
public:
    // A line written as it stands, neither quoted nor split (a banner above the heading).
    void addLine(const QString& line);
    // One record: the fields in order, separated by commas.
    void addRecord(const QVariantList& fields);

    const QByteArray& bytes() const { return m_bytes; }
    // Writes the whole text to the file at once: the file is either the complete export or, on a failure,
    // what it was before (no partial file is left). The failure names the file.
    Result<void> writeTo(const QString& path) const;

    // One field as it is written.
    static QString field(const QVariant& value);

private:
    QByteArray m_bytes;
};

} // namespace braidmere
