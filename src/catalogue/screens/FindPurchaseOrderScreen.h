#pragma once

#include "core/ScreenNames.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QListView;
class QPushButton;
class QToolButton;

namespace braidmere {

class FoundOrdersModel;

// The order finder "Find Purchase Order": orders by number, and by order date range of one vendor or of
// all, both ends included; the chosen order shown printed.
class FindPurchaseOrderScreen : public QWidget {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmFindPO;
    explicit FindPurchaseOrderScreen(QWidget* parent = nullptr);

    QLineEdit* txtPONumber;
    QComboBox* cmbSup;
    QDateEdit* dtpFrom;
    QDateEdit* dtpTo;
    QListView* lstPO; // the orders found, read a page at a time as the list shows them
    QPushButton* cmdFind;
    QPushButton* cmdReport;
    QToolButton* Picture4;

private:
    void find();
    // The order of the list's current entry; 0 when none is.
    qint64 currentOrder() const;

    FoundOrdersModel* m_found;
};

} // namespace braidmere
