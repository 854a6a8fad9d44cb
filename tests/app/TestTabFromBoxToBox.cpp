// A new customer typed into the real customer screen of the program's main window with Tab alone between
// the boxes: Tab goes from CustomerID to the address, past the random-ID button beside it, so the space
// in "1 Main St" presses nothing and every answer lands in its own column. The button stays a Tab stop,
// after the screen's boxes, and the mouse still presses it.
#include "app/ProgramWindowCase.h"
#include "core/ScreenNames.h"
#include "customers/screens/CustomerScreen.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ScreenRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QVariant>

using namespace braidmere;
using namespace braidmere::test;

class TestTabFromBoxToBox : public ProgramWindowCase {
    Q_OBJECT
private Q_SLOTS:
    void customerTypedWithTabAlone();
};

void TestTabFromBoxToBox::customerTypedWithTabAlone() {
    QVERIFY(startMainWindow());
    // A customer on file: the screen opens on them rather than asking for the first one.
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle) "
                          "VALUES (?, ?, ?, ?)"),
           {QStringLiteral("ADA01"), QStringLiteral("Adams"), QStringLiteral("Ann"), QStringLiteral("Ms.")});
    auto* screen = qobject_cast<CustomerScreen*>(ScreenRegistry::instance().show(screens::Customers));
    QVERIFY(screen);
    QTest::mouseClick(screen->cmdAddCustomer, Qt::LeftButton);
    QWidget* lastName = screen->findChild<QWidget*>(QStringLiteral("txtCustomerfields(0)"));
    QVERIFY(lastName);
    QTRY_VERIFY(QApplication::focusWidget() && (QApplication::focusWidget() == lastName ||
                                                lastName->isAncestorOf(QApplication::focusWidget())));

    // Down the left column as Tab goes, each answer typed and then Tab.
    const struct {
        const char* column;
        QString typed;
    } typing[] = {
        {"CompanyName", QStringLiteral("Baker")}, {"ContactName", QStringLiteral("Beth")},
        {"ContactTitle", QStringLiteral("Ms.")},  {"CustomerID", QStringLiteral("BAK01")},
        {"Address", QStringLiteral("1 Main St")}, {"City", QStringLiteral("Springfield")},
        {"Region", QStringLiteral("IL")},         {"PostalCode", QStringLiteral("62701")},
        {"Country", QStringLiteral("USA")},       {"Phone", QStringLiteral("555-0102")},
    };
    for (const auto& [column, typed] : typing) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && !qobject_cast<QAbstractButton*>(focus),
                 qPrintable(QStringLiteral("Tab stops at the button %1 before %2")
                                .arg(focus ? focus->objectName() : QString(), QLatin1String(column))));
        QTest::keyClicks(focus, typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QTest::mouseClick(screen->cmdSaveChanges, Qt::LeftButton);
    QCOMPARE(prompts().takeMessages(), QStringList());

    QSqlQuery row(GetConnection());
    QVERIFY(row.prepare(QStringLiteral("SELECT * FROM Customers WHERE CustomerID = ?")));
    row.addBindValue(QStringLiteral("BAK01"));
    QVERIFY(row.exec());
    QVERIFY2(row.next(), "the customer was not stored under the ID typed");
    for (const auto& [column, typed] : typing)
        QCOMPARE(row.value(QString::fromLatin1(column)).toString(), typed);

    // The random-ID button is still there for the mouse, a Tab stop after the boxes.
    auto* random = screen->findChild<QPushButton*>(QStringLiteral("Command3"));
    QVERIFY(random);
    QVERIFY(random->focusPolicy() & Qt::TabFocus);
    QVERIFY(random->isEnabled() && random->isVisible());
}

BRAIDMERE_TEST(TestTabFromBoxToBox)
#include "TestTabFromBoxToBox.moc"
