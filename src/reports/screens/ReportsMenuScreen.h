#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"
#include "reports/ReportsMenu.h"

#include <QHash>
#include <QWidget>

class QLabel;
class QPushButton;

namespace braidmere {

// The reports menu "Form4": the one screen from which every report of the program is reached. A click on
// a caption opens a report screen modeless, or runs the entry's query into its data report. An entry
// whose screen or report is not built yet stays disabled and says so in its tooltip. A failure is
// reported with the entry's caption as the box's title; the menu itself stays as it was.
class ReportsMenuScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Form4;

    explicit ReportsMenuScreen(QWidget* parent = nullptr);

    void load() override;
    // What a disabled entry's tooltip says.
    static QString notAvailableText();
    // Whether the entry's screen is registered, or its report layout exists.
    static bool isAvailable(const reportsmenu::Entry& entry);

    // Runs the entry as a click on it does.
    void run(const reportsmenu::Entry& entry);

private:
    void refreshEnabled();
    void openScreen(const reportsmenu::Entry& entry);
    void showReport(const reportsmenu::Entry& entry);
    void fail(const reportsmenu::Entry& entry, const QString& error);

    QHash<QString, QPushButton*> m_entries; // by label name
    QPushButton* Command1;
};

} // namespace braidmere
