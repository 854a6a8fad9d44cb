/*
 * Builds the form for entering one new service after another on top of ItemEntryScreen, which
 * calls back into the overrides here. entry() gathers the boxes by index into a ServiceEntry, and
 * numberWarning, check and store each hand that same entry to a catalogue function. The supplier
 * number given at construction is shown in box 2 and written back after every store, so each
 * service in a run goes under the same supplier. The stored signal, emitted from beginNext, lets
 * whoever opened the form react to each store.
 */
#include "catalogue/screens/ServiceEntryScreen.h"

#include "core/AppContext.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"

#include <QLineEdit>
#include <QToolButton>

namespace braidmere {

ServiceEntryScreen::ServiceEntryScreen(QString supplierId, QWidget* parent)
    : ItemEntryScreen(kName, QStringLiteral("Services"), ItemKind::Service,
                      QStringLiteral("Services Categories"), parent)
    , m_supplierId(std::move(supplierId)) {
    // The first number of each addBox call is the txtFields slot that entry() reads back, so
    // changing a slot here means changing it in entry() too.
    addBox(3, QStringLiteral("Service Name:"), 0, 0, false, 50);
    addBox(2, QStringLiteral("Supplier ID"), 1, 0, false);
    addBox(1, QStringLiteral("CategoryID: "), 2, 0, true);
    addBox(14, QStringLiteral("State Tax %"), 0, 4, true);
    addBox(12, QStringLiteral("County Tax %"), 1, 4, true);
    addBox(11, QStringLiteral("City Tax %"), 2, 4, true);
    addBox(9, QStringLiteral("Retail Service Price:"), 3, 4, true);
    greyReadOnly(txtFields[2]);
    // Box 2 shows the supplier number this screen was given, sized so that number fits in full.
    KeepWideEnoughFor(*txtFields[2], m_supplierId); // the supplier it is given, whole
    addStar("Label1", 0, 2);
    addStar("Label2", 2, 2);

    Picture1 =
        addHelp("Picture1",
                {.text = QStringLiteral("Enter the category # for services.\n Ie, Nails, Tanning etc."),
                 .buttons = PromptButton::Ok | PromptButton::Cancel,
                 .icon = PromptIcon::Question},
                2, 3);
    Picture4 =
        addHelp("Picture4",
                {.text = QStringLiteral("Enter tax % without the % sign. ie: 5 or 6.7 etc. If you do not "
                                        "have any taxes on services, enter zero (0).")},
                0, 6);
    addNote("Label3",
            QStringLiteral("A Service ID # will be automatically generated for you when you click update."),
            4, 0, 4);
    addNote("Label4", QStringLiteral("You do not need to place the $ sign before the retail service amount."),
            4, 4, 3);
    addNote(
        "Label5",
        QStringLiteral("After you click update, your item is entered and you may now enter another service."),
        5, 0, 7);
    orderTabStops();

    // Filled only after orderTabStops, once every box exists; beginNext writes it again after each
    // store.
    txtFields[2]->setText(m_supplierId);
}

ServiceEntry ServiceEntryScreen::entry() const {
    // Reads straight from the boxes on every call, so numberWarning, check and store all see the
    // text as it stands at that moment, with no conversion here.
    const auto box = [this](int i) { return txtFields[i]->text(); };
    return {.categoryId = box(1),
            .supplierId = box(2),
            .serviceName = box(3),
            .salesPrice = box(9),
            .cityTax = box(11),
            .countyTax = box(12),
            .stateTax = box(14)};
}

std::optional<QString> ServiceEntryScreen::numberWarning() const {
    return ServiceCategoryWarning(entry());
}

Result<void> ServiceEntryScreen::check() const {
    return CheckServiceEntry(entry());
}

Result<qint64> ServiceEntryScreen::store() const {
    return StoreNewService(entry());
}

QString ServiceEntryScreen::storedNote() const {
    return QStringLiteral("Service added");
}

// The supplier number is restored before the signal, so a listener sees the form ready for the
// next service; ServicesMenuScreen::openItemEntry connects this signal to reloading its grid.
void ServiceEntryScreen::beginNext() {
    txtFields[2]->setText(m_supplierId);
    Q_EMIT stored();
}

} // namespace braidmere
