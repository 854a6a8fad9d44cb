#pragma once

#include "core/Money.h"
#include "core/ScreenNames.h"
#include "staff/CommissionLines.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace braidmere {

class GridModel;

// The commissions screen `Form20`: an employee (or the house) and a range of dates; the employee's product
// or service lines in a read-only grid with their totals after discounts; a commission at a typed rate for
// each total and their sum; the three line reports, the employee's tips, all tips, the ticket finder and a
// printout of the figures. It stores nothing: the employee's name and commission boxes show the picked
// employee's stored figures and then what was worked out.
class CommissionsScreen : public QWidget {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Form20;

    explicit CommissionsScreen(QWidget* parent = nullptr);

    // The box txtFields(n); nullptr when there is none.
    QLineEdit* box(int index) const;
    // The name every query matches: the picked employee's trimmed last name, "HOUSE", or empty.
    QString name() const;

    QComboBox* DataCombo1;
    QLineEdit* Text1;
    QCheckBox* Check1;
    QDateEdit* DTPicker1;
    QDateEdit* DTPicker2;
    QPushButton* Command4;   // Emp+Service
    QPushButton* Cmdproduct; // Emp+Product
    QPushButton* Command7;   // products report
    QPushButton* Command8;   // services report
    QPushButton* Command9;   // back-bar report
    QPushButton* Command6;   // Tips By Employee
    QPushButton* Command5;   // All Tips
    QPushButton* Command12;  // Find Ticket By ID#
    QPushButton* Command3;   // Close
    QToolButton* Picture2;   // help
    QTableView* DataGrid1;   // product lines
    QTableView* DataGrid2;   // service lines
    QPushButton* Command1;   // products' commission
    QPushButton* Command10;  // back bar's commission
    QPushButton* Command11;  // services' commission
    QPushButton* Command2;   // the commissions' total
    QPushButton* CmdPrint;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The three commission rows: their total, rate and commission boxes.
    enum Row { Products, BackBar, Services };
    struct Figures {
        std::optional<Money> total;
        std::optional<Money> commission;
    };

    void pick(int index);
    void houseClicked(bool ticked);
    // The range typed, after saying why there is none.
    std::optional<DateRangeText::Range> range();
    void showGrid(bool products);
    void listProducts();
    void listServices();
    void productsReport();
    void servicesReport();
    void backBarReport();
    void tipsByEmployee();
    void allTips();
    void commissionRow(Row row);
    void totalRow();
    void print();
    void help();
    // Shows the figures in their boxes: the amounts in the "Currency" format, nothing for none.
    void showFigures();
    void failed(const QString& error, const QString& sentence);

    QHash<int, QLineEdit*> m_boxes;
    QList<CommissionLines::Employee> m_employees;
    GridModel* m_products;
    GridModel* m_services;
    Figures m_rows[3];
    std::optional<Money> m_total;
};

} // namespace braidmere
