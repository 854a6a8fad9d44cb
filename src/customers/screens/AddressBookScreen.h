#pragma once

#include "core/ScreenNames.h"
#include "customers/CustomerSearch.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>
#include <QStringList>

#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace braidmere {

// `frmAddressBook2`, "General Customer Lookup": a read-only address book of every customer. A letter
// button lists the last names under that letter, a search lists the customers whose last name, first name
// or phone holds the text; a click on a name shows that customer's contact details. It writes nothing.
class AddressBookScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmAddressBook2;

    explicit AddressBookScreen(QWidget* parent = nullptr);

    void load() override;
    // The customer IDs of the list's lines, in line order.
    const QStringList& listedIds() const { return m_ids; }

    std::array<QPushButton*, 27> tbttnAlphaNum;
    QListWidget* lstContacts;
    QLineEdit* txtCustomerID;
    QLineEdit* txtTitle;
    QLineEdit* txtFirstName;
    QLineEdit* txtLastName;
    QLineEdit* txtAddress;
    QLineEdit* txtCity;
    QLineEdit* txtState;
    QLineEdit* txtZIP;
    QLineEdit* txtPhone;
    QLineEdit* txtCell;
    QLineEdit* txtSearch;
    QRadioButton* optLastName;
    QRadioButton* optFirstName;
    QRadioButton* optPhone;
    QPushButton* cmdSearch;
    QPushButton* Command1;
    QToolButton* Picture2;

private:
    void letter(int button);
    void search();
    void fill(const Result<QList<CustomerSearch::Listed>>& found);
    void pick(int line);
    void clearDetails();
    void help();

    QString m_caption;
    QStringList m_ids;
};

} // namespace braidmere
