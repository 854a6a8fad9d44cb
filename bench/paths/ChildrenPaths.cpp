// The birth-month lists and the booking look-up on the salon: the customers' list opened (every
// customer, in name order) and narrowed to a typed month, the children's list opened, and the look-up
// opened on its first customer with that customer's children, each beside the same SQL run bare. Each
// opening is timed from an empty page cache on both sides (see emptyOursPageCache).
#include "paths/AllPaths.h"

#include "BareStatement.h"
#include "Steps.h"

#include "customers/BirthMonthList.h"
#include "customers/screens/BirthMonthListScreen.h"
#include "customers/screens/BookingLookupScreen.h"
#include "data/Connections.h"
#include "record/RecordCursor.h"
#include "record/RecordSession.h"
#include "record/RecordTableModel.h"
#include "record/screens/RecordFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <memory>

namespace braidmere::bench {

namespace {

// The first key typed in the empty box: the box completes it to the first month it begins.
const QString kMonth = QStringLiteral("January");

QVariant g_lookupFirst;

// Asks the view's model for every cell it shows, as painting it will; before it is shown, for a page.
void fetchChildrenShown(QTableView* view) {
    QAbstractItemModel* model = view->model();
    if (!model)
        return;
    int last = view->isVisible() ? view->rowAt(view->viewport()->height() - 1) : -1;
    if (last < 0)
        last = view->isVisible() ? model->rowCount() - 1
                                 : std::min(model->rowCount(), RecordTableModel::kPageSize) - 1;
    for (int row = 0; row <= last && row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column)
            (void)model->data(model->index(row, column));
    }
}

// Opening, one figure from the command to the painted list (both page caches emptied first), with its
// three parts kept beside it: the widgets built (no SQL), the data read (beside its floor) and the list
// shown and painted (no SQL).
Result<void> openList(Laps& laps, BirthMonthList::Kind kind, const QString& key) {
    std::unique_ptr<BirthMonthListScreen> screen;
    emptyOursPageCache();
    const Result<void> opened = timeOpen(laps, key + QStringLiteral(".whole/ours"), [&]() -> QWidget* {
        laps.restart();
        screen = std::make_unique<BirthMonthListScreen>(kind);
        laps.lap(key + QStringLiteral(".build/ours"));
        laps.restart();
        screen->load();
        fetchChildrenShown(screen->lstList);
        laps.lap(key + QStringLiteral("/ours"));
        laps.restart();
        showAsWindow(*screen);
        fetchChildrenShown(screen->lstList);
        QApplication::processEvents();
        laps.lap(key + QStringLiteral(".shown/ours"));
        return screen.get();
    });
    if (!opened)
        return opened;
    // Every customer; a small salon may have no children.
    if (kind == BirthMonthList::Kind::Customers && screen->lstList->model()->rowCount() == 0)
        return Failure{QStringLiteral("the customers' birth-month list opened empty")};
    if (kind == BirthMonthList::Kind::Children)
        return nothingAsked();

    // The month typed: its first letter, which the box completes to the month.
    QLineEdit* typed = screen->Combo10->lineEdit();
    typed->setFocus();
    const qint64 readBefore = screen->list().rowsRead();
    if (Result<void> keyed = timeStep(laps, QStringLiteral("birthdays.month/ours"), *screen,
                                      [&] { QTest::keyClick(typed, kMonth.front().toLatin1()); });
        !keyed)
        return keyed;
    if (screen->txtBirthdayReminder->text().compare(kMonth, Qt::CaseInsensitive) != 0)
        return Failure{
            QStringLiteral("the typed month reads \"%1\"").arg(screen->txtBirthdayReminder->text())};
    if (const qint64 read = screen->list().rowsRead() - readBefore; read > 2 * RecordTableModel::kPageSize)
        return Failure{QStringLiteral("the month read %1 rows, not a page at a time").arg(read)};
    return nothingAsked();
}

Result<void> childrenOurs(Laps& laps) {
    if (Result<void> customers =
            openList(laps, BirthMonthList::Kind::Customers, QStringLiteral("birthdays.open"));
        !customers)
        return customers;
    if (Result<void> children =
            openList(laps, BirthMonthList::Kind::Children, QStringLiteral("childbirthdays.open"));
        !children)
        return children;

    std::unique_ptr<BookingLookupScreen> lookup;
    emptyOursPageCache();
    const Result<void> opened =
        timeOpen(laps, QStringLiteral("bookinglookup.open.whole/ours"), [&]() -> QWidget* {
            laps.restart();
            lookup = std::make_unique<BookingLookupScreen>();
            laps.lap(QStringLiteral("bookinglookup.open.build/ours"));
            laps.restart();
            lookup->load();
            fetchChildrenShown(lookup->grdDataGrid);
            laps.lap(QStringLiteral("bookinglookup.open/ours"));
            laps.restart();
            showAsWindow(*lookup);
            fetchChildrenShown(lookup->grdDataGrid);
            QApplication::processEvents();
            laps.lap(QStringLiteral("bookinglookup.open.shown/ours"));
            return lookup.get();
        });
    if (!opened)
        return opened;
    if (lookup->frame().session().cursor().currentKey() != g_lookupFirst)
        return Failure{QStringLiteral("the look-up did not open on the first customer")};
    lookup.reset();
    return nothingAsked();
}

// The statements the screens run, as the trace of a run shows them: the lists read their names with their
// columns in the table's own spelling, a page at a time, the first page as long as the list is.
const QString kCustomerColumns = QStringLiteral(
    "SELECT \"CustomerID\", \"CompanyName\", \"ContactName\", \"Address\", \"City\", \"Region\", "
    "\"PostalCode\" FROM \"Customers\"");
const QString kCustomerOrder =
    QStringLiteral(" ORDER BY \"CompanyName\", \"ContactName\", \"CustomerID\" LIMIT ? OFFSET ?");
const QString kMonthFilter = QStringLiteral(" WHERE instr(lower(\"BirthdayReminder\"), lower(?)) > 0");
// The customers of a typed month counted by the few month texts, each reached by a step through the
// month index and tested once: a count of every customer's row would cost the salon's whole history.
const QString kMonthCount = QStringLiteral(
    "WITH RECURSIVE texts(t) AS (SELECT (SELECT min(BirthdayReminder) FROM Customers) UNION ALL SELECT "
    "(SELECT "
    "min(BirthdayReminder) FROM Customers WHERE BirthdayReminder > texts.t) FROM texts WHERE texts.t IS NOT "
    "NULL) SELECT count(*) FROM Customers WHERE BirthdayReminder IN (SELECT t FROM texts WHERE "
    "instr(lower(t), lower(?)) > 0)");
const QString kLookupColumns =
    QStringLiteral("SELECT \"CustomerID\", \"CompanyName\", \"ContactName\", \"Phone\" FROM \"Customers\" "
                   "ORDER BY \"CompanyName\", \"CustomerID\" LIMIT ");

qint64 readAllChildren(const QString& sql, const QVariantList& values = {}) {
    BareStatement query(floorDb(), sql);
    for (int i = 0; i < values.size(); ++i)
        query.bind(i + 1, values[i]);
    qint64 first = 0;
    if (query.step()) {
        first = query.int64(0);
        query.readRow();
        while (query.step())
            query.readRow();
    }
    return first;
}

// A list as it opens: its rows counted, then its first page, when it has rows.
void readList(const QString& countSql, const QString& pageSql, const QVariantList& values = {}) {
    const qint64 rows = std::min<qint64>(readAllChildren(countSql, values), RecordTableModel::kPageSize);
    if (rows > 0)
        readAllChildren(pageSql, QVariantList(values) << rows << 0);
}

Result<void> childrenFloor(Laps& laps) {
    return bare([&] {
        emptyFloorPageCache();
        laps.restart();
        readList(QStringLiteral("SELECT count(*) FROM \"Customers\""), kCustomerColumns + kCustomerOrder);
        laps.lap(QStringLiteral("birthdays.open/floor"));

        laps.restart();
        readList(kMonthCount, kCustomerColumns + kMonthFilter + kCustomerOrder, {kMonth});
        laps.lap(QStringLiteral("birthdays.month/floor"));

        emptyFloorPageCache();
        laps.restart();
        readList(
            QStringLiteral("SELECT count(*) FROM \"AddChildren\""),
            QStringLiteral("SELECT \"ChildID\", \"ChildName\", \"Address\", \"City\", \"Region\", "
                           "\"PostalCode\" FROM \"AddChildren\" ORDER BY \"ChildName\", \"ChildID\" LIMIT ? "
                           "OFFSET ?"));
        laps.lap(QStringLiteral("childbirthdays.open/floor"));

        // The look-up: its first customer, that customer's children, then the customers counted for the
        // status line and the first page of the name list (the list box shows its first name once it has
        // a model, before the look-up clears the choice).
        emptyFloorPageCache();
        laps.restart();
        readAllChildren(kLookupColumns + QStringLiteral("1"));
        readList(QStringLiteral("SELECT count(*) FROM \"AddChildren\" WHERE \"CustomerID\" IS ?"),
                 QStringLiteral("SELECT \"ChildID\", \"ChildName\", \"Age\", \"Employee\", \"Notes\", "
                                "\"CustomerID\" FROM \"AddChildren\" WHERE \"CustomerID\" IS ? ORDER BY "
                                "\"ChildID\" LIMIT ? OFFSET ?"),
                 {g_lookupFirst});
        readList(QStringLiteral("SELECT count(*) FROM \"Customers\""),
                 kLookupColumns + QStringLiteral("? OFFSET ?"));
        laps.lap(QStringLiteral("bookinglookup.open/floor"));
    });
}

} // namespace

Result<void> addChildrenPaths(Paths& paths) {
    // The look-up opens on the first customer in name order.
    RecordCursor lookup;
    if (Result<void> open =
            lookup.open({.table = QStringLiteral("Customers"),
                         .key = QStringLiteral("CustomerID"),
                         .columns = {QStringLiteral("CompanyName"), QStringLiteral("ContactName"),
                                     QStringLiteral("CustomerID"), QStringLiteral("Phone")},
                         .order = {{QStringLiteral("CompanyName")}}},
                        GetConnection());
        !open)
        return open;
    if (!lookup.first().valueOr(false))
        return Failure{QStringLiteral("the salon has no customers")};
    g_lookupFirst = lookup.currentKey();

    paths.run(QStringLiteral("children/ours"), {.run = childrenOurs});
    paths.run(QStringLiteral("children/floor"), floorSide(childrenFloor));
    paths.workLines(kOpenMs, {
                                 {"customers' birth months: open, every customer", "birthdays.open.whole"},
                                 {"children's birth months: open, every child", "childbirthdays.open.whole"},
                                 {"booking look-up: open on the first customer", "bookinglookup.open.whole"},
                             });
    paths.waitLines(kStepMs, {{"customers' birth months: a typed month", "birthdays.month"}}, kNoRatio);
    // The openings' parts: their data read against its floor, and the widgets built and painted.
    paths.waitLines(0, {
                           {"  customers' birth months: its data read", "birthdays.open"},
                           {"  children's birth months: its data read", "childbirthdays.open"},
                           {"  booking look-up: its data read", "bookinglookup.open"},
                       });
    paths.workLines(0, {
                           {"  customers' birth months: widgets built", "birthdays.open.build"},
                           {"  customers' birth months: shown and painted", "birthdays.open.shown"},
                           {"  children's birth months: widgets built", "childbirthdays.open.build"},
                           {"  children's birth months: shown and painted", "childbirthdays.open.shown"},
                           {"  booking look-up: widgets built", "bookinglookup.open.build"},
                           {"  booking look-up: shown and painted", "bookinglookup.open.shown"},
                       });
    return success();
}

} // namespace braidmere::bench
