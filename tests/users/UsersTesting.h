#pragma once

#include "support/TestFiles.h"
#include "support/TestHostWindow.h"
#include "users/NavigationLock.h"

#include <QHash>

// What the tests of the users' windows share: a main window that records the entries it is told to lock.
namespace braidmere::test {

// The warning of a guarded action the current user may not take.
inline const QString kRestricted = QStringLiteral("You are in a Restricted Area. Contact Administrator");

// The main window, as far as the users' windows need it: the screens' owner, and the entries the
// managers window locks (each entry's last state, and the order of the calls).
class HostWindow : public TestHostWindow, public NavigationLock {
public:
    void setEntriesEnabled(const QStringList& controls, bool enabled) override {
        for (const QString& control : controls)
            entries.insert(control, enabled);
        ++calls;
    }

    QHash<QString, bool> entries;
    int calls = 0;
};

} // namespace braidmere::test
