// Every box of the appointment book's dialogs, opened from its grid, given what a front desk may type or
// paste (see support/InputSweep.h) beside a valid booking: the make dialog, the edit dialog of a booked
// cell, the recurring series and the client memo beside the grid. The appointments hold what the box
// took, or the book refuses with a message, keeps the text and writes nothing. The grids themselves are
// not typed into.
#include "ApptTesting.h"

#include "appointments/BookModel.h"
#include "appointments/screens/AppointmentsScreens.h"
#include "appointments/screens/BookGridView.h"
#include "appointments/screens/DayBookScreen.h"
#include "appointments/screens/EditAppointmentDialog.h"
#include "appointments/screens/MakeAppointmentDialog.h"
#include "appointments/screens/RecurringDialog.h"
#include "appointments/screens/WeekBookScreen.h"
#include "core/AppContext.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/ShellTesting.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The booking as stored: customer, service, free text and tanning minutes.
QStringList bookings() {
    return column(GetConnection(),
                  QStringLiteral("SELECT Customer || '|' || Task || '|' || FreeText || '|' || "
                                 "TanLength FROM tbl_Appointments ORDER BY \"Index\""));
}

// The whole number a text begins with, after blanks; empty when it begins with none.
QString leadingDigits(const QString& text) {
    const QString t = text.trimmed();
    qsizetype end = 0;
    while (end < t.size() && t[end] >= u'0' && t[end] <= u'9')
        ++end;
    return t.left(end);
}

} // namespace

class TestBookInputSweep : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void makeDialogTakesOrRefuses_data();
    void makeDialogTakesOrRefuses();
    void editDialogTakesOrRefuses_data();
    void editDialogTakesOrRefuses();
    void seriesTakesOrRefuses_data();
    void seriesTakesOrRefuses();
    void theGridsTakeNoTyping_data();
    void theGridsTakeNoTyping();
    void clientMemoTakesOrRefuses_data();
    void clientMemoTakesOrRefuses();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        m_host = new TestHostWindow;
        m_host->resize(1600, 1000);
        m_host->show();
        ScreenRegistry::instance().setHost(m_host);
        registerAppointmentsScreens(ScreenRegistry::instance());
        addStaff(QStringLiteral("Ann"), QStringLiteral("Lee"));
        addTask(QStringLiteral("Cut"), 30);
        RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName) "
                                               "VALUES ('DEE1', 'Dee', 'Ann')"));
        logInWith(homeFile(QStringLiteral("data.ini")), {});
        app().clearCurrentUser();
    }
    void tearDown() override {
        ScreenRegistry::instance().setHost(nullptr);
        delete m_host;
    }

    TestHostWindow* m_host = nullptr;
};

void TestBookInputSweep::makeDialogTakesOrRefuses_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    for (const char* box :
         {"txtAppointmentFor", "FldSimAppointment", "txtTanLength", "DataCombo1", "DataCombo2"})
        addSweepRows(QString::fromLatin1(box), QString::fromLatin1(box));
}

void TestBookInputSweep::makeDialogTakesOrRefuses() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    auto* book = qobject_cast<DayBookScreen*>(ScreenRegistry::instance().show(DayBookScreen::kName));
    QVERIFY(book);
    const QModelIndex cell = book->grid()->model()->index(book::rowOf(9 * 60) - 1, 0);
    book->grid()->setCurrentIndex(cell);
    Q_EMIT book->grid()->doubleClicked(cell);
    auto* dialog =
        qobject_cast<MakeAppointmentDialog*>(ScreenRegistry::instance().show(MakeAppointmentDialog::kName));
    QVERIFY(dialog);
    const QStringList before = dataDump(GetConnection());

    // A valid booking, then the swept box.
    pasteInto(dialog->txtAppointmentFor, QStringLiteral("Dee"));
    pasteInto(dialog->FldSimAppointment, QStringLiteral("555-0199"));
    pasteInto(dialog->txtTanLength, QStringLiteral("10"));
    dialog->DataCombo1->setCurrentText(QStringLiteral("Cut"));
    QLineEdit* edit = dialog->findChild<QLineEdit*>(box);
    if (auto* combo = dialog->findChild<QComboBox*>(box)) {
        QVERIFY(combo->isEditable());
        edit = combo->lineEdit();
    }
    QVERIFY(edit);
    pasteInto(edit, text);
    const QString took = edit->text();
    prompts().answerEveryQuestion(PromptButton::Ok);
    dialog->cmdMake->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList messages = prompts().takeMessages();
    const QStringList booked = bookings();

    if (booked.isEmpty()) {
        QVERIFY(!messages.isEmpty());
        QVERIFY(ScreenRegistry::instance().isOpen(MakeAppointmentDialog::kName));
        QCOMPARE(edit->text(), took);
        QCOMPARE(dataDump(GetConnection()), before);
        return;
    }
    QCOMPARE(booked.size(), 1);
    QStringList expected = {QStringLiteral("Dee"), QStringLiteral("Cut"), QStringLiteral("555-0199"),
                            QStringLiteral("10")};
    if (box == u"txtAppointmentFor") {
        expected[0] = took.trimmed();
    } else if (box == u"FldSimAppointment") {
        // A blank free text is stored as the placeholder the book shows.
        expected[2] = took.trimmed().isEmpty() ? QStringLiteral("000-0000") : took.trimmed();
    } else if (box == u"txtTanLength") {
        // The minutes are the whole number the text begins with, none being 0.
        const QString digits = leadingDigits(took);
        expected[3] = digits.isEmpty() ? QStringLiteral("0") : digits;
    } else if (box == u"DataCombo2") {
        // What is typed to search for a customer becomes the appointment's customer (an empty search
        // box was not typed into).
        if (!took.isEmpty())
            expected[0] = took.trimmed();
    } else if (box == u"DataCombo1") {
        expected[1] = took.trimmed();
    }
    QCOMPARE(booked.first(), expected.join(u'|'));
}

void TestBookInputSweep::editDialogTakesOrRefuses_data() {
    QTest::addColumn<QString>("text");
    addSweepRows(QStringLiteral("FldSimAppointment"));
}

// The free text of a booked appointment, opened from its cell of the grid, then "EDIT Free Text".
void TestBookInputSweep::editDialogTakesOrRefuses() {
    QFETCH(QString, text);
    const qint64 id =
        addAppointment(QStringLiteral("Ann Lee"), TestCase::kTestNow.date(), QStringLiteral("9:00 am"),
                       QStringLiteral("Dee"), QStringLiteral("Cut"), 30);
    const RowKey booked{QStringLiteral("tbl_Appointments"), QStringLiteral("\"Index\""), id};
    const QVariantMap before = rowOf(booked);
    const QStringList othersBefore = dumpWithout({booked});
    auto* book = qobject_cast<DayBookScreen*>(ScreenRegistry::instance().show(DayBookScreen::kName));
    QVERIFY(book);
    const QModelIndex cell = book->grid()->model()->index(book::rowOf(9 * 60) - 1, 0);
    book->grid()->setCurrentIndex(cell);
    prompts().answer(PromptButton::Yes); // the taken cell: edit it
    Q_EMIT book->grid()->doubleClicked(cell);
    auto* dialog =
        qobject_cast<EditAppointmentDialog*>(ScreenRegistry::instance().show(EditAppointmentDialog::kName));
    QVERIFY(dialog);
    prompts().takeMessages();

    pasteInto(dialog->FldSimAppointment, text);
    const QString took = dialog->FldSimAppointment->text();
    dialog->CmdEditDB->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList messages = prompts().takeMessages();

    QCOMPARE(dumpWithout({booked}), othersBefore);
    const QVariantMap after = rowOf(booked);
    const QString where = sweptWith(QStringLiteral("FldSimAppointment"), took);
    const QStringList changed = changedBesides(before, after, QStringLiteral("FreeText"));
    QVERIFY2(changed.isEmpty(), qPrintable(where + QStringLiteral(": changed ") + changed.join(u',')));
    if (after == before && took != before.value(QStringLiteral("FreeText")).toString()) {
        const QString fault = refusalFault(messages, took, dialog->FldSimAppointment->text());
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        return;
    }
    QVERIFY2(messages.isEmpty(), qPrintable(where + QStringLiteral(": ") + messages.join(u'|')));
    // A blank free text is stored as the placeholder the book shows.
    QCOMPARE(storedText(after.value(QStringLiteral("FreeText"))),
             took.trimmed().isEmpty() ? QStringLiteral("000-0000") : took);
}

void TestBookInputSweep::seriesTakesOrRefuses_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    for (const char* box : {"txtDate", "txttime", "txtNumber"})
        addSweepRows(QString::fromLatin1(box), QString::fromLatin1(box));
}

// The recurring dialog opened from the make dialog of a free cell, its start, time or count swept beside
// a valid series of two weeks from the book's day at 9:00: the series is booked as the boxes read, or the
// dialog refuses with a message, keeps the text and books nothing.
void TestBookInputSweep::seriesTakesOrRefuses() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    auto* book = qobject_cast<DayBookScreen*>(ScreenRegistry::instance().show(DayBookScreen::kName));
    QVERIFY(book);
    const QModelIndex cell = book->grid()->model()->index(book::rowOf(9 * 60) - 1, 0);
    book->grid()->setCurrentIndex(cell);
    Q_EMIT book->grid()->doubleClicked(cell);
    auto* make =
        qobject_cast<MakeAppointmentDialog*>(ScreenRegistry::instance().show(MakeAppointmentDialog::kName));
    QVERIFY(make);
    pasteInto(make->txtAppointmentFor, QStringLiteral("Dee"));
    make->DataCombo1->setCurrentText(QStringLiteral("Cut"));
    const QStringList before = dataDump(GetConnection());

    QString took;
    QString kept;
    prompts().answerDialog([&](QDialog& d) {
        auto& dialog = static_cast<RecurringDialog&>(d);
        pasteInto(dialog.txtDate, QStringLiteral("3/14/2026"));
        pasteInto(dialog.txttime, QStringLiteral("9:00 am"));
        pasteInto(dialog.txtNumber, QStringLiteral("2"));
        dialog.optWeekly->setChecked(true);
        QLineEdit* edit = dialog.findChild<QLineEdit*>(box);
        pasteInto(edit, text);
        took = edit->text();
        dialog.cmdMake->click();
        kept = edit->text();
        return dialog.result();
    });
    make->Command1->click();
    const QStringList messages = prompts().takeMessages();
    const QString where = sweptWith(box, took);
    const QStringList booked =
        column(GetConnection(), QStringLiteral("SELECT \"Date\" || ' ' || StartMinutes || ' ' || "
                                               "Customer || ' ' || Task FROM tbl_Appointments "
                                               "ORDER BY \"Date\""));
    if (booked.isEmpty()) {
        const QString fault = refusalFault(messages, took, kept);
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        QCOMPARE(dataDump(GetConnection()), before);
        return;
    }
    QVERIFY2(messages == QStringList{QStringLiteral("All appointments have been booked successfully!")},
             qPrintable(where + QStringLiteral(": ") + messages.join(u'|')));
    // What the boxes read: the start date, the time of day and the count.
    QDate start(2026, 3, 14);
    int minutes = 9 * 60;
    int count = 2;
    if (box == u"txtDate") {
        const std::optional<QDate> typed = dates::parse(took.trimmed());
        QVERIFY2(typed, qPrintable(where));
        start = *typed;
    } else if (box == u"txttime") {
        const std::optional<int> typed = timeofday::parseMinutes(took);
        QVERIFY2(typed, qPrintable(where));
        minutes = *typed;
    } else {
        bool whole = false;
        count = took.trimmed().toInt(&whole);
        QVERIFY2(whole, qPrintable(where));
    }
    QStringList expected;
    for (int week = 0; week < count; ++week)
        expected << QStringLiteral("%1 %2 Dee Cut").arg(dates::toIso(start.addDays(7 * week))).arg(minutes);
    QCOMPARE(booked, expected);
}

void TestBookInputSweep::theGridsTakeNoTyping_data() {
    QTest::addColumn<QString>("book");
    QTest::addColumn<QString>("text");
    for (const QString& book : {DayBookScreen::kName, WeekBookScreen::kName}) {
        for (const SweepInput& input : sweepInputs())
            QTest::addRow("%s: %s", qPrintable(book), input.name) << book << input.text;
    }
}

// The day and week books' grids show the bookings and are worked with the mouse and the dialogs: on a
// booked cell and a free one, F2, typing, pasting, Delete, Backspace and Enter open no editor, change
// no cell, say nothing, open no dialog and leave the file as it was.
void TestBookInputSweep::theGridsTakeNoTyping() {
    QFETCH(QString, book);
    QFETCH(QString, text);
    const qint64 id =
        addAppointment(QStringLiteral("Ann Lee"), TestCase::kTestNow.date(), QStringLiteral("9:00 am"),
                       QStringLiteral("Dee"), QStringLiteral("Cut"), 30);
    QWidget* screen = ScreenRegistry::instance().show(book);
    QVERIFY(screen);
    BookGridView* grid = book == DayBookScreen::kName ? qobject_cast<DayBookScreen*>(screen)->grid()
                                                      : qobject_cast<WeekBookScreen*>(screen)->grid();
    QVERIFY(grid);
    const QAbstractItemModel* model = grid->model();
    const auto cells = [model] {
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column)
                shown << model->index(row, column).data().toString();
        }
        return shown;
    };
    const QModelIndex booked = model->index(book::rowOf(9 * 60) - 1, 0);
    const QModelIndex free = model->index(book::rowOf(11 * 60) - 1, 0);
    QCOMPARE(booked.data(BookModel::AppointmentIdRole).toLongLong(), id);
    QCOMPARE(free.data(BookModel::AppointmentIdRole).toLongLong(), 0);
    QVERIFY(!booked.data().toString().isEmpty());
    const QStringList before = dataDump(GetConnection());
    const QStringList shownBefore = cells();
    prompts().takeMessages();

    grid->setFocus();
    for (const QModelIndex& cell : {booked, free}) {
        grid->setCurrentIndex(cell);
        QTest::keyClick(grid, Qt::Key_F2);
        typeText(grid, text);
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(grid, QKeySequence::Paste);
        QTest::keyClick(grid, Qt::Key_Delete);
        QTest::keyClick(grid, Qt::Key_Backspace);
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(!grid->indexWidget(cell));
    }
    QCoreApplication::processEvents();
    QCOMPARE(cells(), shownBefore);
    QCOMPARE(dataDump(GetConnection()), before);
    QCOMPARE(prompts().takeMessages(), QStringList());
    QVERIFY(!ScreenRegistry::instance().isOpen(MakeAppointmentDialog::kName));
    QVERIFY(!ScreenRegistry::instance().isOpen(EditAppointmentDialog::kName));
}

void TestBookInputSweep::clientMemoTakesOrRefuses_data() {
    QTest::addColumn<QString>("text");
    addSweepRows(QStringLiteral("txtnotes"));
}

// The client memo of a booked appointment, shown by a click on its cell, then "+" (save): the
// appointment's notes hold what the box took, or the book says why, keeps the text and stores nothing.
void TestBookInputSweep::clientMemoTakesOrRefuses() {
    QFETCH(QString, text);
    const qint64 id =
        addAppointment(QStringLiteral("Ann Lee"), TestCase::kTestNow.date(), QStringLiteral("9:00 am"),
                       QStringLiteral("Dee"), QStringLiteral("Cut"), 30);
    const RowKey booked{QStringLiteral("tbl_Appointments"), QStringLiteral("\"Index\""), id};
    const QVariantMap before = rowOf(booked);
    const QStringList othersBefore = dumpWithout({booked});
    auto* book = qobject_cast<DayBookScreen*>(ScreenRegistry::instance().show(DayBookScreen::kName));
    QVERIFY(book);
    const QModelIndex cell = book->grid()->model()->index(book::rowOf(9 * 60) - 1, 0);
    book->grid()->setCurrentIndex(cell);
    Q_EMIT book->grid()->clicked(cell);
    QVERIFY(book->txtnotes->isVisibleTo(book));
    prompts().takeMessages();

    book->txtnotes->setFocus();
    book->txtnotes->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(book->txtnotes, Qt::Key_Delete);
    } else {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(book->txtnotes, QKeySequence::Paste);
    }
    const QString took = book->txtnotes->toPlainText();
    book->Command8->click();
    const QStringList messages = prompts().takeMessages();

    QCOMPARE(dumpWithout({booked}), othersBefore);
    const QVariantMap after = rowOf(booked);
    const QString where = sweptWith(QStringLiteral("txtnotes"), took);
    // The memo's empty marks may be stored as empty texts: an empty mark stays empty.
    QStringList changed = changedBesides(before, after, QStringLiteral("Info"));
    changed.removeIf(
        [&](const QString& name) { return storedText(before.value(name)) == storedText(after.value(name)); });
    QVERIFY2(changed.isEmpty(), qPrintable(where + QStringLiteral(": changed ") + changed.join(u',')));
    if (storedText(after.value(QStringLiteral("Info"))) == storedText(before.value(QStringLiteral("Info"))) &&
        took != storedText(before.value(QStringLiteral("Info")))) {
        const QString fault = refusalFault(messages, took, book->txtnotes->toPlainText());
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        return;
    }
    QVERIFY2(messages.isEmpty(), qPrintable(where + QStringLiteral(": ") + messages.join(u'|')));
    QCOMPARE(storedText(after.value(QStringLiteral("Info"))), took);
}

BRAIDMERE_TEST(TestBookInputSweep)

#include "TestBookInputSweep.moc"
