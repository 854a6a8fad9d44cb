/*
 * Asks for a first and a last date in a dialog kept in the screen registry. GetDates finds the
 * dialog by name, sets its prompt and shows it modally. OK accepts only when both boxes parse to
 * storable dates. An event filter on both boxes rewrites a box's date in the US form when the box
 * loses focus. The accepted texts are parsed again to return the pair.
 */
#include "ledger/screens/LedgerDatesDialog.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/ScreenRegistry.h"

#include "ui_LedgerDatesDialog.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace braidmere {

LedgerDatesDialog::LedgerDatesDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LedgerDatesDialog>()) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);
    for (QLineEdit* box : dateBoxes()) {
        // Without the filter on each box, leaving a box would never reach eventFilter, and its
        // date would not be rewritten.
        box->installEventFilter(this);
        // Room for a date written out, and for the digits a box takes.
        KeepWideEnoughFor(*box, QStringLiteral("000000000"));
    }
    connect(ui->cmdOk, &QPushButton::clicked, this, &LedgerDatesDialog::confirm);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

LedgerDatesDialog::~LedgerDatesDialog() = default;

QLabel* LedgerDatesDialog::caption() const {
    return ui->lblCaption;
}

QLineEdit* LedgerDatesDialog::dateBox(int day) const {
    // The at call throws std::out_of_range for any day other than 0 or 1.
    return dateBoxes().at(day);
}

std::array<QLineEdit*, 2> LedgerDatesDialog::dateBoxes() const {
    return {ui->Txtfields_0_, ui->Txtfields_1_};
}

QPushButton* LedgerDatesDialog::okButton() const {
    return ui->cmdOk;
}

QPushButton* LedgerDatesDialog::cancelButton() const {
    return ui->cmdCancel;
}

std::optional<std::pair<QDate, QDate>> LedgerDatesDialog::GetDates(const QString& prompt) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    auto* dialog = registry.screenAs<LedgerDatesDialog>(kName);
    // With no dialog under this name, nothing is returned and no prompt is shown.
    if (!dialog)
        return std::nullopt;
    dialog->ui->lblCaption->setText(prompt);
    // Any result other than Accepted, such as Cancel, returns nothing.
    if (registry.showModal(kName) != QDialog::Accepted)
        return std::nullopt;
    // Only the texts remain after confirm, so they are parsed again here. If either fails to
    // parse, nothing is returned.
    const std::optional<QDate> from = dates::parse(dialog->dateBox(0)->text().trimmed());
    const std::optional<QDate> to = dates::parse(dialog->dateBox(1)->text().trimmed());
    if (!from || !to)
        return std::nullopt;
    return std::pair{*from, *to};
}

void LedgerDatesDialog::confirm() {
    for (QLineEdit* box : dateBoxes()) {
        const std::optional<QDate> day = dates::parse(box->text().trimmed());
        // The first bad box stops the check with one warning, and the dialog stays open. A date
        // that parses but is not storable is refused the same way.
        if (!day || !dates::isStorable(*day)) {
            app().prompts().message(
                {.text = QStringLiteral("Please enter valid dates."), .icon = PromptIcon::Warning});
            return;
        }
    }
    accept();
}

void LedgerDatesDialog::rewrite(QLineEdit& box) {
    // Text that does not parse is left as typed, for confirm to refuse on OK.
    if (const std::optional<QDate> day = dates::parse(box.text().trimmed()))
        box.setText(dates::toUs(*day));
}

bool LedgerDatesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        for (QLineEdit* box : dateBoxes()) {
            if (watched == box)
                rewrite(*box);
        }
    }
    // The rewrite does not consume the event; the event still goes to the base filter.
    return QDialog::eventFilter(watched, event);
}

} // namespace braidmere
