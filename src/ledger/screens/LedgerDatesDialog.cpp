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

namespace braidmere {

LedgerDatesDialog::LedgerDatesDialog(QWidget* parent)
    : QDialog(parent) {
    Ui::LedgerDatesDialog().setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);
    lblCaption = findChild<QLabel*>(QStringLiteral("lblCaption"));
    for (int i = 0; i < 2; ++i) {
        Txtfields[i] = findChild<QLineEdit*>(arrayName("Txtfields", i));
        Txtfields[i]->installEventFilter(this);
        // Room for a date written out, and for the digits a box takes.
        KeepWideEnoughFor(*Txtfields[i], QStringLiteral("000000000"));
    }
    cmdOk = findChild<QPushButton*>(QStringLiteral("cmdOk"));
    cmdCancel = findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    connect(cmdOk, &QPushButton::clicked, this, &LedgerDatesDialog::confirm);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<std::pair<QDate, QDate>> LedgerDatesDialog::GetDates(const QString& prompt) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    auto* dialog = registry.screenAs<LedgerDatesDialog>(kName);
    if (!dialog)
        return std::nullopt;
    dialog->lblCaption->setText(prompt);
    if (registry.showModal(kName) != QDialog::Accepted)
        return std::nullopt;
    const std::optional<QDate> from = dates::parse(dialog->Txtfields[0]->text().trimmed());
    const std::optional<QDate> to = dates::parse(dialog->Txtfields[1]->text().trimmed());
    if (!from || !to)
        return std::nullopt;
    return std::pair{*from, *to};
}

void LedgerDatesDialog::confirm() {
    for (QLineEdit* box : Txtfields) {
        const std::optional<QDate> day = dates::parse(box->text().trimmed());
        if (!day || !dates::isStorable(*day)) {
            app().prompts().message(
                {.text = QStringLiteral("Please enter valid dates."), .icon = PromptIcon::Warning});
            return;
        }
    }
    accept();
}

void LedgerDatesDialog::rewrite(QLineEdit& box) {
    if (const std::optional<QDate> day = dates::parse(box.text().trimmed()))
        box.setText(dates::toUs(*day));
}

bool LedgerDatesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        for (QLineEdit* box : Txtfields) {
            if (watched == box)
                rewrite(*box);
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace braidmere
