// The company information: one row, Add refused while the name is filled and storing what was typed on
// an empty table, the delete question and its move to the first row, the Down key's beep on the only row,
// and the payer block the register fills from the stored row.
#include "ledger/ChecksTesting.h"
#include "support/Pdf.h"

#include <QSignalSpy>

using namespace braidmere;
using namespace braidmere::test;

// Every case starts from an empty ledger; each one adds the companies and checks it needs.
class TestCompanyInformationScreen : public ChecksScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void addGuard_data();
    void addGuard();
    void addOnAnEmptyTableStoresWhatWasTyped();
    void emptyTablePrintsAnEmptyPayerBlock();
    void deleteQuestion_data();
    void deleteQuestion();
    void downBeepsOnTheOnlyRow();
    void savedEditReachesTheNextCheck();

private:
    void setUp() override { startLedger(); }
};

void TestCompanyInformationScreen::addGuard_data() {
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("typed"); // into the name box before Add
    QTest::newRow("a company row with its name: refused") << true << QString();
    QTest::newRow("a company row, another name typed over it: refused")
        << true << QStringLiteral("Cuts & Styles");
    QTest::newRow("an empty table: allowed") << false << QString();
}

// With a named row, Add must be refused even after another name is typed over it; with no row it
// must start adding without a word.
void TestCompanyInformationScreen::addGuard() {
    QFETCH(bool, named);
    QFETCH(QString, typed);
    if (named)
        addCompany(QStringLiteral("Braidmere Salon"));
    CompanyInformationScreen* screen = openCompany();
    QVERIFY(screen);
    QVERIFY(!screen->frame().picStatBox->isVisible());
    QCOMPARE(shown(screen, 1), named ? QStringLiteral("Braidmere Salon") : QString());
    // The name typed over the shown one is never saved: the stored name is checked unchanged
    // afterwards.
    if (!typed.isEmpty())
        typeInto(screen, 1, typed);
    screen->frame().cmdAdd->click();
    // On an empty table, the name typed after Add and stored by Update must be the only
    // CompanyName, since group_concat over all rows gives just that name.
    if (!named) {
        QVERIFY(screen->session().isAdding());
        QCOMPARE(prompts().messages(), QStringList());
        typeInto(screen, 1, QStringLiteral("Cuts & Styles"));
        screen->frame().cmdUpdate->click();
        QCOMPARE(payablesText(QStringLiteral("SELECT group_concat(CompanyName) FROM CompanyInformation")),
                 QStringLiteral("Cuts & Styles"));
        return;
    }
    // The refusal's two sentences are joined with "\r"; afterwards the screen is still browsing.
    QCOMPARE(prompts().messages(),
             QStringList{QStringLiteral("You have existing Company information fields in the database.\r"
                                        "You must delete (or edit) any information before you can add new "
                                        "information!")});
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Set Company information !"));
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Critical);
    QVERIFY(screen->session().isBrowsing());
    QCOMPARE(payablesText(QStringLiteral("SELECT group_concat(CompanyName) FROM CompanyInformation")),
             QStringLiteral("Braidmere Salon"));
}

// Here the boxes are filled before Add, and Add alone stores them; Update is never clicked.
void TestCompanyInformationScreen::addOnAnEmptyTableStoresWhatWasTyped() {
    CompanyInformationScreen* screen = openCompany();
    QVERIFY(screen);
    const QStringList details{QStringLiteral("Cuts & Styles"), QStringLiteral("4 Main St"),
                              QStringLiteral("Kettering"),     QStringLiteral("OH"),
                              QStringLiteral("45429"),         QStringLiteral("555-0199")};
    // boxes[i] receives details[i]; index 6 is left untyped.
    const QList<int> boxes{1, 2, 3, 4, 5, 7};
    for (int i = 0; i < boxes.size(); ++i)
        typeInto(screen, boxes[i], details[i]);
    screen->frame().cmdAdd->click();
    QCOMPARE(prompts().messages(), QStringList());
    // The columns are joined with "|" in the order typed, so a value landing in the wrong column
    // breaks the match.
    QCOMPARE(
        payablesText(QStringLiteral("SELECT group_concat(CompanyName || '|' || Address || '|' || City || "
                                    "'|' || StateOrProvince || '|' || PostalCode || '|' || PhoneNumber) "
                                    "FROM CompanyInformation")),
        details.join(u'|'));
    // The stored row is the one shown, and it now keeps a second from being added.
    QVERIFY(screen->session().isBrowsing());
    for (int i = 0; i < boxes.size(); ++i)
        QCOMPARE(shown(screen, boxes[i]), details[i]);
    // With the stored row in place, a second Add gives exactly one message and the table keeps one
    // row.
    screen->frame().cmdAdd->click();
    QCOMPARE(prompts().takeMessages().size(), 1);
    QCOMPARE(payablesNumber(QStringLiteral("SELECT count(*) FROM CompanyInformation")), 1);
}

// With no company row, the register's payer boxes show nothing and the printed check has nothing
// between the date and the number typed in the ABA box.
void TestCompanyInformationScreen::emptyTablePrintsAnEmptyPayerBlock() {
    addCheck({"100", "2026-03-02", "1001", "Acme Color", "125.5"});
    CheckRegisterScreen* screen = openChecks();
    QVERIFY(screen);
    // These are boxes the register fills from the company row; savedEditReachesTheNextCheck shows
    // 3 with the name, 7 with the city and 8 with the state.
    for (const int index : {3, 6, 7, 8, 9})
        QCOMPARE(shown(screen, index), QString());
    const QString pdf = homeFile(QStringLiteral("empty-payer.pdf"));
    // Printing is sent to a PDF in the test's home, so the printed lines can be read back.
    screen->checkTarget = PrintTarget::pdf(pdf);
    screen->printButton()->click();
    // The date, then the city line's two blanks, then the ABA number: nothing printed between.
    const QStringList lines = pdfLines(pdf);
    // Needed before reading the line at index 1.
    QVERIFY(lines.size() >= 2);
    QCOMPARE(lines.at(0).trimmed(), QStringLiteral("3/2/2026"));
    QCOMPARE(lines.at(1).trimmed(), QStringLiteral("041000124"));
}

void TestCompanyInformationScreen::deleteQuestion_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("No keeps the row and moves to the first") << false;
    QTest::newRow("Yes deletes it and moves to the first") << true;
}

// Two rows, with End moving to the second; the answer is queued before Delete, which asks its
// question during the click.
void TestCompanyInformationScreen::deleteQuestion() {
    QFETCH(bool, yes);
    addCompany(QStringLiteral("Braidmere Salon"));
    addCompany(QStringLiteral("Second Row"));
    CompanyInformationScreen* screen = openCompany();
    QVERIFY(screen);
    QTest::keyClick(screen, Qt::Key_End);
    QCOMPARE(shown(screen, 1), QStringLiteral("Second Row"));
    prompts().answer(yes ? PromptButton::Yes : PromptButton::No);
    screen->frame().cmdDelete->click();
    QCOMPARE(prompts().messages(), QStringList{QStringLiteral("Delete the Current Record? ")});
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Delete Record"));
    QCOMPARE(prompts().shown().last().buttons, PromptButton::Yes | PromptButton::No);
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Warning);
    // Whatever the answer, the screen then shows the first row.
    QCOMPARE(shown(screen, 1), QStringLiteral("Braidmere Salon"));
    // group_concat with "|" lists the names left, so Yes must leave only the first row.
    QCOMPARE(payablesText(QStringLiteral("SELECT group_concat(CompanyName, '|') FROM CompanyInformation")),
             yes ? QStringLiteral("Braidmere Salon") : QStringLiteral("Braidmere Salon|Second Row"));
}

// On the only row, Down cannot move: the session emits beeped once and the same row stays shown.
void TestCompanyInformationScreen::downBeepsOnTheOnlyRow() {
    addCompany(QStringLiteral("Braidmere Salon"));
    CompanyInformationScreen* screen = openCompany();
    QVERIFY(screen);
    QSignalSpy beeps(&screen->session(), &RecordSession::beeped);
    QTest::keyClick(screen, Qt::Key_Down);
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(shown(screen, 1), QStringLiteral("Braidmere Salon"));
}

// The company screen is reached through the register's Setup button, and its edits reach the
// register only after Update.
void TestCompanyInformationScreen::savedEditReachesTheNextCheck() {
    addCompany(QStringLiteral("Braidmere Salon"));
    CheckRegisterScreen* checks = openChecks();
    QVERIFY(checks);
    QCOMPARE(shown(checks, 3), QStringLiteral("Braidmere Salon"));
    checks->setupButton()->click();
    auto* company = qobject_cast<CompanyInformationScreen*>(
        registry().openInstances(screens::CompanyInformation).value(0));
    QVERIFY(company);
    QVERIFY(company->isVisible());
    company->frame().cmdEdit->click();
    typeInto(company, 1, QStringLiteral("Braidmere Day Spa"));
    typeInto(company, 3, QStringLiteral("Kettering"));
    // Typed and not saved: not the company's yet.
    checks->frame().cmdAdd->click();
    QCOMPARE(shown(checks, 3), QStringLiteral("Braidmere Salon"));
    checks->frame().cmdCancel->click();
    company->frame().cmdUpdate->click();
    QCOMPARE(prompts().messages(), QStringList());
    checks->frame().cmdAdd->click();
    QCOMPARE(shown(checks, 3), QStringLiteral("Braidmere Day Spa"));
    QCOMPARE(shown(checks, 7), QStringLiteral("Kettering"));
    // The state was not edited, so the register still shows the value the row already held.
    QCOMPARE(shown(checks, 8), QStringLiteral("OH"));
}

BRAIDMERE_TEST(TestCompanyInformationScreen)
#include "TestCompanyInformationScreen.moc"
