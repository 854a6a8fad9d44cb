#pragma once

#include "customers/CustomerProfile.h"

#include <QHash>
#include <QVariant>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;

namespace braidmere {

class RecordFrame;
class RecordTextBox;

// The customer's boxes on both customer screens, as the profile lays them out: the bound text boxes
// (`txtCustomerfields` / `txtcustomerfields` by number) with their labels, "Active" and "Solicit" with
// their Yes/No mirrors, the drop-down lists and the date picker that write into boxes, and the "C" buttons
// that empty boxes. Every bound box goes through the screen's record frame; what a list, the picker or a
// "C" button writes becomes the customer's pending change, as typing would.
class CustomerFields : public QWidget {
    Q_OBJECT
public:
    CustomerFields(const CustomerProfile& profile, RecordFrame& frame, QWidget* parent = nullptr);

    RecordTextBox* box(int index) const { return txtCustomerfields.value(index); }
    // Sets a box's text as if typed (a list's pick, a default, a clear button).
    void setBoxText(int index, const QString& text);
    // Rewrites the "Yes"/"No" mirrors from the two check boxes.
    void showMirrors();
    // The package types' list shows box 32's package (picked from it when it is one of them).
    void showPackage();
    // Puts a widget right after a box, in the box's row.
    void placeBeside(int index, QWidget* widget);
    // The package types offered beside box 32, in table order (the customer screen's).
    void setPackageTypes(const QList<std::pair<QVariant, QString>>& types);

    // The birth-month box with its label: placed by the screen (a side panel or the main panel).
    QWidget* birthMonth;
    // The point of sale's gift card row (boxes 17 and 20 under one label), placed by the screen; else null.
    QWidget* giftCard = nullptr;

    QHash<int, RecordTextBox*> txtCustomerfields;
    QHash<int, QLabel*> lblLabels;
    std::array<QCheckBox*, 2> Checkfields;
    QComboBox* Combo1;
    QComboBox* Combo6;
    QComboBox* cboInsurance = nullptr;     // the customer screen's package types
    QToolButton* cmdInsuranceCo = nullptr; // opens the package type list
    QDateEdit* dtpCustomerDate;
    QPushButton* Command3 = nullptr; // "R": the random ID (customer screen)
    QPushButton* CmdClearCCNumber;
    QPushButton* CmdClearHear;
    QPushButton* CmdClearText;
    QPushButton* Cmdclearbal = nullptr; // the point of sale's gift card "C"

private:
    RecordTextBox* makeBox(const CustomerBox& box, RecordFrame& frame);
    QPushButton* clearButton(const char* name, const QString& tip, const QList<int>& boxes);
    // A small list beside a box: its arrow drops the entries, a pick writes the box.
    QComboBox* listFor(const char* name, int boxIndex, const QStringList& entries);

    const CustomerProfile& m_profile;
    QHash<int, QHBoxLayout*> m_rowOf; // the row each box sits in
};

} // namespace braidmere
