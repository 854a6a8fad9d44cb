#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QToolButton;

namespace braidmere {

// The repair window "FrmEmergency", shown modal over the main window. While it is open both shared
// connections are closed, so that it alone works on the database file: "&Repair" checks the file and
// rebuilds its indexes and reports what it found, "&Compact" rebuilds the file in place without its
// free pages; a success sounds the beep. However the window closes, the connections are opened again.
// When that fails the window says so, emits connectionsLost and ends with the result ConnectionsLost:
// the program cannot go on without its database and the caller ends it.
class RepairWindow : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::FrmEmergency;
    // The window's result when the connections could not be opened again.
    static constexpr int ConnectionsLost = 2;

    explicit RepairWindow(QWidget* parent = nullptr);

    void load() override;
    void done(int result) override;

Q_SIGNALS:
    // A repair or compaction succeeded.
    void beeped();
    // The shared connections could not be opened again (the error text has been shown).
    void connectionsLost(const QString& error);

private:
    void compactRepair(int index);
    void showHelp();

    std::array<QPushButton*, 2> cmdCompactRepair{};
    QPushButton* cmdOk;
    QToolButton* Picture2;
    QLabel* Label1;
    bool m_connectionsClosed = false;
};

} // namespace braidmere
