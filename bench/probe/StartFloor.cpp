// braidmere_start_floor: the floor of the program's start, a bare Qt program that does what any start
// must: opens the database file twice through the SQLite C API, runs the start's SQL, and paints an empty
// main window of the program's size. Reports "painted NS" (monotonic clock) and ends.
//
//   braidmere_start_floor DATABASE VIEWS WIDTH HEIGHT
//
// VIEWS is a file of the saved queries, one a line: the name, a tab, the CREATE statement.
#include "BareDatabase.h"
#include "FloorStart.h"
#include "PaintWatch.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv) {
    using namespace braidmere::bench;
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: braidmere_start_floor DATABASE VIEWS WIDTH HEIGHT\n");
        return 2;
    }
    QList<QPair<QString, QString>> views;
    QFile file(args[2]);
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab > 0)
            views.append({QString::fromUtf8(line.left(tab)), QString::fromUtf8(line.mid(tab + 1))});
    }

    try {
        auto open = [&] {
            auto db = std::make_unique<BareDatabase>(args[1]);
            db->exec("PRAGMA journal_mode=WAL");
            db->exec("PRAGMA foreign_keys=ON");
            db->exec("PRAGMA busy_timeout=5000");
            return db;
        };
        auto main = open();
        auto second = open();
        runStartSql(*main, views);

        QMainWindow window;
        window.setCentralWidget(new QMdiArea(&window));
        window.resize(args[3].toInt(), args[4].toInt());
        PaintWatch watch(
            QString(),
            [] {
                report("painted", monotonicNanoseconds());
                QApplication::exit(0);
            },
            [] {});
        window.show();
        return QApplication::exec();
    } catch (const BareError& error) {
        std::fprintf(stderr, "braidmere_start_floor: %s\n", error.what());
        return 1;
    }
}
