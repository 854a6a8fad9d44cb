#pragma once

#include "core/ScreenNames.h"

#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace braidmere {

// The payables report screen `frmfindpayablesreport`: a range of due dates typed in two boxes; Find shows
// the invoices due in it (both days whole) in "DataReport10"; Clear empties both boxes.
class PayablesReportScreen : public QWidget {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmfindpayablesreport;

    explicit PayablesReportScreen(QWidget* parent = nullptr);

    QLineEdit* txtFirst;   // txtFields(48)
    QLineEdit* txtLast;    // txtFields(49)
    QPushButton* Command1; // Find
    QPushButton* Command8; // Clear

private:
    void find();
};

} // namespace braidmere
