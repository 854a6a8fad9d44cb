#include "app/Program.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/screens/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    braidmere::describeApplication(application);
    braidmere::installDesktopServices();
    auto window = braidmere::startProgram();
    if (!window->startUp())
        return 1; // the database cannot be used; the message has been shown
    const int code = QApplication::exec();
    braidmere::ScreenRegistry::instance().clear();
    return code;
}
