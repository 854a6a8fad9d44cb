#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolButton;

namespace braidmere {

// The backup window "frmDBBackUp": once a folder is chosen with "...", it backs the database up into
// that folder's "Backup - yyyy.MM.dd" folder, showing each step's progress, and says what happened. A
// backup that worked closes the window; after a failure it stays open for another folder.
class BackupWindow : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmDBBackUp;

    explicit BackupWindow(QWidget* parent = nullptr);

    void load() override;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void chooseDestination();
    void runBackup();
    void showProgress(int percent);
    void resetProgress();
    void showHelp();

    QTimer* Timer1;
    QPushButton* cmdDestination;
    QLineEdit* txtDestination;
    QProgressBar* progStat;
    QLabel* lblInform;
    QLabel* lblCount;
    QLabel* lblSize;
    QLabel* Label2;
    QLabel* Label1;
    QLabel* Label14;
    QLabel* Label3;
    QToolButton* Picture3;
    QPushButton* cmdCancel;

    QString m_databasePath;
};

} // namespace braidmere
