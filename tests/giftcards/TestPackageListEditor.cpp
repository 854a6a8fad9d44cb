// The package type and package name editors: one class over Renewal_Tbl and Renewal2_Tbl, every name
// stored as typed and every entry addressed by its ID.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "giftcards/screens/GiftcardsScreens.h"
#include "giftcards/screens/PackageListEditorScreen.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace braidmere;
using namespace braidmere::test;

// Each test runs on a fresh database in which both package tables hold Tanning as ID 1 and Facials
// as ID 2. Most tests run once per editor, on Renewal_Tbl through frmRenewalAdd and on
// Renewal2_Tbl through frmRenewalAdd2.
class TestPackageListEditor : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void add_data();
    void add();
    void renameKeepsKey_data();
    void renameKeepsKey();
    void renameFailures_data();
    void renameFailures();
    void remove_data();
    void remove();
    void help_data();
    void help();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        registerGiftcardsScreens(ScreenRegistry::instance());
        for (const char* table : {"Renewal_Tbl", "Renewal2_Tbl"}) {
            RUN_OK(GetConnection(),
                   QStringLiteral("INSERT INTO %1 (ID, PackageName) VALUES (1, 'Tanning'), (2, 'Facials')")
                       .arg(QLatin1String(table)));
        }
    }
    // These are the two columns every data table starts with; the *_data functions add their own
    // columns after them.
    static void kinds() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("table");
    }
    // This adds one row for each editor, each pairing a screen name with its table.
    static void kindRows(const char* tag) {
        QTest::addRow("%s types", tag) << QStringLiteral("frmRenewalAdd") << QStringLiteral("Renewal_Tbl");
        QTest::addRow("%s names", tag) << QStringLiteral("frmRenewalAdd2") << QStringLiteral("Renewal2_Tbl");
    }
    // The screen is fetched with screen() rather than show(), and load() is called here before any
    // test reads its grid.
    PackageListEditorScreen* open(const QString& screen) {
        auto* editor = qobject_cast<PackageListEditorScreen*>(ScreenRegistry::instance().screen(screen));
        editor->load();
        return editor;
    }
    QTableView* grid(PackageListEditorScreen* editor) {
        return editor->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"));
    }
    QPushButton* button(PackageListEditorScreen* editor, const char* name) {
        return editor->findChild<QPushButton*>(QLatin1String(name));
    }
    // The names the grid shows, top to bottom.
    static QStringList shown(QTableView* grid) {
        QStringList names;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            names << grid->model()->index(row, 1).data().toString();
        return names;
    }
    // Rows are ordered by ID, so new entries come last in the order they were added, unlike the
    // grid, which sorts by name.
    static QStringList stored(const QString& table) {
        return column(GetConnection(), QStringLiteral("SELECT PackageName FROM %1 ORDER BY ID").arg(table));
    }
    // setCurrentIndex does not emit clicked, so the signal is emitted by hand. The Edit and Delete
    // buttons become enabled only after this click.
    void click(QTableView* grid, int row) {
        grid->setCurrentIndex(grid->model()->index(row, 1));
        Q_EMIT grid->clicked(grid->model()->index(row, 1));
    }
};

void TestPackageListEditor::add_data() {
    kinds();
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    const QStringList before{QStringLiteral("Tanning"), QStringLiteral("Facials")};
    for (int k = 0; k < 2; ++k) {
        const QString screen = k == 0 ? QStringLiteral("frmRenewalAdd") : QStringLiteral("frmRenewalAdd2");
        const QString table = k == 0 ? QStringLiteral("Renewal_Tbl") : QStringLiteral("Renewal2_Tbl");
        // Apostrophes and double quotes are stored exactly as typed.
        QTest::addRow("%s apostrophe", qPrintable(screen))
            << screen << table << std::optional<QString>(QStringLiteral("O'Neil's \"Gold\" Tan"))
            << before + QStringList{QStringLiteral("O'Neil's \"Gold\" Tan")} << none;
        // An empty name is accepted and stored as a new entry.
        QTest::addRow("%s empty", qPrintable(screen)) << screen << table << std::optional<QString>(QString())
                                                      << before + QStringList{QString()} << none;
        // A name already in the list is added again as a second entry.
        QTest::addRow("%s twice", qPrintable(screen))
            << screen << table << std::optional<QString>(QStringLiteral("Tanning"))
            << before + QStringList{QStringLiteral("Tanning")} << none;
        // A std::nullopt answer stands for Cancel at the input prompt: nothing is stored and no
        // message is shown.
        QTest::addRow("%s cancel", qPrintable(screen))
            << screen << table << std::optional<QString>() << before << none;
        // 50 characters is the longest name taken.
        QTest::addRow("%s exactly 50 characters", qPrintable(screen))
            << screen << table << std::optional<QString>(QString(50, u'x'))
            << before + QStringList{QString(50, u'x')} << none;
        // At 51 characters the add is refused with a message, and the table keeps its two rows.
        QTest::addRow("%s 51 characters", qPrintable(screen))
            << screen << table << std::optional<QString>(QString(51, u'x')) << before
            << QStringList{QStringLiteral(
                   "The package could not be added. A package name can be at most 50 characters.")};
    }
}

void TestPackageListEditor::add() {
    QFETCH(QString, screen);
    QFETCH(QString, table);
    QFETCH(std::optional<QString>, typed);
    QFETCH(QStringList, names);
    QFETCH(QStringList, messages);
    PackageListEditorScreen* editor = open(screen);
    // The other list's table is never touched.
    const QString other = table == QStringLiteral("Renewal_Tbl") ? QStringLiteral("Renewal2_Tbl")
                                                                 : QStringLiteral("Renewal_Tbl");
    // The input answer is queued before the click, and cmdAdd's input box takes it. front() is
    // that input box, the first prompt shown.
    prompts().answerInput(typed);
    button(editor, "cmdAdd")->click();
    QCOMPARE(prompts().shown().front().text, QStringLiteral("Enter the name of the Renewal Package to add."));
    QCOMPARE(prompts().shown().front().title, QStringLiteral("Add New Renewal Package."));
    QCOMPARE(prompts().takeMessages(), messages);
    QCOMPARE(stored(table), names);
    QCOMPARE(stored(other), (QStringList{QStringLiteral("Tanning"), QStringLiteral("Facials")}));
    // The list is read again after OK and after Cancel, by name.
    QStringList sorted = names;
    // The grid sorts by name ignoring case. With the apostrophe row the expected order is Facials,
    // then O'Neil's "Gold" Tan, then Tanning, and an empty name sorts first.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(shown(grid(editor)), sorted);
}

void TestPackageListEditor::renameKeepsKey_data() {
    kinds();
    kindRows("rename");
}

// The grid opens sorted by name, so row 1 is Tanning, whose ID is 1.
void TestPackageListEditor::renameKeepsKey() {
    QFETCH(QString, screen);
    QFETCH(QString, table);
    PackageListEditorScreen* editor = open(screen);
    QCOMPARE(shown(grid(editor)), (QStringList{QStringLiteral("Facials"), QStringLiteral("Tanning")}));
    // Edit and Delete wait for a click on the list.
    QVERIFY(!button(editor, "cmdEdit")->isEnabled());
    QVERIFY(!button(editor, "cmdDelete")->isEnabled());
    click(grid(editor), 1);
    QVERIFY(button(editor, "cmdEdit")->isEnabled());
    QVERIFY(button(editor, "cmdDelete")->isEnabled());

    prompts().answerInput(QStringLiteral("Airbrush"));
    button(editor, "cmdEdit")->click();
    QCOMPARE(prompts().shown().front().text, QStringLiteral("Enter the New name for the 'Tanning'."));
    QCOMPARE(prompts().shown().front().title, QStringLiteral("Edit Package."));
    // The rename updates the row with ID 1 in place and keeps its key.
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT PackageName FROM %1 WHERE ID = 1").arg(table)),
             QVariant(QStringLiteral("Airbrush")));
    // After the rename the grid is sorted again: Airbrush moves to row 0 and Facials to row 1.
    QCOMPARE(shown(grid(editor)), (QStringList{QStringLiteral("Airbrush"), QStringLiteral("Facials")}));

    // Cancel changes nothing.
    click(grid(editor), 1);
    // Row 1 is now Facials, and the Cancel answer leaves it unchanged.
    prompts().answerInput(std::nullopt);
    button(editor, "cmdEdit")->click();
    QCOMPARE(stored(table), (QStringList{QStringLiteral("Airbrush"), QStringLiteral("Facials")}));

    // A name of exactly 50 characters is the longest taken.
    click(grid(editor), 0);
    // Row 0 is Airbrush (ID 1), so the 50-character name replaces it.
    prompts().answerInput(QString(50, u'z'));
    button(editor, "cmdEdit")->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(stored(table), (QStringList{QString(50, u'z'), QStringLiteral("Facials")}));
}

// Each editor shows the same message for both failures: an entry deleted since the grid was read,
// and a name of 51 characters.
void TestPackageListEditor::renameFailures_data() {
    kinds();
    QTest::addColumn<bool>("vanished");
    QTest::addColumn<QString>("message");
    const QString types =
        QStringLiteral("You cannot edit something that does not yet exist. Add now or cancel.");
    const QString names = QStringLiteral("You cannot edit something that does not exist. Add entry now.");
    QTest::newRow("types, entry gone")
        << QStringLiteral("frmRenewalAdd") << QStringLiteral("Renewal_Tbl") << true << types;
    QTest::newRow("types, too long") << QStringLiteral("frmRenewalAdd") << QStringLiteral("Renewal_Tbl")
                                     << false << types;
    QTest::newRow("names, entry gone")
        << QStringLiteral("frmRenewalAdd2") << QStringLiteral("Renewal2_Tbl") << true << names;
    QTest::newRow("names, too long") << QStringLiteral("frmRenewalAdd2") << QStringLiteral("Renewal2_Tbl")
                                     << false << names;
}

void TestPackageListEditor::renameFailures() {
    QFETCH(QString, screen);
    QFETCH(QString, table);
    QFETCH(bool, vanished);
    QFETCH(QString, message);
    PackageListEditorScreen* editor = open(screen);
    // Row 0 in the sorted grid is Facials, whose ID is 2.
    click(grid(editor), 0);
    // The row is deleted behind the grid's back, after the click has selected it.
    if (vanished) // removed elsewhere since the list was read
        RUN_OK(GetConnection(), QStringLiteral("DELETE FROM %1 WHERE ID = 2").arg(table));
    prompts().answerInput(vanished ? QStringLiteral("Massage") : QString(51, u'y'));
    button(editor, "cmdEdit")->click();
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    // When the entry has vanished, Facials is missing because of that DELETE, not because of the
    // edit, and Tanning stays as it is.
    const QStringList left = vanished ? QStringList{QStringLiteral("Tanning")}
                                      : QStringList{QStringLiteral("Tanning"), QStringLiteral("Facials")};
    QCOMPARE(stored(table), left);
}

void TestPackageListEditor::remove_data() {
    kinds();
    kindRows("delete");
}

void TestPackageListEditor::remove() {
    QFETCH(QString, screen);
    QFETCH(QString, table);
    // A sold package that names Tanning is inserted first, to check that deleting the list entry
    // does not touch it.
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO RenewalPackages (FirstName, PackageName, PackageType) "
                          "VALUES ('Ann', 'Tanning', 'Tanning')"));
    PackageListEditorScreen* editor = open(screen);
    // Row 1 is Tanning.
    click(grid(editor), 1);
    // The first Delete is answered No, which must leave both rows in place.
    prompts().answer(PromptButton::No);
    button(editor, "cmdDelete")->click();
    const ScriptedPrompts::Shown asked = prompts().shown().front();
    QCOMPARE(asked.text, QStringLiteral("Are you sure you want to remove 'Tanning' from the Renewal List."));
    QCOMPARE(asked.title, QStringLiteral("Confirm Delete?"));
    QCOMPARE(asked.buttons, PromptButton::Yes | PromptButton::No);
    QCOMPARE(stored(table).size(), 2);

    // The second Delete is answered Yes, which removes Tanning from both the table and the grid.
    prompts().answer(PromptButton::Yes);
    button(editor, "cmdDelete")->click();
    QCOMPARE(stored(table), QStringList{QStringLiteral("Facials")});
    QCOMPARE(shown(grid(editor)), QStringList{QStringLiteral("Facials")});
    // A package sold keeps the text it was given.
    QCOMPARE(
        scalar(GetConnection(), QStringLiteral("SELECT PackageName || PackageType FROM RenewalPackages")),
        QVariant(QStringLiteral("TanningTanning")));
}

// The expected help texts include their \r\n line breaks exactly.
void TestPackageListEditor::help_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("types") << QStringLiteral("frmRenewalAdd") << QStringLiteral("Add Package Types")
                           << QStringLiteral("Adding Renewal Packages")
                           << QStringLiteral(
                                  "To add an New Package, click the ADD button.\r\n"
                                  "If you need to EDIT or DELETE a Renewal Package\r\n"
                                  "directly click on the name of the Package to be DELETED or EDITED\r\n"
                                  "then click the EDIT or DELETE button.");
    QTest::newRow("names") << QStringLiteral("frmRenewalAdd2") << QStringLiteral("Add Package Names")
                           << QStringLiteral("Adding Renewal Packages by Name")
                           << QStringLiteral(
                                  "To add an New Package, click the ADD button.\r\n"
                                  "If you need to EDIT or DELETE a Renewal Package By Name\r\n"
                                  "directly click on the name of the Package Name to be DELETED or "
                                  "EDITED\r\n"
                                  "then click the EDIT or DELETE button.");
}

void TestPackageListEditor::help() {
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QString, text);
    PackageListEditorScreen* editor = open(screen);
    QCOMPARE(editor->windowTitle(), caption);
    // Picture3 is looked up as any QAbstractButton, so the test does not depend on its exact
    // button class.
    editor->findChild<QAbstractButton*>(QStringLiteral("Picture3"))->click();
    QCOMPARE(prompts().shown().front().title, title);
    QCOMPARE(prompts().takeMessages(), QStringList{text});
}

// This registers the class with the test runner.
BRAIDMERE_TEST(TestPackageListEditor)
#include "TestPackageListEditor.moc"
