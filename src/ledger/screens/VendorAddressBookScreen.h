#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QString>
#include <QWidget>

#include <memory>

class QPushButton;

namespace Ui {
class VendorAddressBookScreen;
} // namespace Ui

namespace braidmere {

class RecordFrame;
class RecordSession;
struct SupplierEntry;

// The vendor address book `Addressbook`: the businesses the salon pays, one entry at a time. Its own
// "&Save" (`Command3`) stores an entry (a business name required); "Enter" starts an invoice for the
// entry on the payables screen, opening that screen first when it is not open; "Suppliers" opens the list
// of product suppliers, which copies a supplier in as an entry of its own.
class VendorAddressBookScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Addressbook;

    explicit VendorAddressBookScreen(QWidget* parent = nullptr);
    ~VendorAddressBookScreen() override;

    void load() override;

    RecordFrame& frame() { return *m_frame; }
    RecordSession& session();

    // A product supplier copied in as a new entry, its key kept as the entry's supplier: "Supplier
    // Entered", or the duplicate message when the supplier was copied in before (nothing stored). The
    // screen then shows the entry that was current before, as Cancel would.
    void enterSupplier(const SupplierEntry& supplier);

    QPushButton* enterButton() const; // Command1
    QPushButton* findButton() const;  // Command2
    QPushButton* saveButton() const;  // Command3

private:
    void save();
    void enter();
    void followMode(bool browse);

    std::unique_ptr<Ui::VendorAddressBookScreen> ui;
    RecordFrame* m_frame;
};

} // namespace braidmere
