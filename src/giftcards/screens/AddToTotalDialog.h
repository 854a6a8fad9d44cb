#pragma once

#include "giftcards/GiftCredits.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace braidmere {

// The one-box dialogs beside the customer screen's totals: `frmaddtogift` ("Add to Gift") and
// `frmaddtopackage` ("Add to Package- ") add a typed amount to the gift or package total of the customer
// open there. The amount is stored with the customer at once and the screen shows the new total; a customer
// still being entered takes it with the rest of the new record.
class AddToTotalDialog : public QWidget {
    Q_OBJECT
public:
    static QString nameOf(PrepaidTotal total);

    explicit AddToTotalDialog(PrepaidTotal total, QWidget* parent = nullptr);

    PrepaidTotal total() const { return m_total; }

    QLabel* Label1;
    QLineEdit* txtcustomer;
    QPushButton* Command1; // "Enter"

private:
    void enter();
    void refuse(const QString& text);

    PrepaidTotal m_total;
};

} // namespace braidmere
