#pragma once

#include "core/ScreenNames.h"
#include "ledger/BusinessLedgerRecords.h"
#include "platform/screens/ScreenHost.h"

#include <QList>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;

namespace Ui {
class BusinessLedgerScreen;
} // namespace Ui

namespace braidmere {

class RecordFrame;
class RecordSession;
class RecordTextBox;

// The business ledger `BusinessLedger`: every ledger row in a grid by account name, the current row in
// the field boxes beside it, and the ledger's total credits, debits and balance, which the database keeps
// beside the rows. The caption carries the place ("Business Ledger, Viewing 3 of 40 transactions.").
// Any change of a field puts the screen into edit mode; Update's checks guard every write of what was
// typed (a pick in the grid, Refresh, closing). Deleting a row marks the check, paycheck or payable posted
// as it not posted, in the delete's transaction.
class BusinessLedgerScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::BusinessLedger;

    explicit BusinessLedgerScreen(QWidget* parent = nullptr);
    ~BusinessLedgerScreen() override;

    void load() override;

    RecordFrame& frame() { return *m_frame; }
    RecordSession& session();
    // The box txtFields(n), 1 to 9; nullptr for any other.
    QWidget* box(int index) const;

    QTableView* grid() const;                // grdDataGrid
    QComboBox* accountList() const;          // cmbList
    QLabel* creditLabel() const;             // lblCredit
    QLabel* debitLabel() const;              // lblDebit
    QLabel* balanceLabel() const;            // lblBalance
    QPushButton* accountTypesButton() const; // Command1
    QPushButton* deleteButton() const;       // Command12
    QMenu* mnuReports;

    // Reads the ledger's totals into the three labels (SumGrid).
    void SumGrid();
    // Fills the account list from the account types.
    void FillAccountList();

private:
    // A person came back to the screen.
    void activated();
    // The one-line boxes txtFields(1) to txtFields(8); nullptr for any other.
    RecordTextBox* textBox(int index) const;
    QString boxText(int index) const;
    // The column the box txtFields(n) shows.
    QString columnOf(int index) const;
    // Update's checks on what the boxes hold; false after the message. Empty amounts become zero.
    bool passesChecks();
    void chooseAccount(int entry);
    // Box 3 or 4 left: the deposit and withdrawal follow the two amounts.
    void amountLeft(int index);
    void showTitle(const QString& status);
    void openAccountTypes();
    void addReportEntries();

    std::unique_ptr<Ui::BusinessLedgerScreen> ui;
    RecordFrame* m_frame;
    QList<LedgerAccount> m_accounts;
    // The totals as last shown: a return to the screen reads the rows again only when they changed.
    QString m_totalsShown;
};

} // namespace braidmere
