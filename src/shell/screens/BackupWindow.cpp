/*
 * Backs the database file up into a folder the user picks. load() records the database path and
 * shows its size, chooseDestination() asks for a folder and starts the single-shot Timer1, and
 * runBackup() runs BackupDatabase on the GUI thread, reporting each percent through
 * showProgress(). On failure the progress is hidden again and an error is shown; on success the
 * message names the folder and says whether the user file went with it, and the window closes.
 * Hiding the window stops a pending timer, so the backup cannot start once the window is gone.
 */
#include "shell/screens/BackupWindow.h"

#include "core/AppContext.h"
#include "data/Connections.h"
#include "data/DatabaseBackup.h"
#include "platform/screens/NamedControls.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace braidmere {

BackupWindow::BackupWindow(QWidget* parent)
    : QDialog(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("BackUp Database"));

    // Single-shot, so each folder choice starts one backup; a new choice before it fires only
    // restarts the 100 ms wait.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    Timer1->setSingleShot(true);

    Label14 = namedLabel(this, QStringLiteral("Label14"), QStringLiteral("Backup Database"));
    QFont heading = Label14->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    Label14->setFont(heading);
    Label3 = namedLabel(this, QStringLiteral("Label3"),
                        QStringLiteral("Click ? for help and information about this screen."));
    Picture3 = new QToolButton(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Picture3->setAutoRaise(true);
    Picture3->setToolTip(QStringLiteral("Click Me for Help."));

    Label2 = namedLabel(this, QStringLiteral("Label2"), QStringLiteral("Current size of Database"));
    lblSize = namedLabel(this, QStringLiteral("lblSize"), QString());
    Label1 = namedLabel(this, QStringLiteral("Label1"), QStringLiteral("Backup Destination"));
    txtDestination = new QLineEdit(this);
    txtDestination->setObjectName(QStringLiteral("txtDestination"));
    // Read-only: the destination is set only through the folder prompt, never typed.
    txtDestination->setReadOnly(true);
    cmdDestination = new QPushButton(QStringLiteral("..."), this);
    cmdDestination->setObjectName(QStringLiteral("cmdDestination"));
    // Not auto-default, so Enter does not open the folder prompt.
    cmdDestination->setAutoDefault(false);

    lblInform = namedLabel(this, QStringLiteral("lblInform"), QStringLiteral("Creating backup......."));
    lblCount = namedLabel(this, QStringLiteral("lblCount"), QStringLiteral("(0%)..."));
    progStat = new QProgressBar(this);
    progStat->setObjectName(QStringLiteral("progStat"));
    // The range 0 to 100 matches the percent passed to showProgress().
    progStat->setRange(0, 100);
    progStat->setTextVisible(false);

    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    auto* title = new QHBoxLayout;
    title->addWidget(Label14, 1);
    title->addWidget(Picture3);
    auto* grid = new QGridLayout;
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(lblSize, 0, 1, 1, 2);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(txtDestination, 1, 1);
    grid->addWidget(cmdDestination, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* progress = new QHBoxLayout;
    progress->addWidget(lblInform);
    progress->addWidget(lblCount);
    progress->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label3, 1);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(title);
    layout->addLayout(grid);
    layout->addLayout(progress);
    layout->addWidget(progStat);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(cmdDestination, &QPushButton::clicked, this, &BackupWindow::chooseDestination);
    connect(Timer1, &QTimer::timeout, this, &BackupWindow::runBackup);
    // Cancel rejects the dialog, which hides it and so stops a pending Timer1 through hideEvent.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Picture3, &QToolButton::clicked, this, &BackupWindow::showHelp);
    // The progress widgets start hidden and appear with the first percent reported.
    resetProgress();
}

void BackupWindow::load() {
    // The path is read again on each load, and the box and progress are cleared, so a reopened
    // window starts fresh.
    m_databasePath = DatabasePath();
    txtDestination->clear();
    resetProgress();
    const QFileInfo file(m_databasePath);
    // A path that is not a regular file shows "not found" in place of a size.
    lblSize->setText(file.isFile() ? DatabaseSizeText(file.size()) : QStringLiteral("not found"));
}

void BackupWindow::hideEvent(QHideEvent* event) {
    // Stops a backup still waiting on the timer when the window is hidden before it fires.
    Timer1->stop();
    QDialog::hideEvent(event);
}

void BackupWindow::resetProgress() {
    progStat->setValue(0);
    lblCount->setText(QStringLiteral("(0%)..."));
    progStat->hide();
    lblInform->hide();
    lblCount->hide();
}

void BackupWindow::chooseDestination() {
    const std::optional<QString> folder = app().prompts().folder(
        {.caption = QStringLiteral("Select backup path"), .directory = txtDestination->text()});
    // A cancelled prompt or an empty folder keeps the current destination and starts nothing.
    if (!folder || folder->isEmpty())
        return;
    txtDestination->setText(QDir::toNativeSeparators(*folder));
    // The box shows the folder before the backup starts.
    Timer1->start();
}

void BackupWindow::showProgress(int percent) {
    progStat->setValue(percent);
    lblCount->setText(QStringLiteral("(%1%)...").arg(percent));
    progStat->show();
    lblInform->show();
    lblCount->show();
    // The backup runs on this thread: paint each step as it is reached.
    progStat->repaint();
    lblCount->repaint();
}

void BackupWindow::runBackup() {
    // The box holds native separators; they are turned back to forward slashes for BackupDatabase.
    const QString destination = QDir::fromNativeSeparators(txtDestination->text());
    if (destination.isEmpty())
        return;
    // The wait cursor is set before the whole backup and restored after it, since the backup
    // blocks this thread.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Result<BackupOutcome> outcome =
        BackupDatabase(m_databasePath, destination, [this](int percent) { showProgress(percent); });
    QApplication::restoreOverrideCursor();

    if (!outcome) {
        // A failed backup hides the progress again before the error is shown, leaving the window
        // open for another try.
        resetProgress();
        app().prompts().message(
            {.text = QStringLiteral("The database was not backed up.\r\n") + outcome.error(),
             .buttons = PromptButton::Ok,
             .icon = PromptIcon::Critical});
        return;
    }
    const BackupOutcome& done = outcome.value();
    const QString where = QDir::toNativeSeparators(done.folder);
    // An empty userFile means no data.ini was saved with the database, and the message says so.
    const QString saved =
        done.userFile.isEmpty()
            ? QStringLiteral("The database was saved in %1. There was no user file data.ini to save with it.")
                  .arg(where)
            : QStringLiteral("The database and the user file data.ini were saved in %1.").arg(where);
    app().prompts().message({.text = QStringLiteral("Backup database complete\r\n") + saved,
                             .buttons = PromptButton::Ok,
                             .icon = PromptIcon::Information});
    // The window closes only after a successful backup.
    close();
}

void BackupWindow::showHelp() {
    // A fixed help text, shown as a warning message with an OK button.
    app().prompts().message(
        {.text =
             QStringLiteral("We have added a new backup to the program. Save the backup to your desktop and "
                            "them place it on a CD or flash key. The date of the backup will be on the "
                            "folder. See support page at corvanta for instructions on how to restore."),
         .title = QStringLiteral("Alternative Backup"),
         .buttons = PromptButton::Ok,
         .icon = PromptIcon::Warning});
}

} // namespace braidmere
