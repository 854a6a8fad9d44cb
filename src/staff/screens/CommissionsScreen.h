#pragma once

#include "core/Money.h"
#include "core/ScreenNames.h"
#include "staff/CommissionLines.h"

#include <QList>
#include <QWidget>

#include <memory>
#include <optional>

class QLineEdit;

namespace Ui {
class CommissionsForm;
}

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
    ~CommissionsScreen() override;

    // The box txtFields(n); nullptr when there is none.
    QLineEdit* box(int index) const;
    // The name every query matches: the picked employee's trimmed last name, "HOUSE", or empty.
    QString name() const;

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

    std::unique_ptr<Ui::CommissionsForm> ui;
    QList<CommissionLines::Employee> m_employees;
    GridModel* m_products;
    GridModel* m_services;
    Figures m_rows[3];
    std::optional<Money> m_total;
};

} // namespace braidmere
