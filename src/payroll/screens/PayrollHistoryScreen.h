#pragma once

#include "core/ScreenNames.h"
#include "payroll/PayrollHistory.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLineEdit;
class QStandardItemModel;

namespace Ui {
class PayrollHistoryScreen;
}

namespace braidmere {

class DetailGrid;
class RecordFrame;
class RecordSession;
class RecordTextBox;

// The employee payroll history `frmPayroll`: one employee at a time in key order, their paychecks in the
// grid, their net and gross totals and the totals of each deduction and tax, and the taxable income and net
// pay of a paycheck clicked in the grid. The paychecks can be narrowed to a range of dates paid, deleted,
// added through the paycheck entry screen, and printed. It writes nothing to the employees.
class PayrollHistoryScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmPayroll;

    explicit PayrollHistoryScreen(QWidget* parent = nullptr);
    ~PayrollHistoryScreen() override;

    void load() override;

    // The employee's totals into the eight total boxes and the net and gross grids, over the paychecks the
    // grid shows (a date search's narrowing included).
    void SumGrid();

    RecordFrame& frame() { return *m_frame; }
    RecordSession& session();
    DetailGrid& paychecks() { return *m_paychecks; }
    // txtFields(n); nullptr when there is none.
    QWidget* box(int index) const;
    // The text a box shows now.
    QString boxText(int index) const;
    // The range the paychecks are narrowed to; none while every paycheck shows.
    const std::optional<PayrollHistory::DateRange>& range() const { return m_range; }

private:
    // Each time a person comes back to the screen: the totals read again and the readout as the totals'
    // walk leaves it, no paycheck current (box 11 keeps its amount).
    void activated();
    // The paycheck in this grid row into boxes 11 and 15 and Text4; boxes 11 and 15 empty without one.
    void showPaycheck(int row);
    // Box 11: the row's gross less its withholding allowance, in the "Currency" format; kept without a row.
    void ShowTaxableIncome(int row);
    void employeeShown();
    void pick(int index);
    void fillPickList();
    void findById();
    void findByDates();
    void addPaycheck();
    void deletePaychecks();
    void refreshScreen();
    void enableOthers();
    // The current employee's paychecks as the grid shows them, on the printer or file chosen, with the
    // print panel's options and margins.
    void printGrid();
    // The employee's statement: identity, totals and the clicked paycheck, on one page.
    void printStatement();
    // A margin box's inches; below 0 it shows "0.00", above 3 "3.00". None when its text is no number.
    static std::optional<double> readMargin(QLineEdit& box);

    std::unique_ptr<Ui::PayrollHistoryScreen> ui;
    RecordFrame* m_frame;
    DetailGrid* m_paychecks;
    QStandardItemModel* m_net;
    QStandardItemModel* m_gross;
    std::optional<PayrollHistory::DateRange> m_range;
    bool m_picking = false;
};

} // namespace braidmere
