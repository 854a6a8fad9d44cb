/*
 * Builds the notes' clear and print buttons on a customer screen and carries out their actions,
 * together with the full record print. Clearing passes an access check, then a confirmation, and
 * only then empties the screen's rich text box. Both print actions first ask for a printer and
 * stop if none comes back. They then hand the screen's notes document, and for the record the
 * photo and field lines, to CustomerPrinting, whose results are discarded.
 */
#include "customers/screens/CustomerNotesActions.h"

#include "core/AppContext.h"
#include "customers/screens/CustomerFields.h"
#include "customers/screens/CustomerPhotoPanel.h"
#include "customers/screens/CustomerPrinting.h"
#include "customers/screens/CustomerScreen.h"
#include "platform/screens/NamedControls.h"
#include "record/screens/RecordTextBox.h"
#include "users/Auth.h"
#include "users/RightsArea.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>

namespace braidmere {

namespace {

// Shared by both print actions; an empty result means no print target, and the caller prints
// nothing.
std::optional<PrintTarget> choosePrinter() {
    return app().prompts().print({.title = QStringLiteral("Print")});
}

} // namespace

CustomerNotesActions::CustomerNotesActions(CustomerScreen& screen)
    : QObject(&screen)
    , m_screen(screen) {
    // On the point of sale the clear button has no text and shows the style's reset icon instead;
    // elsewhere it reads "C".
    const bool pos = screen.profile().isPointOfSale();
    cmdFormulaCls =
        namedButton(&screen, QStringLiteral("cmdFormulaCls"), pos ? QString() : QStringLiteral("C"));
    if (pos)
        cmdFormulaCls->setIcon(screen.style()->standardIcon(QStyle::SP_DialogResetButton));
    cmdFormulaCls->setToolTip(QStringLiteral("Clear formulas of information"));
    cmdFormulaPrint = namedButton(&screen, QStringLiteral("cmdFormulaPrint"), QStringLiteral("Print"));
    connect(cmdFormulaCls, &QPushButton::clicked, this, &CustomerNotesActions::clearNotes);
    connect(cmdFormulaPrint, &QPushButton::clicked, this, &CustomerNotesActions::printNotes);
}

void CustomerNotesActions::clearNotes() {
    // The right is checked before anything is asked, so a user without it never sees the
    // confirmation.
    if (!Auth::RequireAccess(RightsArea::RestrictFormulaDeletes))
        return;
    // Any answer but OK, including dismissing the prompt, leaves the notes as they are.
    if (app().prompts().message(
            {.text = QStringLiteral("Are you sure you want to clear this textbox.? Click OK "
                                    "to Clear. \r\nOtherwise click Cancel."),
             .title = QStringLiteral("Formulas"),
             .buttons = PromptButton::Ok | PromptButton::Cancel,
             .icon = PromptIcon::Question}) != PromptButton::Ok)
        return;
    m_screen.rtfFormula->clear();
}

void CustomerNotesActions::printNotes() {
    const std::optional<PrintTarget> target = choosePrinter();
    if (!target)
        return;
    // Nothing printed is nothing to report.
    (void)CustomerPrinting::PrintNotes(*m_screen.rtfFormula->document(), *target);
}

// Reached from the photo panel's printRequested signal, which the customer screen connects to this
// slot.
void CustomerNotesActions::printRecord() {
    const std::optional<PrintTarget> target = choosePrinter();
    if (!target)
        return;
    // The record's field lines: each label's caption and its box's text, as shown, by box number.
    static const int lines[] = {0, 1, 2, 3, 14, 15, 4, 5, 6, 7, 9, 10};
    CustomerFields& fields = m_screen.fields();
    // A missing label or box gives an empty string for that half, so the line is still printed;
    // for example, box 14 without a label prints an empty caption beside the box's text.
    const auto line = [&fields](int box) {
        const QLabel* caption = fields.lblLabels.value(box);
        const RecordTextBox* value = fields.box(box);
        return CustomerPrinting::FieldLine{caption ? caption->text() : QString(),
                                           value ? value->text() : QString()};
    };
    QList<CustomerPrinting::FieldLine> shown;
    for (int box : lines)
        shown << line(box);
    (void)CustomerPrinting::PrintRecord(m_screen.photo->picture(), shown, line(13),
                                        *m_screen.rtfFormula->document(), *target);
}

} // namespace braidmere
