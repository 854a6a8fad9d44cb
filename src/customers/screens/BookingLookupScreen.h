#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace braidmere {

class RecordFrame;
class RecordTableModel;

// `frmcustomerlookup`, "Lookup Clients and Children": the day and week books' look-up of every customer
// in last-name order with the customer's children below, found by last name or phone, picked from the
// list or stepped to. It only reads: what the desk finds is typed into the booking by hand.
class BookingLookupScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmcustomerlookup;

    explicit BookingLookupScreen(QWidget* parent = nullptr);

    void load() override;
    RecordFrame& frame() { return *m_frame; }

    QLineEdit* txtFields[4]; // last name, first name, CustomerID, phone
    QLineEdit* Text1;
    QComboBox* DataCombo1;
    QTableView* grdDataGrid;
    QPushButton* Command1;  // find by last name
    QPushButton* Command26; // find by phone

private:
    void find(bool byPhone);
    void chosen(int row);

    RecordFrame* m_frame;
    RecordTableModel* m_names = nullptr;
};

} // namespace braidmere
