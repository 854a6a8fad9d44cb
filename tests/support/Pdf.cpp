/*
 * Reads a PDF back by running poppler's pdftotext, pdfinfo and pdftoppm as child processes and
 * parsing what they print. Every reader except the page image goes through run, which turns any
 * failure into empty output, so a failed tool shows up as empty text, no words, an empty info
 * value, zero pages or portrait. pdfLines builds on pdfText, and pdfPageCount and pdfIsLandscape
 * build on pdfInfo's "key: value" lines.
 */
#include "support/Pdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace braidmere::test {

namespace {

// Waits up to sixty seconds; a tool that cannot start, runs too long or exits non-zero gets its
// standard error logged as a warning and yields an empty string, otherwise its standard output is
// decoded as UTF-8.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString pdfText(const QString& path, bool layout) {
    QStringList args;
    if (layout)
        args << QStringLiteral("-layout");
    // An output file of "-" makes pdftotext write to standard output, which run captures.
    args << path << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), args);
}

QStringList pdfLines(const QString& path) {
    QStringList lines;
    // For example, "  Total    12.50 " becomes "Total 12.50", and a line of blanks simplifies to
    // empty and is dropped.
    for (const QString& line : pdfText(path).split(u'\n')) {
        if (const QString simple = line.simplified(); !simple.isEmpty())
            lines << simple;
    }
    return lines;
}

QList<PdfWord> pdfWords(const QString& path) {
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    QList<PdfWord> words;
    QXmlStreamReader xml(html);
    // Counts page start elements, so words on the first page get 1.
    int page = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"page") {
            ++page;
        } else if (xml.name() == u"word") {
            const auto a = xml.attributes();
            const double x0 = a.value(QStringLiteral("xMin")).toDouble();
            const double y0 = a.value(QStringLiteral("yMin")).toDouble();
            const double x1 = a.value(QStringLiteral("xMax")).toDouble();
            const double y1 = a.value(QStringLiteral("yMax")).toDouble();
            // readElementText reads up to the word's end element, so the loop carries on after it.
            words.push_back({xml.readElementText(), QRectF(QPointF(x0, y0), QPointF(x1, y1)), page});
        }
    }
    return words;
}

QString pdfInfo(const QString& path, const QString& key) {
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    for (const QString& line : info.split(u'\n')) {
        // The colon is matched too, so "Page" does not match "Pages:"; "Pages:     3" gives "3".
        if (line.startsWith(key + u':'))
            return line.mid(key.size() + 1).trimmed();
    }
    return {};
}

int pdfPageCount(const QString& path) {
    // An empty or non-numeric value converts to 0.
    return pdfInfo(path, QStringLiteral("Pages")).toInt();
}

bool pdfIsLandscape(const QString& path) {
    // "612 x 792 pts" gives 612 > 792, false (portrait); no match also gives false.
    static const QRegularExpression size(QStringLiteral(R"(([\d.]+) x ([\d.]+))"));
    const auto m = size.match(pdfInfo(path, QStringLiteral("Page size")));
    return m.hasMatch() && m.captured(1).toDouble() > m.captured(2).toDouble();
}

QImage pdfFirstPage(const QString& path) {
    // The image is written beside the PDF; with -singlefile pdftoppm adds ".png" to this base, and
    // a missing file loads as a null image.
    const QString base = path + QStringLiteral(".page");
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QStringLiteral("1"),
                  QStringLiteral("-singlefile"), QStringLiteral("-png"), path, base});
    render.waitForFinished();
    return QImage(base + QStringLiteral(".png"));
}

} // namespace braidmere::test
