#include "platform/screens/BusyCursor.h"

#include "core/AppContext.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTimer>

namespace braidmere {

void InstallBusyCursor() {
    app().setBusySign([] {
        static bool shown = false;
        if (shown || !qGuiApp)
            return;
        shown = true;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The wait blocks the event loop: this runs once the step is done and the program idle.
        QTimer::singleShot(0, qGuiApp, [] {
            QGuiApplication::restoreOverrideCursor();
            shown = false;
        });
    });
}

} // namespace braidmere
