#pragma once

#include "core/ScreenNames.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLineEdit;
class QPushButton;

namespace Ui {
class PayablesReportScreen;
} // namespace Ui

namespace braidmere {

// The payables report screen `frmfindpayablesreport`: a range of due dates typed in two boxes; Find shows
// the invoices due in it (both days whole) in "DataReport10"; Clear empties both boxes.
class PayablesReportScreen : public QWidget {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmfindpayablesreport;

    explicit PayablesReportScreen(QWidget* parent = nullptr);
    ~PayablesReportScreen() override;

    QLineEdit* firstDateBox() const;  // txtFields(48)
    QLineEdit* lastDateBox() const;   // txtFields(49)
    QPushButton* findButton() const;  // Command1
    QPushButton* clearButton() const; // Command8

private:
    void find();

    std::unique_ptr<Ui::PayablesReportScreen> ui;
};

} // namespace braidmere
