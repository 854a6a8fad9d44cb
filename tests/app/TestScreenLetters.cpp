// Alt and a button's underlined letter press that button while its screen is in front of the program's
// main window, though the main menu has the same letter ("&Screens" and "&Save"): on a screen of the
// work area and on a window of its own over the main window. The menu keeps its letters otherwise.
#include "app/ProgramWindowCase.h"
#include "core/AppContext.h"
#include "core/ScreenNames.h"
#include "data/Connections.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "shell/screens/MainWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>

using namespace braidmere;
using namespace braidmere::test;

using Typed = QList<std::pair<QString, QString>>; // a box's name, what is typed into it

class TestScreenLetters : public ProgramWindowCase {
    Q_OBJECT
private Q_SLOTS:
    void altLetterSavesTheNewRow_data();
    void altLetterSavesTheNewRow();
    void theMenuKeepsItsLettersOverTheMainWindow();
};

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

BRAIDMERE_TEST(TestScreenLetters)
#include "TestScreenLetters.moc"
