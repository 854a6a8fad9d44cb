// The manager's appointment table editor: lengths of 24 become days off when it opens, required cells keep
// their values when emptied, a new start time moves the painted rows with it, and Delete asks nothing.
#include "appointments/ApptTesting.h"
#include "appointments/tools/screens/AppointmentTableEditor.h"
#include "record/RecordTableModel.h"
#include "record/screens/RecordFrame.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// This is the exact text shown when a required cell is left empty; it is compared whole.
const QString kRequired = QStringLiteral(
    "You have edited and now moved off a required field. You cannot leave this cell empty!Please Enter the "
    "correct information or your appointment book will no longer function correctly!");

// Reads one stored column of the row with this Index. The column name is placed into the query
// text, while the id is bound.
QVariant stored(qint64 id, const QString& column) {
    return scalar(GetConnection(),
                  QStringLiteral("SELECT %1 FROM tbl_Appointments WHERE \"Index\" = ?").arg(column), {id});
}

} // namespace

class TestAppointmentTableEditor : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void openingMarksLength24AsADayOff();
    void typedCells_data();
    void typedCells();
    void deleteAsksNothing();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
    // WA_DeleteOnClose makes each test's close() free the screen. load() fills the grid from the
    // table.
    AppointmentTableEditor* open() {
        auto* screen = new AppointmentTableEditor;
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->load();
        return screen;
    }
};

// Only a length of exactly 24 is rewritten on opening, to 720. The 240 and the 2 stay as stored.
void TestAppointmentTableEditor::openingMarksLength24AsADayOff() {
    const qint64 day = addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("7:00 AM"),
                                      QStringLiteral("OFF"), QStringLiteral("OFF"), 24);
    const qint64 long4 = addAppointment(QStringLiteral("Ann Lee"), kDay.addDays(1), QStringLiteral("9:00 AM"),
                                        QStringLiteral("Cy Doe"), QStringLiteral("Perm"), 240);
    const qint64 timeIn = addAppointment(QStringLiteral("Bea Brown"), kDay, QStringLiteral("9:00 AM"),
                                         QStringLiteral("TimeIN"), QStringLiteral("TimeIN"), 2);
    AppointmentTableEditor* s = open();
    QCOMPARE(stored(day, QStringLiteral("Length")).toInt(), 720);
    QCOMPARE(stored(long4, QStringLiteral("Length")).toInt(), 240);
    QCOMPARE(stored(timeIn, QStringLiteral("Length")).toInt(), 2);
    // Every appointment in date order; rows are typed into the grid, so there is no Add.
    QCOMPARE(s->grdDataGrid->model()->rowCount(), 3);
    // Rows run in date order, so the row dated kDay + 1 comes after both kDay rows, at index 2.
    QCOMPARE(s->frame().gridRows()->keyAt(2).toLongLong(), long4);
    QVERIFY(s->frame().cmdAdd->isHidden());
    s->close();
}

void TestAppointmentTableEditor::typedCells_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QVariant>("stored");
    // 540 is 9:00. A time of 10:30 gives 10 * 60 + 30 = 630, and text that is no time leaves
    // StartMinutes null, which compares as an empty string.
    QTest::addColumn<QVariant>("minutes"); // StartMinutes afterwards

    QTest::newRow("customer") << "Customer"
                              << "Di Fox" << QString() << QVariant(QStringLiteral("Di Fox")) << QVariant(540);
    QTest::newRow("an emptied customer keeps its value")
        << "Customer"
        << "" << kRequired << QVariant(QStringLiteral("Cy Doe")) << QVariant(540);
    QTest::newRow("spaces are empty")
        << "Task"
        << "  " << kRequired << QVariant(QStringLiteral("Cut")) << QVariant(540);
    QTest::newRow("an emptied free text keeps its value")
        << "FreeText"
        << "" << kRequired << QVariant(QStringLiteral("555-0100")) << QVariant(540);
    QTest::newRow("a new start time moves its rows")
        << "StartTime"
        << "10:30 AM" << QString() << QVariant(QStringLiteral("10:30 AM")) << QVariant(630);
    QTest::newRow("a start time that is no time is not painted")
        << "StartTime"
        << "soon" << QString() << QVariant(QStringLiteral("soon")) << QVariant();
    // A comma stands only between groups of three digits: "5,00" was once stored as a length of 500.
    const QString notValid = QStringLiteral("The value \"%1\" is not valid for the field Length.");
    // A refused length names the typed text, and the cell keeps its stored 30.
    QTest::newRow("a length with a decimal comma is refused naming its column")
        << "Length"
        << "5,00" << notValid.arg(QStringLiteral("5,00")) << QVariant(30) << QVariant(540);
    QTest::newRow("a length whose first group is 0")
        << "Length"
        << "0,045" << notValid.arg(QStringLiteral("0,045")) << QVariant(30) << QVariant(540);
    QTest::newRow("a length typed plainly") << "Length"
                                            << "45" << QString() << QVariant(45) << QVariant(540);
}

void TestAppointmentTableEditor::typedCells() {
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, minutes);
    const qint64 id = addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("9:00 AM"),
                                     QStringLiteral("Cy Doe"), QStringLiteral("Cut"), 30);
    AppointmentTableEditor* s = open();
    QAbstractItemModel* model = s->grdDataGrid->model();
    int c = 0;
    // The column is found by its header text; the next check fails the test if no header matches.
    while (c < model->columnCount() && model->headerData(c, Qt::Horizontal).toString() != column)
        ++c;
    QVERIFY(c < model->columnCount());
    QLineEdit editor;
    editor.setText(typed);
    // Calling the delegate directly stores the typed text as a committed edit would, with no
    // editor open in the view.
    s->grdDataGrid->itemDelegate()->setModelData(&editor, model, model->index(0, c));
    QCOMPARE(prompts().takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    // The :: is needed because the QFETCH variable named stored hides the helper function of that
    // name.
    QCOMPARE(::stored(id, column).toString(), stored.toString());
    QCOMPARE(::stored(id, QStringLiteral("StartMinutes")).toString(), minutes.toString());
    s->close();
}

void TestAppointmentTableEditor::deleteAsksNothing() {
    // With no row there is nothing to delete: the button waits for one.
    AppointmentTableEditor* s = open();
    // With no rows, Delete stays disabled.
    QVERIFY(!s->frame().cmdDelete->isEnabled());
    s->close();

    addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("9:00 AM"), QStringLiteral("Cy Doe"),
                   QStringLiteral("Cut"), 30);
    const qint64 later = addAppointment(QStringLiteral("Ann Lee"), kDay.addDays(1), QStringLiteral("9:00 AM"),
                                        QStringLiteral("Di Fox"), QStringLiteral("Cut"), 30);
    s = open();
    // Delete removes the current row, the earlier one in date order, with no question. The frame
    // then holds the later row.
    s->frame().cmdDelete->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(appointmentCount(), 1);
    QCOMPARE(s->frame().session().value(QStringLiteral("Index")).toLongLong(), later);
    s->close();
}

BRAIDMERE_TEST(TestAppointmentTableEditor)
#include "TestAppointmentTableEditor.moc"
