#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace braidmere::test {

// Reads a PDF back through poppler's command-line tools.
struct PdfWord {
    QString text;
    QRectF box;   // points, origin at the top left of the page
    int page = 0; // from 1
};

// pdftotext -layout: the text of every page, pages separated by form feeds.
QString pdfText(const QString& path, bool layout = true);
// The printed lines, each with its runs of blanks made one, empty lines left out.
QStringList pdfLines(const QString& path);
// pdftotext -bbox: every word with its page and box.
QList<PdfWord> pdfWords(const QString& path);
// pdfinfo: "Pages", "Page size", ... as key and value.
QString pdfInfo(const QString& path, const QString& key);
int pdfPageCount(const QString& path);
// True when the first page is wider than it is tall.
bool pdfIsLandscape(const QString& path);
// pdftoppm: the first page rendered at 72 dots per inch (a dot a point); a null image when it fails.
QImage pdfFirstPage(const QString& path);

} // namespace braidmere::test
