#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace braidmere {

// The About window "frmAbout": the program's title and version (from the build), a description and a
// legal notice, and a button that starts the configured system-information program.
class AboutWindow : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmAbout;

    explicit AboutWindow(QWidget* parent = nullptr);

    void load() override;

    // Starts the system-information program, or says that it is unavailable.
    static void StartSysInfo();
    static QString unavailableMessage() {
        return QStringLiteral("System Information Is Unavailable At This Time");
    }

private:
    QLabel* m_lblTitle;
    QLabel* m_lblVersion;
    QLabel* m_lblDescription;
    QLabel* m_Label1;
    QLabel* m_lblDisclaimer;
    QLabel* m_picIcon;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdSysInfo;
};

} // namespace braidmere
