#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace braidmere {

class AutoComplete;
class GridModel;

// "Customer Appointment Lookup": the customers of the book in name order, one at a time, with all of the
// current customer's appointments by date below. A customer is typed (the box completes the names of the
// book as they are typed) and picked with Enter, found by part of the name, or stepped to; the status
// names the customer shown. It reads one customer at a time on the index, so it opens as fast on ten
// years of appointments as on ten. It only reads: appointments are changed in the books.
class CustomerLookupScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::ApptsLookup;

    explicit CustomerLookupScreen(QWidget* parent = nullptr);

    void load() override;
    // The customer shown; empty when the book has none.
    const QString& customer() const { return m_customer; }
    void setVisible(bool visible) override;

    QPushButton* Command1;
    QLabel* lblLabels0;
    QLineEdit* Text1;
    QLineEdit* DataCombo1;
    QTableView* grdDataGrid;
    QLabel* grdDataGridCaption; // the grid's caption bar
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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();
    // Shows the customer at its place in the list, counted when not given.
    void showCustomer(const QString& customer, std::optional<qint64> position = {});
    void find();
    void picked();
    // A step among the customers. Next and Previous beep at the ends and stay there.
    void step(int kind);

    QString m_customer;
    qint64 m_position = 0; // the customer's place in name order, 1 for the first
    AutoComplete* m_names;
    bool m_namesOpened = false;
    GridModel* m_rows;
};

} // namespace braidmere
