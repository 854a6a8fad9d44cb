// Renewal packages and their reminders: reminders due by day whatever their time of day, the reminder
// timer's one question on the reminder day (by the test clock), moving one reminder while a namesake's
// stays, and the reminder report read back from PDF.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/Schema.h"
#include "giftcards/GiftcardsTesting.h"
#include "giftcards/RenewalReminders.h"
#include "giftcards/screens/GiftcardsScreens.h"
#include "giftcards/screens/ReminderListScreen.h"
#include "giftcards/screens/RenewalPackagesScreen.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/RecordFrame.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace braidmere;
using namespace braidmere::test;

// Each case starts from a fresh database holding three seeded packages and a registry that knows
// the gift card screens, so cases never see each other's rows or edits.
class TestRenewalReminders : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void dueByDay_data();
    void dueByDay();
    void opensAdding_data();
    void opensAdding();
    void pickListsFillBoxes();
    void timerAsksOnTheDay();
    void moveOneReminder();
    void moveIsAllOrNothing();
    void reports_data();
    void reports();

private:
    // A failed database start stops the case here, before any screen is registered or row written.
    // The seeded prices are stored in ten-thousandths of a dollar: 450000 shows as $45.00 and
    // 1200000 as $120.00 on screen and in the report.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        registerGiftcardsScreens(ScreenRegistry::instance());
        // Two customers named Ann Lee due on the test day (one row at a quarter to five), and Bob Ray due
        // the day after, sold on the same ticket as the first Ann Lee.
        RUN_OK(
            GetConnection(),
            QStringLiteral(
                "INSERT INTO RenewalPackages (FirstName, LastName, PackageName, PackageType, PackagePrice, "
                "TicketID, PackageSoldBy, DateBegin, DateEnd, DateRenewalReminder, Notes) VALUES "
                "('Ann', 'Lee', 'Ten Tans', 'Tanning', 450000, '101', 'Kim', '2026-01-02', '2026-04-01', "
                "'2026-03-14', 'Call after 5'), "
                "('Ann', 'Lee', 'Nails Six', 'Nails', 1200000, '205', 'Joe', '2026-02-01', '2026-05-01', "
                "'2026-03-14 16:45:00', 'Prefers mornings'), "
                "('Bob', 'Ray', 'Facial Five', 'Skin', 999900, '101', 'Kim', '2026-01-02', '2026-06-01', "
                "'2026-03-15', NULL)"));
    }
    // Report windows are top-level widgets that outlive a case, so they are deleted here;
    // otherwise a report left open by one case would satisfy the check at 385, which expects no
    // report before a type is chosen.
    void tearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<ReportWindow*>(w))
                delete w;
        }
    }
    // Rows come out in the order the query returned them, so comparing these strings checks the
    // order of the rows as well as which rows appear.
    static QStringList named(const ReportData& rows) {
        QStringList names;
        for (qsizetype r = 0; r < rows.rowCount(); ++r) {
            names << rows.value(r, u"FirstName").toString() + u' ' + rows.value(r, u"LastName").toString() +
                         u' ' + rows.value(r, u"PackageName").toString();
        }
        return names;
    }
    // Reads grid columns 3, 4 and 5 as first name, last name and package name, giving strings such
    // as "Ann Lee Nails Six"; it depends on those column positions in the reminder grid.
    static QStringList gridNames(QTableView* grid) {
        QStringList names;
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            names << QStringList{grid->model()->index(row, 3).data().toString(),
                                 grid->model()->index(row, 4).data().toString(),
                                 grid->model()->index(row, 5).data().toString()}
                         .join(u' ');
        }
        return names;
    }
    // A missing control ends the whole run with qFatal instead of failing one case, so a renamed
    // control is reported by name rather than crashing later on a null pointer.
    template <class T>
    static T* child(QWidget* screen, const char* name) {
        T* found = screen->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
};

// An empty type means every type. The 3/13 row expects nothing because the earliest seeded
// reminder falls on 3/14.
void TestRenewalReminders::dueByDay_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("names");
    // By type first: Nails before Tanning.
    QTest::newRow("both Ann Lees, one with a time of day")
        << QDate(2026, 3, 14) << QString()
        << QStringList{QStringLiteral("Ann Lee Nails Six"), QStringLiteral("Ann Lee Ten Tans")};
    QTest::newRow("one type") << QDate(2026, 3, 14) << QStringLiteral("Tanning")
                              << QStringList{QStringLiteral("Ann Lee Ten Tans")};
    QTest::newRow("next day") << QDate(2026, 3, 15) << QString()
                              << QStringList{QStringLiteral("Bob Ray Facial Five")};
    QTest::newRow("day before") << QDate(2026, 3, 13) << QString() << QStringList{};
}

// The 16:45 row turns up on 3/14 next to the date-only row, which shows that due() matches by day
// alone. anyDue must be true exactly when due() lists at least one row for that day with no type
// filter.
void TestRenewalReminders::dueByDay() {
    QFETCH(QDate, day);
    QFETCH(QString, type);
    QFETCH(QStringList, names);
    const Result<ReportData> due = RenewalReminders::due(day, type);
    QVERIFY2(due.ok(), qPrintable(due.error()));
    QCOMPARE(named(due.value()), names);
    QCOMPARE(RenewalReminders::anyDue(day).value(), !names.isEmpty());
}

// change is SQL run before the screen opens, and adding says whether the screen should start a new
// record. Both an empty table and a first row with no reminder date open in add mode.
void TestRenewalReminders::opensAdding_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("adding");
    QTest::newRow("first row with a reminder") << QString() << false;
    QTest::newRow("empty table") << QStringLiteral("DELETE FROM RenewalPackages") << true;
    QTest::newRow("first row without a reminder")
        << QStringLiteral("UPDATE RenewalPackages SET DateRenewalReminder = NULL WHERE FirstName = 'Ann' AND "
                          "PackageName = 'Ten Tans'")
        << true;
}

// With a record shown, the first seeded row is Ten Tans: reminder 3/14/2026 and price 450000 shown
// as $45.00. Ticket 101 also carries Bob Ray's Facial Five, so the grid has two rows.
void TestRenewalReminders::opensAdding() {
    QFETCH(QString, change);
    QFETCH(bool, adding);
    if (!change.isEmpty())
        RUN_OK(GetConnection(), change);
    clock().set(QDateTime(QDate(2026, 3, 1), QTime(9, 0))); // nothing due
    auto* screen =
        qobject_cast<RenewalPackagesScreen*>(ScreenRegistry::instance().show(RenewalPackagesScreen::kName));
    QVERIFY(screen);
    QCOMPARE(screen->windowTitle(), QStringLiteral("Renewal Package Reminder"));
    QCOMPARE(screen->frame().session().isAdding(), adding);
    QCOMPARE(screen->frame().lblStatus->text(),
             adding ? QStringLiteral("Add record") : QStringLiteral("Record: 1"));
    QCOMPARE(screen->frame().cmdUpdate->isVisible(), adding);
    if (!adding) {
        QCOMPARE(child<QLineEdit>(screen, "txtFields(2)")->text(), QStringLiteral("3/14/2026"));
        QCOMPARE(child<QLineEdit>(screen, "txtFields(6)")->text(), QStringLiteral("$45.00"));
        // Every package sold on the same ticket, this one too.
        QTableView* grid = child<QTableView>(screen, "grdDataGrid");
        QCOMPARE(grid->model()->rowCount(), 2);
    }
}

// Renewal2_Tbl feeds the package-name box and Renewal_Tbl the type box. Each list comes back
// sorted: Gold Club comes before Ten Tans even though it was inserted second.
void TestRenewalReminders::pickListsFillBoxes() {
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Renewal_Tbl (PackageName) VALUES ('Tanning'), ('Nails')"));
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Renewal2_Tbl (PackageName) VALUES ('Ten Tans'), ('Gold Club')"));
    clock().set(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    auto* screen =
        qobject_cast<RenewalPackagesScreen*>(ScreenRegistry::instance().show(RenewalPackagesScreen::kName));
    auto* names = child<QComboBox>(screen, "Combo1");
    auto* types = child<QComboBox>(screen, "cboInsurance");
    QCOMPARE(names->count(), 2);
    QCOMPARE(names->itemText(0), QStringLiteral("Gold Club"));
    QCOMPARE(types->itemText(0), QStringLiteral("Nails"));
    // activated is only emitted for a user's pick, not by setCurrentIndex, so it is emitted
    // directly here to stand in for a click on the first item.
    Q_EMIT names->activated(0);
    Q_EMIT types->activated(0);
    QCOMPARE(child<QLineEdit>(screen, "txtFields(5)")->text(), QStringLiteral("Gold Club"));
    QCOMPARE(child<QLineEdit>(screen, "txtFields(8)")->text(), QStringLiteral("Nails"));
    // Held like typed text and stored with the row.
    QVERIFY(screen->frame().session().next());
    QCOMPARE(scalar(GetConnection(),
                    QStringLiteral("SELECT PackageName || '/' || PackageType FROM RenewalPackages "
                                   "WHERE TicketID = '101' AND FirstName = 'Ann'")),
             QVariant(QStringLiteral("Gold Club/Nails")));
}

void TestRenewalReminders::timerAsksOnTheDay() {
    // The day before the first reminders: the timer runs and asks nothing.
    clock().set(QDateTime(QDate(2026, 3, 13), QTime(23, 59, 58)));
    auto* screen =
        qobject_cast<RenewalPackagesScreen*>(ScreenRegistry::instance().show(RenewalPackagesScreen::kName));
    // Tim_rem ticks once a second and checks whether reminders are due on the test clock's day.
    auto* timer = screen->findChild<QTimer*>(QStringLiteral("Tim_rem"));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // Waits past at least one 1000 ms tick. No question may appear yet, and the timer must keep
    // running.
    QTest::qWait(1300);
    QVERIFY(prompts().shown().isEmpty());
    QVERIFY(timer->isActive());

    // Midnight passes: the next tick asks once, and Yes opens the list on the screen's reminder date.
    clock().set(QDateTime(QDate(2026, 3, 14), QTime(0, 0, 1)));
    // The Yes answer is queued before the tick asks, so the prompt is answered as soon as it
    // appears.
    prompts().answer(PromptButton::Yes);
    QTRY_VERIFY_WITH_TIMEOUT(ScreenRegistry::instance().isOpen(ReminderListScreen::kName), 3000);
    QCOMPARE(prompts().shown().size(), 1);
    QCOMPARE(prompts().shown().front().text, QStringLiteral("Reminders Avaliable View Them Now?"));
    QCOMPARE(prompts().shown().front().buttons, PromptButton::Yes | PromptButton::No);
    // The timer stops once it has asked, which is why waiting again at 290 brings no second
    // question.
    QVERIFY(!timer->isActive());
    QWidget* list = ScreenRegistry::instance().screen(ReminderListScreen::kName);
    // The list takes the renewal screen's reminder date, 3/14, and shows the two Ann Lee
    // reminders, Nails before Tanning.
    QCOMPARE(child<QDateEdit>(list, "DTPicker1")->date(), QDate(2026, 3, 14));
    QCOMPARE(gridNames(child<QTableView>(list, "MSHFlexGrid1")),
             (QStringList{QStringLiteral("Ann Lee Nails Six"), QStringLiteral("Ann Lee Ten Tans")}));
    // Never again while the screen stays open (an unanswered question would fail the case).
    QTest::qWait(1300);
    QCOMPARE(prompts().shown().size(), 1);
}

// The grid lists the two 3/14 reminders, Nails Six in row 0 and Ten Tans in row 1. Clicking Change
// without a selection only shows a message.
void TestRenewalReminders::moveOneReminder() {
    QWidget* list = ScreenRegistry::instance().show(ReminderListScreen::kName);
    QVERIFY(list);
    // No renewal screen open: the list opens on today.
    QCOMPARE(child<QDateEdit>(list, "DTPicker1")->date(), kTestNow.date());
    auto* grid = child<QTableView>(list, "MSHFlexGrid1");
    auto* change = child<QPushButton>(list, "Command3");

    change->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("Please click the grid and select the records first to update")});

    // Selecting a row fills the name boxes from it. The move then changes only that row's
    // reminder, even though the other row has the same name.
    grid->setCurrentIndex(grid->model()->index(1, 0)); // Ann Lee, Ten Tans
    QCOMPARE(child<QLineEdit>(list, "txtfirstname")->text(), QStringLiteral("Ann"));
    QCOMPARE(child<QLineEdit>(list, "txtlastname")->text(), QStringLiteral("Lee"));
    child<QDateEdit>(list, "DTPicker2")->setDate(QDate(2026, 3, 20));
    change->click();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("updated: 1 reminder moved.")});
    // Nails Six keeps its 16:45 time, and Ten Tans is stored as a bare date. After the move the
    // name boxes are cleared and the grid is requeried, so only the Nails Six reminder is left for
    // 3/14.
    QCOMPARE(column(GetConnection(), QStringLiteral("SELECT DateRenewalReminder FROM RenewalPackages WHERE "
                                                    "FirstName = 'Ann' ORDER BY PackageName")),
             (QStringList{QStringLiteral("2026-03-14 16:45:00"), QStringLiteral("2026-03-20")}));
    QVERIFY(child<QLineEdit>(list, "txtfirstname")->text().isEmpty());
    QCOMPARE(gridNames(grid), QStringList{QStringLiteral("Ann Lee Nails Six")});

    // A name typed over the clicked row's is not a row of the grid.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    child<QLineEdit>(list, "txtfirstname")->setText(QStringLiteral("Bob"));
    change->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("Please click the grid and select the records first to update")});
    // Still one row on 3/20, the one moved earlier, so the refused click wrote nothing.
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM RenewalPackages WHERE "
                                                    "DateRenewalReminder = '2026-03-20'")),
             QVariant(1));
}

// A listed reminder stands for several stored rows: when one of them cannot be written, none moves.
void TestRenewalReminders::moveIsAllOrNothing() {
    QSqlDatabase db = GetConnection();
    const QString key = QString::fromLatin1(schema::kHiddenKey);
    // The keys are sorted, so the trigger below refuses the third row only after the first two
    // have been updated within the same move.
    const QStringList keys =
        column(db, QStringLiteral("SELECT %1 FROM RenewalPackages ORDER BY %1").arg(key));
    QCOMPARE(keys.size(), 3);
    // The trigger aborts any update of the last row with the message 'disk full', and the test
    // expects that text to come back through the move's error.
    RUN_OK(db, QStringLiteral("CREATE TRIGGER refuse_last BEFORE UPDATE ON RenewalPackages WHEN OLD.%1 = %2 "
                              "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                   .arg(key, keys.last()));
    // Snapshot of every reminder joined with '|'. An identical string after the failed move shows
    // that the first two updates were rolled back as well.
    const QString before = scalar(db, QStringLiteral("SELECT group_concat(DateRenewalReminder, '|') FROM "
                                                     "RenewalPackages"))
                               .toString();
    const Result<int> moved = RenewalReminders::move(
        {keys.at(0).toLongLong(), keys.at(1).toLongLong(), keys.at(2).toLongLong()}, QDate(2026, 3, 20));
    QVERIFY(!moved.ok());
    QVERIFY2(moved.error().contains(QStringLiteral("disk full")), qPrintable(moved.error()));
    QCOMPARE(scalar(db, QStringLiteral("SELECT group_concat(DateRenewalReminder, '|') FROM RenewalPackages"))
                 .toString(),
             before);
    // Without the refusal all three move.
    RUN_OK(db, QStringLiteral("DROP TRIGGER refuse_last"));
    // valueOr(-1) turns an error into -1, so a failure shows up as a mismatch against 3 instead of
    // reading an empty result.
    QCOMPARE(
        RenewalReminders::move({keys.at(0).toLongLong(), keys.at(1).toLongLong(), keys.at(2).toLongLong()},
                               QDate(2026, 3, 20))
            .valueOr(-1),
        3);
}

// Command1 prints today's reminders, and Command6 prints the picked date filtered by a type typed
// into Combo2. Each package prints as one line followed by its Notes line, with dates shown as
// m/d/yyyy. Bob Ray is never listed because his reminder is on 3/15.
void TestRenewalReminders::reports_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("lines");
    const QString headings =
        QStringLiteral("DateBegin DateEnd DateRenewal FirstName LastName Package Price SoldBy Type TicketID");
    const QString tans =
        QStringLiteral("1/2/2026 4/1/2026 3/14/2026 Ann Lee Ten Tans $45.00 Kim Tanning 101");
    const QString nails =
        QStringLiteral("2/1/2026 5/1/2026 3/14/2026 Ann Lee Nails Six $120.00 Joe Nails 205");
    // Today's report by package name first; the filtered one of a typed type.
    QTest::newRow("today") << QStringLiteral("Command1") << QString()
                           << QStringList{headings, nails, QStringLiteral("Notes Prefers mornings"), tans,
                                          QStringLiteral("Notes Call after 5")};
    QTest::newRow("date and type") << QStringLiteral("Command6") << QStringLiteral("Tanning")
                                   << QStringList{headings, tans, QStringLiteral("Notes Call after 5")};
}

// The expected lines must be exactly everything from the heading row to the end of the PDF text.
// The title line with its page number and the "Pages in Rpt 1" line therefore have to come before
// the headings.
void TestRenewalReminders::reports() {
    QFETCH(QString, button);
    QFETCH(QString, type);
    QFETCH(QStringList, lines);
    QWidget* list = ScreenRegistry::instance().show(ReminderListScreen::kName);
    // Command6 with no type chosen shows a message (note its leading space) and opens no report;
    // only then is the type typed into Combo2.
    if (button == QStringLiteral("Command6")) {
        child<QPushButton>(list, "Command6")->click();
        QCOMPARE(prompts().takeMessages(),
                 QStringList{QStringLiteral(" You must select a package type from the list.")});
        QVERIFY(!openReport(RenewalReminders::kReport));
        child<QComboBox>(list, "Combo2")->setEditText(type);
    }
    child<QPushButton>(list, qPrintable(button))->click();
    ReportWindow* window = openReport(RenewalReminders::kReport);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Reminder Report"));
    // Prints the report window to a landscape PDF in the test home directory and reads its text
    // back line by line.
    const PrintedReport report(*window, homeFile(QStringLiteral("reminders.pdf")),
                               PageOrientation::Landscape);
    QVERIFY2(report.printed(), qPrintable(report.error()));
    const QStringList printed = report.lines();
    QVERIFY2(printed.size() > 3, qPrintable(printed.join(u'\n')));
    QCOMPARE(printed.front(), QStringLiteral("Reminder Report Page 1"));
    QVERIFY2(printed.contains(QStringLiteral("Pages in Rpt 1")), qPrintable(printed.join(u'\n')));
    QCOMPARE(printed.mid(printed.indexOf(lines.front())), lines);
}

BRAIDMERE_TEST(TestRenewalReminders)
#include "TestRenewalReminders.moc"
