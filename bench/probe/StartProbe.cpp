// braidmere_start_probe: the program itself, started as its own main() starts it, reporting on its
// standard output the moment its main window has painted ("painted NS", monotonic clock) and ending
// there. With --open NAME it then asks the screen registry for that screen, reports the moment it asked
// ("asked NS") and the moment the screen has painted ("opened NS"). With --long-session NAME,NAME,... STEPS
// it opens each of those screens and then takes STEPS steps round them, each a screenful scrolled on in the
// screen's grid (or a move of the focus where it has none), reporting when it is done ("session NS"). Last
// it reports its own peak memory ("peak KB") and ends.
#include "PaintWatch.h"

#include "app/Program.h"
#include "platform/screens/ScreenRegistry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>

namespace {

// A Tab pressed and let go on the screen, as a person's: the program itself links no test library, so
// neither does its probe.
void tab(QWidget* screen) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(screen, &key);
    }
}

// The long session: every screen opened, then the steps taken round them.
void runSession(const QStringList& names, int steps) {
    QList<QPointer<QWidget>> opened;
    for (const QString& name : names) {
        opened << braidmere::ScreenRegistry::instance().show(name);
        QApplication::processEvents();
    }
    for (int step = 0; step < steps && !opened.isEmpty(); ++step) {
        QWidget* screen = opened[step % opened.size()];
        if (!screen)
            continue;
        const auto views = screen->findChildren<QAbstractItemView*>();
        QScrollBar* bar = views.isEmpty() ? nullptr : views.first()->verticalScrollBar();
        if (bar && bar->maximum() > 0)
            bar->setValue(bar->value() + bar->pageStep() > bar->maximum() ? 0
                                                                          : bar->value() + bar->pageStep());
        else
            tab(screen);
        QApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv) {
    using namespace braidmere::bench;
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    const qsizetype open = args.indexOf(QStringLiteral("--open"));
    const QString screen = open > 0 ? args.value(open + 1) : QString();
    const qsizetype session = args.indexOf(QStringLiteral("--long-session"));
    const QStringList sessionScreens =
        session > 0 ? args.value(session + 1).split(u',', Qt::SkipEmptyParts) : QStringList();
    const int sessionSteps = session > 0 ? args.value(session + 2).toInt() : 0;

    PaintWatch* watch = nullptr;
    watch = new PaintWatch(
        screen,
        [&] {
            report("painted", monotonicNanoseconds());
            if (!sessionScreens.isEmpty()) {
                runSession(sessionScreens, sessionSteps);
                report("session", monotonicNanoseconds());
                reportPeakMemory();
                QApplication::exit(0);
                return;
            }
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
