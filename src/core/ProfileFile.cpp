/*
 * Reads and rewrites INI-style profile files line by line. Both read and write load the file
 * through readLines, follow the current section from "[name]" headers and match keys with
 * keyMatches. read takes the first matching key line in any section of that name. write edits only
 * the first such section, changes the line list in memory, and saves the whole file at once.
 */
#include "core/ProfileFile.h"

#include "core/FileText.h"

#include <QFile>
#include <QStringList>

namespace braidmere {

namespace {

// The longest value the original's fixed buffer returned.
constexpr qsizetype kMaxValueLength = 254;

QStringList readLines(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // CR LF becomes LF before the split, and the empty piece after a final newline is dropped. A
    // file that cannot be opened reads as no lines, so write then creates it.
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The section name of a "[name]" line, or a null text.
QString sectionOf(const QString& line) {
    const QString t = line.trimmed();
    if (t.startsWith(u'[') && t.endsWith(u']'))
        return t.mid(1, t.size() - 2).trimmed();
    return {};
}

bool keyMatches(const QString& line, const QString& key) {
    const qsizetype eq = line.indexOf(u'=');
    // With eq > 0, a line with nothing before its "=" never matches a key.
    return eq > 0 && line.left(eq).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

QString ProfileFile::read(const QString& section, const QString& key, const QString& filePath) {
    bool inSection = false;
    for (const QString& line : readLines(filePath)) {
        const QString name = sectionOf(line);
        if (!name.isNull()) {
            inSection = name.compare(section.trimmed(), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inSection && keyMatches(line, key)) {
            QString value = line.mid(line.indexOf(u'=') + 1).trimmed();
            // One pair of enclosing quotes is removed: `Name = "Ann"` reads Ann, while a lone `"`
            // stays as it is.
            if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
                value = value.mid(1, value.size() - 2);
            return value.left(kMaxValueLength);
        }
    }
    return {};
}

bool ProfileFile::write(const QString& section, const QString& key, const QString& value,
                        const QString& filePath) {
    QStringList lines = readLines(filePath);
    const QString entry = key.trimmed() + u'=' + value;
    qsizetype sectionStart = -1; // index of the header line
    qsizetype lastInSection = -1;
    bool written = false;
    // The loop ends once the key is replaced, so only the first matching line changes. A later
    // header ends the search within the section.
    for (qsizetype i = 0; i < lines.size() && !written; ++i) {
        const QString name = sectionOf(lines[i]);
        if (!name.isNull()) {
            if (sectionStart >= 0)
                break; // the next section starts: the key is not there
            if (name.compare(section.trimmed(), Qt::CaseInsensitive) == 0)
                sectionStart = lastInSection = i;
            continue;
        }
        if (sectionStart < 0)
            continue;
        if (keyMatches(lines[i], key)) {
            lines[i] = entry;
            written = true;
        } else if (!lines[i].trimmed().isEmpty()) {
            // Only non-blank lines move the insertion point. With the header at 0, keys at 1 and
            // 2, a blank at 3 and the next header at 4, a new key goes in at 3, before the blank.
            lastInSection = i;
        }
    }
    if (!written) {
        if (sectionStart >= 0) {
            lines.insert(lastInSection + 1, entry);
        } else {
            // A missing section is appended at the end of the file, headed by the trimmed section
            // name.
            lines << u'[' + section.trimmed() + u']' << entry;
        }
    }

    return WriteFileAtomically(filePath,
                               (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8())
        .ok();
}

} // namespace braidmere
