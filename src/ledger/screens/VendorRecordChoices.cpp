/*
 * Builds the record choices shared by the vendor screens; the caller's question is the one asked
 * before Delete.
 */
#include "ledger/screens/VendorRecordChoices.h"

#include "core/Prompts.h"

namespace braidmere {

RecordChoices VendorRecordChoices(const QString& deleteQuestion) {
    RecordChoices choices;
    choices.updateCaption = QStringLiteral("&Save");
    choices.selectTextOnFocus = true;
    choices.confirmDelete = true;
    choices.deleteQuestion = {.text = deleteQuestion,
                              .title = QStringLiteral("Delete Record"),
                              .buttons = PromptButton::Ok | PromptButton::Cancel,
                              .icon = PromptIcon::Question,
                              .defaultButton = PromptButton::Cancel};
    // Delete goes ahead only on OK; Cancel, the default button, and closing the prompt both keep
    // the record.
    choices.deleteAnswer = PromptButton::Ok;
    choices.deleteReport = RecordChoices::Report::Silent;
    return choices;
}

} // namespace braidmere
