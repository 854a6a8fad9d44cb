// A new employee typed into the real employee screen of the program's main window with Tab alone between
// the boxes, from LastName past the multi-line Termination box to PayRate, stores each value in its own
// column: Tab leaves the multi-line box as it leaves a line, so nothing typed after it lands inside it.
// A document window, written with tabs, keeps Tab as a character.
#include "app/ProgramWindowCase.h"
#include "core/AppContext.h"
#include "core/ScreenNames.h"
#include "data/Connections.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/RecordFrame.h"
#include "shell/screens/MainWindow.h"
#include "staff/screens/StaffScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTextEdit>
#include <QWindow>

using namespace braidmere;
using namespace braidmere::test;

class TestTabLeavesMemos : public ProgramWindowCase {
    Q_OBJECT
private Q_SLOTS:
    void employeeTypedWithTabAlone();
    void documentKeepsItsTabs();
};

void TestTabLeavesMemos::employeeTypedWithTabAlone() {
    QVERIFY(startMainWindow());
    auto* screen = qobject_cast<StaffScreen*>(ScreenRegistry::instance().show(screens::frmEmployee));
    QVERIFY(screen);
    QTest::mouseClick(screen->frame().cmdAdd, Qt::LeftButton);
    QWidget* lastName = screen->boxOf(QStringLiteral("LastName"));
    QTRY_VERIFY(QApplication::focusWidget() && (QApplication::focusWidget() == lastName ||
                                                lastName->isAncestorOf(QApplication::focusWidget())));

    // What a person types into each box, down the form as Tab goes, and what the row then holds.
    const struct {
        const char* column;
        QString typed;
        QVariant stored;
    } typing[] = {
        {"LastName", QStringLiteral("Rivera"), QStringLiteral("Rivera")},
        {"FirstName", QStringLiteral("Ana"), QStringLiteral("Ana")},
        {"Address", QStringLiteral("12 Elm St"), QStringLiteral("12 Elm St")},
        {"City", QStringLiteral("Salem"), QStringLiteral("Salem")},
        {"Region", QStringLiteral("OR"), QStringLiteral("OR")},
        {"PostalCode", QStringLiteral("97301"), QStringLiteral("97301")},
        {"HomePhone", QStringLiteral("555-0100"), QStringLiteral("555-0100")},
        {"Extension", QStringLiteral("12"), QStringLiteral("12")},
        {"BirthDate", QStringLiteral("4/12/1990"), QStringLiteral("1990-04-12")},
        {"HireDate", QStringLiteral("3/1/2026"), QStringLiteral("2026-03-01")},
        {"Title", QStringLiteral("Stylist"), QStringLiteral("Stylist")},
        {"ReasonForTermination", QStringLiteral("Moved away"), QStringLiteral("Moved away")},
        {"EmployeeSS", QStringLiteral("123-45-6789"), QStringLiteral("123-45-6789")},
        {"Dependents", QStringLiteral("2"), 2},
        {"PayRate", QStringLiteral("12.50"), 125000},
    };
    for (const auto& [column, typed, stored] : typing) {
        QWidget* box = screen->boxOf(QString::fromLatin1(column));
        QVERIFY2(box, column);
        // Tab goes on past a button between the boxes (the find by Social Security number).
        for (int tabs = 0; tabs < 3 && qobject_cast<QAbstractButton*>(QApplication::focusWidget()); ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && (focus == box || box->isAncestorOf(focus)),
                 qPrintable(QStringLiteral("%1 does not have the focus, %2 does")
                                .arg(QLatin1String(column), focus ? focus->objectName() : QString())));
        QTest::keyClicks(focus, typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Hourly and the filing status, each by a click.
    QRadioButton* hourly = screen->findChild<QRadioButton*>(QStringLiteral("Option3"));
    QVERIFY(hourly);
    QTest::mouseClick(hourly, Qt::LeftButton);
    QTest::mouseClick(screen->findChild<QRadioButton*>(QStringLiteral("Option5")), Qt::LeftButton);
    QTest::mouseClick(screen->frame().cmdUpdate, Qt::LeftButton);
    QCOMPARE(prompts().takeMessages(), QStringList());

    QSqlQuery row(GetConnection());
    QVERIFY(row.exec(QStringLiteral("SELECT * FROM Employees WHERE EmployeeSS = '123-45-6789'")));
    QVERIFY2(row.next(), "the employee was not stored");
    for (const auto& [column, typed, stored] : typing)
        QCOMPARE(row.value(QString::fromLatin1(column)).toString(), stored.toString());
    QCOMPARE(row.value(QStringLiteral("TypeRate")).toString(), QStringLiteral("Hourly"));
    QCOMPARE(row.value(QStringLiteral("Married")).toString(), QStringLiteral("Married"));
    QVERIFY(!row.next());
}

// A document of the document window is written with tabs: there Tab types one.
void TestTabLeavesMemos::documentKeepsItsTabs() {
    QVERIFY(startMainWindow());
    QWidget* document = ScreenRegistry::instance().show(screens::frmDocument);
    QVERIFY(document);
    auto* text = document->findChild<QTextEdit*>(QStringLiteral("rtfText"));
    QVERIFY(text);
    text->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(text->hasFocus());
    QTest::keyClicks(text, QStringLiteral("Cut"));
    QTest::keyClick(text, Qt::Key_Tab);
    QTest::keyClicks(text, QStringLiteral("$25.00"));
    QCOMPARE(text->toPlainText(), QStringLiteral("Cut\t$25.00"));
    QVERIFY(text->hasFocus());
}

BRAIDMERE_TEST(TestTabLeavesMemos)
#include "TestTabLeavesMemos.moc"
