#include "ledger/screens/CompanyInformationScreen.h"

#include "core/AppContext.h"
#include "ledger/CompanyRecords.h"
#include "record/screens/FormBinding.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"

#include "ui_CompanyInformationScreen.h"

namespace braidmere {

CompanyInformationScreen::CompanyInformationScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CompanyInformationScreen>()) {
    ui->setupUi(this);
    setObjectName(kName);

    RecordChoices choices;
    choices.showStatus = false;
    choices.beepAtEnds = true;
    // One company row: a second is refused while the row shown carries a name. On an empty table there is
    // no row to refuse over: what was typed there is the company's first row.
    choices.beforeAdd = [](RecordSession& rows) {
        if (!rows.cursor().hasCurrent() || rows.text(QStringLiteral("CompanyName")).isEmpty())
            return true;
        app().prompts().message(
            {.text = QStringLiteral("You have existing Company information fields in the database.\r"
                                    "You must delete (or edit) any information before you can add new "
                                    "information!"),
             .title = QStringLiteral("Set Company information !"),
             .icon = PromptIcon::Critical});
        return false;
    };
    // Add began the new row with what was typed on the empty table: store it, as the person meant.
    choices.afterAdd = [](RecordSession& rows) {
        if (rows.hasChanges())
            (void)rows.update(); // a refusal has been said, and what was typed stays to correct
    };
    // Either answer to the question ends on the first row.
    choices.deleteGuard = [](RecordSession& rows) {
        const PromptButton answer =
            app().prompts().message({.text = QStringLiteral("Delete the Current Record? "),
                                     .title = QStringLiteral("Delete Record"),
                                     .buttons = PromptButton::Yes | PromptButton::No,
                                     .icon = PromptIcon::Warning});
        if (answer == PromptButton::Yes)
            return true;
        (void)rows.first();
        return false;
    };
    choices.afterDelete = [](RecordSession& rows) { (void)rows.first(); };
    choices.deleteReport = RecordChoices::Report::Silent;
    m_frame = new RecordFrame(*this, CompanyRecords::source(formColumns(*this)), std::move(choices));
    bindForm(*this, *m_frame);
    m_frame->picStatBox->hide();
    ui->txtFields_0_->hide();
    ui->txtFields_6_->hide();
}

CompanyInformationScreen::~CompanyInformationScreen() = default;

void CompanyInformationScreen::load() {
    m_frame->load();
}

RecordSession& CompanyInformationScreen::session() {
    return m_frame->session();
}

} // namespace braidmere
