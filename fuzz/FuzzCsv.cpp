// The comma-separated writer: any texts, written as records and read back by an RFC 4180 reader, give
// the same records, a text a spreadsheet would run as a formula only gaining its leading apostrophe.
// The input is the records' text: 0x1E ends a record and 0x1F a field.
#include "core/CsvWriter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

// Reads RFC 4180 text: fields split by commas, records ended by CR LF, a quoted field taking commas,
// quotes (doubled) and line breaks. Nothing when the text is not well formed.
std::optional<QList<QStringList>> readCsv(const QString& text) {
    QList<QStringList> records;
    QStringList record;
    QString field;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        if (text[i] == u'"' && field.isEmpty()) {
            ++i;
            for (;;) {
                if (i >= n)
                    return std::nullopt;
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            if (i < n && text[i] != u',' && text[i] != u'\r')
                return std::nullopt;
            continue;
        }
        if (text[i] == u',') {
            record << field;
            field.clear();
            ++i;
        } else if (text[i] == u'\r') {
            if (i + 1 >= n || text[i + 1] != u'\n')
                return std::nullopt;
            record << field;
            field.clear();
            records << record;
            record.clear();
            i += 2;
        } else {
            field += text[i++];
        }
    }
    if (!field.isEmpty() || !record.isEmpty())
        return std::nullopt; // every record ends in CR LF
    return records;
}

// A spreadsheet trims the blanks before a field, so " =1+2" runs as a formula too; so do a field behind
// characters that show nothing (control and format characters: NUL, a byte-order mark, a zero-width space)
// and one that begins with a fullwidth, small or mathematical form of a sign.
bool formulaStart(const QString& field) {
    if (!field.isEmpty() && (field[0] == u'\t' || field[0] == u'\r'))
        return true;
    qsizetype first = 0;
    while (first < field.size() &&
           (field[first].isSpace() || field[first].category() == QChar::Other_Control ||
            field[first].category() == QChar::Other_Format))
        ++first;
    return first < field.size() &&
           QStringLiteral("=+-@\uFF1D\uFF0B\uFF0D\uFF20\uFE66\uFE62\uFE63\uFE6B\u2212")
               .contains(field[first]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace braidmere;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QList<QStringList> written;
    braidmere::CsvWriter csv;
    for (const QString& line : text.split(QChar(0x1E))) {
        const QStringList fields = line.split(QChar(0x1F));
        QVariantList values;
        for (const QString& f : fields)
            values << f;
        csv.addRecord(values);
        written << fields;
    }
    const std::optional<QList<QStringList>> read = readCsv(QString::fromUtf8(csv.bytes()));
    if (!read || read->size() != written.size())
        std::abort();
    for (qsizetype r = 0; r < written.size(); ++r) {
        const QStringList& back = read->at(r);
        // A record of one empty field is an empty line.
        const QStringList& fields = written.at(r);
        if (fields == QStringList{QString()} && (back.isEmpty() || back == QStringList{QString()}))
            continue;
        if (back.size() != fields.size())
            std::abort();
        for (qsizetype f = 0; f < fields.size(); ++f) {
            const QString& was = fields.at(f);
            const QString& now = back.at(f);
            if (now != was && !(formulaStart(was) && now == u'\'' + was))
                std::abort();
        }
    }
    return 0;
}
