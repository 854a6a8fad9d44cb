/*
 * Holds the tip lines read from a text file and a one-based position into them, which load and
 * next advance.
 */
#include "shell/TipList.h"

#include <QFile>

namespace braidmere {

QString TipList::notFoundText() {
    return QStringLiteral("That the ") + kFileName + QStringLiteral(" file was not found? ") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("Create a text file named ") + kFileName +
           QStringLiteral(" using NotePad with 1 tip per line. ") +
           QStringLiteral("Then place it in the same directory as the application. ");
}

Result<void> TipList::load(const QString& path) {
    if (path.isEmpty())
        return Failure{notFoundText()};
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return Failure{notFoundText()};
    QString text = QString::fromUtf8(file.readAll());
    // Windows line ends are folded and one trailing line end is dropped, so a file ending in a
    // newline yields no empty last tip.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    m_lines = text.isEmpty() ? QStringList() : text.split(u'\n');
    next();
    return success();
}

void TipList::next() {
    ++m_position;
    // Wraps past the last line back to 1, so with three tips the positions run 1, 2, 3, 1.
    if (m_position > m_lines.size())
        m_position = 1;
}

QString TipList::current() const {
    // With no tips, or a position not yet advanced, the result is an empty string.
    if (m_lines.isEmpty() || m_position < 1)
        return {};
    return m_lines.at(m_position - 1);
}

} // namespace braidmere
