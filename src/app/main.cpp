/*
 * Entry point: adjusts heap memory before the application exists, then runs the program.
 */
#include "app/Program.h"
#include "platform/HeapMemory.h"

#include <QApplication>

int main(int argc, char** argv) {
    braidmere::KeepWindowMemoryInHeap();
    QApplication application(argc, argv);
    return braidmere::runProgram(application);
}
