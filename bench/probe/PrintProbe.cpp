// braidmere_print_probe FOLDER PDF: "Print Ledger" over the whole ledger of the salon in FOLDER (its BRDX.db,
// a copy the probe may upgrade), as the ledger screen shows it, then printed whole to the PDF file. It
// reports on its standard output the time from the command to the window shown on its first page
// ("first NS"), the time of the whole print ("printed NS"), its pages ("pages N") and
// its own peak memory ("peak KB"). A whole print of ten years is minutes long: the benchmarks time the
// first page, and this probe the whole print and its memory, once.
#include "PaintWatch.h"

#include "data/DatabaseStartup.h"
#include "ledger/LedgerTotalsReport.h"
#include "report/screens/ReportWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    using namespace braidmere;
    using namespace braidmere::bench;
    if (argc != 3) {
        std::fprintf(stderr, "usage: braidmere_print_probe FOLDER PDF\n");
        return 2;
    }
    qputenv("BRAIDMERE_HOME", QByteArray(argv[1]));
    QApplication application(argc, argv);
    if (Result<void> started = StartDatabase(); !started) {
        std::fprintf(stderr, "%s\n", qPrintable(started.error()));
        return 1;
    }
    const long long start = monotonicNanoseconds();
    Result<StreamedRows> rows = LedgerTotalsReport::rows();
    if (!rows) {
        std::fprintf(stderr, "%s\n", qPrintable(rows.error()));
        return 1;
    }
    ReportWindow window(LedgerTotalsReport::layout(), std::move(rows).value());
    window.show();
    QApplication::processEvents();
    report("first", monotonicNanoseconds() - start);
    const long long printing = monotonicNanoseconds();
    if (Result<void> printed = window.printTo(PrintTarget::pdf(QString::fromLocal8Bit(argv[2]))); !printed) {
        std::fprintf(stderr, "%s\n", qPrintable(printed.error()));
        return 1;
    }
    report("printed", monotonicNanoseconds() - printing);
    report("pages", window.pageCount());
    reportPeakMemory();
    return 0;
}
