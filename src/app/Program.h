#pragma once

#include <memory>

class QApplication;

namespace braidmere {

class MainWindow;
class ScreenRegistry;

// Sets the application's names and version.
void describeApplication(QApplication& application);
// Registers every screen of the program by its given name.
void registerScreens(ScreenRegistry& registry);
// Puts the real message boxes and dialogs and the desktop's shell behind the app context.
void installDesktopServices();
// Registers the screens and makes the main window (shown by the caller).
std::unique_ptr<MainWindow> startProgram();
// The whole program on an application made by the caller: start-up, the event loop, the end. Returns the
// process's exit code.
int runProgram(QApplication& application);

} // namespace braidmere
