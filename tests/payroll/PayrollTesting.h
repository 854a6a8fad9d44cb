/*
 * Sets up the payroll screen tests. startPayroll starts a fresh database, can store one weekly
 * tax-rate row, inserts four employees, registers the payroll screens and hands the registry a
 * shown host window. Tests then open the paycheck screen through the registry singleton and find
 * the employee picker only while it is open. They type into boxes by index and judge a box locked
 * or open by its read-only property together with its base colour. tearDown detaches the host so
 * the shared registry keeps no pointer to it, and two free helpers read one scalar from the
 * current connection.
 */
#pragma once

#include "data/Connections.h"
#include "data/DataTesting.h"
#include "payroll/screens/PaycheckScreen.h"
#include "payroll/screens/PayrollEmployeePickerScreen.h"
#include "payroll/screens/PayrollScreens.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"

#include <QDialog>
#include <QPalette>
#include <QPushButton>

namespace braidmere::test {

// The paycheck screens over a started database: the weekly tax rates (one allowance $67.31, Medicare
// 1.45 %, Social Security 6.20 %), four employees, the screens registered and a host window shown.
//   2 Adams  hourly 12.50, one dependent, single
//   5 Baker  hourly 12.50, one dependent, single
//  10 Cole   flat 100.00, one dependent, single
//  12 O'Dale flat 250.00, no dependents set, married
class PayrollScreenCase : public TestCase {
protected:
    // Must run before the other helpers, since it creates m_host and fills the tables the screens
    // read. Passing false leaves SetTaxRate empty, so the computation finds no schedule.
    void startPayroll(bool withTaxRates = true) {
        const Result<void> started = startFreshDatabase();
        // QVERIFY2 returns from startPayroll on failure, so nothing is inserted into a database
        // that did not start.
        QVERIFY2(started.ok(), qPrintable(started.error()));
        QSqlDatabase db = GetConnection();
        // Money columns hold ten-thousandths of a dollar, so 673100 is $67.31, while the two rates
        // are plain percents.
        if (withTaxRates)
            RUN_OK(db, QStringLiteral("INSERT INTO SetTaxRate (Weekly, WitholdingAllowance, SSTaxRate, "
                                      "MedicareTaxRate) VALUES ('Weekly', 673100, 6.2, 1.45)"));
        // Filing status is a word in Single or Married with the other empty. The doubled quote
        // stores O'Dale, and the NULL leaves that employee's dependents unset.
        RUN_OK(db,
               QStringLiteral(
                   "INSERT INTO Employees (EmployeeID, EmployeeID1, LastName, FirstName, PayRate, TypeRate, "
                   "Dependents, Single, Married) VALUES "
                   "(2, '2', 'Adams', 'Ann', 125000, 'Hourly', 1, 'Single', ''), "
                   "(5, '5', 'Baker', 'Bo', 125000, 'Hourly', 1, 'Single', ''), "
                   "(10, '10', 'Cole', 'Cy', 1000000, 'Flat', 1, 'Single', ''), "
                   "(12, '12', 'O''Dale', 'Di', 2500000, 'Flat', NULL, '', 'Married')"));
        registerPayrollScreens(ScreenRegistry::instance());
        m_host = new TestHostWindow;
        // From here on, screens the registry shows go into this host.
        ScreenRegistry::instance().setHost(m_host);
        m_host->resize(1400, 900);
        m_host->show();
    }
    void tearDown() override { ScreenRegistry::instance().setHost(nullptr); }

    static PaycheckScreen* openPaycheck() {
        // Null if the registry's screen for frmPayroll2 is not a PaycheckScreen.
        return qobject_cast<PaycheckScreen*>(ScreenRegistry::instance().show(screens::frmPayroll2));
    }
    static PayrollEmployeePickerScreen* picker() {
        ScreenRegistry& registry = ScreenRegistry::instance();
        // Null while the picker is closed, so a test can assert that it has gone.
        return registry.isOpen(screens::frmEmployees1a)
                   ? registry.screenAs<PayrollEmployeePickerScreen>(screens::frmEmployees1a)
                   : nullptr;
    }
    static RecordTextBox* text(PaycheckScreen* screen, int box) {
        // Null when the widget at that index is not a RecordTextBox.
        return qobject_cast<RecordTextBox*>(screen->box(box));
    }
    // Types into the boxes, as pasting would.
    static void type(PaycheckScreen* screen, const QList<std::pair<int, QString>>& typed) {
        // Boxes are set in list order, so a box named twice keeps its last value.
        for (const auto& [box, value] : typed)
            text(screen, box)->setText(value);
    }
    static bool locked(QWidget* box, const QColor& colour = QColor(192, 192, 192)) {
        // Both must hold. The default colour is light grey (192, 192, 192), so a box locked in
        // another colour needs that colour passed.
        return box->property("readOnly").toBool() && box->palette().color(QPalette::Base) == colour;
    }
    static bool open(QWidget* box) {
        // Editable and white. A box matching neither this nor locked() fails both checks.
        return !box->property("readOnly").toBool() &&
               box->palette().color(QPalette::Base) == QColor(Qt::white);
    }
    // The next Post Transaction dialog answered OK, or Cancel.
    void answerPostDialog(bool ok) {
        prompts().answerDialog([ok](QDialog& d) {
            // Buttons are found by object name, and the dialog's result is handed back as the
            // answer.
            d.findChild<QPushButton*>(ok ? QStringLiteral("cmdOk") : QStringLiteral("cmdCancel"))->click();
            return d.result();
        });
    }

    // Null until startPayroll runs.
    TestHostWindow* m_host = nullptr;
};

inline qint64 payrollNumber(const QString& sql) {
    // toLongLong gives 0 for a NULL or non-numeric result.
    return scalar(GetConnection(), sql).toLongLong();
}

inline QString payrollText(const QString& sql) {
    return scalar(GetConnection(), sql).toString();
}

} // namespace braidmere::test
