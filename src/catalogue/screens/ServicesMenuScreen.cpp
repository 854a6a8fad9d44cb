/*
 * Configures the shared ProviderScreen for the salon and its services: menuSpec supplies the
 * captions, messages, tables and grid rules, and the overrides here answer the base class's calls.
 * The salon row comes from SuppliersS and the grid from Services, sorted by category and then
 * name. A read-only Service ID box among the grid buttons follows the picked row. Adding a salon
 * goes ahead only while box 0 is empty, and adding services opens a modal ServiceEntryScreen for
 * box 0's number, with the grid reloaded after each store.
 */
#include "catalogue/screens/ServicesMenuScreen.h"

#include "catalogue/screens/CategoryViewScreen.h"
#include "catalogue/screens/ServiceEntryScreen.h"
#include "core/AppContext.h"
#include "core/ScreenNames.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/DetailGrid.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"

#include <QBoxLayout>
#include <QLabel>

namespace braidmere {

namespace {

// The services grid: the columns a salon corrects; the stock columns stay out of sight.
const QStringList kServiceColumns = {QStringLiteral("ServiceID"),    QStringLiteral("CategoryID"),
                                     QStringLiteral("ServiceName"),  QStringLiteral("SalesPrice"),
                                     QStringLiteral("SupplierID"),   QStringLiteral("StateSalesTax"),
                                     QStringLiteral("CitySalesTax"), QStringLiteral("CountySalesTax")};
// Captions pair with kServiceColumns by position; only SalesPrice is shown under another name,
// ServicePrice.
const QStringList kServiceCaptions = {QStringLiteral("ServiceID"),    QStringLiteral("CategoryID"),
                                      QStringLiteral("ServiceName"),  QStringLiteral("ServicePrice"),
                                      QStringLiteral("SupplierID"),   QStringLiteral("StateSalesTax"),
                                      QStringLiteral("CitySalesTax"), QStringLiteral("CountySalesTax")};

// The cell numbers below index kServiceColumns: cells 1 to 7 (CategoryID through CountySalesTax)
// are required, cells 5 to 7 are the three tax columns, and cells 1 and 4 must name an existing
// ServiceCategory or SuppliersS row, the %1 in each message taking the number entered. ServiceID,
// cell 0, is in none of these lists.
ProviderScreenSpec menuSpec() {
    return {
        .name = ServicesMenuScreen::kName,
        .caption = QStringLiteral("Services Menu"),
        .table = QStringLiteral("SuppliersS"),
        .idLabel = QStringLiteral("SalonID:"),
        .nameLabel = QStringLiteral("Salon Name:"),
        .nameRequired = QStringLiteral(" You MUST enter Your Salon Name."),
        .idNote = QStringLiteral("A Salon ID# will be generated for you when you click save."),
        .statusPrefix = QStringLiteral("Record: "),
        .noProvider = QStringLiteral(" You do not have a service provider yet. Please enter your salon "
                                     "information now.Click Save & Refresh when done."),
        .guide = {QStringLiteral("1.Add Your Salon Name and Info. "),
                  QStringLiteral("2.Add Categories next. "), QStringLiteral("3.Add Services Last ")},
        .itemTable = QStringLiteral("Services"),
        .itemKey = QStringLiteral("ServiceID"),
        .itemOrder = {QStringLiteral("CategoryID"), QStringLiteral("ServiceName")},
        .itemColumns = kServiceColumns,
        .itemCaptions = kServiceCaptions,
        .requiredCells = {1, 2, 3, 4, 5, 6, 7},
        .taxCells = {5, 6, 7},
        .linkCells = {{.column = 1,
                       .table = QStringLiteral("ServiceCategory"),
                       .key = QStringLiteral("CategoryID"),
                       .missing =
                           QStringLiteral("There is no service category number %1. Enter the number of one "
                                          "of your service categories (the category list shows them).")},
                      {.column = 4,
                       .table = QStringLiteral("SuppliersS"),
                       .key = QStringLiteral("SupplierID"),
                       .missing = QStringLiteral("There is no salon number %1. Enter your SalonID, shown "
                                                 "above the services.")}},
        .deleteItemQuestion = QStringLiteral("You will be deleting the service from service menu continue?"),
        .addCategoriesCaption = QStringLiteral("Add Service Category"),
        .addItemsCaption = QStringLiteral("Add Services"),
        .addItemsName = QStringLiteral("Command10"),
        .noProviderStored = QStringLiteral(" You have no service provider listed in the database, enter one "
                                           "first then enter categories and services."),
    };
}

} // namespace

ServicesMenuScreen::ServicesMenuScreen(QWidget* parent)
    : ProviderScreen(menuSpec(), parent) {
    // Box 13 is made here rather than from the spec; it is filled and emptied only by itemPicked
    // and clearPick.
    txtFields[13] = named<RecordTextBox>(this, arrayName("txtFields", 13));
    greyReadOnly(txtFields[13]);
    Label1 = namedLabel(this, QStringLiteral("Label1"), QStringLiteral("Service ID"), txtFields[13]);
    // Inserted at positions 1 and 2 of the grid button row, so the label and box sit right after
    // its first widget.
    m_gridButtons->insertWidget(1, Label1);
    m_gridButtons->insertWidget(2, txtFields[13]);
}

void ServicesMenuScreen::itemPicked() {
    // With no row picked the key is invalid and the box is emptied rather than given the text of
    // an empty QVariant.
    const QVariant key = currentItemKey();
    txtFields[13]->setText(key.isValid() ? key.toString() : QString());
}

void ServicesMenuScreen::clearPick() {
    txtFields[13]->clear();
}

bool ServicesMenuScreen::blockedByMode() const {
    // A first salon row being added is caught by the count of stored rows instead.
    return m_frame->session().isEditing();
}

// Focus goes to box 1 either way; returning true lets the add go on only while box 0, the supplier
// number, is empty, and otherwise the one-supplier message is shown and the add is refused.
bool ServicesMenuScreen::beforeAdd() {
    txtFields[1]->setFocus(Qt::OtherFocusReason);
    if (txtFields[0]->text().isEmpty())
        return true;
    app().prompts().message(
        {.text = QStringLiteral("You can only have one Service supplier in the database. This is your Salon "
                                "information.\nYou must delete (or edit) any existing information before you "
                                "can add new information! Do NOT leave Blank Textfields Enter N/A as "
                                "Applicable"),
         .title = QStringLiteral("Set Services Menu!"),
         .icon = PromptIcon::Critical});
    return false;
}

void ServicesMenuScreen::openItemEntry() {
    // The entry form lives on this stack and runs modally, so it is gone once exec returns; box 0
    // gives it the salon's number for every service it stores.
    ServiceEntryScreen entry(txtFields[0]->text(), this);
    // Reloading on each store, rather than once when the form closes, lets the grid behind the
    // open form list every new service at once.
    connect(&entry, &ServiceEntryScreen::stored, this, [this] { items().reload(); });
    entry.load();
    app().prompts().exec(entry);
}

void ServicesMenuScreen::openCategories() {
    // Categories and the price list (Form15) are both opened modally by their registered names.
    ScreenRegistry::instance().showModal(screens::Form14);
}

void ServicesMenuScreen::viewCategories() {
    ShowServiceCategories(this);
}

void ServicesMenuScreen::viewItems() {
    ScreenRegistry::instance().showModal(screens::Form15);
}

} // namespace braidmere
