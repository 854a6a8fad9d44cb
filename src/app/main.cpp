#include "app/Program.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/screens/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    braidmere::describeApplication(application);
    braidmere::installDesktopServices();
    auto window = braidmere::startProgram();
    window->show();
    const int code = QApplication::exec();
    braidmere::ScreenRegistry::instance().clear();
    return code;
}
