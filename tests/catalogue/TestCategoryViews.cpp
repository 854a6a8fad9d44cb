// The category view over products and services, narrowed by category, and the service price list.
#include "catalogue/screens/CatalogueScreens.h"
#include "catalogue/screens/CategoryViewScreen.h"
#include "catalogue/screens/ServicePriceListScreen.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Reads every column's horizontal header in column order, hidden columns included, so one
// comparison checks the whole caption row.
QStringList headers(const QAbstractItemModel& model) {
    QStringList names;
    for (int c = 0; c < model.columnCount(); ++c)
        names << model.headerData(c, Qt::Horizontal).toString();
    return names;
}

// Item texts in index order; an empty entry stays as an empty string, so a list can be compared
// exactly, blanks and all.
QStringList entries(const QComboBox& box) {
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

// One column of a grid as it shows it.
QStringList shown(const QTableView& grid, int column) {
    QStringList texts;
    // Reads the model's display text row by row, so a price column gives its formatted text (such
    // as "$12.50") and not the stored number.
    for (int r = 0; r < grid.model()->rowCount(); ++r)
        texts << grid.model()->index(r, column).data().toString();
    return texts;
}

} // namespace

// Each private slot is one test case. setUp gives the tests a fresh database file and registers
// the catalogue screens, so the registry can show the price list and the category view by name.
class TestCategoryViews : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void productsNarrowedByCategory();
    void servicesNarrowedByCategory();
    void noCategoryNoView();
    void categoriesWithoutItems();
    void servicePriceList();
    void readFailuresReachTheUser();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        // QVERIFY2 returns from setUp when the start fails and reports the error text; the screens
        // are then not registered.
        QVERIFY2(started.ok(), qPrintable(started.error()));
        registerCatalogueScreens(ScreenRegistry::instance());
    }
};

void TestCategoryViews::productsNarrowedByCategory() {
    // The names go in as typed. " Hair " keeps its spaces in the combo box, but the text box shows
    // it trimmed. Inserted in this order they are referred to as categories 1 to 3 below.
    for (const char* name : {" Hair ", "Nails", "Skin"})
        RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Categories (CategoryName) VALUES (?)"),
               {QLatin1String(name)});
    // Columns are name, category, unit, sales and wholesale price. Amounts are held so that 10000
    // is $1.00: 125000 shows as "$12.50" under Retail Price, and Gel's wholesale 60000 shows as
    // "$6.00" under Backbar Price.
    const QVariantList products[] = {
        {QStringLiteral("Gel"), 1, qlonglong(45000), qlonglong(125000), qlonglong(60000)},
        {QStringLiteral("Shampoo"), 1, qlonglong(30000), qlonglong(99900), QVariant()},
        {QStringLiteral("Polish"), 2, qlonglong(10000), qlonglong(50000), qlonglong(25000)},
        // A product without a category shows under "All" only.
        {QStringLiteral("Loose"), QVariant(), QVariant(), qlonglong(10000), QVariant()},
    };
    for (const QVariantList& p : products) {
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO Products (ProductName, CategoryID, UnitPrice, SalesPrice, WholesalePrice) "
                   "VALUES (?, ?, ?, ?, ?)"),
               p);
    }

    // The callback stands in for the modal run of the dialog, and its return value is the dialog's
    // result. QCOMPARE returns from the function it sits in when a check fails, so the checks go
    // in an inner lambda that is called at once. The outer lambda still returns Rejected and
    // closes the dialog.
    prompts().answerDialog([](QDialog& dialog) {
        auto& view = static_cast<CategoryViewScreen&>(dialog);
        [&] {
            QCOMPARE(view.objectName(), QStringLiteral("frmViewCategories"));
            QCOMPARE(view.windowTitle(), QStringLiteral("Product Categories"));
            QCOMPARE(entries(*view.cmbCat), (QStringList{QStringLiteral("All"), QStringLiteral(" Hair "),
                                                         QStringLiteral("Nails"), QStringLiteral("Skin")}));
            QCOMPARE(view.txtCat->text(), QStringLiteral("All"));
            QCOMPARE(headers(*view.DataGrid1->model()),
                     (QStringList{QStringLiteral("SupplierID"), QStringLiteral("ID"),
                                  QStringLiteral("Category ID"), QStringLiteral("Description"),
                                  QStringLiteral("Unit Price"), QStringLiteral("Retail Price"),
                                  QStringLiteral("Backbar Price")}));
            QCOMPARE(shown(*view.DataGrid1, 3),
                     (QStringList{QStringLiteral("Gel"), QStringLiteral("Shampoo"), QStringLiteral("Polish"),
                                  QStringLiteral("Loose")}));
            QCOMPARE(shown(*view.DataGrid1, 5),
                     (QStringList{QStringLiteral("$12.50"), QStringLiteral("$9.99"), QStringLiteral("$5.00"),
                                  QStringLiteral("$1.00")}));

            // Index 1 is " Hair ", which is category 1. The grid narrows to Gel and Shampoo, and
            // Shampoo's missing wholesale price shows as an empty cell.
            view.cmbCat->setCurrentIndex(1);
            QCOMPARE(view.txtCat->text(), QStringLiteral("Hair"));
            QCOMPARE(shown(*view.DataGrid1, 3),
                     (QStringList{QStringLiteral("Gel"), QStringLiteral("Shampoo")}));
            QCOMPARE(shown(*view.DataGrid1, 6), (QStringList{QStringLiteral("$6.00"), QString()}));
            // Index 3 is Skin, which has no products, so the grid is empty rather than left on the
            // last choice.
            view.cmbCat->setCurrentIndex(3);
            QCOMPARE(view.DataGrid1->model()->rowCount(), 0);

            // "All" reads the items again.
            RUN_OK(GetConnection(),
                   QStringLiteral("INSERT INTO Products (ProductName, CategoryID) VALUES ('Mask', 3)"));
            // Mask was inserted while the dialog was open. Five rows, not four, show that "All"
            // reads the database again instead of reusing rows already loaded.
            view.cmbCat->setCurrentIndex(0);
            QCOMPARE(view.DataGrid1->model()->rowCount(), 5);
        }();
        return int(QDialog::Rejected);
    });
    ShowProductCategories(nullptr);
    QCOMPARE(prompts().shown().size(), 1);
}

void TestCategoryViews::servicesNarrowedByCategory() {
    // These go into the service tables, not the product ones. Their grid has one price column, and
    // 250000 shows as "$25.00".
    for (const char* name : {"Nails", "Tanning"})
        RUN_OK(GetConnection(), QStringLiteral("INSERT INTO ServiceCategory (CategoryName) VALUES (?)"),
               {QLatin1String(name)});
    RUN_OK(GetConnection(),
           QStringLiteral(
               "INSERT INTO Services (ServiceName, CategoryID, SalesPrice) VALUES ('Manicure', 1, 250000), "
               "('Bed', 2, 80000), ('Pedicure', 1, 350000)"));
    prompts().answerDialog([](QDialog& dialog) {
        auto& view = static_cast<CategoryViewScreen&>(dialog);
        [&] {
            QCOMPARE(view.windowTitle(), QStringLiteral("Service Categories"));
            QCOMPARE(headers(*view.DataGrid1->model()),
                     (QStringList{QStringLiteral("SupplierID"), QStringLiteral("ID"),
                                  QStringLiteral("Category ID"), QStringLiteral("Description"),
                                  QStringLiteral("Service Price")}));
            view.cmbCat->setCurrentIndex(1);
            QCOMPARE(shown(*view.DataGrid1, 3),
                     (QStringList{QStringLiteral("Manicure"), QStringLiteral("Pedicure")}));
            QCOMPARE(shown(*view.DataGrid1, 4),
                     (QStringList{QStringLiteral("$25.00"), QStringLiteral("$35.00")}));
        }();
        return int(QDialog::Rejected);
    });
    ShowServiceCategories(nullptr);
}

// One product but no category: only an information box is shown, and no dialog is answered.
void TestCategoryViews::noCategoryNoView() {
    // Items alone are not enough: without a category the view says so and does not open.
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Products (ProductName) VALUES ('Gel')"));
    ShowProductCategories(nullptr);
    QCOMPARE(prompts().shown().size(), 1);
    const auto& box = prompts().shown().at(0);
    QCOMPARE(box.text, QStringLiteral("There are no Categories to View."));
    QCOMPARE(box.title, QStringLiteral("Product Categories"));
    QCOMPARE(box.icon, PromptIcon::Information);
    QCOMPARE(box.buttons, PromptButtons(PromptButton::Ok));

    // The view stays loaded, hidden, and the next call uses it again.
    QWidget* view = ScreenRegistry::instance().screen(CategoryViewScreen::kName);
    ShowServiceCategories(nullptr);
    QCOMPARE(ScreenRegistry::instance().screen(CategoryViewScreen::kName), view);
    QCOMPARE(prompts().takeMessages().constLast(), QStringLiteral("There are no Categories to View."));
    QCOMPARE(prompts().shown().constLast().title, QStringLiteral("Service Categories"));
}

// Categories with no items still fill the combo box and open the view, with an empty grid and no
// message box.
void TestCategoryViews::categoriesWithoutItems() {
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Categories (CategoryName) VALUES ('Hair'), ('Nails')"));
    prompts().answerDialog([](QDialog& dialog) {
        auto& view = static_cast<CategoryViewScreen&>(dialog);
        [&] {
            QCOMPARE(view.DataGrid1->model()->rowCount(), 0);
            QCOMPARE(entries(*view.cmbCat),
                     (QStringList{QStringLiteral("All"), QStringLiteral("Hair"), QStringLiteral("Nails")}));
        }();
        return int(QDialog::Rejected);
    });
    ShowProductCategories(nullptr);
}

void TestCategoryViews::readFailuresReachTheUser() {
    // A file without its services table: each list says why, in the database's words, instead of
    // opening empty without a word.
    RUN_OK(GetConnection(), QStringLiteral("DROP TABLE Services"));
    // Both the price list and the service category view read Services. Each shows a Critical box
    // whose text starts with its own prefix and ends with SQLite's error.
    ScreenRegistry::instance().show(QStringLiteral("Form15"));
    QCOMPARE(prompts().shown().size(), 1);
    QCOMPARE(prompts().shown().at(0).icon, PromptIcon::Critical);
    QString text = prompts().takeMessages().constFirst();
    QVERIFY2(text.startsWith(QStringLiteral("The service price list cannot be read: ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("no such table: Services")), qPrintable(text));

    ShowServiceCategories(nullptr);
    // The shown boxes keep counting across both calls, so the second box is at index 1 even though
    // the first message was taken.
    QCOMPARE(prompts().shown().size(), 2);
    QCOMPARE(prompts().shown().at(1).title, QStringLiteral("Service Categories"));
    text = prompts().takeMessages().constFirst();
    QVERIFY2(text.startsWith(QStringLiteral("The category view cannot be read: ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("no such table: Services")), qPrintable(text));
}

// Service prices show a thousands separator and put the minus sign before the dollar sign:
// 123450000 gives "$12,345.00" and -50000 gives "-$5.00". The Refund service has no category, so
// its combo entry is empty.
void TestCategoryViews::servicePriceList() {
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO ServiceCategory (CategoryName) VALUES ('Nails'), ('  Hair  ')"));
    RUN_OK(GetConnection(),
           QStringLiteral(
               "INSERT INTO Services (ServiceName, CategoryID, SalesPrice) VALUES ('Manicure', 1, 250000), "
               "('Cut', 2, 123450000), ('Refund', NULL, -50000)"));
    auto* list =
        qobject_cast<ServicePriceListScreen*>(ScreenRegistry::instance().show(QStringLiteral("Form15")));
    QVERIFY(list);
    QCOMPARE(list->windowTitle(), QStringLiteral("Service Price List"));
    QTableView& grid = *list->DataGrid1;
    QStringList captions;
    // Only visible columns are read here, unlike headers(), because the list hides some of its
    // model's columns. The caption "Service " has a trailing space.
    for (int c = 0; c < grid.model()->columnCount(); ++c) {
        if (!grid.isColumnHidden(c))
            captions << grid.model()->headerData(c, Qt::Horizontal).toString();
    }
    QCOMPARE(captions, (QStringList{QStringLiteral("Service ID"), QStringLiteral("CategoryID"),
                                    QStringLiteral("Service "), QStringLiteral("Service Price")}));
    QStringList prices;
    for (int r = 0; r < grid.model()->rowCount(); ++r)
        prices << grid.model()->index(r, 3).data().toString();
    QCOMPARE(prices,
             (QStringList{QStringLiteral("$25.00"), QStringLiteral("$12,345.00"), QStringLiteral("-$5.00")}));

    // One entry per service, by its category's name; choosing one marks that service.
    QCOMPARE(entries(*list->DataCombo1),
             (QStringList{QStringLiteral("Nails"), QStringLiteral("  Hair  "), QString()}));
    // Two Down presses move the combo box from its first entry to its second, "  Hair  ". The
    // grid's current row follows to 1, and Text1 shows the name trimmed.
    QTest::keyClick(list->DataCombo1, Qt::Key_Down);
    QTest::keyClick(list->DataCombo1, Qt::Key_Down);
    QCOMPARE(grid.currentIndex().row(), 1);
    QCOMPARE(list->Text1->text(), QStringLiteral("Hair"));

    // Closing releases it: the next opening reads the services again.
    list->close();
    // close() leaves deletion to the event loop. Flushing deferred deletes makes the closed screen
    // go away before the next show() builds a new one, which then counts Wax as a fourth row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Services (ServiceName) VALUES ('Wax')"));
    auto* again =
        qobject_cast<ServicePriceListScreen*>(ScreenRegistry::instance().show(QStringLiteral("Form15")));
    QVERIFY(again);
    QCOMPARE(again->DataGrid1->model()->rowCount(), 4);
}

BRAIDMERE_TEST(TestCategoryViews)
#include "TestCategoryViews.moc"
