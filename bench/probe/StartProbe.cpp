// braidmere_start_probe: the program itself, started as its own main() starts it, reporting on its
// standard output the moment its main window has painted ("painted NS", monotonic clock) and ending
// there. With --open NAME it then asks the screen registry for that screen, reports the moment it asked
// ("asked NS") and the moment the screen has painted ("opened NS"). Last it reports its own peak memory
// ("peak KB") and ends.
#include "PaintWatch.h"

#include "app/Program.h"
#include "platform/screens/ScreenRegistry.h"

#include <QApplication>

int main(int argc, char** argv) {
    using namespace braidmere::bench;
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    const qsizetype open = args.indexOf(QStringLiteral("--open"));
    const QString screen = open > 0 ? args.value(open + 1) : QString();

    PaintWatch* watch = nullptr;
    watch = new PaintWatch(
        screen,
        [&] {
            report("painted", monotonicNanoseconds());
            if (screen.isEmpty()) {
                reportPeakMemory();
                QApplication::exit(0);
                return;
            }
            watch->watchScreen();
            report("asked", monotonicNanoseconds());
            braidmere::ScreenRegistry::instance().show(screen);
        },
        [] {
            report("opened", monotonicNanoseconds());
            reportPeakMemory();
            QApplication::exit(0);
        });
    watch->setParent(&application);
    return braidmere::runProgram(application);
}
