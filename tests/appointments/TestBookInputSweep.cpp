// Every box of the make-appointment dialog given what a front desk may type or paste (see
// support/InputSweep.h) beside a valid booking: the appointment holds what the box took, or the dialog
// refuses with a message, stays open with the text and books nothing.
#include "ApptTesting.h"

#include "appointments/screens/AppointmentsScreens.h"
#include "appointments/screens/BookGridView.h"
#include "appointments/screens/DayBookScreen.h"
#include "appointments/screens/MakeAppointmentDialog.h"
#include "core/AppContext.h"
#include "data/DatabaseStartup.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/ShellTesting.h"
#include "support/InputSweep.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

private:
    void setUp() override {
        const Result<void> started = StartDatabase();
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

BRAIDMERE_TEST(TestBookInputSweep)

#include "TestBookInputSweep.moc"
