#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QString>
#include <QWidget>

#include <memory>

class QPushButton;
class QToolButton;

namespace Ui {
class PayablesScreen;
} // namespace Ui

namespace braidmere {

class RecordFrame;
class RecordSession;
class RecordTextBox;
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
    RecordTextBox* box(int index) const;

    // A new invoice begun from a vendor of the address book: its name, address and phone, and its key as
    // the supplier ID. The user completes the invoice and saves it.
    void startInvoiceFrom(const VendorEntry& vendor);

    QPushButton* postButton() const;           // Command6
    QPushButton* findRecordButton() const;     // Command13: find by record ID
    QToolButton* findInvoiceButton() const;    // Command2: find by invoice number
    QToolButton* writeCheckButton() const;     // Command5
    QToolButton* registerButton() const;       // Command4: the check register
    QToolButton* supplierIdHelpButton() const; // Picture2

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

    std::unique_ptr<Ui::PayablesScreen> ui;
    RecordFrame* m_frame;
};

} // namespace braidmere
