// The product and service category screens: opening, saving with their checks, names stored as typed,
// moving, and deleting a category that products or services still use.
#include "catalogue/CategoryList.h"
#include "catalogue/screens/CatalogueScreens.h"
#include "catalogue/screens/CategoryScreen.h"
#include "catalogue/screens/CategoryViewScreen.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/RecordFrame.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

// Registering ItemKind with Qt's metatype system lets it be used as a QTest data column and read
// back with QFETCH.
Q_DECLARE_METATYPE(braidmere::ItemKind)

namespace {

// The question every press of Delete must ask before anything is removed.
const QString kDeleteQuestion = QStringLiteral("Delete the Current Record");

// The list's rows as "name|description", by key.
QStringList stored(ItemKind kind) {
    // The table for each kind comes from CategoryList, so one helper reads both the product and
    // the service category lists. A NULL description shows as empty text.
    return column(
        GetConnection(),
        QStringLiteral("SELECT CategoryName || '|' || ifnull(Description, '') FROM %1 ORDER BY CategoryID")
            .arg(CategoryList::of(kind).table));
}

// The name and description are bound as parameters, so quotes and other punctuation in them need
// no escaping.
void addCategory(ItemKind kind, const QString& name, const QString& description) {
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO %1 (CategoryName, Description) VALUES (?, ?)")
               .arg(CategoryList::of(kind).table),
           {name, description});
}

// The screen is browsing when Add shows and Update (Save) is hidden. After Add, or after a refused
// save, Save shows instead.
bool browsing(CategoryScreen& s) {
    return !s.frame().cmdAdd->isHidden() && s.frame().cmdUpdate->isHidden();
}

} // namespace

// Drives CategoryScreen through its buttons and boxes. Message boxes and nested dialogs go through
// prompts(), which records what was shown and gives back preset answers.
class TestCategoryScreens : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void opensThroughTheRegistryAndStartsAfresh();
    void saveChecks_data();
    void saveChecks();
    void boxesTakeAtMost15And30Characters();
    void movingOffStoresTheTextsAsTyped();
    void deleteOfACategoryInUseIsRefused_data();
    void deleteOfACategoryInUseIsRefused();
    void deleteOfAnUnusedCategory();
    void theServiceScreenDiffers();

private:
    // No categories exist at the start, so each test adds the rows it needs before opening a
    // screen.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
    // The screen is built and loaded directly, without the registry, so the test can press its
    // buttons without a modal loop.
    CategoryScreen* open(ItemKind kind) {
        auto* screen = new CategoryScreen(kind);
        screen->load();
        return screen;
    }
};

// Two products are added before registering, so the first opening must already show "Hair" as
// record 1 with both rows in the grid.
void TestCategoryScreens::opensThroughTheRegistryAndStartsAfresh() {
    addCategory(ItemKind::Product, QStringLiteral("Hair"), QStringLiteral("Shampoos"));
    addCategory(ItemKind::Product, QStringLiteral("Nails"), QStringLiteral("Polish"));
    ScreenRegistry& registry = ScreenRegistry::instance();
    registerCatalogueScreens(registry);

    QPointer<CategoryScreen> first;
    // The registry shows the screen as a modal dialog, and answerDialog runs this code in place of
    // that dialog's loop. The checks sit in an inner lambda because QVERIFY and QCOMPARE return
    // from the function they are in. A failed check therefore still reaches the Close button and
    // the int return below.
    prompts().answerDialog([&](QDialog& dialog) {
        first = qobject_cast<CategoryScreen*>(&dialog);
        [&] {
            QVERIFY(first);
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Categories"));
            QCOMPARE(first->txtFields[1]->text(), QStringLiteral("Hair"));
            QCOMPARE(first->frame().lblStatus->text(), QStringLiteral("Record: 1"));
            QCOMPARE(first->frame().cmdUpdate->text(), QStringLiteral("&Save"));
            QCOMPARE(first->DataGrid1->model()->rowCount(), 2);
            QCOMPARE(first->DataGrid1->model()->headerData(0, Qt::Horizontal).toString(),
                     QStringLiteral("ID"));
            // Picture1 shows the ID message, which is checked once show returns. After moving to
            // "Nails", pressing Add and then Cancel must bring back "Nails" rather than the first
            // row.
            first->Picture1->click();
            first->frame().cmdNext->click();
            first->frame().cmdAdd->click();
            first->frame().cmdCancel->click();
            QCOMPARE(first->txtFields[1]->text(), QStringLiteral("Nails"));
        }();
        first->frame().cmdClose->click();
        return int(QDialog::Rejected);
    });
    registry.show(QStringLiteral("frmCategories"));
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("A category ID# will be generated for you when you click Save.")});
    // The deferred deletes are run so that the QPointer being null proves the screen was destroyed
    // after Close.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);

    // The next opening reads the list again and keeps nothing of the last one.
    addCategory(ItemKind::Product, QStringLiteral("Aaa"), QStringLiteral("New"));
    prompts().answerDialog([](QDialog& dialog) {
        auto& again = static_cast<CategoryScreen&>(dialog);
        [&] {
            QVERIFY(!again.frame().session().savedKey());
            QCOMPARE(again.txtFields[1]->text(), QStringLiteral("Hair"));
            QCOMPARE(again.DataGrid1->model()->rowCount(), 3);
        }();
        return int(QDialog::Rejected);
    });
    registry.show(QStringLiteral("frmCategories"));
}

// The name is checked before the description, so with both missing only the name is asked for.
// Only empty text counts as missing: blanks, punctuation, apostrophes, ampersands, quotes and per
// cent signs are all saved exactly as typed.
void TestCategoryScreens::saveChecks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("saved"); // "name|description" of the new row; empty when nothing is saved

    QTest::newRow("name missing") << ""
                                  << "Cuts"
                                  << "You must enter category."
                                  << "";
    QTest::newRow("description missing") << "Hair"
                                         << ""
                                         << "You must enter description."
                                         << "";
    QTest::newRow("both missing: the name is asked for first") << ""
                                                               << ""
                                                               << "You must enter category."
                                                               << "";
    QTest::newRow("punctuation alone is a name") << "<>?;"
                                                 << "Cuts"
                                                 << ""
                                                 << "<>?;|Cuts";
    QTest::newRow("blanks are text") << " "
                                     << "  "
                                     << ""
                                     << " |  ";
    QTest::newRow("stored as typed") << "Nails(gel)"
                                     << "Fills, sets & more"
                                     << ""
                                     << "Nails(gel)|Fills, sets & more";
    QTest::newRow("O'Neil's is stored with its apostrophe") << "O'Neil's"
                                                            << "O'Neil Hair Care"
                                                            << ""
                                                            << "O'Neil's|O'Neil Hair Care";
    QTest::newRow("an ampersand is stored") << "Cuts & Styles"
                                            << "\"Best\"; 100%"
                                            << ""
                                            << "Cuts & Styles|\"Best\"; 100%";
}

// Two categories exist before Add, so a saved row gets key 3 and stands as record 3.
void TestCategoryScreens::saveChecks() {
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, message);
    QFETCH(QString, saved);
    addCategory(ItemKind::Product, QStringLiteral("Skin"), QStringLiteral("Creams"));
    addCategory(ItemKind::Product, QStringLiteral("Tools"), QStringLiteral("Combs"));
    CategoryScreen* s = open(ItemKind::Product);

    s->frame().cmdAdd->click();
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Add record"));
    QCOMPARE(s->txtFields[0]->text(), QString());
    s->txtFields[1]->setText(name);
    s->txtFields[2]->setText(description);
    s->frame().cmdUpdate->click();

    QStringList expected{QStringLiteral("Skin|Creams"), QStringLiteral("Tools|Combs")};
    // A refused save shows exactly one message and leaves the screen in Add mode, with nothing
    // stored.
    if (saved.isEmpty()) {
        QCOMPARE(prompts().takeMessages(), QStringList{message});
        QVERIFY(!browsing(*s));
        QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Add record"));
    } else {
        QCOMPARE(prompts().takeMessages(), QStringList());
        expected << saved;
        // The screen stands on the new category, with the ID the database gave it.
        QVERIFY(browsing(*s));
        QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 3"));
        QCOMPARE(s->txtFields[0]->text(), QStringLiteral("3"));
        QCOMPARE(s->txtFields[1]->text() + u'|' + s->txtFields[2]->text(), saved);
    }
    QCOMPARE(stored(ItemKind::Product), expected);
    // The boxes show the texts as typed, saved or not.
    QCOMPARE(s->txtFields[1]->text(), name);
    QCOMPARE(s->txtFields[2]->text(), description);
}

// Typing one character too many into each box shows the limits: 16 letters keep 15, and 31
// characters keep 30. The ID box cannot be typed into, because the database gives the key.
void TestCategoryScreens::boxesTakeAtMost15And30Characters() {
    CategoryScreen* s = open(ItemKind::Product);
    s->frame().cmdAdd->click();
    QTest::keyClicks(s->txtFields[1], QStringLiteral("ABCDEFGHIJKLMNOP"));
    QTest::keyClicks(s->txtFields[2], QString(31, u'x'));
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("ABCDEFGHIJKLMNO"));
    QCOMPARE(s->txtFields[2]->text(), QString(30, u'x'));
    QVERIFY(s->txtFields[0]->isReadOnly());
}

// Texts typed over the first row without pressing Edit are written when Next leaves the row.
void TestCategoryScreens::movingOffStoresTheTextsAsTyped() {
    addCategory(ItemKind::Product, QStringLiteral("Hair"), QStringLiteral("Shampoos"));
    addCategory(ItemKind::Product, QStringLiteral("Nails"), QStringLiteral("Polish"));
    CategoryScreen* s = open(ItemKind::Product);
    // Typed while browsing, no Edit pressed: stored as typed when the row is left.
    s->txtFields[1]->setText(QStringLiteral("Hair&Beauty"));
    s->txtFields[2]->setText(QStringLiteral("Gels, sprays"));
    s->frame().cmdNext->click();
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Nails"));
    QCOMPARE(stored(ItemKind::Product),
             (QStringList{QStringLiteral("Hair&Beauty|Gels, sprays"), QStringLiteral("Nails|Polish")}));
    // Up in the name box moves back to the previous row, which now shows the stored texts. No
    // message is shown at any point.
    QTest::keyClick(s->txtFields[1], Qt::Key_Up);
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Hair&Beauty"));
    QCOMPARE(prompts().takeMessages(), QStringList());
}

// Each row adds one product or service that uses category 2, the second category added, and gives
// the refusal expected for that kind.
void TestCategoryScreens::deleteOfACategoryInUseIsRefused_data() {
    QTest::addColumn<ItemKind>("kind");
    QTest::addColumn<QString>("use");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("product category")
        << ItemKind::Product << "INSERT INTO Products (ProductName, CategoryID) VALUES ('Gel', 2)"
        << "You cannot delete the Category if you have products using this "
           "category.\n Delete the products first. Then delete category.";
    QTest::newRow("service category")
        << ItemKind::Service << "INSERT INTO Services (ServiceName, CategoryID) VALUES ('Cut', 2)"
        << "You cannot delete the Category if you have services using this "
           "category.\n Delete the service first. Then delete category.";
}

void TestCategoryScreens::deleteOfACategoryInUseIsRefused() {
    QFETCH(ItemKind, kind);
    QFETCH(QString, use);
    QFETCH(QString, refusal);
    addCategory(kind, QStringLiteral("Hair"), QStringLiteral("Cuts"));
    addCategory(kind, QStringLiteral("Nails"), QStringLiteral("Polish"));
    RUN_OK(GetConnection(), use);
    CategoryScreen* s = open(kind);
    // The screen moves to category 2, the one in use, before Delete is pressed.
    s->frame().cmdNext->click();

    // No: nothing happens and nothing more is said.
    prompts().answer(PromptButton::No);
    s->frame().cmdDelete->click();
    QCOMPARE(prompts().takeMessages(), QStringList{kDeleteQuestion});
    QCOMPARE(prompts().shown().constLast().title, QStringLiteral("Delete Record"));
    QCOMPARE(prompts().shown().constLast().icon, PromptIcon::Question);

    // Yes: the database refuses, the screen says why in its own words and reads the list again.
    prompts().answer(PromptButton::Yes);
    s->frame().cmdDelete->click();
    QCOMPARE(prompts().takeMessages(), (QStringList{kDeleteQuestion, refusal}));
    QCOMPARE(prompts().shown().constLast().icon, PromptIcon::None);
    QCOMPARE(stored(kind).size(), 2);
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Hair"));
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 1"));
    QVERIFY(browsing(*s));
}

// Three categories give a first, a last and an only row to delete in turn.
void TestCategoryScreens::deleteOfAnUnusedCategory() {
    for (const char* name : {"Hair", "Nails", "Skin"})
        addCategory(ItemKind::Product, QLatin1String(name), QStringLiteral("x"));
    CategoryScreen* s = open(ItemKind::Product);
    // Deleted at once, no Save needed; the next row shows.
    prompts().answer(PromptButton::Yes);
    s->frame().cmdDelete->click();
    // After deleting the first row, the next row moves into position 1.
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Nails"));
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 1"));
    // The last row deleted: the new last row shows.
    s->frame().cmdLast->click();
    prompts().answer(PromptButton::Yes);
    s->frame().cmdDelete->click();
    // Deleting the last row shows the row that is now last, and the grid shrinks to match.
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Nails"));
    QCOMPARE(stored(ItemKind::Product), QStringList{QStringLiteral("Nails|x")});
    QCOMPARE(s->DataGrid1->model()->rowCount(), 1);
    // The only row deleted: an empty screen, and no claim that the delete failed.
    prompts().answer(PromptButton::Yes);
    s->frame().cmdDelete->click();
    // Exactly three questions and nothing else were shown. Emptying the list brings no failure
    // message and leaves the count at 0.
    QCOMPARE(prompts().takeMessages(), QStringList(3, kDeleteQuestion));
    QCOMPARE(stored(ItemKind::Product), QStringList());
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 0"));
}

// Service and product screens are compared side by side. The service screen is named Form14, has
// no view button, and its ID message says "save" in lower case. The product screen is named
// frmCategories and has the view button.
void TestCategoryScreens::theServiceScreenDiffers() {
    addCategory(ItemKind::Service, QStringLiteral("Tanning"), QStringLiteral("Beds"));
    addCategory(ItemKind::Product, QStringLiteral("Hair"), QStringLiteral("Gels"));
    CategoryScreen* services = open(ItemKind::Service);
    QCOMPARE(services->objectName(), QStringLiteral("Form14"));
    QCOMPARE(services->windowTitle(), QStringLiteral("Categories"));
    QCOMPARE(services->txtFields[1]->text(), QStringLiteral("Tanning"));
    QVERIFY(!services->findChild<QToolButton*>(QStringLiteral("Command3")));
    services->Picture1->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("A category ID# will be generated for you when you click save.")});

    // The product screen's view button opens the product category view over it.
    CategoryScreen* products = open(ItemKind::Product);
    QCOMPARE(products->objectName(), QStringLiteral("frmCategories"));
    QCOMPARE(products->lblLabels[3]->text(), QStringLiteral("View all Products in each category"));
    QString caption;
    // The nested view dialog is intercepted only to read its title. After it closes, the product
    // screen is still on "Hair".
    prompts().answerDialog([&](QDialog& view) {
        caption = view.windowTitle();
        return int(QDialog::Rejected);
    });
    products->Command3->click();
    QCOMPARE(caption, QStringLiteral("Product Categories"));
    QCOMPARE(products->txtFields[1]->text(), QStringLiteral("Hair"));
}

BRAIDMERE_TEST(TestCategoryScreens)
#include "TestCategoryScreens.moc"
