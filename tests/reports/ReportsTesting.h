#pragma once

#include "support/Pdf.h"

#include <QStringList>

namespace braidmere::test {

// The printed lines of a PDF file, each with its runs of blanks made one, empty lines left out.
inline QStringList pdfLines(const QString& path) {
    QStringList result;
    for (const QString& line : pdfText(path).split(u'\n')) {
        const QString simple = line.simplified();
        if (!simple.isEmpty())
            result << simple;
    }
    return result;
}

} // namespace braidmere::test
