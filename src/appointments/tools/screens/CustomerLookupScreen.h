#pragma once

#include "platform/screens/ScreenHost.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class QTableView;
class QWidget;

namespace braidmere {

class KindProxyModel;

// "Customer Appointment Lookup": the customers of the book in name order, one at a time, with all of the
// current customer's appointments by date below. A customer is picked from the list, found by part of the
// name, or stepped to. It only reads: appointments are changed in the books.
class CustomerLookupScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("ApptsLookup");

    explicit CustomerLookupScreen(QWidget* parent = nullptr);

    void load() override;
    // The current customer's place in the list, -1 when the book has none.
    int position() const { return m_position; }

    QPushButton* Command1;
    QLabel* lblLabels0;
    QLineEdit* Text1;
    QComboBox* DataCombo1;
    QTableView* grdDataGrid;
    QWidget* picButtons;
    QPushButton* cmdRefresh;
    QPushButton* cmdClose;
    QWidget* picStatBox;
    QPushButton* cmdFirst;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdLast;
    QLabel* lblStatus;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void readCustomers();
    void showCustomer(int position);
    void find();
    void picked(int index);
    // A step among the customers; -1 first, +1 next and so on. Next and Previous beep at the ends.
    void step(int kind);

    QStringList m_customers;
    int m_position = -1;
    QSqlQueryModel* m_rows;
    KindProxyModel* m_shown;
};

} // namespace braidmere
