#pragma once

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace braidmere {

// The order finder "Find Purchase Order": orders by number, and by order date range of one vendor or of
// all, both ends included; the chosen order shown printed.
class FindPurchaseOrderScreen : public QWidget {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("frmFindPO");
    explicit FindPurchaseOrderScreen(QWidget* parent = nullptr);

    QLineEdit* txtPONumber;
    QComboBox* cmbSup;
    QDateEdit* dtpFrom;
    QDateEdit* dtpTo;
    QListWidget* lstPO;
    QPushButton* cmdFind;
    QPushButton* cmdReport;
    QToolButton* Picture4;

private:
    void find();
};

} // namespace braidmere
