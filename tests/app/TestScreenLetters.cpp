// Alt and a button's underlined letter press that button while its screen is in front of the program's
// main window, though the main menu has the same letter ("&Screens" and "&Save"): on a screen of the
// work area and on a window of its own over the main window. The menu keeps its letters otherwise.
#include "app/ProgramWindowCase.h"
#include "appointments/tools/screens/TaskListScreen.h"
#include "core/AppContext.h"
#include "core/ScreenNames.h"
#include "customers/screens/CustomerFields.h"
#include "customers/screens/CustomerScreen.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ScreenLetters.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "shell/screens/MainWindow.h"
#include "tickets/screens/CreateTicketDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QVBoxLayout>

#include <initializer_list>

using namespace braidmere;
using namespace braidmere::test;

using Typed = QList<std::pair<QString, QString>>; // a box's name, what is typed into it

class TestScreenLetters : public ProgramWindowCase {
    Q_OBJECT
private Q_SLOTS:
    void altLetterSavesTheNewRow_data();
    void altLetterSavesTheNewRow();
    void theMenuKeepsItsLettersOverTheMainWindow();
    void altWithALetterNothingHasTypesNothing_data();
    void altWithALetterNothingHasTypesNothing();
    void altWithALetterNothingHasTypesNothingInADialog();
    void aSharedLetterMovesTheFocusInTabOrder();
    void shortcutsAndKeysThatTypeNoCharacterStillWork();
    void aLetterLeavesTheBoxBeforeTheButtonActs();
    void aLetterPressesNothingWhereTheBoxRefusesToBeLeft_data();
    void aLetterPressesNothingWhereTheBoxRefusesToBeLeft();

private:
    // The program with one customer on file, the point of sale open on them, in front.
    CustomerScreen* startAtThePointOfSale();
};

namespace {

// Alt and a key, as a person presses them on a keyboard (the character it types, none for a key that is
// no character).
struct Pressed {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

void press(QWidget* widget, const Pressed& pressed) {
    QTest::sendKeyEvent(QTest::Click, widget, pressed.key, pressed.text, pressed.modifiers);
}

QString storedLastName() {
    QSqlQuery sql(GetConnection());
    if (!sql.exec(QStringLiteral("SELECT CompanyName FROM Customers WHERE CustomerID = 'ADA01'")) ||
        !sql.next())
        return QStringLiteral("(no customer)");
    return sql.value(0).toString();
}

} // namespace

Q_DECLARE_METATYPE(Pressed)

void TestScreenLetters::altLetterSavesTheNewRow_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("chosen"); // option buttons clicked
    QTest::addColumn<QString>("stored");     // what finds the stored row
    QTest::newRow("employee screen, in the work area")
        << QString(screens::frmEmployee)
        << Typed{{"txtFields(1)", "Quinn"},
                 {"txtFields(19)", "2"},
                 {"txtFields(21)", "15.50"},
                 {"txtFields(13)", "123-45-6789"}}
        << QStringList{"Option3", "Option6"}
        << QStringLiteral("SELECT count(*) FROM Employees WHERE LastName = 'Quinn' AND TypeRate = 'Hourly' "
                          "AND Single = 'Single'");
    QTest::newRow("services menu, a window of its own")
        << QString(screens::Form13) << Typed{{"txtFields(1)", "Quinn's Salon"}} << QStringList()
        << QStringLiteral("SELECT count(*) FROM SuppliersS WHERE CompanyName = 'Quinn''s Salon'");
}

void TestScreenLetters::altLetterSavesTheNewRow() {
    QFETCH(QString, screen);
    QFETCH(Typed, typed);
    QFETCH(QStringList, chosen);
    QFETCH(QString, stored);
    QVERIFY(startMainWindow());
    QWidget* shown = ScreenRegistry::instance().show(screen);
    QVERIFY(shown);
    QTRY_VERIFY(QApplication::activeWindow() == shown->window());
    auto* frame = shown->findChild<RecordFrame*>();
    QVERIFY(frame);
    // The services menu opens adding the salon, over none yet; the employee screen is added to.
    if (frame->session().isBrowsing())
        QTest::mouseClick(frame->cmdAdd, Qt::LeftButton);
    else
        QCOMPARE(prompts().takeMessages().size(), 1);
    QVERIFY(frame->session().isAdding());
    for (const auto& [name, text] : typed) {
        auto* box = shown->findChild<RecordTextBox*>(name);
        QVERIFY2(box, qPrintable(name));
        box->editor()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box->editor(), text);
    }
    for (const QString& option : chosen)
        QTest::mouseClick(shown->findChild<QRadioButton*>(option), Qt::LeftButton);
    QVERIFY(shown->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(frame->cmdUpdate->text().contains(QStringLiteral("&S")));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QVERIFY2(!QApplication::activePopupWidget(), "Alt+S opened a menu");
    QTRY_VERIFY(frame->session().isBrowsing());
    QCOMPARE(prompts().takeMessages(), QStringList());
    QSqlQuery count(GetConnection());
    QVERIFY(count.exec(stored) && count.next());
    QCOMPARE(count.value(0).toInt(), 1);
}

void TestScreenLetters::theMenuKeepsItsLettersOverTheMainWindow() {
    QVERIFY(startMainWindow());
    QWidget* shown = ScreenRegistry::instance().show(QString(screens::frmEmployee));
    QVERIFY(shown);
    auto* frame = shown->findChild<RecordFrame*>();
    QVERIFY(frame);
    QMenuBar* bar = m_window->menuBar();
    // Closes whatever the menu opened, as Esc does.
    const auto leaveMenu = [bar] {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (bar->activeAction())
            QTest::keyClick(bar, Qt::Key_Escape);
        QCOMPARE(bar->activeAction(), nullptr);
    };
    // A letter none of the screen's buttons has goes to its menu, with the screen in front.
    QVERIFY(shown->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    QVERIFY(bar->activeAction());
    QCOMPARE(bar->activeAction()->text(), QStringLiteral("&Window"));
    leaveMenu();
    // Alt alone goes to the menu bar.
    frame->cmdAdd->setFocus();
    QTest::keyClick(frame->cmdAdd, Qt::Key_Alt);
    QVERIFY(bar->activeAction());
    leaveMenu();
    // So does F10.
    QTest::keyClick(frame->cmdAdd, Qt::Key_F10);
    QVERIFY(bar->activeAction());
    QCOMPARE(bar->activeAction()->text(), QStringLiteral("&Screens"));
    leaveMenu();
    QVERIFY(frame->session().isBrowsing());
    // With no screen in front, the menu's own letter is the menu's.
    QVERIFY(ScreenRegistry::instance().close(QString(screens::frmEmployee)));
    QVERIFY(!ScreenRegistry::instance().isOpen(QString(screens::frmEmployee)));
    QVERIFY(QApplication::activeWindow() == m_window.get());
    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::AltModifier);
    QVERIFY(bar->activeAction());
    QCOMPARE(bar->activeAction()->text(), QStringLiteral("&Screens"));
    leaveMenu();
}

CustomerScreen* TestScreenLetters::startAtThePointOfSale() {
    if (!startMainWindow())
        return nullptr;
    QSqlQuery sql(GetConnection());
    for (const QString& row :
         {QStringLiteral(
              "INSERT INTO Customers (CustomerID, CompanyName, ContactName, Phone) VALUES ('ADA01', "
              "'Adams', 'Ann', '555-0101')"),
          QStringLiteral("INSERT INTO Employees (EmployeeID1, LastName, FirstName) VALUES ('HOUSE', 'House', "
                         "'Salon')")}) {
        if (!sql.exec(row))
            return nullptr;
    }
    auto* pos = qobject_cast<CustomerScreen*>(ScreenRegistry::instance().show(QString(screens::FRMPOS)));
    if (!pos || !QTest::qWaitForWindowActive(pos->window()))
        return nullptr;
    return pos;
}

void TestScreenLetters::altWithALetterNothingHasTypesNothing_data() {
    QTest::addColumn<Pressed>("pressed");
    QTest::addColumn<QString>("shown"); // the name after the key, the caret at its end
    // No button, label or menu of the point of sale has Q, J or 5.
    QTest::newRow("Alt+Q") << Pressed{Qt::Key_Q, Qt::AltModifier, "q"} << "Adams";
    QTest::newRow("Alt+Shift+J") << Pressed{Qt::Key_J, Qt::AltModifier | Qt::ShiftModifier, "J"} << "Adams";
    QTest::newRow("Alt+5") << Pressed{Qt::Key_5, Qt::AltModifier, "5"} << "Adams";
    // The third level of a European layout: X11 gives AltGr as a modifier of its own, or none.
    QTest::newRow("AltGr+Q, an @") << Pressed{Qt::Key_At, Qt::GroupSwitchModifier, "@"} << "Adams@";
    QTest::newRow("AltGr+E, a euro sign, no modifier")
        << Pressed{Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u20ac")}
        << QStringLiteral("Adams\u20ac");
    // Windows gives AltGr as Ctrl+Alt.
    QTest::newRow("Ctrl+Alt+7, a brace")
        << Pressed{Qt::Key_BraceLeft, Qt::ControlModifier | Qt::AltModifier, "{"} << "Adams{";
}

void TestScreenLetters::altWithALetterNothingHasTypesNothing() {
    QFETCH(Pressed, pressed);
    QFETCH(QString, shown);
    CustomerScreen* pos = startAtThePointOfSale();
    QVERIFY(pos);
    RecordTextBox* name = pos->fields().box(0);
    QCOMPARE(name->text(), QStringLiteral("Adams"));
    name->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(QApplication::focusWidget() == name->editor());
    // The name is selected as the box is entered: a typed key would take its place.
    QTest::keyClick(name->editor(), Qt::Key_End);
    press(name->editor(), pressed);
    QVERIFY2(!QApplication::activePopupWidget(), "the key opened a menu");
    QCOMPARE(m_window->menuBar()->activeAction(), nullptr);
    QCOMPARE(name->text(), shown);
    // Closing the screen stores what its boxes hold.
    QVERIFY(ScreenRegistry::instance().close(QString(screens::FRMPOS)));
    QCOMPARE(storedLastName(), shown);
    QCOMPARE(prompts().takeMessages(), QStringList());
}

void TestScreenLetters::altWithALetterNothingHasTypesNothingInADialog() {
    CustomerScreen* pos = startAtThePointOfSale();
    QVERIFY(pos);
    QString typed;
    QString afterAltGr;
    prompts().answerDialog([&](QDialog& shown) {
        auto& dialog = static_cast<CreateTicketDialog&>(shown);
        dialog.show();
        if (!QTest::qWaitForWindowActive(&dialog))
            return int(QDialog::Rejected);
        QLineEdit* customerId = dialog.txtfields[0];
        customerId->setFocus(Qt::TabFocusReason);
        customerId->end(false);
        press(customerId, {Qt::Key_Q, Qt::AltModifier, QStringLiteral("q")});
        typed = customerId->text();
        press(customerId, {Qt::Key_At, Qt::GroupSwitchModifier, QStringLiteral("@")});
        afterAltGr = customerId->text();
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(pos->findChild<QPushButton*>(QStringLiteral("cmdAddTicket")), Qt::LeftButton);
    QCOMPARE(typed, QStringLiteral("ADA01"));
    QCOMPARE(afterAltGr, QStringLiteral("ADA01@"));
    QSqlQuery count(GetConnection());
    QVERIFY(count.exec(QStringLiteral("SELECT count(*) FROM Orders")) && count.next());
    QCOMPARE(count.value(0).toInt(), 0);
}

void TestScreenLetters::aSharedLetterMovesTheFocusInTabOrder() {
    // Until each button of a window has a letter of its own, Alt and a letter two buttons share moves
    // the focus from one to the next in the order Tab visits them, which the form set against the order
    // they were made in.
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.menuBar()->addMenu(QStringLiteral("&Window"))->addAction(QStringLiteral("&Cascade"));
    new ScreenLetters(main);
    main.resize(800, 600);
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    auto* screen = new QWidget;
    auto* rows = new QVBoxLayout(screen);
    auto* box = new QLineEdit(screen);
    rows->addWidget(box);
    QList<QPushButton*> made;
    for (const char* caption : {"&Cancel", "&Close", "C&lear", "&Copy"}) {
        made << new QPushButton(QLatin1String(caption), screen);
        rows->addWidget(made.last());
    }
    // Tab: the box, Copy, Clear, Close, Cancel.
    QWidget::setTabOrder(box, made[3]);
    QWidget::setTabOrder(made[3], made[2]);
    QWidget::setTabOrder(made[2], made[1]);
    QWidget::setTabOrder(made[1], made[0]);
    QMdiSubWindow* child = area->addSubWindow(screen);
    child->show();
    QVERIFY(QTest::qWaitForWindowExposed(child));
    box->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(QApplication::focusWidget() == box);
    int clicks = 0;
    for (QPushButton* button : std::as_const(made))
        connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
    const QList<QPushButton*> visited{made[3], made[1], made[0], made[3]};
    for (QPushButton* expected : visited) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
    QCOMPARE(clicks, 0);
    QCOMPARE(main.menuBar()->activeAction(), nullptr);
}

void TestScreenLetters::shortcutsAndKeysThatTypeNoCharacterStillWork() {
    // In a dialog of its own over the program: a label's letter focuses its box, a button's presses it,
    // and Alt+Down, which types nothing, opens a list.
    QVERIFY(startMainWindow());
    QDialog dialog(m_window.get());
    dialog.setWindowTitle(QStringLiteral("Find Customer"));
    auto* rows = new QVBoxLayout(&dialog);
    auto* label = new QLabel(QStringLiteral("&Name:"), &dialog);
    auto* name = new QLineEdit(QStringLiteral("Adams"), &dialog);
    label->setBuddy(name);
    auto* kinds = new QComboBox(&dialog);
    kinds->addItems({QStringLiteral("Last name"), QStringLiteral("Phone")});
    auto* find = new QPushButton(QStringLiteral("&Find"), &dialog);
    for (QWidget* control : std::initializer_list<QWidget*>{label, name, kinds, find})
        rows->addWidget(control);
    int finds = 0;
    connect(find, &QPushButton::clicked, this, [&finds] { ++finds; });
    dialog.show();
    dialog.activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == &dialog);
    kinds->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(kinds, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), name);
    QTest::keyClick(name, Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(finds, 1);
    QCOMPARE(name->text(), QStringLiteral("Adams"));
    kinds->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(kinds, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(kinds->view()->isVisible());
    kinds->hidePopup();
    QCOMPARE(kinds->currentText(), QStringLiteral("Last name"));
}

// Tasks & Services, as a new user at the desk had it: after Update stored a task, the caret still in
// Length Of Task, New by its letter emptied the form and went to Service Name; the emptied Length box was
// left only then, said "You can only enter numbers in this field!", and took the focus back, so "Full
// Color" typed next did not land whole. A letter leaves the box first, as a click on New does.
void TestScreenLetters::aLetterLeavesTheBoxBeforeTheButtonActs() {
    QVERIFY(startMainWindow());
    auto* tasks = qobject_cast<TaskListScreen*>(ScreenRegistry::instance().show(QString(screens::frmTasks)));
    QVERIFY(tasks);
    QTRY_VERIFY(QApplication::activeWindow() == tasks->window());
    const RecordSession& session = tasks->frame().session();
    const auto typeLength = [tasks](const QString& length) {
        QTest::mouseClick(tasks->txtLength, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), tasks->txtLength);
        tasks->txtLength->selectAll();
        QTest::keyClicks(tasks->txtLength, length);
    };
    const auto pressLetter = [](Qt::Key letter) {
        QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
    };

    pressLetter(Qt::Key_N);
    QTRY_VERIFY(session.isAdding());
    QCOMPARE(QApplication::focusWidget(), tasks->txtTask);
    QTest::keyClicks(tasks->txtTask, QStringLiteral("Color"));
    typeLength(QStringLiteral("60"));
    QCOMPARE(tasks->cmdNew->text(), QStringLiteral("&Update"));
    pressLetter(Qt::Key_U);
    QTRY_VERIFY(session.isBrowsing());
    QCOMPARE(prompts().takeMessages(), QStringList());

    // The caret put back in Length Of Task.
    QTest::mouseClick(tasks->txtLength, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), tasks->txtLength);
    pressLetter(Qt::Key_N);
    // Typed straight on, as a quick hand types: New has acted by the first key.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Full Color"));
    QCOMPARE(prompts().takeMessages(), QStringList());
    QVERIFY(session.isAdding());
    QCOMPARE(QApplication::focusWidget(), tasks->txtTask);
    QCOMPARE(tasks->txtTask->text(), QStringLiteral("Full Color"));
    typeLength(QStringLiteral("45"));
    pressLetter(Qt::Key_U);
    QTRY_VERIFY(session.isBrowsing());
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(column(GetConnection(), QStringLiteral("SELECT TaskName || '|' || Length FROM tbl_Tasks "
                                                    "ORDER BY TaskName")),
             (QStringList{QStringLiteral("Color|60"), QStringLiteral("Full Color|45")}));
}

void TestScreenLetters::aLetterPressesNothingWhereTheBoxRefusesToBeLeft_data() {
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("refusal");
    // Pressed on Update, the box left blank says what it says to a click, not the Update's own "You
    // cannot leave a field blank.".
    QTest::newRow("blank") << QString() << QStringLiteral("You can only enter numbers in this field!");
    QTest::newRow("a length the book cannot paint")
        << QStringLiteral("50")
        << QStringLiteral("The time entered must be in 15 minute increments up to 240 or 4 hours for "
                          "appointment blocks\r1,2,15,30,45,60,75,90,105,120,135,150,165,180,195,210,225,"
                          "240, or 720 which is DAY OFF. 12 hours x 60 min =720");
}

// Update by its letter, the caret in Length Of Task holding a length it refuses: the box is left first,
// says so once and keeps the focus, and Update is not pressed, as a click on it would not be.
void TestScreenLetters::aLetterPressesNothingWhereTheBoxRefusesToBeLeft() {
    QFETCH(QString, length);
    QFETCH(QString, refusal);
    QVERIFY(startMainWindow());
    auto* tasks = qobject_cast<TaskListScreen*>(ScreenRegistry::instance().show(QString(screens::frmTasks)));
    QVERIFY(tasks);
    QTRY_VERIFY(QApplication::activeWindow() == tasks->window());
    QTest::mouseClick(tasks->cmdNew, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), tasks->txtTask);
    QTest::keyClicks(tasks->txtTask, QStringLiteral("Color"));
    QTest::mouseClick(tasks->txtLength, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), tasks->txtLength);
    QTest::keyClicks(tasks->txtLength, length);
    const QStringList before = dataDump(GetConnection());

    QTest::keyClick(tasks->txtLength, Qt::Key_U, Qt::AltModifier);
    // Whatever the letter set going has run.
    QTest::qWait(200);
    QCOMPARE(prompts().takeMessages(), QStringList{refusal});
    QCOMPARE(QApplication::focusWidget(), tasks->txtLength);
    QVERIFY(tasks->frame().session().isAdding());
    QCOMPARE(tasks->txtTask->text(), QStringLiteral("Color"));
    QCOMPARE(dataDump(GetConnection()), before);
}

BRAIDMERE_TEST(TestScreenLetters)
#include "TestScreenLetters.moc"
