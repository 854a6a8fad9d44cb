#pragma once

#include "core/ScreenNames.h"

#include <QDate>
#include <QDialog>

#include <optional>
#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;

namespace braidmere {

// The ledger reports' date dialog `frmfindledger` ("Reports on Business Ledger"): a prompt, the first and
// the last day. One dialog serves the whole run, hidden between uses, so it shows the dates typed last.
// Leaving a box rewrites a date in the short form (1/5/24 becomes 1/5/2024); OK asks for two dates.
class LedgerDatesDialog : public QDialog {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmfindledger;

    explicit LedgerDatesDialog(QWidget* parent = nullptr);

    // Shows the run's dialog with the prompt; the two dates, or nothing when the user cancelled.
    static std::optional<std::pair<QDate, QDate>> GetDates(const QString& prompt);

    QLabel* lblCaption;
    QLineEdit* Txtfields[2];
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void confirm();
    // A box's text rewritten in the short form when it reads as a date.
    static void rewrite(QLineEdit& box);
};

} // namespace braidmere
