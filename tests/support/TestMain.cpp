#include "core/PasswordHash.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

#include <vector>

namespace braidmere::test {

namespace {

struct Registered {
    const char* name;
    TestFactory factory;
};

std::vector<Registered>& registry() {
    static std::vector<Registered> tests;
    return tests;
}

} // namespace

int registerTest(const char* name, TestFactory factory) {
    registry().push_back({name, std::move(factory)});
    return int(registry().size());
}

} // namespace braidmere::test

// Runs every registered test class. BRAIDMERE_TEST_CLASS=<name> runs one, BRAIDMERE_TEST_SKIP_CLASS=<name>
// every other one; other arguments go to QtTest.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests see no printer, whatever this machine has: a print job goes to a PDF file the test names,
    // and one meant for "the default printer" finds none and asks, as on a machine without printers. The
    // print system is pointed at a server that is not there, and the variables naming a default printer
    // go; this must happen before anything asks it for printers, which keeps its answer for the process.
    qputenv("CUPS_SERVER", "/nonexistent/braidmere-tests/cups.sock");
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Braidmere"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Every case makes user files; a full-strength derivation for each would take minutes. The program's
    // own count is tested where it matters.
    braidmere::PasswordHash::setIterationsForNewHashes(1000);

    const QString only = qEnvironmentVariable("BRAIDMERE_TEST_CLASS");
    const QString skipped = qEnvironmentVariable("BRAIDMERE_TEST_SKIP_CLASS");
    int failures = 0;
    for (const auto& test : braidmere::test::registry()) {
        if ((!only.isEmpty() && only != QLatin1String(test.name)) || skipped == QLatin1String(test.name))
            continue;
        auto object = test.factory();
        failures += QTest::qExec(object.get(), argc, argv) != 0 ? 1 : 0;
    }
    return failures == 0 ? 0 : 1;
}
