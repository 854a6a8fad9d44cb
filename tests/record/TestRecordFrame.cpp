// The record-screen frame on a screen over the account types: its modes, buttons, keys, status label,
// field boxes, grid and close, driven the way a user drives them.
#include "core/AppContext.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ChildWindow.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordTableModel.h"
#include "record/screens/RecordFrame.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The exact text that the triggers added by fillAccounts raise. Tests compare prompt messages with
// it, so they expect the frame to show the database's own message word for word whenever a trigger
// aborts an insert, update or delete.
const QString kRefused = QStringLiteral("Refused by the database");

// A record screen as the program's screens build one: boxes, a grid and the two strips.
class AccountScreen : public QWidget, public LoadableScreen {
public:
    // Builds the frame before any box exists, over AccountType keyed by AccountTypeID, with the
    // name and accountnumber columns editable. It orders rows by name, and the choices are moved
    // into the frame. The order entry gives only a column. hundredThousandRows adds true as a
    // second value to get a newest-first order.
    explicit AccountScreen(RecordChoices choices = {}) {
        setObjectName(QStringLiteral("AccountType"));
        frame = new RecordFrame(*this,
                                {.table = QStringLiteral("AccountType"),
                                 .key = QStringLiteral("AccountTypeID"),
                                 .columns = {QStringLiteral("AccountType"), QStringLiteral("accountnumber")},
                                 .order = {{QStringLiteral("AccountType")}}},
                                std::move(choices));
        // The boxes, grid and the frame's two strips all go into one vertical layout. addWidget
        // gives each widget this screen as its parent, including the strips the frame made.
        auto* layout = new QVBoxLayout(this);
        const QString columns[] = {QStringLiteral("AccountTypeID"), QStringLiteral("AccountType"),
                                   QStringLiteral("accountnumber")};
        // Box i is bound to columns[i]: 0 is the key, 1 is the name and 2 is the number. play and
        // the tests reach boxes by these indexes, so the order must stay as it is.
        for (int i = 0; i < 3; ++i) {
            txtFields[i] = new QLineEdit(this);
            txtFields[i]->setObjectName(QStringLiteral("txtFields(%1)").arg(i));
            layout->addWidget(txtFields[i]);
            frame->bind(*txtFields[i], columns[i]);
        }
        // The key comes from the database, so its box takes no typing. focusAfterAdd expects Add
        // to put the focus on txtFields[1] for that reason.
        txtFields[0]->setReadOnly(true);
        grid = new QTableView(this);
        layout->addWidget(grid);
        // The grid shows only the key and the name, captioned ID and Name. The number column is
        // bound to a box but left out of the grid, so the grid model has two columns.
        frame->bindGrid(*grid, {QStringLiteral("AccountTypeID"), QStringLiteral("AccountType")},
                        {QStringLiteral("ID"), QStringLiteral("Name")});
        // The frame builds the button strip and the status strip, and the screen decides where
        // they sit. choices hides picStatBox and still expects picButtons to show.
        layout->addWidget(frame->picButtons);
        layout->addWidget(frame->picStatBox);
    }
    // Tests call load right after building the screen. Until then the frame shows no row.
    void load() override { frame->load(); }

    // The frame that drives this screen. Tests reach its buttons, status label and session through
    // this pointer.
    RecordFrame* frame;
    // Indexed as the loop binds them: 0 is the ID, 1 is the name and 2 is the number.
    QLineEdit* txtFields[3];
    // The grid bound to the frame. Tests read its model and current index to follow the frame's
    // row.
    QTableView* grid;
};

// Names the mode by what the button strip shows, not by the session's state. The choices test can
// then see that Edit without a mode switch still looks like browsing. isHidden is used rather than
// isVisible because most tests never show the screen, and isVisible would then be false for every
// button.
QString shownMode(const RecordFrame& f) {
    // Browsing means the five action buttons are visible, Update and Cancel are hidden, and all
    // four move buttons are enabled. Rows in stateMachine and deletingTheOnlyRowLeavesNoRow expect
    // "browse" at the last row and with no rows at all, so the move buttons stay enabled at the
    // ends.
    const bool browse = !f.cmdAdd->isHidden() && !f.cmdEdit->isHidden() && !f.cmdDelete->isHidden() &&
                        !f.cmdRefresh->isHidden() && !f.cmdClose->isHidden() && f.cmdUpdate->isHidden() &&
                        f.cmdCancel->isHidden() && f.cmdFirst->isEnabled() && f.cmdPrevious->isEnabled() &&
                        f.cmdNext->isEnabled() && f.cmdLast->isEnabled();
    // Editing is the exact opposite of browsing on every button. Any other mix, such as a hidden
    // Update with disabled moves, gives "mixed", so a half-switched strip fails the comparison.
    const bool edit = f.cmdAdd->isHidden() && f.cmdEdit->isHidden() && f.cmdDelete->isHidden() &&
                      f.cmdRefresh->isHidden() && f.cmdClose->isHidden() && !f.cmdUpdate->isHidden() &&
                      !f.cmdCancel->isHidden() && !f.cmdFirst->isEnabled() && !f.cmdPrevious->isEnabled() &&
                      !f.cmdNext->isEnabled() && !f.cmdLast->isEnabled();
    return browse ? QStringLiteral("browse") : edit ? QStringLiteral("edit") : QStringLiteral("mixed");
}

// "Ctrl+Shift+Up" -> the key and its modifiers.
std::pair<Qt::Key, Qt::KeyboardModifiers> keyOf(const QString& spec) {
    // Built once and shared by every call. A key name that is not listed gives a default Qt::Key
    // of 0, which the key click then sends as no real key.
    static const QHash<QString, Qt::Key> keys{
        {QStringLiteral("Esc"), Qt::Key_Escape},     {QStringLiteral("Home"), Qt::Key_Home},
        {QStringLiteral("End"), Qt::Key_End},        {QStringLiteral("Up"), Qt::Key_Up},
        {QStringLiteral("Down"), Qt::Key_Down},      {QStringLiteral("PgUp"), Qt::Key_PageUp},
        {QStringLiteral("PgDown"), Qt::Key_PageDown}};
    // Starts with no modifiers, so a bare "End" sends End alone.
    Qt::KeyboardModifiers modifiers;
    // For "Ctrl+Shift+Up" the parts are Ctrl, Shift and Up. takeLast removes Up as the key and
    // leaves Ctrl and Shift as modifiers.
    QStringList parts = spec.split(u'+');
    const QString key = parts.takeLast();
    // Each word before the key adds one modifier: Ctrl gives Control, Shift gives Shift, and any
    // other word gives Alt.
    for (const QString& m : parts)
        modifiers |= m == u"Ctrl" ? Qt::ControlModifier : m == u"Shift" ? Qt::ShiftModifier : Qt::AltModifier;
    return {keys.value(key), modifiers};
}

// Counts the requests to lay a widget out again.
class LayoutRequests : public QObject {
public:
    // Watches every object it is installed on and only counts. Returning false lets each event go
    // on to its target, so the layout still happens as it would without the filter.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
    // The total of layout requests seen on all the watched objects together.
    int count = 0;
};

// Reads the names in key order, which is the order of insertion, not the screen's name order. That
// is why the expected "stored" strings begin with Bravo while the screen opens on Alpha.
QStringList accountNames() {
    return column(GetConnection(),
                  QStringLiteral("SELECT AccountType FROM AccountType ORDER BY AccountTypeID"));
}

} // namespace

// Each slot with a _data twin is run once per row that the twin adds with QTest::newRow. The rest
// run once.
class TestRecordFrame : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void stateMachine_data();
    void stateMachine();
    void gridFollowsTheRowAndPicksIt();
    void gridIsSetUpWhenBuilt();
    void gridHeadersKeepWhatTheScreenSet();
    void gridShowsTheCurrentRowWhenShown();
    void statusShownWithoutLayingOutTheScreen();
    void hundredThousandRows();
    void emptyTable();
    void deletingTheOnlyRowLeavesNoRow();
    void boxesShowAndStoreByKind();
    void wholeNumberBoxTakesDigitsOnly_data();
    void wholeNumberBoxTakesDigitsOnly();
    void choices();
    void focusSelectsTheWholeText();
    void closingReleasesTheScreen();
    void aDialogOfTheScreenTakesItsOwnKeys();
    void noRowToActOn();
    void focusAfterAdd();
    void closeWithChanges_data();
    void closeWithChanges();
    void closeAsksOnceAfterNo();
    void rowDeletedElsewhereIsSaidInTheSalonsWords_data();
    void rowDeletedElsewhereIsSaidInTheSalonsWords();
    void childWindowGoesWithItsScreen();
    void orderWithoutAnIndexIsRefused();
    void loadFailureIsReportedAsChosen_data();
    void loadFailureIsReportedAsChosen();

private:
    // Gives the test a fresh database. If it cannot start, the test stops with the error text it
    // returned.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
    // Four accounts, entered out of name order, and a database that refuses the name "Refused" and the
    // deletion of "Charlie".
    void fillAccounts() {
        // Inserted in the order Bravo, Delta, Alpha, Charlie. In name order the screen shows Alpha
        // as Record 1, Bravo as 2, Charlie as 3 and Delta as 4.
        for (const char* name : {"Bravo", "Delta", "Alpha", "Charlie"})
            RUN_OK(GetConnection(), QStringLiteral("INSERT INTO AccountType (AccountType) VALUES (?)"),
                   {QLatin1String(name)});
        // arg replaces both %1 markers, so each pass makes one trigger, refuseINSERT or
        // refuseUPDATE, firing on that statement. Either one aborts when the new name is Refused.
        for (const char* when : {"INSERT", "UPDATE"}) {
            RUN_OK(GetConnection(), QStringLiteral("CREATE TRIGGER refuse%1 BEFORE %1 ON AccountType "
                                                   "WHEN NEW.AccountType = 'Refused' BEGIN "
                                                   "SELECT RAISE(ABORT, 'Refused by the database'); END")
                                        .arg(QLatin1String(when)));
        }
        // Only deleting Charlie is refused. Other rows delete normally, which lets the delete rows
        // tell a refused delete from a good one.
        RUN_OK(GetConnection(), QStringLiteral("CREATE TRIGGER keepCharlie BEFORE DELETE ON AccountType "
                                               "WHEN OLD.AccountType = 'Charlie' BEGIN "
                                               "SELECT RAISE(ABORT, 'Refused by the database'); END"));
    }
    // Runs a script of clicks, typing and keys on the screen.
    void play(AccountScreen& s, const QString& script) {
        // Scripts are words separated by spaces. name= and number= set box text, key: sends a key,
        // and any other word clicks the button of that name.
        RecordFrame& f = *s.frame;
        // Close is not in the map, so a script can never close the screen. Closing is left to the
        // tests that check it.
        const QHash<QString, QPushButton*> buttons{
            {QStringLiteral("add"), f.cmdAdd},       {QStringLiteral("edit"), f.cmdEdit},
            {QStringLiteral("update"), f.cmdUpdate}, {QStringLiteral("cancel"), f.cmdCancel},
            {QStringLiteral("delete"), f.cmdDelete}, {QStringLiteral("refresh"), f.cmdRefresh},
            {QStringLiteral("first"), f.cmdFirst},   {QStringLiteral("previous"), f.cmdPrevious},
            {QStringLiteral("next"), f.cmdNext},     {QStringLiteral("last"), f.cmdLast}};
        // Split on single spaces with empty parts dropped. A typed value therefore cannot hold a
        // space.
        for (const QString& step : script.split(u' ', Qt::SkipEmptyParts)) {
            if (step.startsWith(u"name=")) {
                // setText changes the text without key events, as a paste would. mid(5) drops the
                // "name=" prefix, so "name=Zulu" types Zulu.
                s.txtFields[1]->setText(step.mid(5));
            } else if (step.startsWith(u"number=")) {
                // mid(7) drops "number=", so the text after it goes into the accountnumber box.
                s.txtFields[2]->setText(step.mid(7));
            } else if (step.startsWith(u"key:")) {
                const auto [key, modifiers] = keyOf(step.mid(4));
                // Keys go to the name box, so the frame sees them only if the box passes them on
                // or the screen previews them. With keyPreview off, End stays in the box.
                QTest::keyClick(s.txtFields[1], key, modifiers);
            } else {
                // A word that names no button gives a null pointer, and the check below fails with
                // the word as its message.
                QPushButton* button = buttons.value(step);
                QVERIFY2(button, qPrintable(step));
                // A user can only press what the mode shows.
                QVERIFY2(!button->isHidden() && button->isEnabled(), qPrintable(step));
                // click works on a screen that is not shown, so scripts run without a window on
                // screen.
                button->click();
            }
        }
    }
};

// Each row is a script played from a freshly loaded screen over the four accounts. It gives the
// name box text, status label, shown mode, prompt messages joined by '|' and names stored by key
// that should follow.
void TestRecordFrame::stateMachine_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("stored"); // the names in the table, by key

    // The stored names untouched, in key order, for rows that change nothing in the table.
    const QString all = QStringLiteral("Bravo,Delta,Alpha,Charlie");
    const QString browse = QStringLiteral("browse");
    const QString edit = QStringLiteral("edit");
    // With no script, the name order puts Alpha first, shown as Record 1.
    QTest::newRow("opens on the first row in order") << ""
                                                     << "Alpha"
                                                     << "Record: 1" << browse << "" << all;
    // Next twice reaches Charlie, then Previous returns to Bravo, Record 2.
    QTest::newRow("moves") << "next next previous"
                           << "Bravo"
                           << "Record: 2" << browse << "" << all;
    // Next twice reaches Charlie. Add clears the boxes and Cancel brings Charlie back, with Zulu
    // never stored.
    QTest::newRow("add then cancel returns to the row current at add") << "next next add name=Zulu cancel"
                                                                       << "Charlie"
                                                                       << "Record: 3" << browse << "" << all;
    // Last reaches Delta. Cancelling an edit with no saved add row goes to the first row in order,
    // Alpha, not back to Delta.
    QTest::newRow("edit then cancel with no earlier add goes first") << "last edit name=Zed cancel"
                                                                     << "Alpha"
                                                                     << "Record: 1" << browse << "" << all;
    // Add is pressed on Bravo, and Echo is saved as the last name in order. Last, Edit and Cancel
    // then return to Bravo, the row kept from that add, as Record 2.
    QTest::newRow("edit then cancel after a saved add returns to that add's row")
        << "next add name=Echo update last edit cancel"
        << "Bravo"
        << "Record: 2" << browse << "" << all + QStringLiteral(",Echo");
    // Aardvark sorts before Alpha, so once saved it is Record 1 even though Add was pressed on the
    // last row.
    QTest::newRow("update after add makes the new row current whatever the order")
        << "last add name=Aardvark update"
        << "Aardvark"
        << "Record: 1" << browse << "" << all + QStringLiteral(",Aardvark");
    // Next reaches Bravo. Update stores Bravissimo and returns to browsing, but the status label
    // keeps "Edit record" rather than the row number.
    QTest::newRow("update after edit stores it and keeps the status") << "next edit name=Bravissimo update"
                                                                      << "Bravissimo"
                                                                      << "Edit record" << browse << ""
                                                                      << "Bravissimo,Delta,Alpha,Charlie";
    // At Delta, Next neither moves nor says anything, because beepAtEnds is off by default.
    QTest::newRow("next at the end stays on the last row") << "last next"
                                                           << "Delta"
                                                           << "Record: 4" << browse << "" << all;
    QTest::newRow("previous at the start stays on the first row") << "previous"
                                                                  << "Alpha"
                                                                  << "Record: 1" << browse << "" << all;
    // While editing, neither the move keys nor Esc act, so the row stays Alpha and the mode stays
    // edit.
    QTest::newRow("keys are ignored while editing, Esc too") << "edit key:End key:Down key:Esc"
                                                             << "Alpha"
                                                             << "Edit record" << edit << "" << all;
    // Add clears the name box. Home and Ctrl+PgDown do nothing while the status says "Add record".
    QTest::newRow("keys are ignored while adding") << "add key:Home key:Ctrl+PgDown"
                                                   << ""
                                                   << "Add record" << edit << "" << all;
    // End goes to Delta, Home to Alpha, and End back to Delta, Record 4.
    QTest::newRow("End and Home") << "key:End key:Home key:End"
                                  << "Delta"
                                  << "Record: 4" << browse << "" << all;
    // Down, Down and Up give Alpha, then Bravo, then Charlie, then Bravo.
    QTest::newRow("Up and Down move by one") << "key:Down key:Down key:Up"
                                             << "Bravo"
                                             << "Record: 2" << browse << "" << all;
    // PgDown moves one row, not a page: two PgDown and one PgUp end on Bravo.
    QTest::newRow("Page Down and Page Up move by one") << "key:PgDown key:PgDown key:PgUp"
                                                       << "Bravo"
                                                       << "Record: 2" << browse << "" << all;
    QTest::newRow("Ctrl+Up goes first") << "last key:Ctrl+Up"
                                        << "Alpha"
                                        << "Record: 1" << browse << "" << all;
    QTest::newRow("Ctrl+Page Down goes last") << "key:Ctrl+PgDown"
                                              << "Delta"
                                              << "Record: 4" << browse << "" << all;
    // With Shift added, Ctrl+Up moves one row instead of going first: Delta becomes Charlie.
    QTest::newRow("Ctrl+Shift+Up moves by one") << "last key:Ctrl+Shift+Up"
                                                << "Charlie"
                                                << "Record: 3" << browse << "" << all;
    // The insert trigger refuses the new row. The screen keeps adding with Refused still typed,
    // and nothing new is stored.
    QTest::newRow("a failed update after add keeps adding with what was typed")
        << "add name=Refused update"
        << "Refused"
        << "Add record" << edit << kRefused << all;
    // The update trigger refuses the change to Bravo. The screen stays in edit mode with the typed
    // text and the database's message.
    QTest::newRow("a failed update after edit keeps editing") << "next edit name=Refused update"
                                                              << "Refused"
                                                              << "Edit record" << edit << kRefused << all;
    // After the refused update, Cancel drops the change. As with any cancelled edit with no saved
    // add row, it goes to Alpha, Record 1.
    QTest::newRow("cancel after a failed update discards the change")
        << "next edit name=Refused update cancel"
        << "Alpha"
        << "Record: 1" << browse << kRefused << all;
    // Alpha, key 3, becomes Alpine when Next leaves the row. Alpine still sorts first, so Next
    // lands on Bravo, Record 2.
    QTest::newRow("a change typed while browsing is stored on leaving the row")
        << "name=Alpine next"
        << "Bravo"
        << "Record: 2" << browse << ""
        << "Bravo,Delta,Alpine,Charlie";
    // Delta is stored as Dusk. Dusk is still last in order, so Next stays on it and the box shows
    // the stored name.
    QTest::newRow("a change stored on the last row shows what was stored") << "last name=Dusk next"
                                                                           << "Dusk"
                                                                           << "Record: 4" << browse << ""
                                                                           << "Bravo,Dusk,Alpha,Charlie";
    // The row is not left when storing fails, and the refused text stays in the box.
    QTest::newRow("a change that cannot be stored keeps the row") << "name=Refused next"
                                                                  << "Refused"
                                                                  << "Record: 1" << browse << kRefused << all;
    // abc cannot be read as a number, so nothing reaches the database. The frame's own message
    // names the column.
    QTest::newRow("a number that does not read as one keeps the row")
        << "number=abc next"
        << "Alpha"
        << "Record: 1" << browse << "The value \"abc\" is not valid for the field accountnumber." << all;
    // Bravo is deleted, and Charlie moves into place 2 and becomes current.
    QTest::newRow("delete moves to the next row") << "next delete"
                                                  << "Charlie"
                                                  << "Record: 2" << browse << ""
                                                  << "Delta,Alpha,Charlie";
    // With Delta gone, Charlie is the new last row, Record 3.
    QTest::newRow("delete of the last row moves to the new last row") << "last delete"
                                                                      << "Charlie"
                                                                      << "Record: 3" << browse << ""
                                                                      << "Bravo,Alpha,Charlie";
    // keepCharlie refuses the delete, and the row and its place stay.
    QTest::newRow("a refused delete shows the database's message and keeps the row")
        << "next next delete"
        << "Charlie"
        << "Record: 3" << browse << kRefused << all;
    // Refresh goes first, because lastAfterRefresh is off by default.
    QTest::newRow("refresh goes to the first row") << "last refresh"
                                                   << "Alpha"
                                                   << "Record: 1" << browse << "" << all;
    // Bravura typed on Bravo is stored when Add is pressed. Cancel then returns to that same row,
    // Record 2.
    QTest::newRow("text typed before Add is stored in its row") << "next name=Bravura add cancel"
                                                                << "Bravura"
                                                                << "Record: 2" << browse << ""
                                                                << "Bravura,Delta,Alpha,Charlie";
    // Dusk is stored into Delta before Refresh rereads the rows and goes to Alpha.
    QTest::newRow("text typed before Refresh is stored in its row") << "last name=Dusk refresh"
                                                                    << "Alpha"
                                                                    << "Record: 1" << browse << ""
                                                                    << "Bravo,Dusk,Alpha,Charlie";
    // When storing fails, Refresh does not run, and the row and the refused text stay.
    QTest::newRow("text typed before Refresh that cannot be stored stays")
        << "last name=Refused refresh"
        << "Refused"
        << "Record: 4" << browse << kRefused << all;
}

void TestRecordFrame::stateMachine() {
    QFETCH(QString, script);
    QFETCH(QString, name);
    QFETCH(QString, status);
    QFETCH(QString, mode);
    QFETCH(QString, messages);
    QFETCH(QString, stored);

    fillAccounts();
    // Held in a QPointer so that, if a script closed the screen, the check below would see a null
    // pointer instead of touching freed memory.
    QPointer<AccountScreen> s = new AccountScreen;
    s->load();
    play(*s, script);
    QVERIFY2(s, "the screen closed");
    QCOMPARE(s->txtFields[1]->text(), name);
    QCOMPARE(s->frame->lblStatus->text(), status);
    QCOMPARE(shownMode(*s->frame), mode);
    // takeMessages empties the recorded prompts, so one row's messages cannot carry into the next
    // check. With no prompt, the joined string is empty.
    QCOMPARE(prompts().takeMessages().join(u'|'), messages);
    QCOMPARE(accountNames().join(u','), stored);
}

// Each move shows the new place in the status strip, painted where it stands: the screen is not laid out
// again for it, and screen readers hear the place.
void TestRecordFrame::statusShownWithoutLayingOutTheScreen() {
    // Shown and exposed, so layout requests and painting take place as they would for a user.
    fillAccounts();
    auto* s = new AccountScreen;
    s->load();
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s));
    QCoreApplication::processEvents();
    RecordStatusLabel& status = *s->frame->lblStatus;
    QCOMPARE(status.text(), QStringLiteral("Record: 1"));
    // A picture of the label at Record 1, compared at the end to prove the label was repainted.
    const QImage first = status.grab().toImage();
    // Watches both the screen and the status strip. A change of size hint on the label would post
    // a layout request to one of them.
    LayoutRequests requests;
    s->installEventFilter(&requests);
    s->frame->picStatBox->installEventFilter(&requests);
    // Three moves show Record 2, 3 and 4. Each must set the text and the accessible name together.
    for (int move = 2; move <= 4; ++move) {
        s->frame->cmdNext->click();
        QCoreApplication::processEvents();
        QCOMPARE(status.text(), QStringLiteral("Record: %1").arg(move));
        QCOMPARE(status.accessibleName(), status.text());
    }
    // No layout request at all, so changing the text did not resize anything around it.
    QCOMPARE(requests.count, 0);
    // The pixels differ from the first picture, so the new text was painted where the label
    // stands.
    QVERIFY(status.grab().toImage() != first);
    // The label is at least one line of its font high, so the text is not clipped.
    QVERIFY(status.height() >= status.fontMetrics().height());
}

void TestRecordFrame::gridFollowsTheRowAndPicksIt() {
    fillAccounts();
    auto* s = new AccountScreen;
    s->load();
    QTableView& grid = *s->grid;
    // Four rows, one per account, shown in name order like the boxes.
    QCOMPARE(grid.model()->rowCount(), 4);
    QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(grid.currentIndex().row(), 0);
    s->frame->cmdLast->click();
    // Last moves the grid to row 3, Delta.
    QCOMPARE(grid.currentIndex().row(), 3);
    QCOMPARE(grid.currentIndex().siblingAtColumn(1).data().toString(), QStringLiteral("Delta"));

    // Choosing a row in the grid makes it current; a change typed before is stored on the way.
    s->txtFields[1]->setText(QStringLiteral("Dusk"));
    // The Dusk typed on Delta is stored before Bravo becomes current. Dusk still sorts last, so
    // grid row 3 shows it.
    grid.setCurrentIndex(grid.model()->index(1, 0));
    QCoreApplication::processEvents();
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Bravo"));
    QCOMPARE(s->frame->lblStatus->text(), QStringLiteral("Record: 2"));
    QCOMPARE(accountNames().join(u','), QStringLiteral("Bravo,Dusk,Alpha,Charlie"));
    QCOMPARE(grid.model()->index(3, 1).data().toString(), QStringLiteral("Dusk"));

    // While a row is being edited the grid cannot leave it.
    s->frame->cmdEdit->click();
    // While editing, choosing row 0 is refused. The grid stays on row 1 and the boxes keep Bravo.
    grid.setCurrentIndex(grid.model()->index(0, 0));
    QCoreApplication::processEvents();
    QCOMPARE(grid.currentIndex().row(), 1);
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Bravo"));

    // A new row is not in the grid until it is saved; then it is selected.
    s->frame->cmdCancel->click();
    // After Add, no grid row is selected, because the new row has no place until it is stored.
    s->frame->cmdAdd->click();
    QVERIFY(!grid.selectionModel()->hasSelection());
    s->txtFields[1]->setText(QStringLiteral("Bingo"));
    // Bingo sorts between Alpha and Bravo, so once stored it becomes grid row 1 and the grid holds
    // 5 rows.
    s->frame->cmdUpdate->click();
    QCOMPARE(grid.model()->rowCount(), 5);
    QCOMPARE(grid.currentIndex().row(), 1);
    QCOMPARE(grid.currentIndex().siblingAtColumn(1).data().toString(), QStringLiteral("Bingo"));
}

// The grid has its models and headers from the moment the screen is built; loading adds the rows and
// resets nothing, so what the screen set on the grid holds, and a first row added to an empty table
// arrives the same way.
void TestRecordFrame::gridIsSetUpWhenBuilt() {
    // The table is empty here because accounts were never added, so the model must exist with no
    // rows before load.
    auto* empty = new AccountScreen;
    QAbstractItemModel* model = empty->grid->model();
    QVERIFY(model);
    QCOMPARE(model->columnCount(), 2);
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    // The spies start before load, so they count everything that load and the first insert send.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(model, &QAbstractItemModel::rowsInserted);
    empty->load();
    QCOMPARE(model->rowCount(), 0);
    empty->frame->cmdAdd->click();
    empty->txtFields[1]->setText(QStringLiteral("Only"));
    empty->frame->cmdUpdate->click();
    QCOMPARE(empty->grid->model(), model);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("Only"));
    QCOMPARE(empty->grid->currentIndex().row(), 0);
    // No reset and exactly one insert: the first row of an empty table arrives as a normal insert.
    QCOMPARE(resets.count(), 0);
    QCOMPARE(inserts.count(), 1);
    empty->close();

    // Empties the table and adds the four accounts again, for a second screen over rows that exist
    // at load.
    RUN_OK(GetConnection(), QStringLiteral("DELETE FROM AccountType"));
    fillAccounts();
    auto* s = new AccountScreen;
    model = s->grid->model();
    // Set before load. The checks after load require the width of 187 and the hidden ID column to
    // survive it.
    s->grid->setColumnWidth(1, 187);
    s->grid->setColumnHidden(0, true);
    QSignalSpy loadResets(model, &QAbstractItemModel::modelReset);
    s->load();
    QCOMPARE(s->grid->model(), model);
    QCOMPARE(loadResets.count(), 0);
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("Alpha"));
    QCOMPARE(s->grid->currentIndex().row(), 0);
    QCOMPARE(s->grid->columnWidth(1), 187);
    QVERIFY(s->grid->isColumnHidden(0));
    // Later reads of the rows start afresh.
    s->frame->cmdRefresh->click();
    QCOMPARE(loadResets.count(), 1);
    QCOMPARE(model->rowCount(), 4);
}

// The frame gives its grids headers of its own as it binds them; what a screen set on a grid's headers
// before binding it stays, and each caption still gets its own width.
void TestRecordFrame::gridHeadersKeepWhatTheScreenSet() {
    // Clears the table first so the grid has exactly the four accounts.
    RUN_OK(GetConnection(), QStringLiteral("DELETE FROM AccountType"));
    fillAccounts();
    auto* screen = new QWidget;
    auto* frame = new RecordFrame(*screen, {.table = QStringLiteral("AccountType"),
                                            .key = QStringLiteral("AccountTypeID"),
                                            .columns = {QStringLiteral("AccountType")},
                                            .order = {{QStringLiteral("AccountType")}}});
    // Every header setting below is made before bindGrid, to show that binding does not undo them.
    auto* grid = new QTableView(screen);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->horizontalHeader()->setMinimumSectionSize(41);
    // The second caption is much longer than the first, so that the two section size hints can be
    // told apart.
    frame->bindGrid(*grid, {QStringLiteral("AccountTypeID"), QStringLiteral("AccountType")},
                    {QStringLiteral("ID"), QStringLiteral("The account type's whole name")});
    auto* layout = new QVBoxLayout(screen);
    layout->addWidget(grid);
    layout->addWidget(frame->picButtons);
    layout->addWidget(frame->picStatBox);
    frame->load();
    // Sized and shown so the header has real sections to measure and click.
    screen->resize(700, 400);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen));

    QHeaderView* captions = grid->horizontalHeader();
    QVERIFY(!grid->verticalHeader()->isVisible());
    QVERIFY(captions->isVisible());
    QVERIFY(captions->stretchLastSection());
    QCOMPARE(captions->defaultAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(captions->minimumSectionSize(), 41);
    // The frame's header leaves sections clickable, as the header of a QTableView does.
    QVERIFY(captions->sectionsClickable());
    QCOMPARE(grid->model()->rowCount(), 4);
    // Each caption measured by its own text: the long one is wider than the short one.
    QVERIFY2(
        captions->sectionSizeHint(1) > captions->sectionSizeHint(0) + 50,
        qPrintable(
            QStringLiteral("%1 vs %2").arg(captions->sectionSizeHint(1)).arg(captions->sectionSizeHint(0))));
    // Clicking a caption selects its column, as a table's own header does.
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The click lands 5 pixels into section 0, halfway down the header.
    QTest::mouseClick(captions->viewport(), Qt::LeftButton, {},
                      QPoint(captions->sectionViewportPosition(0) + 5, captions->height() / 2));
    QVERIFY(grid->selectionModel()->isColumnSelected(0, {}));
    // The screen has no parent, so the test deletes it.
    delete screen;
}

// A screen moved before it is shown (opened on a row far down) shows that row in its grid once shown.
void TestRecordFrame::gridShowsTheCurrentRowWhenShown() {
    // Adds 300 accounts numbered 001 to 300. The padding to three digits makes name order match
    // the number, so the last row is Account 300.
    RUN_OK(GetConnection(),
           QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                          "INSERT INTO AccountType (AccountType) SELECT printf('Account %03d', i) FROM n"));
    auto* s = new AccountScreen;
    s->load();
    // The move happens before the screen is shown, so the grid has no viewport size to scroll by
    // yet.
    s->frame->cmdLast->click();
    QCOMPARE(s->frame->lblStatus->text(), QStringLiteral("Record: 300"));
    s->resize(400, 300);
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s));
    QCoreApplication::processEvents();
    QTableView& grid = *s->grid;
    QCOMPARE(grid.currentIndex().siblingAtColumn(1).data().toString(), QStringLiteral("Account 300"));
    // The centre of the current row lies inside the viewport, so the row was scrolled into view
    // when the screen was shown.
    QVERIFY(grid.viewport()->rect().contains(grid.visualRect(grid.currentIndex()).center()));
    // So does a move made while the screen is hidden again.
    s->hide();
    // A move made while hidden must likewise be scrolled into view when the screen is shown again.
    s->frame->cmdFirst->click();
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s));
    QCoreApplication::processEvents();
    QCOMPARE(grid.currentIndex().row(), 0);
    QVERIFY(grid.viewport()->rect().contains(grid.visualRect(grid.currentIndex()).center()));
    s->close();
}

void TestRecordFrame::hundredThousandRows() {
    constexpr int kRows = 100000;
    {
        QSqlDatabase db = GetConnection();
        // All 100000 inserts go through one transaction, so they are committed once.
        QVERIFY(db.transaction());
        QSqlQuery insert(db);
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO BusinessLedger (TransactionDate, "
                                              "TransactionDescription, DepositAmount) VALUES (?, ?, ?)")));
        for (int i = 0; i < kRows; ++i) {
            // Integer division groups 30 rows per day. Rows 0 to 29 fall on the first day, and row
            // 99999 on day 3333.
            insert.bindValue(0, QDate(2016, 1, 1).addDays(i / 30).toString(Qt::ISODate));
            insert.bindValue(1, QStringLiteral("Sale %1").arg(i));
            // In boxesShowAndStoreByKind, 125000 shows as $12.50, which is 10000 per dollar. Sale
            // i therefore deposits i dollars, and Sale 0 shows $0.00.
            insert.bindValue(2, qlonglong(i) * 10000);
            QVERIFY(insert.exec());
        }
        QVERIFY(db.commit());
    }
    auto* screen = new QWidget;
    // true on TransactionDate gives the newest-first order that the comment below describes.
    auto* frame = new RecordFrame(
        *screen, {.table = QStringLiteral("BusinessLedger"),
                  .key = QStringLiteral("AccountID"),
                  .columns = {QStringLiteral("TransactionDescription"), QStringLiteral("DepositAmount")},
                  .order = {{QStringLiteral("TransactionDate"), true}}});
    auto* description = new QLineEdit(screen);
    auto* amount = new QLineEdit(screen);
    auto* grid = new QTableView(screen);
    frame->bind(*description, QStringLiteral("TransactionDescription"));
    frame->bind(*amount, QStringLiteral("DepositAmount"));
    // No captions are given, so the grid's header text is left to the frame.
    frame->bindGrid(*grid, {QStringLiteral("TransactionDate"), QStringLiteral("DepositAmount")});
    QVERIFY(frame->load());
    // Shown, so the grid has rows in view to scroll by.
    screen->resize(600, 400);
    // There is no layout on this screen, so the grid is placed by hand to give it a viewport to
    // fill.
    grid->setGeometry(0, 60, 600, 340);
    screen->show();
    QCoreApplication::processEvents();
    // Newest day first; the key breaks the ties of a day the same way, newest first, so the date's index
    // serves the order read backwards.
    QCOMPARE(description->text(), QStringLiteral("Sale 99999"));
    // The grid and the status label share one count.
    const RecordCursor& cursor = frame->session().cursor();
    // The cursor reads from the frame's session. Every check of countsRun below expects it to stay
    // at one.
    QCOMPARE(cursor.countsRun(), qint64(1));

    // The grid is given a window of the rows; its bar stands for all of them.
    RecordTableModel* rows = frame->gridRows();
    QScrollBar* bar = frame->gridScrollBar();
    // The grid model holds only kGridWindow rows at a time, while totalRows reports all 100000.
    QCOMPARE(grid->model()->rowCount(), RecordFrame::kGridWindow);
    QCOMPARE(rows->totalRows(), qint64(kRows));
    // The frame's bar covers every row with the same page step as the view's own bar. Its maximum
    // is total rows minus one page.
    QCOMPARE(bar->maximum(), kRows - grid->verticalScrollBar()->pageStep());
    // Turns the grid's row within the window into a place among all rows.
    auto currentPlace = [&] { return rows->positionOf(grid->currentIndex().row()); };

    frame->cmdLast->click();
    QCOMPARE(frame->lblStatus->text(), QStringLiteral("Record: 100000"));
    // The last place in newest-first order is the oldest day's lowest row, Sale 0.
    QCOMPARE(description->text(), QStringLiteral("Sale 0"));
    QCOMPARE(amount->text(), QStringLiteral("$0.00"));
    QCOMPARE(currentPlace(), qint64(kRows - 1));
    QCOMPARE(bar->value(), bar->maximum());
    // Rows are numbered by their place among all the rows.
    QCOMPARE(grid->model()->headerData(grid->currentIndex().row(), Qt::Vertical).toLongLong(), qint64(kRows));
    // The numbers' header is wide enough for the last row's number, not only for those it first showed.
    QCoreApplication::processEvents();
    QHeaderView* numbers = grid->verticalHeader();
    // The width is checked after events are processed. It must fit the six-digit 100000, not only
    // the small numbers shown at first.
    QVERIFY2(numbers->width() > numbers->fontMetrics().horizontalAdvance(QString::number(kRows)),
             qPrintable(QString::number(numbers->width())));
    frame->cmdPrevious->click();
    QCOMPARE(frame->lblStatus->text(), QStringLiteral("Record: 99999"));
    QCOMPARE(description->text(), QStringLiteral("Sale 1"));
    frame->cmdFirst->click();
    QCOMPARE(frame->lblStatus->text(), QStringLiteral("Record: 1"));
    QCOMPARE(currentPlace(), qint64(0));
    QCOMPARE(bar->value(), 0);

    // Neither the boxes nor the grid read the rows in between.
    QVERIFY(frame->session().cursor().rowsRead() <= 6);
    QVERIFY(rows->rowsRead() <= 3 * RecordTableModel::kPageSize);
    QCOMPARE(cursor.countsRun(), qint64(1));

    // The bar dragged to the middle shows the rows there; a row clicked takes its place from the grid:
    // nothing is counted.
    const int middle = kRows / 2;
    bar->setValue(middle);
    // The top visible row of the grid is the window row that holds place 50000.
    QCOMPARE(grid->rowAt(0), rows->rowOf(middle));
    const QModelIndex middleCell = grid->model()->index(rows->rowOf(middle), 0);
    // In newest-first order, place p holds the row inserted as i equal to 99999 minus p. Its day
    // is that number divided by 30, so 49999 / 30 gives day 1666 for the middle.
    QCOMPARE(middleCell.data().toString(),
             QDate(2016, 1, 1).addDays((kRows - 1 - middle) / 30).toString(QStringLiteral("M/d/yyyy")));
    // Choosing a grid row gives the frame its place from the grid. The count stays at one, so the
    // total is not counted again.
    grid->setCurrentIndex(middleCell);
    QCoreApplication::processEvents();
    // Reads the row at offset middle in the same order straight from the database, to check the
    // boxes against it.
    const QString middleSale =
        scalar(
            GetConnection(),
            QStringLiteral("SELECT TransactionDescription FROM BusinessLedger ORDER BY TransactionDate DESC, "
                           "AccountID DESC LIMIT 1 OFFSET ?"),
            {middle})
            .toString();
    QCOMPARE(description->text(), middleSale);
    // Places start at 0 and records at 1, so place 50000 shows Record 50001.
    QCOMPARE(frame->lblStatus->text(), QStringLiteral("Record: %1").arg(middle + 1));
    QCOMPARE(cursor.countsRun(), qint64(1));

    // The view scrolled by itself (the wheel) to the window's edge: once it has finished, the window
    // moves on and the same rows stay in view, the bar on them.
    QScrollBar* inner = grid->verticalScrollBar();
    // The window start before scrolling. The top place is the start plus the inner bar's maximum.
    const qint64 windowWas = rows->windowStart();
    const qint64 top = windowWas + inner->maximum();
    // Scrolls the view's own bar to the bottom of its window, as a wheel would. The frame's bar
    // follows at once, before any events run.
    inner->setValue(inner->maximum());
    QCOMPARE(bar->value(), top);
    // Once the events have run, the window has moved on and the inner bar has been reset. The
    // start plus the inner value still equals the same top place.
    QCoreApplication::processEvents();
    QVERIFY(rows->windowStart() > windowWas);
    QCOMPARE(rows->windowStart() + inner->value(), top);
    QCOMPARE(bar->value(), top);
    // The row at the top of the view still holds the date of that place, so what the user sees did
    // not jump.
    QCOMPARE(grid->model()->index(grid->rowAt(0), 0).data().toString(),
             QDate(2016, 1, 1).addDays((kRows - 1 - top) / 30).toString(QStringLiteral("M/d/yyyy")));

    // Saved where it stands: the grid reads that row again and keeps its pages; nothing is counted.
    frame->cmdFirst->click();
    bar->setValue(middle);
    grid->setCurrentIndex(grid->model()->index(rows->rowOf(middle), 0));
    QCoreApplication::processEvents();
    QCOMPARE(frame->lblStatus->text(), QStringLiteral("Record: %1").arg(middle + 1));
    // Pages read so far by key and by offset. Saving must leave this total unchanged.
    const qint64 pagesRead = rows->pagesByKey() + rows->pagesByOffset();
    frame->cmdEdit->click();
    amount->setText(QStringLiteral("$7.25"));
    // Update writes $7.25 into the middle row's grid cell without reading any page again, and the
    // current place stays the middle.
    frame->cmdUpdate->click();
    QCOMPARE(grid->model()->index(rows->rowOf(middle), 1).data().toString(), QStringLiteral("$7.25"));
    QCOMPARE(rows->pagesByKey() + rows->pagesByOffset(), pagesRead);
    QCOMPARE(currentPlace(), qint64(middle));
    // Next from the saved row goes to place middle + 1, shown as Record 50002.
    frame->cmdNext->click();
    QCOMPARE(frame->lblStatus->text(), QStringLiteral("Record: %1").arg(middle + 2));
    QCOMPARE(cursor.countsRun(), qint64(1));

    // Deleted: the row after it takes its place, counted by the one count there is.
    frame->cmdDelete->click();
    // The next row moves into the deleted row's place, so the status still reads Record 50002. The
    // total drops by one without a new count.
    QCOMPARE(frame->lblStatus->text(), QStringLiteral("Record: %1").arg(middle + 2));
    QCOMPARE(rows->totalRows(), qint64(kRows - 1));
    QCOMPARE(cursor.countsRun(), qint64(1));
    delete screen;
}

void TestRecordFrame::emptyTable() {
    // No accounts were added, so the table is empty at load.
    auto* s = new AccountScreen;
    s->load();
    QCOMPARE(s->frame->lblStatus->text(), QStringLiteral("Record: 0"));
    // Next and Previous say nothing on an empty table. First and Last each say once that there are
    // no records.
    s->frame->cmdNext->click();
    s->frame->cmdPrevious->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    s->frame->cmdFirst->click();
    s->frame->cmdLast->click();
    // Said in the salon's words, with what to do, never the database library's.
    QCOMPARE(
        prompts().takeMessages(),
        QStringList(2, QStringLiteral("There are no records here yet. Click Add to enter the first one.")));

    // Add on no rows keeps no row to return to: Cancel ends with no row.
    s->frame->cmdAdd->click();
    s->frame->cmdCancel->click();
    // Add on no rows keeps no saved key, so Cancel has no row to return to and the status stays
    // Record 0.
    QVERIFY(!s->frame->session().savedKey());
    QCOMPARE(s->frame->lblStatus->text(), QStringLiteral("Record: 0"));
    s->frame->cmdAdd->click();
    s->txtFields[1]->setText(QStringLiteral("Only"));
    s->frame->cmdUpdate->click();
    QCOMPARE(s->frame->lblStatus->text(), QStringLiteral("Record: 1"));
    // The ID box shows the key the database gave the new row, read back with a plain SELECT.
    QCOMPARE(s->txtFields[0]->text(),
             scalar(GetConnection(), QStringLiteral("SELECT AccountTypeID FROM AccountType")).toString());
}

void TestRecordFrame::deletingTheOnlyRowLeavesNoRow() {
    // A single row, with no triggers, so the delete succeeds.
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO AccountType (AccountType) VALUES ('Only')"));
    auto* s = new AccountScreen;
    s->load();
    s->frame->cmdDelete->click();
    // The row is gone and nothing claims the delete failed.
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(accountNames(), QStringList());
    QCOMPARE(s->frame->lblStatus->text(), QStringLiteral("Record: 0"));
    QCOMPARE(s->txtFields[1]->text(), QString());
    QCOMPARE(shownMode(*s->frame), QStringLiteral("browse"));
}

void TestRecordFrame::boxesShowAndStoreByKind() {
    // The first row has all three values. The second has only a date, so Next has a row to move
    // to.
    RUN_OK(GetConnection(),
           QStringLiteral(
               "INSERT INTO BusinessLedger (TransactionDate, DepositAmount, PaymentID) VALUES (?, ?, ?)"),
           {QStringLiteral("2026-03-14"), qlonglong(125000), 7});
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO BusinessLedger (TransactionDate) VALUES ('2026-03-15')"));
    auto* screen = new QWidget;
    // No order is given. The first row shown at load, AccountID 1, is the one whose boxes are
    // checked.
    auto* frame =
        new RecordFrame(*screen, {.table = QStringLiteral("BusinessLedger"),
                                  .key = QStringLiteral("AccountID"),
                                  .columns = {QStringLiteral("TransactionDate"),
                                              QStringLiteral("DepositAmount"), QStringLiteral("PaymentID")}});
    QLineEdit* boxes[3];
    const QString columns[] = {QStringLiteral("TransactionDate"), QStringLiteral("DepositAmount"),
                               QStringLiteral("PaymentID")};
    for (int i = 0; i < 3; ++i) {
        boxes[i] = new QLineEdit(screen);
        frame->bind(*boxes[i], columns[i]);
    }
    QVERIFY(frame->load());
    // The date shows as M/d/yyyy, the amount as dollars at 10000 per dollar, and the whole number
    // as it is stored.
    QCOMPARE(boxes[0]->text(), QStringLiteral("3/14/2026"));
    QCOMPARE(boxes[1]->text(), QStringLiteral("$12.50"));
    QCOMPARE(boxes[2]->text(), QStringLiteral("7"));

    // The two-digit year 26 is read as 2026, and $1,234.5 with its comma is stored as 12345000
    // when Next leaves the row.
    boxes[0]->setText(QStringLiteral("3/1/26"));
    boxes[1]->setText(QStringLiteral("$1,234.5"));
    frame->cmdNext->click();
    QCOMPARE(column(GetConnection(), QStringLiteral("SELECT TransactionDate || ' ' || DepositAmount FROM "
                                                    "BusinessLedger WHERE AccountID = 1")),
             QStringList{QStringLiteral("2026-03-01 12345000")});
    frame->cmdPrevious->click();
    // Read back by Previous, the stored amount shows with two decimal places, $1,234.50.
    QCOMPARE(boxes[1]->text(), QStringLiteral("$1,234.50"));

    // Text that is not an amount is refused with a message; nothing is lost or stored.
    boxes[1]->setText(QStringLiteral("twelve"));
    // The row is not left, and the text stays in the box. The stored amount is still the 12345000
    // saved earlier.
    frame->cmdNext->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("The value \"twelve\" is not valid for the field DepositAmount.")});
    QCOMPARE(boxes[1]->text(), QStringLiteral("twelve"));
    QCOMPARE(frame->lblStatus->text(), QStringLiteral("Record: 1"));
    QCOMPARE(scalar(GetConnection(),
                    QStringLiteral("SELECT DepositAmount FROM BusinessLedger WHERE AccountID = 1"))
                 .toLongLong(),
             qlonglong(12345000));
    delete screen;
}

// A box over a whole-number column stores digits as typed, or refuses the text (nothing stored as 1e+20
// or rounded); a box over a decimal column takes what it took before.
void TestRecordFrame::wholeNumberBoxTakesDigitsOnly_data() {
    // The column the box is bound to, the text typed into it, and typeof with the value that
    // should be stored.
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // typeof and value; empty: refused
    QTest::newRow("digits") << "ProductID"
                            << "42"
                            << "integer 42";
    // The spaces around -7 are dropped, and it is stored as an integer.
    QTest::newRow("below zero") << "ProductID"
                                << " -7 "
                                << "integer -7";
    // The largest 64-bit integer is stored exactly.
    QTest::newRow("the largest the column holds") << "ProductID"
                                                  << "9223372036854775807"
                                                  << "integer 9223372036854775807";
    // Twenty nines overflow a 64-bit integer, so they are refused rather than stored as a real.
    QTest::newRow("twenty nines") << "ProductID"
                                  << "99999999999999999999"
                                  << "";
    // A fraction too long to keep exactly in a double is refused, not rounded.
    QTest::newRow("a fraction past what a double keeps") << "ProductID"
                                                         << "922337203685477.5808"
                                                         << "";
    QTest::newRow("a fraction") << "ProductID"
                                << "2.5"
                                << "";
    QTest::newRow("an exponent") << "ProductID"
                                 << "1e5"
                                 << "";
    QTest::newRow("a digit group") << "ProductID"
                                   << "1,234"
                                   << "";
    // StockTaken is a decimal column, so a fraction is stored as a real.
    QTest::newRow("decimal column, a fraction") << "StockTaken"
                                                << "2.5"
                                                << "real 2.5";
    // An exponent is read as a number there, and SQLite gives the real value as 100000.0.
    QTest::newRow("decimal column, an exponent") << "StockTaken"
                                                 << "1e5"
                                                 << "real 100000.0";
}

void TestRecordFrame::wholeNumberBoxTakesDigitsOnly() {
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QSqlDatabase db = GetConnection();
    // One order detail with ProductID 3 and StockTaken 1, so each row of the data has a value to
    // change.
    RUN_OK(db, QStringLiteral("INSERT INTO OrderDetails (TicketID, ProductID, StockTaken) VALUES (5, 3, 1)"));
    // Reads the SQLite storage type and the value together, so that 42 stored as text would not
    // match "integer 42".
    const QString read = QStringLiteral("SELECT typeof(%1) || ' ' || %1 FROM OrderDetails").arg(column);
    auto* screen = new QWidget;
    auto* frame = new RecordFrame(*screen, {.table = QStringLiteral("OrderDetails"),
                                            .key = QStringLiteral("OrderDetailID"),
                                            .columns = {column}});
    auto* box = new QLineEdit(screen);
    frame->bind(*box, column);
    QVERIFY(frame->load());
    // The value before typing, to show that a refused text left the row as it was.
    const QString before = scalar(db, read).toString();
    box->setText(typed);
    frame->cmdNext->click();
    if (stored.isEmpty()) {
        // The refusal message repeats the typed text as it was typed and names the column.
        QCOMPARE(prompts().takeMessages(),
                 QStringList{
                     QStringLiteral("The value \"%1\" is not valid for the field %2.").arg(typed, column)});
        QCOMPARE(box->text(), typed);
        QCOMPARE(scalar(db, read).toString(), before);
    } else {
        QCOMPARE(prompts().takeMessages(), QStringList());
        QCOMPARE(scalar(db, read).toString(), stored);
    }
    delete screen;
}

void TestRecordFrame::choices() {
    fillAccounts();
    RecordChoices chosen;
    // Every choice below differs from the default that stateMachine relies on.
    chosen.updateCaption = QStringLiteral("&Save");
    chosen.showStatus = false;
    chosen.beepAtEnds = true;
    chosen.keyPreview = false;
    chosen.editSwitchesMode = false;
    chosen.confirmDelete = true;
    chosen.deleteReport = RecordChoices::Report::Fixed;
    chosen.deleteFailure = QStringLiteral("Cannot delete.");
    chosen.lastAfterRefresh = true;
    auto* s = new AccountScreen(chosen);
    s->load();
    RecordFrame& f = *s->frame;
    QCOMPARE(f.cmdUpdate->text(), QStringLiteral("&Save"));
    // Hiding the status strip leaves the button strip shown.
    QVERIFY(f.picStatBox->isHidden());
    QVERIFY(!f.picButtons->isHidden());

    // Keys reach the frame only when the box lets them through: End moves the caret, Down moves the row.
    QTest::keyClick(s->txtFields[1], Qt::Key_End);
    QCOMPARE(f.session().status(), QStringLiteral("Record: 1"));
    QTest::keyClick(s->txtFields[1], Qt::Key_Down);
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Bravo"));

    // beepAtEnds sends beeped when a move goes past an end. From Bravo, the first Previous reaches
    // Alpha and the second beeps once.
    QSignalSpy beeps(&f.session(), &RecordSession::beeped);
    f.cmdPrevious->click();
    f.cmdPrevious->click();
    QCOMPARE(beeps.count(), 1);

    // Edit without the mode switch: the buttons stay, but keys wait for Update or Cancel.
    f.cmdEdit->click();
    QCOMPARE(shownMode(f), QStringLiteral("browse"));
    QCOMPARE(f.session().status(), QStringLiteral("Edit record"));
    // The key is sent to the screen itself. With keyPreview off and an edit pending, Down does not
    // move, so the name stays Alpha.
    QTest::keyClick(s, Qt::Key_Down);
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Alpha"));
    // Update and Cancel stay hidden in this mode, so the edit is ended through the session.
    f.session().cancel();

    // Only Yes deletes; a failure shows the screen's own sentence.
    prompts().answer(PromptButton::No);
    f.cmdDelete->click();
    QCOMPARE(accountNames().size(), 4);
    // Last reaches Delta, and Previous reaches Charlie, the one row the trigger keeps.
    f.cmdLast->click();
    f.cmdPrevious->click(); // Charlie, which the database keeps
    // Yes lets the delete go ahead. The trigger refuses it, and the Fixed report shows
    // deleteFailure instead of the database's text.
    prompts().answer(PromptButton::Yes);
    f.cmdDelete->click();
    QCOMPARE(prompts().takeMessages(),
             (QStringList{QStringLiteral("Delete the Current Record"),
                          QStringLiteral("Delete the Current Record"), QStringLiteral("Cannot delete.")}));
    // The first prompt shown is the delete question, asked with a question icon.
    QCOMPARE(prompts().shown().at(0).title, QStringLiteral("Delete Record"));
    QCOMPARE(prompts().shown().at(0).icon, PromptIcon::Question);

    // lastAfterRefresh makes Refresh go to the last row in name order, Delta.
    f.cmdRefresh->click();
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Delta"));
}

void TestRecordFrame::focusSelectsTheWholeText() {
    fillAccounts();
    RecordChoices chosen;
    chosen.selectTextOnFocus = true;
    auto* s = new AccountScreen(chosen);
    s->load();
    s->show();
    // Waits for an active window, because focus changes need one.
    QVERIFY(QTest::qWaitForWindowActive(s));
    // The focus is moved away first, and the caret is set in the middle, so that only the focus-in
    // can select the whole name.
    s->txtFields[2]->setFocus();
    s->txtFields[1]->setCursorPosition(2);
    s->txtFields[1]->setFocus();
    // QTRY retries while events run, because the selection may be made after the focus event.
    QTRY_COMPARE(s->txtFields[1]->selectedText(), QStringLiteral("Alpha"));

    // A busy pointer does not outlive the screen.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    s->close();
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestRecordFrame::aDialogOfTheScreenTakesItsOwnKeys() {
    // The screen previews the keys of its controls, and Esc does nothing while it adds; a dialog it opens
    // is its child but a window of its own, and Esc cancels the dialog.
    fillAccounts();
    auto* s = new AccountScreen;
    s->load();
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s));
    // Add puts the session in adding mode. Esc typed in the name box must neither close the screen
    // nor cancel the add.
    s->frame->cmdAdd->click();
    QVERIFY(s->frame->session().isAdding());
    QTest::keyClick(s->txtFields[1], Qt::Key_Escape);
    QVERIFY(s->isVisible());
    // A dialog made on the stack as the screen's child. Its own Esc rejects it, and the screen's
    // add goes on.
    QDialog dialog(s);
    auto* box = new QLineEdit(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(s->isVisible());
    QVERIFY(s->frame->session().isAdding());
    // The add is cancelled before closing, so no question about changes is asked.
    s->frame->cmdCancel->click();
    s->close();
}

void TestRecordFrame::closingReleasesTheScreen() {
    fillAccounts();
    ScreenRegistry& registry = ScreenRegistry::instance();
    // Registered as a shared window screen, built by the factory each time it is shown while
    // closed.
    registry.add({QStringLiteral("AccountType"), ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new AccountScreen; }});
    QPointer<AccountScreen> first = static_cast<AccountScreen*>(registry.show(QStringLiteral("AccountType")));
    QVERIFY(first);
    // Next reaches Bravo, and Add then Cancel leaves Bravo as the saved key, which the fresh
    // opening below must not inherit.
    first->frame->cmdNext->click();
    first->frame->cmdAdd->click();
    first->frame->cmdCancel->click();
    QVERIFY(first->frame->session().savedKey());

    // Esc in browse mode closes the screen. Processing deferred deletes destroys it, which clears
    // the QPointer.
    QTest::keyClick(first->txtFields[2], Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(!registry.isOpen(QStringLiteral("AccountType")));

    // The next opening starts afresh: the first row, no row kept from an Add.
    auto* again = static_cast<AccountScreen*>(registry.show(QStringLiteral("AccountType")));
    QVERIFY(again);
    QCOMPARE(again->txtFields[1]->text(), QStringLiteral("Alpha"));
    QVERIFY(!again->frame->session().savedKey());
    // The Close button ends the screen the same way Esc did.
    again->frame->cmdClose->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!registry.isOpen(QStringLiteral("AccountType")));
}

void TestRecordFrame::noRowToActOn() {
    // No accounts, so Edit and Delete start disabled and only Add has something to do.
    auto* s = new AccountScreen;
    s->load();
    RecordFrame& f = *s->frame;
    QVERIFY(!f.cmdEdit->isEnabled());
    QVERIFY(!f.cmdDelete->isEnabled());
    QVERIFY(f.cmdAdd->isEnabled());

    // Typed into the empty screen: Refresh says there is no row to hold it and keeps it.
    s->txtFields[1]->setText(QStringLiteral("Typed"));
    // With no row to store into, Refresh only warns, and the typed text stays.
    f.cmdRefresh->click();
    QCOMPARE(
        prompts().takeMessages(),
        QStringList{QStringLiteral("There is no record to hold what was typed. Press Add to begin one.")});
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Typed"));

    // Add begins the new row with it, and Update stores it.
    f.cmdAdd->click();
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Typed"));
    QVERIFY(f.cmdUpdate->isEnabled());
    f.cmdUpdate->click();
    QCOMPARE(accountNames(), QStringList{QStringLiteral("Typed")});
    QVERIFY(f.cmdEdit->isEnabled());
    QVERIFY(f.cmdDelete->isEnabled());

    // The only row deleted: nothing to act on again, and Edit cannot begin.
    f.cmdDelete->click();
    QVERIFY(!f.cmdEdit->isEnabled());
    // edit returns false with no row, and no message is recorded.
    QVERIFY(!f.session().edit());
    QCOMPARE(shownMode(f), QStringLiteral("browse"));
    QCOMPARE(prompts().takeMessages(), QStringList());
}

void TestRecordFrame::focusAfterAdd() {
    fillAccounts();
    auto* s = new AccountScreen;
    s->load();
    s->show();
    QVERIFY(QTest::qWaitForWindowActive(s));
    // The grid holds the focus first, so Add has to move the focus away from it.
    s->grid->setFocus();
    s->frame->cmdAdd->click();
    // The ID box is the database's: the name box is the first that takes typing.
    QTRY_COMPARE(QApplication::focusWidget(), s->txtFields[1]);
    // The text is typed into whichever widget has the focus, so Echo is stored only if that is the
    // name box.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Echo"));
    s->frame->cmdUpdate->click();
    QCOMPARE(accountNames().constLast(), QStringLiteral("Echo"));
}

void TestRecordFrame::closeWithChanges_data() {
    using Close = RecordChoices::CloseWithChanges;
    // The CloseWithChanges value given as an int, so that it fits a data column.
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("refuse"); // the screen's own check says no
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("answer"); // to the question; None: no question is asked
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("stored");

    const QString all = QStringLiteral("Bravo,Delta,Alpha,Charlie");
    const QString question = QStringLiteral("Do you want to save the changes to this record?");
    // None means no answer is queued, and no question is expected to be asked.
    const int none = int(PromptButton::None);
    const int ask = int(Close::Ask);
    // Moving stores nothing and leaves nothing typed, so closing asks nothing.
    QTest::newRow("nothing typed: no question") << ask << false << "next" << none << true << "" << all;
    // Alpine is typed over Alpha, and Yes stores it before the screen closes.
    QTest::newRow("Save stores the typed change") << ask << false << "name=Alpine" << int(PromptButton::Yes)
                                                  << true << question << "Bravo,Delta,Alpine,Charlie";
    QTest::newRow("Discard drops it")
        << ask << false << "name=Alpine" << int(PromptButton::No) << true << question << all;
    // Cancel keeps the screen open, and the typed text must still be in the box.
    QTest::newRow("Cancel keeps the screen with what was typed")
        << ask << false << "name=Alpine" << int(PromptButton::Cancel) << false << question << all;
    // Yes while adding inserts Echo as a new row.
    QTest::newRow("Save while adding inserts the new row")
        << ask << false << "add name=Echo" << int(PromptButton::Yes) << true << question
        << all + QStringLiteral(",Echo");
    // Yes tries the update, the trigger refuses it, and the screen stays open after both messages.
    QTest::newRow("Save while editing that the database refuses keeps the screen")
        << ask << false << "edit name=Refused" << int(PromptButton::Yes) << false
        << question + u'|' + kRefused << all;
    QTest::newRow("a screen that saves without asking")
        << int(Close::Save) << false << "next edit name=Bravissimo" << none << true << ""
        << "Bravissimo,Delta,Alpha,Charlie";
    // Discard drops the pending add without a question, and Echo is never stored.
    QTest::newRow("a screen that drops without asking")
        << int(Close::Discard) << false << "add name=Echo" << none << true << "" << all;
    // canClose says no when nothing is typed, so the only message is its own.
    QTest::newRow("a screen that refuses stays open")
        << ask << true << "" << none << false << "Not now" << all;
    // The question is asked before canClose. Yes stores Alpine first, and then the refusal keeps
    // the screen open.
    QTest::newRow("a screen that refuses after Save has stored")
        << ask << true << "name=Alpine" << int(PromptButton::Yes) << false
        << question + QStringLiteral("|Not now") << "Bravo,Delta,Alpine,Charlie";
}

void TestRecordFrame::closeWithChanges() {
    QFETCH(int, choice);
    QFETCH(bool, refuse);
    QFETCH(QString, script);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(QString, messages);
    QFETCH(QString, stored);

    fillAccounts();
    RecordChoices chosen;
    chosen.closeWithChanges = RecordChoices::CloseWithChanges(choice);
    // The refusal informs through the app's prompts, so its message sits among the recorded ones.
    if (refuse) {
        chosen.canClose = [](RecordSession&) {
            app().prompts().inform(QStringLiteral("Not now"));
            return false;
        };
    }
    QPointer<AccountScreen> s = new AccountScreen(chosen);
    s->load();
    s->show();
    play(*s, script);
    // Remembered to check that a refused close keeps what was typed.
    const QString typed = s->txtFields[1]->text();
    if (answer != int(PromptButton::None))
        prompts().answer(PromptButton(answer));
    // close returns whether the screen closed. The deferred delete then destroys it, and the
    // QPointer becomes null only when it closed.
    QCOMPARE(s->close(), closes);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(s.isNull(), closes);
    QCOMPARE(prompts().takeMessages().join(u'|'), messages);
    QCOMPARE(accountNames().join(u','), stored);
    if (!closes) {
        QVERIFY(s->isVisible());
        QCOMPARE(s->txtFields[1]->text(), typed);
    }
}

void TestRecordFrame::closeAsksOnceAfterNo() {
    fillAccounts();
    RecordChoices chosen;
    // Always refuses, so every close ends with "Not now", even after a question.
    chosen.canClose = [](RecordSession&) {
        app().prompts().inform(QStringLiteral("Not now"));
        return false;
    };
    QPointer<AccountScreen> s = new AccountScreen(chosen);
    s->load();
    s->show();
    play(*s, QStringLiteral("name=Alpine"));
    // No drops the typed Alpine, and then canClose refuses the close.
    prompts().answer(PromptButton::No);
    QVERIFY(!s->close());
    QCOMPARE(prompts().takeMessages(),
             (QStringList{QStringLiteral("Do you want to save the changes to this record?"),
                          QStringLiteral("Not now")}));
    // What was typed is gone as chosen: the box shows the stored name and a second close does not ask.
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Alpha"));
    // The change is gone, so the second close asks no question and only canClose speaks.
    QVERIFY(!s->close());
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("Not now")});
    QCOMPARE(accountNames().join(u','), QStringLiteral("Bravo,Delta,Alpha,Charlie"));
}

void TestRecordFrame::rowDeletedElsewhereIsSaidInTheSalonsWords_data() {
    // true deletes through a second screen on the same connection, and false through a separate
    // SQLite connection to the same file.
    QTest::addColumn<bool>("byAnotherWindow"); // else by another desk, on a connection of its own
    QTest::addColumn<QString>("script");       // played on the screen that still shows the row
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mode");
    // Cancel, as the message says, shows the rows as they are now.
    QTest::newRow("save, deleted in another window") << true << "edit name=Bravissimo update"
                                                     << "Bravissimo"
                                                     << "edit";
    // Cancel rereads the rows, which no longer hold Bravo, and goes to the first row, Alpha.
    QTest::newRow("save then cancel, deleted in another window")
        << true << "edit name=Bravissimo update cancel"
        << "Alpha"
        << "browse";
    // Deleting a row that is already gone gives the message and leaves Bravo in the box.
    QTest::newRow("delete, deleted in another window") << true << "delete"
                                                       << "Bravo"
                                                       << "browse";
    QTest::newRow("save, deleted at another desk") << false << "edit name=Bravissimo update cancel"
                                                   << "Alpha"
                                                   << "browse";
    // A change stored on leaving the row finds the row gone, so the screen keeps Bravissimo
    // instead of moving.
    QTest::newRow("a change stored on leaving the row, deleted at another desk")
        << false << "name=Bravissimo next"
        << "Bravissimo"
        << "browse";
    QTest::newRow("delete, deleted at another desk") << false << "delete"
                                                     << "Bravo"
                                                     << "browse";
}

void TestRecordFrame::rowDeletedElsewhereIsSaidInTheSalonsWords() {
    QFETCH(bool, byAnotherWindow);
    QFETCH(QString, script);
    QFETCH(QString, name);
    QFETCH(QString, mode);
    fillAccounts();
    auto* s = new AccountScreen;
    s->load();
    // The screen under test is on Bravo before the row is deleted elsewhere.
    play(*s, QStringLiteral("next"));
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Bravo"));
    if (byAnotherWindow) {
        auto* other = new AccountScreen;
        other->load();
        // The second screen also moves to Bravo and deletes it, then is destroyed directly.
        play(*other, QStringLiteral("next delete"));
        delete other;
    } else {
        const QString desk = QStringLiteral("another desk");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), desk);
            db.setDatabaseName(DatabasePath());
            QVERIFY(db.open());
            QSqlQuery deleting(db);
            QVERIFY(deleting.exec(QStringLiteral("DELETE FROM AccountType WHERE AccountType = 'Bravo'")));
            // Exactly one row removed, so Bravo existed and nothing else was touched.
            QCOMPARE(deleting.numRowsAffected(), 1);
            db.close();
        }
        QSqlDatabase::removeDatabase(desk);
    }
    QCOMPARE(accountNames().join(u','), QStringLiteral("Delta,Alpha,Charlie"));

    play(*s, script);
    // The same single message for every path, in place of the database's wording.
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral(
                 "This record was deleted in another window or at another computer after it was shown here, "
                 "so the changes were not saved. Click Cancel to show the records as they are now.")});
    QCOMPARE(s->txtFields[1]->text(), name);
    QCOMPARE(shownMode(*s->frame), mode);
    // Nothing was stored in its place.
    QCOMPARE(accountNames().join(u','), QStringLiteral("Delta,Alpha,Charlie"));
}

void TestRecordFrame::childWindowGoesWithItsScreen() {
    fillAccounts();
    TestHostWindow host;
    host.show();
    ScreenRegistry& registry = ScreenRegistry::instance();
    // The registry places MdiChild screens in this host's MDI area.
    registry.setHost(&host);
    registry.add({QStringLiteral("AccountType"), ScreenMode::MdiChild, ScreenInstances::Shared,
                  [] { return new AccountScreen; }});
    // Counts only the sub-windows that are visible, so a hidden but kept child does not count.
    auto shownChildren = [&] {
        int shown = 0;
        for (QMdiSubWindow* child : host.mdiArea()->subWindowList())
            shown += child->isVisible() ? 1 : 0;
        return shown;
    };

    // Closed by its own button: the child window goes too.
    QPointer<AccountScreen> s = static_cast<AccountScreen*>(registry.show(QStringLiteral("AccountType")));
    QVERIFY(s);
    QCOMPARE(shownChildren(), 1);
    // The Close button removes the sub-window too, and the list is empty after deferred deletes.
    s->frame->cmdClose->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!s);
    QVERIFY(host.mdiArea()->subWindowList().isEmpty());

    // Closed by the child window's close box with a change typed: Cancel keeps both, Save closes both.
    s = static_cast<AccountScreen*>(registry.show(QStringLiteral("AccountType")));
    QVERIFY(s);
    QPointer<QMdiSubWindow> child = childWindowOf(*s);
    QVERIFY(child);
    s->txtFields[1]->setText(QStringLiteral("Alpine"));
    // Cancel to the save question refuses the close, so both the child and the screen stay.
    prompts().answer(PromptButton::Cancel);
    QVERIFY(!child->close());
    QCOMPARE(shownChildren(), 1);
    QVERIFY(registry.isOpen(QStringLiteral("AccountType")));
    // The main window's close list stops at the screen that stayed.
    prompts().answer(PromptButton::Cancel);
    // Closing through the registry asks again. Cancel stops it there and reports false.
    QVERIFY(!registry.close(QStringLiteral("AccountType")));
    // Yes saves Alpine and lets the child close, and both pointers clear after deferred deletes.
    prompts().answer(PromptButton::Yes);
    QVERIFY(child->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!s);
    QVERIFY(!child);
    // One question was asked for each of the three attempts.
    QCOMPARE(prompts().takeMessages().size(), 3);
    QCOMPARE(accountNames().join(u','), QStringLiteral("Bravo,Delta,Alpine,Charlie"));
}

void TestRecordFrame::orderWithoutAnIndexIsRefused() {
    fillAccounts();
    // The test screen lists the accounts by name, served by the database's index of their names.
    RUN_OK(GetConnection(), QStringLiteral("DROP INDEX idx_AccountType_AccountType"));
    // The frame must log a critical message starting with "No index serves". The test fails if it
    // does not appear, and the message is kept out of the test output.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^No index serves")));
    auto* s = new AccountScreen;
    // Loading refuses the order before reading any row.
    QVERIFY(!s->frame->load());
    const QStringList messages = prompts().takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.constFirst().startsWith(
                 QStringLiteral("No index serves the order of AccountType (AccountType): ")),
             qPrintable(messages.constFirst()));
    // No status at all, not Record 0, because nothing was loaded.
    QCOMPARE(s->frame->lblStatus->text(), QString());
}

void TestRecordFrame::loadFailureIsReportedAsChosen_data() {
    QTest::addColumn<int>("report");
    QTest::addColumn<QString>("message");
    // Description shows the database's text for the missing table.
    QTest::newRow("the database's words")
        << int(RecordChoices::Report::Description) << "The table Gone does not exist.";
    // Fixed shows the loadFailure sentence set below.
    QTest::newRow("the screen's own sentence")
        << int(RecordChoices::Report::Fixed) << "Cannot open the list.";
    // Silent shows nothing.
    QTest::newRow("nothing") << int(RecordChoices::Report::Silent) << "";
}

void TestRecordFrame::loadFailureIsReportedAsChosen() {
    QFETCH(int, report);
    QFETCH(QString, message);
    RecordChoices chosen;
    chosen.loadReport = RecordChoices::Report(report);
    chosen.loadFailure = QStringLiteral("Cannot open the list.");
    auto* screen = new QWidget;
    // The table Gone does not exist, so load fails whatever report is chosen.
    auto* frame =
        new RecordFrame(*screen, {.table = QStringLiteral("Gone"), .key = QStringLiteral("ID")}, chosen);
    QVERIFY(!frame->load());
    QCOMPARE(prompts().takeMessages().join(u'|'), message);
    // Nothing to act on.
    QVERIFY(!frame->cmdEdit->isEnabled());
    QVERIFY(!frame->cmdDelete->isEnabled());
    delete screen;
}

BRAIDMERE_TEST(TestRecordFrame)
#include "TestRecordFrame.moc"
