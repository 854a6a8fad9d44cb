#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QHash>
#include <QString>
#include <QWidget>

class QPushButton;
class QToolButton;

namespace braidmere {

class RecordFrame;
class RecordSession;
struct VendorEntry;

// The payables screen `Frmpayables`: the vendor invoices (`Supplier` rows) by payee name, one at a time
// and in a grid. Save checks the ten required boxes and stores the invoice with its balance worked out
// from the amounts typed; Post saves it first and posts its amount invoiced to the ledger (again, after
// the user agreed to remove the earlier row); the check buttons ask the check register for a new check
// from the invoice, or open it to browse.
class PayablesScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Frmpayables;

    explicit PayablesScreen(QWidget* parent = nullptr);
    ~PayablesScreen() override;

    void load() override;

    RecordFrame& frame() { return *m_frame; }
    RecordSession& session();
    // txtFields(n); nullptr when there is none.
    QWidget* box(int index) const { return m_boxes.value(index); }

    // A new invoice begun from a vendor of the address book: its name, address and phone, and its key as
    // the supplier ID. The user completes the invoice and saves it.
    void startInvoiceFrom(const VendorEntry& vendor);

    QPushButton* Command6;  // Post
    QPushButton* Command3;  // Report
    QPushButton* Command13; // find by record ID
    QToolButton* Command5;  // write a check
    QToolButton* Command4;  // the check register
    QToolButton* Command1;  // the address book
    QToolButton* Command2;  // find by invoice number
    QToolButton* Picture2;  // help on the supplier ID

private:
    // Save's checks in order, then the balance worked out into its box; false after saying why.
    bool checkAndCompute();
    void post();
    void writeCheck();
    void openRegister();
    void findRecordId();
    void findInvoice();
    void showOther(const QString& name);
    void enableOthers();

    RecordFrame* m_frame;
    QHash<int, QWidget*> m_boxes;
};

} // namespace braidmere
