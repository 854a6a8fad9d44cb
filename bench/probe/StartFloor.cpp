// braidmere_start_floor: the floor of the program's start, a bare Qt program that does the least any
// start must: opens the database file through the SQLite C API, reads its schema version and paints an
// empty main window as the program's first start opens it (maximised on a small screen, else its size).
// Reports "painted NS" (monotonic clock) and its own peak memory ("peak KB"), and ends.
//
//   braidmere_start_floor DATABASE
#include "BareDatabase.h"
#include "BareStatement.h"
#include "PaintWatch.h"

#include "shell/MainWindowOpening.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QScreen>

int main(int argc, char** argv) {
    using namespace braidmere;
    using namespace braidmere::bench;
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: braidmere_start_floor DATABASE\n");
        return 2;
    }
    try {
        BareDatabase db(args[1]);
        BareStatement version(db, QStringLiteral("PRAGMA schema_version"));
        if (!version.step())
            throw BareError("the schema version cannot be read");

        QMainWindow window;
        window.setCentralWidget(new QMdiArea(&window));
        const MainWindowOpening opening =
            MainWindowOpening::on(QGuiApplication::primaryScreen()->availableGeometry(), {}, std::nullopt);
        window.move(opening.normal.topLeft());
        window.resize(opening.normal.size());
        PaintWatch watch(
            QString(),
            [] {
                report("painted", monotonicNanoseconds());
                reportPeakMemory();
                QApplication::exit(0);
            },
            [] {});
        if (opening.maximised)
            window.showMaximized();
        else
            window.show();
        return QApplication::exec();
    } catch (const BareError& error) {
        std::fprintf(stderr, "braidmere_start_floor: %s\n", error.what());
        return 1;
    }
}
