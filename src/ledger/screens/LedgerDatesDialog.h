#pragma once

#include "core/ScreenNames.h"

#include <QDate>
#include <QDialog>

#include <array>
#include <memory>
#include <optional>
#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class LedgerDatesDialog;
} // namespace Ui

namespace braidmere {

// The ledger reports' date dialog `frmfindledger` ("Reports on Business Ledger"): a prompt, the first and
// the last day. One dialog serves the whole run, hidden between uses, so it shows the dates typed last.
// Leaving a box rewrites a date in the short form (1/5/24 becomes 1/5/2024); OK asks for two dates.
class LedgerDatesDialog : public QDialog {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmfindledger;

    explicit LedgerDatesDialog(QWidget* parent = nullptr);
    ~LedgerDatesDialog() override;

    // Shows the run's dialog with the prompt; the two dates, or nothing when the user cancelled.
    static std::optional<std::pair<QDate, QDate>> GetDates(const QString& prompt);

    QLabel* caption() const;           // lblCaption
    QLineEdit* dateBox(int day) const; // Txtfields(0) the first day, Txtfields(1) the last
    QPushButton* okButton() const;     // cmdOk
    QPushButton* cancelButton() const; // cmdCancel

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void confirm();
    // A box's text rewritten in the short form when it reads as a date.
    static void rewrite(QLineEdit& box);
    std::array<QLineEdit*, 2> dateBoxes() const;

    std::unique_ptr<Ui::LedgerDatesDialog> ui;
};

} // namespace braidmere
