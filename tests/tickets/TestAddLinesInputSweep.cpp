// Every box of the add-products and add-services dialogs given what a front desk may type or paste (see
// support/InputSweep.h). The quantity and the discount, beside a valid other, then Enter: the ticket gets
// one line holding the numbers the boxes begin with (the screens' number reading), or the dialog refuses
// with a message, keeps the text and stores nothing. The search boxes, then their OK: nothing is stored.
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"
#include "tickets/screens/AddLinesDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <cmath>
#include <optional>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The number a text begins with, after blanks ("5x" is 5; a text beginning with none reads as 0), as
// the screens read a number; none when it is too long to be one.
std::optional<double> leadingFigure(const QString& text) {
    const QString s = text.trimmed();
    qsizetype end = 0;
    if (end < s.size() && (s[end] == u'-' || s[end] == u'+'))
        ++end;
    const qsizetype start = end;
    while (end < s.size() && ((s[end] >= u'0' && s[end] <= u'9') || s[end] == u'.'))
        ++end;
    if (end == start)
        return 0;
    bool number = false;
    const double figure = s.left(end).toDouble(&number);
    if (!number || !std::isfinite(figure) || std::abs(figure) > 1e12)
        return std::nullopt;
    return figure;
}

} // namespace

class TestAddLinesInputSweep : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void amountBoxesTakeOrRefuse_data();
    void amountBoxesTakeOrRefuse();
    void searchBoxesStoreNothing_data();
    void searchBoxesStoreNothing();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        addCustomer(QStringLiteral("ONEIL1"), QStringLiteral("O'Neil"));
        m_ticket = addTicket(QStringLiteral("ONEIL1"), QDate(2026, 3, 14), QStringLiteral("Baker"));
        addProduct(
            {.name = QStringLiteral("Gel"), .sales = "10", .onHand = 10, .barcode = QStringLiteral("123")});
        addService({.name = QStringLiteral("Cut"), .sales = "20"});
    }
    qint64 m_ticket = 0;
};

void TestAddLinesInputSweep::amountBoxesTakeOrRefuse_data() {
    QTest::addColumn<bool>("products");
    QTest::addColumn<int>("box"); // 3 the quantity, 4 the discount
    QTest::addColumn<QString>("text");
    for (const bool products : {true, false}) {
        const QString kind = products ? QStringLiteral("product") : QStringLiteral("service");
        addSweepRows(kind + QStringLiteral(" quantity"), products, 3);
        addSweepRows(kind + QStringLiteral(" discount"), products, 4);
    }
}

void TestAddLinesInputSweep::amountBoxesTakeOrRefuse() {
    QFETCH(bool, products);
    QFETCH(int, box);
    QFETCH(QString, text);
    const QString lines = products ? QStringLiteral("OrderDetails") : QStringLiteral("OrderDetails2");
    const QStringList before = dataDump(GetConnection());

    AddLinesDialog dialog(products ? ItemKind::Product : ItemKind::Service, m_ticket);
    // The other box holds a valid value: a quantity of 2, no discount.
    dialog.txtfields.value(3)->setText(QStringLiteral("2"));
    dialog.txtfields.value(4)->setText(QStringLiteral("0"));
    QLineEdit* edit = dialog.txtfields.value(box);
    pasteInto(edit, text);
    const QString took = edit->text();
    dialog.cmdAdd->click();
    const QStringList messages = prompts().takeMessages();
    const QString where = sweptWith(box == 3 ? QStringLiteral("quantity") : QStringLiteral("discount"), took);

    QSqlQuery stored(GetConnection());
    QVERIFY(stored.exec(
        QStringLiteral("SELECT Quantity, Discount FROM %1 WHERE TicketID = %2").arg(lines).arg(m_ticket)));
    if (!stored.next()) {
        // Nothing stored: the dialog said why and kept the text to mend.
        QCOMPARE(dataDump(GetConnection()), before);
        const QString fault = refusalFault(messages, took, edit->text());
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        return;
    }
    QVERIFY2(messages.isEmpty(),
             qPrintable(where + QStringLiteral(": stored, yet said ") + messages.join(u'|')));
    const std::optional<double> typed = leadingFigure(took);
    QVERIFY2(typed, qPrintable(where + QStringLiteral(": stored a number the text does not hold")));
    const double quantity = box == 3 ? *typed : 2;
    const double discount = box == 4 ? *typed : 0;
    QVERIFY2(quantity > 0, qPrintable(where + QStringLiteral(": stored a line of no quantity")));
    QCOMPARE(stored.value(0).toDouble(), quantity);
    QCOMPARE(stored.value(1).toDouble(), discount);
    QVERIFY(!stored.next());
}

void TestAddLinesInputSweep::searchBoxesStoreNothing_data() {
    QTest::addColumn<bool>("products");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    for (const char* box : {"txtFind", "txtfind2(0)", "txtfind2(15)"})
        addSweepRows(QStringLiteral("products, ") + QLatin1String(box), true, QString::fromLatin1(box));
    addSweepRows(QStringLiteral("services, txtFind"), false, QStringLiteral("txtFind"));
}

void TestAddLinesInputSweep::searchBoxesStoreNothing() {
    QFETCH(bool, products);
    QFETCH(QString, box);
    QFETCH(QString, text);
    const QStringList before = dataDump(GetConnection());

    AddLinesDialog dialog(products ? ItemKind::Product : ItemKind::Service, m_ticket);
    dialog.show();
    dialog.cmdFind->click();
    QLineEdit* edit = dialog.findChild<QLineEdit*>(box);
    QVERIFY(edit);
    pasteInto(edit, text);
    // The box's own OK (the one beside it), as a click or Enter.
    if (box == QStringLiteral("txtFind"))
        dialog.cmdFindRun->click();
    else
        QTest::keyClick(edit, Qt::Key_Return);
    prompts().takeMessages();
    QCOMPARE(dataDump(GetConnection()), before);
    // The dialog still shows an item and takes a line.
    QVERIFY(!dialog.txtfields.value(1)->text().isEmpty());
}

BRAIDMERE_TEST(TestAddLinesInputSweep)

#include "TestAddLinesInputSweep.moc"
