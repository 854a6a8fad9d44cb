// The mailing-label export: every customer, in CustomerID order, one RFC 4180 line each (the name, the
// street address, the city, the state and the postal code), no heading, CR LF; the screen's grid shows the
// same rows, its current row changes nothing written, and the save dialog's answers decide the file.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "mail/MailingLabels.h"
#include "mail/screens/LabelExportScreen.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Four customers, stored out of their ID order: one without a first name whose address begins with "-",
// one with nothing but an ID, one whose address holds a comma, one with an apostrophe, a letter beyond
// ASCII and a postal code with a leading zero.
void addLabelCustomers() {
    RUN_OK(
        GetConnection(),
        QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName, Address, City, Region, "
                       "PostalCode) VALUES "
                       "('D04', 'O''Neil', 'Zo\u00eb', '7 Elm', 'Ni\u00f1oville', NULL, '02134'), "
                       "('C03', 'Smith', 'Ann', '12 Oak St, Apt 4', 'Springfield', 'IL', '62701'), "
                       "('A01', 'Lastname', NULL, '-5 Dash Rd', 'Dayton', 'OH', '45402'), "
                       "('B02', NULL, NULL, NULL, NULL, NULL, NULL)"));
}

// What the four customers' file holds, byte by byte.
const QByteArray kLabels = "\"Lastname \",'-5 Dash Rd,Dayton,OH,45402\r\n"
                           "\" \",,,,\r\n"
                           "Smith Ann,\"12 Oak St, Apt 4\",Springfield,IL,62701\r\n"
                           "O'Neil Zo\xc3\xab,7 Elm,Ni\xc3\xb1oville,,02134\r\n";

} // namespace

class TestMailingLabels : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyCustomerInIdOrder();
    void noCustomersGiveAnEmptyFile();
    void theGridShowsTheRowsAndTheCurrentRowChangesNothing();
    void overwriteRefusedThenCancelledWritesNothing();
    void anUnwritablePlaceIsSaidAndNothingIsLeft();
    void fieldsASpreadsheetWouldRunAreGuarded_data();
    void fieldsASpreadsheetWouldRunAreGuarded();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
    // The screen loaded as it opens.
    static LabelExportScreen* openScreen() {
        auto* screen = new LabelExportScreen;
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->load();
        return screen;
    }
};

void TestMailingLabels::everyCustomerInIdOrder() {
    addLabelCustomers();
    const QString path = homeFile(QStringLiteral("labels.csv"));
    const Result<qint64> written = MailingLabels::exportTo(path);
    QVERIFY2(written.ok(), qPrintable(written.error()));
    QCOMPARE(written.value(), 4);
    QCOMPARE(readFile(path), kLabels);
}

void TestMailingLabels::noCustomersGiveAnEmptyFile() {
    const QString path = homeFile(QStringLiteral("labels.csv"));
    QVERIFY(MailingLabels::exportTo(path).ok());
    QVERIFY(QFile::exists(path));
    QCOMPARE(readFile(path), QByteArray());
}

void TestMailingLabels::theGridShowsTheRowsAndTheCurrentRowChangesNothing() {
    addLabelCustomers();
    LabelExportScreen* s = openScreen();
    QCOMPARE(s->windowTitle(), QStringLiteral("Export Customers For Labels"));
    QAbstractItemModel* grid = s->labelGrid()->model();
    QStringList headings;
    for (int c = 0; c < grid->columnCount(); ++c)
        headings << grid->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headings,
             (QStringList{QStringLiteral("Customer"), QStringLiteral("Address"), QStringLiteral("City"),
                          QStringLiteral("State"), QStringLiteral("Postalcode")}));
    QCOMPARE(grid->rowCount(), 4);
    QCOMPARE(grid->index(0, 0).data().toString(), QStringLiteral("Lastname "));
    QCOMPARE(grid->index(1, 0).data().toString(), QStringLiteral(" "));
    QCOMPARE(grid->index(2, 1).data().toString(), QStringLiteral("12 Oak St, Apt 4"));
    QCOMPARE(s->labelGrid()->currentIndex().row(), 0);

    // The third customer made current: the export still writes all four, and accepting the dialog's
    // proposal writes a file named "Customers Database", without an extension.
    s->labelGrid()->setCurrentIndex(grid->index(2, 0));
    const QString proposed = QDir(home()).filePath(QStringLiteral("Customers Database"));
    prompts().answerFile(proposed);
    s->findChild<QPushButton*>(QStringLiteral("cmdExport"))->click();
    QCOMPARE(prompts().shown().size(), 1);
    const ScriptedPrompts::Shown dialog = prompts().shown().first();
    QCOMPARE(dialog.kind, QStringLiteral("file"));
    QCOMPARE(dialog.text, QStringLiteral("Export to CSV"));
    QCOMPARE(QFileInfo(dialog.directory).fileName(), QStringLiteral("Customers Database"));
    QCOMPARE(dialog.filter, QStringLiteral("Excel Import File (*.csv)"));
    QCOMPARE(readFile(proposed), kLabels);
    QCOMPARE(prompts().takeMessages(), QStringList());

    // A second export from the same opening writes every customer again.
    prompts().answerFile(proposed);
    prompts().answer(PromptButton::Yes);
    s->findChild<QPushButton*>(QStringLiteral("cmdExport"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("File Exists. Overwrite?")});
    QCOMPARE(readFile(proposed), kLabels);

    s->findChild<QToolButton*>(QStringLiteral("Picture2"))->click();
    QCOMPARE(
        prompts().takeMessages(),
        QStringList{QStringLiteral(
            "This will export your customer list as a comma delimited text file. Use Word's Mailing Label "
            "Wizard to create labels (it will import the full database) or use Avery's Mail label wizard.")});
    QCOMPARE(prompts().shown().last().icon, PromptIcon::None);
    QCOMPARE(prompts().shown().last().title, Prompts::applicationTitle());
    s->close();
}

void TestMailingLabels::overwriteRefusedThenCancelledWritesNothing() {
    addLabelCustomers();
    LabelExportScreen* s = openScreen();
    const QString existing = homeFile(QStringLiteral("old labels.csv"));
    writeFile(existing, "kept\r\n");
    const QStringList before = QDir(home()).entryList(QDir::Files);

    prompts().answerFile(existing);
    prompts().answer(PromptButton::No);
    prompts().answerFile(std::nullopt);
    s->findChild<QPushButton*>(QStringLiteral("cmdExport"))->click();
    // The save dialog, the question, the save dialog again with the proposed name, then nothing.
    const QList<ScriptedPrompts::Shown> asked = prompts().shown();
    QCOMPARE(asked.size(), 3);
    QCOMPARE(asked.at(1).text, QStringLiteral("File Exists. Overwrite?"));
    QCOMPARE(asked.at(1).title, QStringLiteral("File Exists"));
    QCOMPARE(asked.at(1).buttons, PromptButtons(PromptButton::Yes | PromptButton::No));
    QCOMPARE(asked.at(1).icon, PromptIcon::Question);
    QCOMPARE(asked.at(2).kind, QStringLiteral("file"));
    QCOMPARE(QFileInfo(asked.at(2).directory).fileName(), QStringLiteral("Customers Database"));
    QCOMPARE(readFile(existing), QByteArray("kept\r\n"));
    QCOMPARE(QDir(home()).entryList(QDir::Files), before);
    prompts().takeMessages();
    s->close();
}

void TestMailingLabels::anUnwritablePlaceIsSaidAndNothingIsLeft() {
    addLabelCustomers();
    LabelExportScreen* s = openScreen();
    // A "folder" that is a file: no one, not even the superuser, can write into it.
    const QString notAFolder = homeFile(QStringLiteral("labels"));
    writeFile(notAFolder, "a file\r\n");
    const QStringList before = QDir(home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const QString target = notAFolder + QStringLiteral("/Customers Database");
    prompts().answerFile(target);
    s->findChild<QPushButton*>(QStringLiteral("cmdExport"))->click();
    const QStringList said = prompts().takeMessages();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains(target), qPrintable(said.first()));
    QCOMPARE(QDir(home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    QCOMPARE(readFile(notAFolder), QByteArray("a file\r\n"));
    s->close();
}

void TestMailingLabels::fieldsASpreadsheetWouldRunAreGuarded_data() {
    QTest::addColumn<QString>("lastName"); // empty: none on file
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("line");
    // No last name: the Customer field begins with the blank, which a spreadsheet trims before it runs
    // the rest.
    QTest::newRow("no last name, a link")
        << ""
        << "=HYPERLINK(\"http://evil.example\",\"Click\")"
        << "1 Elm"
        << QByteArray("\"' =HYPERLINK(\"\"http://evil.example\"\",\"\"Click\"\")\",1 Elm,Salem,OR,97301\r\n");
    QTest::newRow("no last name, plus") << ""
                                        << "+1+cmd"
                                        << "1 Elm" << QByteArray("' +1+cmd,1 Elm,Salem,OR,97301\r\n");
    QTest::newRow("no last name, minus") << ""
                                         << "-2+3"
                                         << "1 Elm" << QByteArray("' -2+3,1 Elm,Salem,OR,97301\r\n");
    QTest::newRow("no last name, at") << ""
                                      << "@SUM(A1)"
                                      << "1 Elm" << QByteArray("' @SUM(A1),1 Elm,Salem,OR,97301\r\n");
    QTest::newRow("last name a formula") << "=1+1"
                                         << "Ann"
                                         << "1 Elm" << QByteArray("'=1+1 Ann,1 Elm,Salem,OR,97301\r\n");
    QTest::newRow("address after blanks")
        << "Smith"
        << "Ann"
        << "  =cmd|' /C calc'!A0" << QByteArray("Smith Ann,'  =cmd|' /C calc'!A0,Salem,OR,97301\r\n");
    // What cannot be seen before the sign, or a fullwidth sign, is no shield: a spreadsheet drops the one
    // and reads the other as its plain sign.
    const std::pair<const char*, QString> leads[] = {
        {"word joiner", QStringLiteral("\u2060=")},
        {"zero-width space", QStringLiteral("\u200B+")},
        {"NUL", QString(QChar(0)) + u'-'},
        {"blank and zero-width space", QStringLiteral(" \u200B@")},
        {"fullwidth equals", QStringLiteral("\uFF1D")},
        {"fullwidth plus", QStringLiteral("\uFF0B")},
        {"fullwidth minus", QStringLiteral("\uFF0D")},
        {"fullwidth at", QStringLiteral("\uFF20")},
        {"zero-width space, fullwidth equals", QStringLiteral("\u200B\uFF1D")},
        {"blank, byte-order mark", QStringLiteral(" \uFEFF=")},
    };
    for (const auto& [name, lead] : leads) {
        const QString address = lead + QStringLiteral("cmd|' /C calc'!A0");
        QTest::addRow("address after a %s", name)
            << "Smith"
            << "Ann" << address
            << (QStringLiteral("Smith Ann,'") + address + QStringLiteral(",Salem,OR,97301\r\n")).toUtf8();
    }
    // Nothing a spreadsheet runs: written as it stands.
    QTest::newRow("an unseen character before a name")
        << "Smith"
        << "Ann" << QStringLiteral("\u200B1 Elm")
        << QStringLiteral("Smith Ann,\u200B1 Elm,Salem,OR,97301\r\n").toUtf8();
    QTest::newRow("no last name, a name") << ""
                                          << "Ann"
                                          << "1 Elm" << QByteArray("\" Ann\",1 Elm,Salem,OR,97301\r\n");
    QTest::newRow("no last name, a number") << ""
                                            << "-5"
                                            << "1 Elm" << QByteArray("\" -5\",1 Elm,Salem,OR,97301\r\n");
}

void TestMailingLabels::fieldsASpreadsheetWouldRunAreGuarded() {
    QFETCH(QString, lastName);
    QFETCH(QString, firstName);
    QFETCH(QString, address);
    QFETCH(QByteArray, line);
    RUN_OK(
        GetConnection(),
        QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName, Address, City, Region, "
                       "PostalCode) VALUES ('A01', ?, ?, ?, 'Salem', 'OR', '97301')"),
        {lastName.isEmpty() ? QVariant() : QVariant(lastName), firstName, address});
    LabelExportScreen* s = openScreen();
    const QString path = homeFile(QStringLiteral("labels.csv"));
    prompts().answerFile(path);
    s->findChild<QPushButton*>(QStringLiteral("cmdExport"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(readFile(path), line);
    s->close();
}

BRAIDMERE_TEST(TestMailingLabels)
#include "TestMailingLabels.moc"
