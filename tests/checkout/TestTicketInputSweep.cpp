// Every editable cell of both line grids on the checkout tab of both customer screens given what a front
// desk may type or paste (see support/InputSweep.h) through the grid's own editor: the line holds what
// the editor took (and the ticket its recomputed totals), or the screen refuses with a message and
// nothing changes; no other row of the file ever changes. Then every editable cell of the ticket list on
// the first tab, through its own editor: the ticket holds what was typed (a date as the date it reads), or
// the screen refuses with a message and nothing changes.
#include "checkout/screens/CheckoutScreens.h"
#include "core/Dates.h"
#include "core/Money.h"
#include "customers/screens/CustomerPanels.h"
#include "customers/screens/CustomerScreen.h"
#include "customers/screens/CustomersScreens.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/ShellTesting.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"
#include "tickets/TicketLines.h"
#include "tickets/TicketLinesModel.h"
#include "tickets/screens/TicketLinesPanel.h"
#include "tickets/screens/TicketsScreens.h"
#include "users/RightsArea.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableView>

#include <memory>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The columns whose stored value is not the text itself, and what the text must read as to be stored.
enum class Reads { Text, Amount, Rate, Date, Whole };

Reads readsOf(const QString& column) {
    if (column == u"SalesPrice" || column == u"WholesalePrice" || column == u"UnitPrice")
        return Reads::Amount;
    if (column.endsWith(QLatin1String("SalesTax")) || column == u"Discount")
        return Reads::Rate;
    if (column == u"TicketDate")
        return Reads::Date;
    if (column == u"Quantity")
        return Reads::Whole;
    return Reads::Text;
}

} // namespace

class TestTicketInputSweep : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyCellTakesOrRefuses_data();
    void everyCellTakesOrRefuses();
    void everyTicketListCellTakesOrRefuses_data();
    void everyTicketListCellTakesOrRefuses();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        addCustomer(QStringLiteral("ADA1"), QStringLiteral("Adams"), QStringLiteral("Ann"));
        addEmployee(QStringLiteral("Young"));
        const qint64 colour = addService({.name = QStringLiteral("Colour"), .sales = "20", .onHand = 0});
        const qint64 gel = addProduct(
            {.name = QStringLiteral("Gel"), .sales = "10", .backBar = "2", .state = 5, .onHand = 10});
        m_ticket = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14), QStringLiteral("Young"));
        for (const auto& [kind, item] :
             {std::pair{ItemKind::Service, colour}, std::pair{ItemKind::Product, gel}}) {
            const Result<qint64> line = AddTicketLine(kind, {m_ticket, item, QStringLiteral("1"), QString()});
            QVERIFY2(line.ok(), qPrintable(line.error()));
        }
        // Another ticket that must stay as it is.
        const qint64 other = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 1));
        QVERIFY(AddTicketLine(ItemKind::Product, {other, gel, QStringLiteral("2"), QString()}).ok());
        // A desk that may change what lines charge (the products and services rights), so every cell is
        // swept.
        logInWith(homeFile(QStringLiteral("data.ini")),
                  {areaNumber(RightsArea::DeleteServicesPos), areaNumber(RightsArea::DeleteProductsPos)});
        // Each customer screen gets its panels once, whatever an earlier test left plugged.
        CustomerPanels::clear();
        registerCustomersScreens(ScreenRegistry::instance());
        registerTicketsScreens(ScreenRegistry::instance());
        registerCheckoutScreens(ScreenRegistry::instance());
        showSweepHost({1400, 900});
    }
    void tearDown() override {
        CustomerPanels::clear();
        ScreenRegistry::instance().setHost(nullptr);
    }

    qint64 m_ticket = 0;
};

void TestTicketInputSweep::everyCellTakesOrRefuses_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("grid"); // 0 services, 1 products
    QTest::addColumn<QString>("text");
    for (const char* screen : {"Customers", "FRMPOS"}) {
        for (int grid : {0, 1}) {
            addSweepRows(QStringLiteral("%1, %2").arg(QLatin1String(screen),
                                                      QLatin1String(grid ? "products" : "services")),
                         QString::fromLatin1(screen), grid);
        }
    }
}

void TestTicketInputSweep::everyCellTakesOrRefuses() {
    QFETCH(QString, screen);
    QFETCH(int, grid);
    QFETCH(QString, text);
    const QString table = grid ? QStringLiteral("OrderDetails") : QStringLiteral("OrderDetails2");
    const QString key = grid ? QStringLiteral("OrderDetailID") : QStringLiteral("OrderDetail2ID");
    const qint64 line =
        valueOf(QStringLiteral("SELECT %1 FROM %2 WHERE TicketID = ?").arg(key, table), {m_ticket})
            .toLongLong();

    auto* s = qobject_cast<CustomerScreen*>(ScreenRegistry::instance().show(screen));
    QVERIFY(s);
    QTest::qWait(0);
    s->SSTab1->setCurrentIndex(1);
    QCOMPARE(prompts().takeMessages(), QStringList());
    QTableView* view = TicketLinesPanel::of(*s)->grdDetails[grid];
    auto* model = static_cast<TicketLinesModel*>(view->model());
    QCOMPARE(model->rowCount(), 1);
    prompts().answerEveryQuestion(PromptButton::Ok);

    int swept = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QModelIndex cell = model->index(0, c);
        if (view->isColumnHidden(c) || !(cell.flags() & Qt::ItemIsEditable))
            continue;
        ++swept;
        const QString column = model->sourceColumn(c);
        const QString where = sweptWith(column, text);
        const RowKey sweptLine{table, key, line};
        const RowKey ticket{QStringLiteral("Orders"), QStringLiteral("TicketID"), m_ticket};
        const QVariantMap lineBefore = rowOf(sweptLine);
        const QStringList othersBefore = dumpWithout({sweptLine, ticket});
        const QString shownBefore = cell.data().toString();

        // The grid's own editor for the cell, filled and handed back as the grid does on Enter.
        QAbstractItemDelegate* delegate = view->itemDelegateForIndex(cell);
        QStyleOptionViewItem option;
        option.initFrom(view->viewport());
        std::unique_ptr<QWidget> opened(delegate->createEditor(view->viewport(), option, cell));
        if (!opened)
            continue; // the employee cell: filled from a pick list, never typed
        delegate->setEditorData(opened.get(), cell);
        auto* editor = qobject_cast<QLineEdit*>(opened.get());
        QVERIFY2(editor, qPrintable(where + QStringLiteral(": no text editor")));
        pasteInto(editor, text);
        const QString took = editor->text();
        delegate->setModelData(opened.get(), model, cell);
        QTest::qWait(0);
        const QStringList messages = prompts().takeMessages();

        const QVariantMap lineAfter = rowOf(sweptLine);
        QVERIFY2(dumpWithout({sweptLine, ticket}) == othersBefore, qPrintable(where));
        if (lineAfter == lineBefore) {
            // Not stored: nothing new was typed, or the screen said why.
            QVERIFY2(took == shownBefore || !messages.isEmpty(),
                     qPrintable(where + QStringLiteral(": dropped unsaid")));
            continue;
        }
        QVERIFY2(messages.isEmpty(),
                 qPrintable(where + QStringLiteral(": stored and refused: ") + messages.join(u'|')));
        const QStringList changed = changedBesides(lineBefore, lineAfter, column);
        QVERIFY2(changed.isEmpty(), qPrintable(where + QStringLiteral(": changed ") + changed.join(u',')));
        const QVariant stored = lineAfter.value(column);
        const QString got = QStringLiteral("%1: stored \"%2\"").arg(where, stored.toString().left(40));
        switch (readsOf(column)) {
        case Reads::Text:
            QVERIFY2(stored.toString() == took, qPrintable(got));
            break;
        case Reads::Amount: {
            const std::optional<Money> typed = Money::parse(took);
            QVERIFY2(typed && stored.toLongLong() == typed->units(), qPrintable(got));
            break;
        }
        case Reads::Rate: {
            bool number = false;
            const double typed = took.toDouble(&number);
            QVERIFY2(number && qFuzzyCompare(1 + stored.toDouble(), 1 + typed), qPrintable(got));
            break;
        }
        case Reads::Date: {
            // The point of sale takes a blank date as none (the customer screen refuses it).
            if (took.trimmed().isEmpty()) {
                QVERIFY2(screen == u"FRMPOS" && stored.toString().isEmpty(), qPrintable(got));
                break;
            }
            const QDate typed = QDate::fromString(took, QStringLiteral("M/d/yyyy"));
            QVERIFY2(typed.isValid() && stored.toString().startsWith(typed.toString(Qt::ISODate)),
                     qPrintable(got));
            break;
        }
        case Reads::Whole: {
            bool number = false;
            const qint64 typed = took.toLongLong(&number);
            QVERIFY2(number && typed > 0 && stored.toLongLong() == typed, qPrintable(got));
            break;
        }
        }
    }
    QVERIFY(swept > 0);
}

void TestTicketInputSweep::everyTicketListCellTakesOrRefuses_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("text");
    for (const char* screen : {"Customers", "FRMPOS"})
        addSweepRows(QString::fromLatin1(screen), QString::fromLatin1(screen));
}

void TestTicketInputSweep::everyTicketListCellTakesOrRefuses() {
    QFETCH(QString, screen);
    QFETCH(QString, text);
    auto* s = qobject_cast<CustomerScreen*>(ScreenRegistry::instance().show(screen));
    QVERIFY(s);
    QTest::qWait(0);
    s->showTicket(m_ticket);
    QTableView* view = s->grdTickets;
    const QModelIndex current = view->currentIndex();
    QVERIFY(current.isValid());
    QCOMPARE(prompts().takeMessages(), QStringList());
    prompts().answerEveryQuestion(PromptButton::Ok);

    int swept = 0;
    for (int c = 0; c < view->model()->columnCount(); ++c) {
        const QModelIndex cell = view->model()->index(current.row(), c);
        if (view->isColumnHidden(c) || !(cell.flags() & Qt::ItemIsEditable))
            continue;
        const QString column = CustomerScreen::ticketColumns().value(c);
        const QString where = sweptWith(column, text);
        const RowKey ticket{QStringLiteral("Orders"), QStringLiteral("TicketID"), m_ticket};
        const QVariantMap before = rowOf(ticket);
        const QStringList othersBefore = dumpWithout({ticket});

        // The grid's own editor for the cell, filled and handed back as the grid does on Enter.
        QAbstractItemDelegate* delegate = view->itemDelegateForIndex(cell);
        QStyleOptionViewItem option;
        option.initFrom(view->viewport());
        std::unique_ptr<QWidget> opened(delegate->createEditor(view->viewport(), option, cell));
        if (!opened)
            continue; // a cell shown for reading
        ++swept;
        delegate->setEditorData(opened.get(), cell);
        auto* combo = qobject_cast<QComboBox*>(opened.get());
        auto* editor = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(opened.get());
        QVERIFY2(editor, qPrintable(where + QStringLiteral(": no text editor")));
        const QString shown = editor->text();
        pasteInto(editor, text);
        const QString took = editor->text();
        delegate->setModelData(opened.get(), view->model(), cell);
        QTest::qWait(0);
        const QStringList messages = prompts().takeMessages();

        QVERIFY2(dumpWithout({ticket}) == othersBefore, qPrintable(where + QStringLiteral(": another row")));
        const QVariantMap after = rowOf(ticket);
        const QStringList changed = changedBesides(before, after, column);
        QVERIFY2(changed.isEmpty(), qPrintable(where + QStringLiteral(": changed ") + changed.join(u',')));
        if (after == before) {
            QVERIFY2(took == shown || !messages.isEmpty(),
                     qPrintable(where + QStringLiteral(": dropped unsaid")));
            continue;
        }
        QVERIFY2(messages.isEmpty(),
                 qPrintable(where + QStringLiteral(": stored and refused: ") + messages.join(u'|')));
        const QVariant stored = after.value(column);
        const QString got = QStringLiteral("%1: stored \"%2\"").arg(where, stored.toString().left(40));
        if (column == u"OrderDate") {
            const std::optional<QDate> typed = dates::parse(took.trimmed());
            QVERIFY2(typed && stored.toString().startsWith(dates::toIso(*typed)), qPrintable(got));
        } else {
            QVERIFY2(stored.toString() == took, qPrintable(got));
        }
    }
    QVERIFY(swept > 0);
}

BRAIDMERE_TEST(TestTicketInputSweep)

#include "TestTicketInputSweep.moc"
