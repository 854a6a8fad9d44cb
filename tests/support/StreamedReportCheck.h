#pragma once

#include "report/ReportData.h"
#include "report/ReportDefinition.h"
#include "report/ReportRenderer.h"
#include "report/StreamedRows.h"
#include "support/Pdf.h"

#include <QString>
#include <QStringList>
#include <QTest>

namespace braidmere::test {

// A streamed report read as it is laid out: after the first dozen units its first page is ready while rows
// remain unread; printed to its end, each page read again from its first row, it is the report of the rows
// held, page for page and to the cent, over more than two pages, and closes with the totals given.
inline void verifyStreamedAsHeld(const ReportDefinition& layout, StreamedRows& streamed,
                                 const ReportData& held, qint64 rows, const QStringList& totals,
                                 const QString& streamedPdf, const QString& heldPdf) {
    ReportRenderer renderer(layout, streamed);
    const Result<bool> more = renderer.layOutMore(12);
    QVERIFY2(more.ok(), qPrintable(more.error()));
    QVERIFY(!more.value());
    QVERIFY(!renderer.laidOut());
    QVERIFY(renderer.pagesReady() >= 1);
    QVERIFY(renderer.rowsLaidOut() < rows);

    const Result<void> written = writeReportPdf(renderer, streamedPdf);
    QVERIFY2(written.ok(), qPrintable(written.error()));
    QCOMPARE(renderer.rowsLaidOut(), rows);
    QVERIFY(writeReportPdf(layout, held, heldPdf).ok());
    QVERIFY(pdfPageCount(streamedPdf) > 2);
    QCOMPARE(pdfText(streamedPdf), pdfText(heldPdf));
    const QStringList lines = pdfLines(streamedPdf);
    for (const QString& total : totals)
        QVERIFY2(lines.contains(total), qPrintable(lines.mid(lines.size() - 8).join(u'\n')));
}

} // namespace braidmere::test
