// Every box bound to a column on the record screens that no sweep of their own covers (found at run time
// from each screen's bindings, so a box added later is swept too), given what a front desk may type or
// paste (see support/InputSweep.h) on a stored row, then Update: nothing but the box's own column of that
// row changes (and a screen's own copies named below), and it holds what the box took as the column's kind
// reads it, or the screen refuses with a message, keeps the text and stores nothing. Then every box of the
// screens that only search or pick (their boxes bound to no column), given the same and Enter: nothing
// breaks and nothing in the file changes. Then every cell of the manager's appointment grid, typed into the
// same way and committed with Enter.
#include "appointments/tools/screens/AppointmentTableEditor.h"
#include "appointments/tools/screens/CustomerLookupScreen.h"
#include "appointments/tools/screens/EmployeeBrowserScreen.h"
#include "appointments/tools/screens/StaffListScreen.h"
#include "appointments/tools/screens/TanningRecordScreen.h"
#include "appointments/tools/screens/TaskListScreen.h"
#include "appointments/tools/screens/WaitListScreen.h"
#include "catalogue/CategoryList.h"
#include "catalogue/screens/AssetScreen.h"
#include "catalogue/screens/CategoryScreen.h"
#include "catalogue/screens/FindPurchaseOrderScreen.h"
#include "catalogue/screens/ServiceListScreen.h"
#include "catalogue/screens/ServicePriceListScreen.h"
#include "checkout/screens/CashDrawerScreen.h"
#include "core/Dates.h"
#include "core/Money.h"
#include "customers/BirthMonthList.h"
#include "customers/CustomerProfile.h"
#include "customers/screens/AddressBookScreen.h"
#include "customers/screens/BirthMonthListScreen.h"
#include "customers/screens/BookingLookupScreen.h"
#include "customers/screens/ChildRecordScreen.h"
#include "customers/screens/CustomerScreen.h"
#include "data/Schema.h"
#include "giftcards/screens/ReminderListScreen.h"
#include "giftcards/screens/RenewalPackagesScreen.h"
#include "platform/RtfReader.h"
#include "record/RecordTableModel.h"
#include "record/screens/FieldBindings.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "staff/StaffProfile.h"
#include "staff/screens/StaffScreen.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/TestCase.h"
#include "tickets/screens/OpenClosedTicketsScreen.h"
#include "tickets/screens/OrderLinesDialog.h"
#include "tickets/screens/TicketFindScreen.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// A screen made and loaded as its menu opens it, with what it needs beside it.
struct SweptScreen {
    std::unique_ptr<QWidget> needed; // a screen this one is opened from
    std::unique_ptr<QWidget> screen;
    RecordFrame* frame = nullptr;
};

struct SweepPlace {
    const char* name;
    std::function<SweptScreen()> open;
    // Columns the screen writes beside the typed one with every store (a hidden copy of the key).
    QStringList copies;
    // Boxes swept by a test of their own (object names starting so).
    QStringList sweptElsewhere;
    // Boxes shown for reading only (object names starting so), and why: each is checked to refuse what is
    // typed or pasted and to store nothing. A screen whose every box is so says it here.
    QStringList readOnly = {};
    const char* readOnlyBecause = nullptr;
};

template <typename Screen>
SweptScreen loaded(std::unique_ptr<Screen> screen, std::unique_ptr<QWidget> needed = {}) {
    screen->load();
    SweptScreen swept;
    swept.frame = &screen->frame();
    swept.screen = std::move(screen);
    swept.needed = std::move(needed);
    return swept;
}

const QList<SweepPlace>& sweepPlaces() {
    static const QList<SweepPlace> places = {
        {"customer's formulas and lists",
         [] {
             SweptScreen swept = loaded(std::make_unique<CustomerScreen>(CustomerProfile::customers()));
             // The formulas are typed in their side panel, opened from its button.
             auto* formulas = swept.screen->findChild<QPushButton*>(QStringLiteral("cmdCustomerEx(0)"));
             if (formulas)
                 formulas->click();
             return swept;
         },
         {},
         {QStringLiteral("txtCustomerfields")}},
        {"child",
         [] {
             return loaded(
                 std::make_unique<ChildRecordScreen>(ChildRecordScreen::Kind::DeskView, QVariant(1)));
         },
         {},
         {},
         {QStringLiteral("txtFields(3)"), QStringLiteral("txtFields(5)")},
         "the customer a child belongs to (number and name) is set as the child is added from the customer"},
        {"booking look-up",
         [] { return loaded(std::make_unique<BookingLookupScreen>()); },
         {},
         {},
         {QStringLiteral("txtFields")},
         "it shows the customer found to book; the customer is changed on the customer screen"},
        {"ticket find",
         [] { return loaded(std::make_unique<TicketFindScreen>()); },
         {},
         {},
         {QStringLiteral("txtFields")},
         "it shows the tickets to pick from; a ticket is changed on the ticket screen"},
        {"cash drawer", [] { return loaded(std::make_unique<CashDrawerScreen>()); }},
        {"inventory", [] { return loaded(std::make_unique<AssetScreen>()); }, {QStringLiteral("ItemID1")}},
        {"product categories",
         [] { return loaded(std::make_unique<CategoryScreen>(ItemKind::Product)); },
         {QStringLiteral("CategoryID1")},
         {},
         {QStringLiteral("txtFields(0)")},
         "the file numbers a category as it is saved"},
        {"service categories",
         [] { return loaded(std::make_unique<CategoryScreen>(ItemKind::Service)); },
         {QStringLiteral("CategoryID1")},
         {},
         {QStringLiteral("txtFields(0)")},
         "the file numbers a category as it is saved"},
        {"service list",
         [] { return loaded(std::make_unique<ServiceListScreen>()); },
         {},
         {},
         {QStringLiteral("Txtfields(1)"), QStringLiteral("txtTask")},
         "the file numbers a service, and its name is picked in the list beside: only its comments are typed "
         "here"},
        {"renewal packages",
         [] {
             SweptScreen swept = loaded(std::make_unique<RenewalPackagesScreen>());
             // A first package without a reminder date (a case may clear it) opens on a new one: Cancel
             // goes back to the stored package, as the desk does to mend it.
             if (swept.frame->session().isAdding())
                 swept.frame->cmdCancel->click();
             return swept;
         }},
        {"staff list", [] { return loaded(std::make_unique<StaffListScreen>()); }},
        {"employees",
         [] {
             auto staff = std::make_unique<StaffListScreen>();
             staff->load();
             auto employees = std::make_unique<EmployeeBrowserScreen>(*staff);
             return loaded(std::move(employees), std::move(staff));
         },
         {},
         {},
         {QStringLiteral("Txtfields")},
         "it shows the payroll's employees to add to the book; they are changed on the employee screen"},
        {"task list", [] { return loaded(std::make_unique<TaskListScreen>()); }},
        {"employee records",
         [] { return loaded(std::make_unique<StaffScreen>(StaffProfile::employees())); },
         {},
         {},
         {QStringLiteral("txtFields(16)"), QStringLiteral("txtFields(20)"), QStringLiteral("txtFields(22)"),
          QStringLiteral("txtFields(24)"), QStringLiteral("txtFields(25)"), QStringLiteral("txtFields(26)")},
         "the file numbers an employee, the pay type and filing status are written by their option buttons, "
         "and "
         "the photo's path by the file dialog"},
        {"booth-rental contractors",
         [] { return loaded(std::make_unique<StaffScreen>(StaffProfile::contractors())); },
         {},
         {},
         {QStringLiteral("txtFields(16)"), QStringLiteral("txtFields(20)")},
         "the file numbers a contractor, and the photo's path is written by the file dialog"},
    };
    return places;
}

// The screens whose boxes search or pick and store nothing, made and loaded as their menus open them.
struct SearchPlace {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> open;
    // As for the record screens: boxes shown for reading only, and why.
    QStringList readOnly = {};
    const char* readOnlyBecause = nullptr;
};

template <typename Screen, typename... Arguments>
std::unique_ptr<QWidget> made(Arguments&&... arguments) {
    auto screen = std::make_unique<Screen>(std::forward<Arguments>(arguments)...);
    if constexpr (std::is_base_of_v<LoadableScreen, Screen>)
        screen->load();
    return screen;
}

const QList<SearchPlace>& searchPlaces() {
    static const QList<SearchPlace> places = {
        {"customer screen's name list",
         [] { return made<CustomerScreen>(CustomerProfile::customers()); },
         {QStringLiteral("txtCustomerfields(19)"), QStringLiteral("txtCustomerfields(25)")},
         "they mirror the check boxes beside them"},
        {"address book",
         [] { return made<AddressBookScreen>(); },
         {QStringLiteral("txtCustomerID"), QStringLiteral("txtTitle"), QStringLiteral("txtFirstName"),
          QStringLiteral("txtLastName"), QStringLiteral("txtAddress"), QStringLiteral("txtCity"),
          QStringLiteral("txtState"), QStringLiteral("txtZIP"), QStringLiteral("txtPhone"),
          QStringLiteral("txtCell")},
         "they show the customer picked in the list"},
        {"customers' birth months",
         [] { return made<BirthMonthListScreen>(BirthMonthList::Kind::Customers); }},
        {"children's birth months",
         [] { return made<BirthMonthListScreen>(BirthMonthList::Kind::Children); }},
        {"open and closed tickets", [] { return made<OpenClosedTicketsScreen>(); }},
        {"a ticket's product lines",
         [] { return made<OrderLinesDialog>(ItemKind::Product, qint64(1)); },
         {QStringLiteral("Txtfields")},
         "they show the ticket and the line picked in the grid, which is only removed here"},
        {"find purchase order", [] { return made<FindPurchaseOrderScreen>(); }},
        {"service price list", [] { return made<ServicePriceListScreen>(); }},
        {"renewal reminders", [] { return made<ReminderListScreen>(); }},
        {"appointment customer look-up",
         [] { return made<CustomerLookupScreen>(); },
         {QStringLiteral("Text1")},
         "it shows the customer picked in the list"},
        {"wait list", [] { return made<WaitListScreen>(); }},
        {"tanning record", [] { return made<TanningRecordScreen>(); }},
    };
    return places;
}

// What the box shows, whatever its kind.
QString boxText(const QWidget* box) {
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (auto* text = qobject_cast<const RecordTextBox*>(box))
        return text->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<const QTextEdit*>(box))
        return rich->toPlainText();
    if (auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    return {};
}

// The box of free text a front desk sees, or none (check boxes, date and pick boxes, hidden ones).
QWidget* textBox(QWidget* box) {
    if (!box || !box->isVisibleTo(box->window()))
        return nullptr;
    if (qobject_cast<QLineEdit*>(box) || qobject_cast<RecordTextBox*>(box) ||
        qobject_cast<QPlainTextEdit*>(box) || qobject_cast<QTextEdit*>(box))
        return box;
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->isEditable() ? combo->lineEdit() : nullptr;
    return nullptr;
}

bool takesTyping(const QWidget* box) {
    if (!box->isEnabled())
        return false;
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return !line->isReadOnly();
    if (auto* text = qobject_cast<const RecordTextBox*>(box))
        return !text->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return !plain->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(box))
        return !rich->isReadOnly();
    return true;
}

bool nameStartsWith(const QWidget* box, const QStringList& prefixes) {
    return std::any_of(prefixes.cbegin(), prefixes.cend(),
                       [&](const QString& prefix) { return box->objectName().startsWith(prefix); });
}

// Where keys for the box go: a record text box being edited takes them through its line edit.
QWidget* keysOf(QWidget* box) {
    if (auto* text = qobject_cast<RecordTextBox*>(box); text && text->isEditing())
        return text->editor();
    return box;
}

// Replaces the box's text with the text, pasted with Ctrl+V (a box's own filters and limits apply).
void pasteIntoAny(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        pasteInto(line, text);
        return;
    }
    box->setFocus();
    QTest::keySequence(keysOf(box), QKeySequence::SelectAll);
    if (text.isEmpty()) {
        QTest::keyClick(keysOf(box), Qt::Key_Delete);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(keysOf(box), QKeySequence::Paste);
}

// What is wrong with a box shown for reading after the text was pasted and typed into it, empty when
// nothing: it must still show what it showed.
QString readOnlyFault(QWidget* box, const QString& text) {
    const QString shown = boxText(box);
    box->setFocus();
    QWidget* keys = keysOf(box);
    QTest::keySequence(keys, QKeySequence::SelectAll);
    QTest::keyClick(keys, Qt::Key_Delete);
    QTest::keyClick(keys, Qt::Key_Backspace);
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(keys, QKeySequence::Paste);
        typeText(keys, text.left(40));
    }
    const QString now = boxText(box);
    return now == shown ? QString()
                        : QStringLiteral(": a box for reading now holds \"%1\"").arg(now.left(20));
}

// What is wrong with the stored value against the text the box took, read as the column's kind; empty
// when nothing.
QString storedFault(ColumnKind kind, bool richText, const QVariant& stored, const QString& took) {
    const QString fault = QStringLiteral(": stored \"%1\"").arg(storedText(stored).left(40));
    const QString typed = took.trimmed();
    const bool none = stored.isNull() || storedText(stored).isEmpty();
    switch (kind) {
    case ColumnKind::Text: {
        if (!richText)
            return storedText(stored) == took ? QString() : fault;
        QTextDocument document;
        if (none)
            return took.isEmpty() ? QString() : fault;
        if (!RtfReader::read(stored.toString().toLatin1(), document).ok())
            return fault;
        return document.toPlainText() == took ? QString() : fault;
    }
    case ColumnKind::Number:
    case ColumnKind::Percent: {
        if (typed.isEmpty())
            return none || stored.toDouble() == 0 ? QString() : fault;
        QString figure = typed;
        if (kind == ColumnKind::Percent && figure.endsWith(u'%'))
            figure.chop(1);
        bool number = false;
        const double value = figure.toDouble(&number);
        return number && !none && stored.toDouble() == value ? QString() : fault;
    }
    case ColumnKind::Money: {
        if (typed.isEmpty())
            return none || stored.toLongLong() == 0 ? QString() : fault;
        const std::optional<Money> amount = Money::parse(typed);
        return amount && !none && stored.toLongLong() == amount->units() ? QString() : fault;
    }
    case ColumnKind::Date: {
        if (typed.isEmpty())
            return none ? QString() : fault;
        const std::optional<QDate> date = dates::parse(typed);
        return date && stored.toString().left(10) == dates::toIso(*date) ? QString() : fault;
    }
    case ColumnKind::YesNo:
    case ColumnKind::DateTime:
        break;
    }
    return QStringLiteral(": a free-text box on a column of another kind");
}

} // namespace

class TestRecordScreenSweep : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyBoundBoxTakesOrRefuses_data();
    void everyBoundBoxTakesOrRefuses();
    void everySearchBoxStoresNothing_data();
    void everySearchBoxStoresNothing();
    void everyAppointmentCellTakesOrRefuses_data();
    void everyAppointmentCellTakesOrRefuses();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        // One stored row for each screen, beside a second where a screen lists several (which must stay).
        for (const char* statement : {
                 "INSERT INTO Customers (CustomerID, CompanyName, ContactName, Phone) VALUES "
                 "('ada1', 'Lovelace', 'Ada', '555-1212'), ('zoe1', 'Zane', 'Zoe', '555-9999')",
                 "INSERT INTO AddChildren (CustomerID, ChildName, Age) VALUES ('ada1', 'Tim', '4')",
                 "INSERT INTO Orders (CustomerID, EmployeeID, OrderDate) VALUES ('ada1', 'Kim', "
                 "'2026-03-14')",
                 "INSERT INTO CashDrawer (CashDrawer, PettyCash, CashDrawerDate) VALUES (1000000, 0, "
                 "'2026-03-14')",
                 "INSERT INTO TblProducts (Item, Description) VALUES ('Chair', 'Styling chair')",
                 "INSERT INTO Services (ServiceName, Comments) VALUES ('Cut', 'Wash and cut')",
                 // With its reminder date: a first row without one opens the screen on a new package.
                 "INSERT INTO RenewalPackages (FirstName, DateRenewalReminder) VALUES ('Ada', '2026-04-01')",
                 "INSERT INTO tbl_Personnel (FirstName, LastName) VALUES ('Kim', 'Lee')",
                 // Passing the employee and contractor screens' Save checks, which guard every write.
                 "INSERT INTO Employees (FirstName, LastName, Dependents, PayRate, TypeRate, Married, "
                 "EmployeeSS) "
                 "VALUES ('Kim', 'Lee', 1, 125000, 'Hourly', 'Married', '123-45-6789')",
                 "INSERT INTO BoothRental (Contractor, LastName, FirstName, SocialSecurityNumber, "
                 "RentalRate) "
                 "VALUES ('C-1', 'Moss', 'Ivy', '987-65-4321', 1500000)",
                 "INSERT INTO tbl_Tasks (TaskName, Length) VALUES ('Cut', 30)",
                 "INSERT INTO tbl_Appointments (\"Date\", StartTime, StartMinutes, Employee, Customer, Task, "
                 "Length, Complete, FreeText) VALUES ('2026-03-14', '9:00 AM', 540, 'Kim Lee', 'Ada "
                 "Lovelace', "
                 "'Cut', 30, 0, '555-0100'), ('2026-03-15', '10:00 AM', 600, 'Kim Lee', 'Zoe Zane', 'Cut', "
                 "30, "
                 "0, '')",
             })
            RUN_OK(GetConnection(), QString::fromLatin1(statement));
        for (const ItemKind kind : {ItemKind::Product, ItemKind::Service}) {
            RUN_OK(GetConnection(), QStringLiteral("INSERT INTO %1 (CategoryName) VALUES ('Hair')")
                                        .arg(CategoryList::of(kind).table));
        }
        // A question (keep the changes?) is answered no: the screen stays to mend them.
        prompts().answerEveryQuestion(PromptButton::No);
        showSweepHost({1200, 800});
    }
    void tearDown() override { ScreenRegistry::instance().setHost(nullptr); }
};

void TestRecordScreenSweep::everyBoundBoxTakesOrRefuses_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("text");
    for (int i = 0; i < sweepPlaces().size(); ++i)
        addSweepRows(QLatin1String(sweepPlaces()[i].name), i);
}

void TestRecordScreenSweep::everyBoundBoxTakesOrRefuses() {
    QFETCH(int, place);
    QFETCH(QString, text);
    const SweepPlace& at = sweepPlaces()[place];

    int swept = 0;
    int refused = 0;
    for (int index = 0;; ++index) {
        // A fresh screen for every box, as the last may have been left mid-edit.
        SweptScreen opened = at.open();
        QVERIFY(opened.frame);
        RecordFrame& frame = *opened.frame;
        const QList<QWidget*> boxes = frame.fields().boxes();
        if (index >= boxes.size())
            break;
        QWidget* bound = boxes[index];
        const QString column = frame.fields().columnOf(*bound);
        if (nameStartsWith(bound, at.sweptElsewhere))
            continue;
        // Edit is pressed first where the screen shows it, as the desk does.
        if (frame.cmdEdit->isVisibleTo(&frame.screen()) && frame.cmdEdit->isEnabled())
            frame.cmdEdit->click();
        QWidget* box = textBox(bound);
        if (!box)
            continue;
        const QString where =
            QStringLiteral("%1, %2 (%3)").arg(QLatin1String(at.name), column, bound->objectName());
        if (nameStartsWith(bound, at.readOnly)) {
            // Shown for reading: typing changes neither the box nor, with Update, the file.
            ++refused;
            const QStringList before = dataDump(GetConnection());
            const QString fault = readOnlyFault(box, text);
            QVERIFY2(fault.isEmpty(), qPrintable(sweptWith(where, text) + fault));
            if (frame.cmdUpdate->isEnabled())
                frame.cmdUpdate->click();
            prompts().takeMessages();
            QVERIFY2(dataDump(GetConnection()) == before,
                     qPrintable(sweptWith(where, text) + QStringLiteral(": stored")));
            continue;
        }
        QVERIFY2(
            takesTyping(box),
            qPrintable(where + QStringLiteral(": refuses typing but is not listed as shown for reading")));
        ++swept;

        RecordSession& session = frame.session();
        const QString table = session.source().table;
        const QVariant key = session.cursor().currentKey();
        QVERIFY2(key.isValid(), qPrintable(QStringLiteral("%1 shows no row").arg(at.name)));
        const QVariant rowId = scalar(GetConnection(),
                                      QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ?")
                                          .arg(schema::quoted(table), schema::quoted(session.source().key)),
                                      {key});
        QVERIFY2(rowId.isValid(), qPrintable(QStringLiteral("%1 shows a row not in the file").arg(at.name)));
        const RowKey row{table, QStringLiteral("rowid"), rowId};
        const QVariantMap before = rowOf(row);
        const QStringList othersBefore = dumpWithout({row});

        const QString shown = boxText(bound);
        pasteIntoAny(box, text);
        const QString took = boxText(bound);
        if (frame.cmdUpdate->isEnabled())
            frame.cmdUpdate->click();
        const QStringList messages = prompts().takeMessages();

        QVERIFY2(dumpWithout({row}) == othersBefore,
                 qPrintable(where + QStringLiteral(": another row changed")));
        const QVariantMap after = rowOf(row);
        QStringList changed = changedBesides(before, after, column);
        for (const QString& copy : at.copies)
            changed.removeOne(copy);
        QVERIFY2(changed.isEmpty(),
                 qPrintable(sweptWith(where, took) + QStringLiteral(": changed ") + changed.join(u',')));
        const QString stored = storedFault(session.kind(column), qobject_cast<QTextEdit*>(bound) != nullptr,
                                           after.value(column), took);
        if (after.value(column) == before.value(column) && !stored.isEmpty()) {
            // Nothing stored (and the column did not already hold what was typed, as an empty amount on a
            // zero does): the box took nothing new, or the screen said why and kept the text to mend.
            if (took != shown) {
                const QString fault = refusalFault(messages, took, boxText(bound));
                QVERIFY2(fault.isEmpty(), qPrintable(sweptWith(where, took) + fault));
            }
            continue;
        }
        QVERIFY2(stored.isEmpty(), qPrintable(sweptWith(where, took) + stored));
    }
    QVERIFY2(swept > 0 || (refused > 0 && at.readOnlyBecause),
             qPrintable(QStringLiteral("%1 has no box to type in").arg(at.name)));
}

void TestRecordScreenSweep::everySearchBoxStoresNothing_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("text");
    for (int i = 0; i < searchPlaces().size(); ++i)
        addSweepRows(QLatin1String(searchPlaces()[i].name), i);
}

void TestRecordScreenSweep::everySearchBoxStoresNothing() {
    QFETCH(int, place);
    QFETCH(QString, text);
    const SearchPlace& at = searchPlaces()[place];
    const QStringList before = dataDump(GetConnection());

    int swept = 0;
    int refused = 0;
    for (int index = 0;; ++index) {
        // A fresh screen for every box, as Enter in the last may have moved or closed it.
        std::unique_ptr<QWidget> opened = at.open();
        QPointer<QWidget> screen = opened.get();
        screen->show();
        prompts().takeMessages();
        RecordFrame* frame = screen->findChild<RecordFrame*>();
        QList<QWidget*> boxes;
        for (QWidget* child : screen->findChildren<QWidget*>()) {
            // A combo's or a date box's own line edit is reached through the combo, or not typed in.
            if (qobject_cast<QComboBox*>(child->parentWidget()) ||
                qobject_cast<QAbstractSpinBox*>(child->parentWidget()))
                continue;
            if (QWidget* box = textBox(child); box && (!frame || frame->fields().columnOf(*child).isEmpty()))
                boxes << box;
        }
        if (index >= boxes.size())
            break;
        QWidget* box = boxes[index];
        const QString where = QStringLiteral("%1, %2").arg(QLatin1String(at.name), box->objectName());
        if (nameStartsWith(box, at.readOnly)) {
            ++refused;
            const QString fault = readOnlyFault(box, text);
            QVERIFY2(fault.isEmpty(), qPrintable(sweptWith(where, text) + fault));
        } else {
            QVERIFY2(takesTyping(box), qPrintable(where + QStringLiteral(": refuses typing but is not listed "
                                                                         "as shown for reading")));
            ++swept;
        }
        pasteIntoAny(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::sendPostedEvents();
        prompts().takeMessages();
        QVERIFY2(dataDump(GetConnection()) == before,
                 qPrintable(sweptWith(where, text) + QStringLiteral(": stored")));
        if (screen)
            opened.reset();
        else
            (void)opened.release(); // closed and deleted by itself
    }
    QVERIFY2(swept > 0 || (refused > 0 && at.readOnlyBecause),
             qPrintable(QStringLiteral("%1 has no box to type in").arg(at.name)));
}

void TestRecordScreenSweep::everyAppointmentCellTakesOrRefuses_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("text");
    addSweepRows(QStringLiteral("appointment grid"), 0);
}

void TestRecordScreenSweep::everyAppointmentCellTakesOrRefuses() {
    QFETCH(QString, text);
    int swept = 0;
    for (int column = 0;; ++column) {
        // A fresh grid for every cell, its first row (the first appointment by date) typed into.
        AppointmentTableEditor screen;
        screen.load();
        screen.show();
        QTableView& grid = *screen.grdDataGrid;
        QAbstractItemModel& model = *grid.model();
        if (column >= model.columnCount())
            break;
        if (grid.isColumnHidden(column))
            continue;
        const QString name = model.headerData(column, Qt::Horizontal).toString();
        const QModelIndex cell = model.index(0, column);
        grid.setCurrentIndex(cell);
        grid.edit(cell);
        auto* editor = grid.viewport()->findChild<QLineEdit*>();
        if (!editor) {
            // A check box cell (done or not) is clicked, not typed into.
            QVERIFY2(!(model.flags(cell) & Qt::ItemIsEditable) ||
                         screen.frame().session().kind(name) == ColumnKind::YesNo,
                     qPrintable(name + QStringLiteral(": an editable cell opens no box to type in")));
            continue;
        }
        ++swept;
        const QVariant rowId =
            scalar(GetConnection(), QStringLiteral("SELECT rowid FROM tbl_Appointments WHERE \"Index\" = ?"),
                   {screen.frame().gridRows()->keyAt(0)});
        const RowKey row{QStringLiteral("tbl_Appointments"), QStringLiteral("rowid"), rowId};
        const QVariantMap before = rowOf(row);
        const QStringList othersBefore = dumpWithout({row});
        const QString shown = editor->text();
        pasteInto(editor, text);
        const QString took = editor->text();
        // The grid commits the cell a moment after Enter.
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::sendPostedEvents();
        const QStringList messages = prompts().takeMessages();

        const QString where = QStringLiteral("appointment grid, %1").arg(name);
        QVERIFY2(dumpWithout({row}) == othersBefore,
                 qPrintable(sweptWith(where, took) + QStringLiteral(": another row changed")));
        const QVariantMap after = rowOf(row);
        QStringList changed = changedBesides(before, after, name);
        // A start time moves the minutes the book paints it by.
        if (name == QStringLiteral("StartTime"))
            changed.removeOne(QStringLiteral("StartMinutes"));
        QVERIFY2(changed.isEmpty(),
                 qPrintable(sweptWith(where, took) + QStringLiteral(": changed ") + changed.join(u',')));
        const QString stored =
            storedFault(screen.frame().session().kind(name), false, after.value(name), took);
        if (after.value(name) == before.value(name) && !stored.isEmpty()) {
            // Refused: the grid says why (the cell's editor is gone, the stored value stays).
            QVERIFY2(took == shown || !messages.isEmpty(),
                     qPrintable(sweptWith(where, took) + QStringLiteral(": dropped unsaid")));
            continue;
        }
        QVERIFY2(stored.isEmpty(), qPrintable(sweptWith(where, took) + stored));
    }
    QVERIFY2(swept > 0, "the appointment grid has no cell to type in");
}

BRAIDMERE_TEST(TestRecordScreenSweep)

#include "TestRecordScreenSweep.moc"
