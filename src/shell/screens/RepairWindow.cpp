/*
 * Runs database compaction and repair from a dialog that must hold the database file alone. load()
 * closes every program connection and marks it in m_connectionsClosed. Each of the two buttons
 * then runs its maintenance step and reports failure or findings. done() reopens the connections
 * whenever load() closed them, so load() must come first for that reopening to happen. If
 * reopening fails, done() reports it, emits connectionsLost and ends the dialog with the
 * ConnectionsLost result in place of the one asked for.
 */
#include "shell/screens/RepairWindow.h"

#include "core/AppContext.h"
#include "data/Connections.h"
#include "data/DatabaseMaintenance.h"
#include "widgets/screens/MakeTopmost.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace braidmere {

namespace {

// Traced for 13 problems: the header line, the first ten problems, then "(and 3 more)", joined by
// CR LF. With no problems it gives a single sentence.
QString findingsText(const RepairFindings& findings) {
    if (findings.problems.isEmpty())
        return QStringLiteral(
            "The database was checked and its indexes were rebuilt. No problems were found.");
    QStringList lines{QStringLiteral("The database was checked and its indexes were rebuilt. These problems "
                                     "were found and are now mended:")};
    constexpr qsizetype kListed = 10;
    lines << findings.problems.mid(0, kListed);
    if (findings.problems.size() > kListed)
        lines << QStringLiteral("(and %1 more)").arg(findings.problems.size() - kListed);
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

RepairWindow::RepairWindow(QWidget* parent)
    : QDialog(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Repair Database"));

    Label1 = new QLabel(QStringLiteral("Close all open screens before using this tool."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    // One slot serves both buttons, chosen by the captured index: 0 compacts, 1 repairs. With
    // autoDefault off, a focused button does not become the dialog's default, so Enter does not
    // press it.
    const QString captions[] = {QStringLiteral("&Compact"), QStringLiteral("&Repair")};
    for (int i = 0; i < 2; ++i) {
        cmdCompactRepair[i] = new QPushButton(captions[i], this);
        cmdCompactRepair[i]->setObjectName(QStringLiteral("cmdCompactRepair(%1)").arg(i));
        cmdCompactRepair[i]->setAutoDefault(false);
        connect(cmdCompactRepair[i], &QPushButton::clicked, this, [this, i] { compactRepair(i); });
    }
    cmdOk = new QPushButton(QStringLiteral("E&xit"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setAutoDefault(false);
    Picture2 = new QToolButton(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Picture2->setAutoRaise(true);
    Picture2->setToolTip(QStringLiteral("Help"));

    auto* top = new QHBoxLayout;
    top->addWidget(Label1, 1);
    top->addWidget(Picture2, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCompactRepair[0]);
    buttons->addWidget(cmdCompactRepair[1]);
    buttons->addStretch(1);
    buttons->addWidget(cmdOk);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // Exit accepts, which passes through done() and so reopens the connections.
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(Picture2, &QToolButton::clicked, this, &RepairWindow::showHelp);
    // beeped is emitted only after a successful compact or repair, and is turned into the system
    // beep here.
    connect(this, &RepairWindow::beeped, this, [] { QApplication::beep(); });
}

void RepairWindow::load() {
    // Nothing of the program may hold the file while it is repaired or compacted.
    CloseConnections();
    // This flag is what tells done() there are connections to reopen.
    m_connectionsClosed = true;
    MakeTopmost(*this);
}

void RepairWindow::done(int result) {
    // std::exchange reads and clears the flag in one step, so a second done() does not reopen
    // again.
    if (std::exchange(m_connectionsClosed, false)) {
        const Result<void> reopened = ReopenConnections();
        if (!reopened) {
            app().prompts().message(
                {.text = reopened.error(), .buttons = PromptButton::Ok, .icon = PromptIcon::Critical});
            Q_EMIT connectionsLost(reopened.error());
            // The changed result lets the code that showed the dialog modally see that the program
            // has no database.
            result = ConnectionsLost;
        }
    }
    QDialog::done(result);
}

void RepairWindow::compactRepair(int index) {
    DatabaseMaintenance maintenance;
    // outcome stays a success unless a step fails. Findings are filled only by a successful
    // repair, so a compaction never shows a findings message.
    Result<void> outcome = success();
    std::optional<RepairFindings> findings;
    if (index == 0) {
        outcome = maintenance.CompactDatabaseFile();
    } else {
        Result<RepairFindings> repaired = maintenance.repair();
        if (repaired)
            findings = repaired.value();
        else
            outcome = Failure{repaired.error()};
    }
    if (!outcome) {
        const QString sentence = index == 0 ? QStringLiteral("Unable to Compact Database. ")
                                            : QStringLiteral("Unable to Repair Database. ");
        // Both the text and the title come from the maintenance object's last error, after a
        // sentence naming the step that failed.
        app().prompts().message({.text = sentence + QStringLiteral("\r\n") + QStringLiteral("Error:") +
                                         maintenance.lastError().description,
                                 .title = maintenance.lastError().title(),
                                 .buttons = PromptButton::Ok,
                                 .icon = PromptIcon::Warning});
        return;
    }
    Q_EMIT beeped();
    if (findings)
        app().prompts().message(
            {.text = findingsText(*findings), .buttons = PromptButton::Ok, .icon = PromptIcon::Information});
}

// Empty strings in the list become blank lines once the lines are joined with CR LF.
void RepairWindow::showHelp() {
    const QStringList lines{
        QStringLiteral("Use the repair button to correct any problems/corruption in the database. Close the "
                       "program after repairing, and then reopen. If this fails to correct the database, zip "
                       "up a copy of the database and email it to us. "),
        QString(),
        QStringLiteral("Please do not send anything other than the database which is named BRDX.db "),
        QStringLiteral("and is found in the program file folder where Braidmere is installed."),
        QString(),
        QStringLiteral("Databases can become corrupted for many different reasons."),
        QStringLiteral("Improper networking, Power Failure,as well as entering incorrect data to "),
        QStringLiteral("fields or entering data directly to the database. "),
    };
    app().prompts().message({.text = lines.join(QStringLiteral("\r\n")),
                             .title = QStringLiteral("Braidmere repair"),
                             .buttons = PromptButton::Ok,
                             .icon = PromptIcon::Information});
}

} // namespace braidmere
