// The product reports on the salon: the gross margin, the two sales-tax breakdowns and the net profit report
// of the last month and the last year of the salon's product lines, and the products of the category with
// the most products, each from its rows to its first page on screen beside its statements bare; their
// screens opened, and a category clicked on the products by category screen.
#include "paths/AllPaths.h"
#include "paths/ReportPath.h"

#include "BareStatement.h"
#include "Steps.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "ledger/NetProfitReport.h"
#include "ledger/TaxBreakdownReport.h"
#include "ledger/screens/NetProfitScreen.h"
#include "ledger/screens/TaxBreakdownScreen.h"
#include "reports/GrossMarginReport.h"
#include "reports/ProductsByCategoryReport.h"
#include "reports/screens/GrossMarginScreen.h"
#include "reports/screens/ProductsByCategoryScreen.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <memory>

namespace braidmere::bench {

namespace {

// Set once by addProductReportsPaths from the newest TicketDate. The row and floor lambdas read it
// only when they run, so every path must run after that call has filled it.
QDate g_productTo;        // the last day of the salon's product lines
// Set to the last day moved back one month, plus one day, so that the span ends on the last day
// and covers one month counting both ends.
QDate g_productMonthFrom; // a month before it
QDate g_productYearFrom;  // a year before it
// The name of the category with the most products, with ties going to the lowest CategoryID. Both
// the screen's list row and its txtCategory field are checked against this name.
QString g_busiestCategory;
// Counts the categories whose name sorts strictly below the busiest one, which is its index in a
// list ordered by name. For example, with categories A, B and C and C the busiest, the row is 2.
int g_busiestCategoryRow = 0; // its row in the screen's list, by name

// The text ends on the range condition, so callers can append further AND or ORDER BY text. Its
// two placeholders are the range bounds, which readRangeBare binds.
QString productLinesSql(const QString& columns, const QString& joins) {
    return QStringLiteral("SELECT %1 FROM OrderDetails AS d %2 WHERE d.TicketDate >= ? AND d.TicketDate < ?")
        .arg(columns, joins);
}

// Reads every row of the statement over the range, bare.
void readRangeBare(const QString& sql, QDate from) {
    // Prepares the statement on the floor connection. Each row is read and dropped, so only the
    // time it takes counts in the caller's lap.
    BareStatement rows(floorDb(), sql);
    // The upper bound is the day after the last one, compared with strictly-less-than. This keeps
    // every line of the last day, whatever time part its TicketDate text carries.
    rows.bind(1, dates::toIso(from)).bind(2, dates::toIso(g_productTo.addDays(1)));
    while (rows.step())
        rows.readRow();
}

// The tax breakdown's first page: every line of the first tickets with a product line in the range.
void taxLinesBare(QDate from) {
    // The inner select takes the first 30 distinct tickets in the range by TicketID. The outer
    // select then reads every line of those tickets. Both placeholders are the range bounds.
    const QString lines = QStringLiteral(
        "SELECT TicketID, SalesPrice, WholesalePrice, Quantity, Discount, StateSalesTax, "
        "CitySalesTax, CountySalesTax FROM %1 WHERE TicketID IN (SELECT DISTINCT TicketID FROM OrderDetails "
        "WHERE TicketDate >= ? AND TicketDate < ? ORDER BY TicketID LIMIT 30)");
    // The same ticket choice, always made from OrderDetails, reads its lines first from
    // OrderDetails and then from OrderDetails2.
    readRangeBare(lines.arg(QStringLiteral("OrderDetails")), from);
    readRangeBare(lines.arg(QStringLiteral("OrderDetails2")), from);
}

// Registers four paths for one span: gross margin, the retail and back-bar tax breakdowns, and net
// profit. For span "month", the names are gross_margin_month and net_profit_month, with lap keys
// grossmargin.month and netprofit.month. `from` is captured by value, while g_productTo is read
// when each lambda runs.
void addSpanPaths(Paths& paths, const char* span, QDate from) {
    const QString name = QString::fromLatin1(span);
    addReportPath(paths,
                  {.name = QStringLiteral("gross_margin_") + name,
                   .key = QStringLiteral("grossmargin.") + name,
                   .title = QStringLiteral("gross margin report, a %1").arg(name),
                   .rows = [from] { return GrossMarginReport::data(from, g_productTo); },
                   .layout = [] { return GrossMarginReport::layout(); },
                   .floor =
                       [from] {
                           // The gross margin floor joins each line to its product's wholesale
                           // amount. The appended condition keeps only lines with a positive
                           // SalesPrice.
                           readRangeBare(
                               productLinesSql(QStringLiteral("d.SalesPrice, d.Quantity, p.WholesaleAmount"),
                                               QStringLiteral("JOIN Products AS p ON p.ProductID = "
                                                              "d.ProductID")) +
                                   QStringLiteral(" AND d.SalesPrice > 0"),
                               from);
                       }});
    // Each TaxedPrice value gets its own streamed path, but both floors run the same taxLinesBare
    // read. The price only changes the rows and layout on the ours side.
    for (TaxedPrice price : {TaxedPrice::Retail, TaxedPrice::BackBar}) {
        const bool retail = price == TaxedPrice::Retail;
        // A streamed path has no key field: it laps under its name plus "/ours" or "/floor".
        addStreamedReportPath(
            paths,
            {.name = (retail ? QStringLiteral("tax_breakdown_") : QStringLiteral("backbar_taxes_")) + name,
             .title = QStringLiteral("%1 tax breakdown, a %2")
                          .arg(retail ? QStringLiteral("sales") : QStringLiteral("back-bar"), name),
             .rows = [price, from] { return TaxBreakdownReport::rows(price, from, g_productTo); },
             .layout = [price] { return TaxBreakdownReport::layoutFor(price, QString(), QString()); },
             .floor = [from] { taxLinesBare(from); }});
    }
    // The net profit floor joins products and categories and orders the lines by date, ticket and
    // detail ID.
    addReportPath(paths,
                  {.name = QStringLiteral("net_profit_") + name,
                   .key = QStringLiteral("netprofit.") + name,
                   .title = QStringLiteral("net profit report, a %1").arg(name),
                   .rows = [from] { return NetProfitReport::data(from, g_productTo); },
                   .layout = [] { return NetProfitReport::layout(); },
                   .floor =
                       [from] {
                           readRangeBare(
                               productLinesSql(QStringLiteral("d.TicketID, p.ProductName, c.CategoryName, "
                                                              "d.Quantity, d.Discount, p.WholesaleAmount, "
                                                              "d.SalesPrice"),
                                               QStringLiteral("JOIN Products AS p ON p.ProductID = "
                                                              "d.ProductID JOIN Categories AS c ON "
                                                              "c.CategoryID = p.CategoryID")) +
                                   QStringLiteral(" ORDER BY d.TicketDate, d.TicketID, d.OrderDetailID"),
                               from);
                       }});
}

// All four timeScreenOpen calls run while the initializer list is built, before the loop looks at
// any of them. A failed open therefore does not stop the later ones, and the loop returns the
// first failure in list order.
Result<void> dateScreensOurs(Laps& laps) {
    for (const Result<void>& opened :
         {timeScreenOpen<GrossMarginScreen>(laps, QStringLiteral("grossmargin.screen/ours")),
          timeScreenOpen<NetProfitScreen>(laps, QStringLiteral("netprofit.screen/ours")),
          timeScreenOpen<TaxBreakdownScreen>(laps, QStringLiteral("taxes.screen/ours"), TaxedPrice::Retail),
          timeScreenOpen<TaxBreakdownScreen>(laps, QStringLiteral("bbtaxes.screen/ours"),
                                             TaxedPrice::BackBar)}) {
        if (!opened)
            return opened;
    }
    return success();
}

// The products by category screen opened on its first category, then the busiest category clicked.
Result<void> categoriesOurs(Laps& laps) {
    // Declared outside the timed lambda so the window outlives timeOpen and can take the click; it
    // is destroyed on return.
    std::unique_ptr<ProductsByCategoryScreen> screen;
    // The ours page cache is emptied before the timed open, just as categoriesFloor empties the
    // floor cache before its lap.
    emptyOursPageCache();
    const Result<void> opened = timeOpen(laps, QStringLiteral("productsbycat.open/ours"), [&]() -> QWidget* {
        screen = std::make_unique<ProductsByCategoryScreen>();
        screen->load();
        showAsWindow(*screen);
        return screen.get();
    });
    if (!opened)
        return opened;
    // The row computed at start-up is checked by its text before clicking. If the list is not
    // ordered by CategoryName, this fails instead of timing a click on some other category.
    auto* categories = screen->findChild<QListWidget*>(QStringLiteral("lstCategory"));
    QListWidgetItem* busiest = categories->item(g_busiestCategoryRow);
    if (!busiest || busiest->text() != g_busiestCategory)
        return Failure{
            QStringLiteral("the category list does not hold %1 in its place").arg(g_busiestCategory)};
    // Scrolling the item into view, then letting events run, keeps visualItemRect within the
    // viewport, so the click lands on that item.
    categories->scrollToItem(busiest);
    QApplication::processEvents();
    // Only the click is timed, at the centre of the item's rect in viewport coordinates. The
    // result is judged afterwards from txtCategory.
    if (Result<void> clicked = timeStep(laps, QStringLiteral("productsbycat.click/ours"), *screen,
                                        [&] {
                                            QTest::mouseClick(categories->viewport(), Qt::LeftButton, {},
                                                              categories->visualItemRect(busiest).center());
                                        });
        !clicked)
        return clicked;
    const QString chosen = screen->findChild<QLineEdit*>(QStringLiteral("txtCategory"))->text();
    if (chosen != g_busiestCategory)
        return Failure{QStringLiteral("the click chose \"%1\"").arg(chosen)};
    return nothingAsked();
}

// The bare counterpart of the open only: all categories by name, then the products of the first of
// them, which is the category the screen opens on. The click has no floor run.
Result<void> categoriesFloor(Laps& laps) {
    return bare([&] {
        emptyFloorPageCache();
        laps.restart();
        BareStatement categories(
            floorDb(),
            QStringLiteral("SELECT CategoryID, CategoryName FROM Categories ORDER BY CategoryName"));
        // Takes the ID of the first category by name. It stays -1 when the table is empty, and
        // that value is bound as it is.
        qint64 first = -1;
        while (categories.step()) {
            if (first < 0)
                first = categories.int64(0);
            categories.readRow();
        }
        BareStatement products(
            floorDb(),
            QStringLiteral("SELECT ProductID, ProductName FROM Products WHERE CategoryID = ? ORDER "
                           "BY ProductName"));
        products.bind(1, first);
        while (products.step())
            products.readRow();
        laps.lap(QStringLiteral("productsbycat.open/floor"));
    });
}

} // namespace

// Fills every global before registering anything, because addSpanPaths copies the span starts at
// registration time. Any read that fails or comes back empty stops here with a Failure and
// registers no paths.
Result<void> addProductReportsPaths(Paths& paths) {
    const Result<QVariant> span =
        ReadValue(GetConnection(), {QStringLiteral("SELECT max(TicketDate) FROM OrderDetails")});
    if (!span || !span.value().isValid())
        return Failure{QStringLiteral("The product lines cannot be read.")};
    // left(10) keeps the date part of text that may carry a time. A text that does not parse gives
    // an invalid QDate, which is rejected below.
    g_productTo = dates::fromIso(span.value().toString().left(10)).value_or(QDate());
    if (!g_productTo.isValid())
        return Failure{QStringLiteral("The salon has no product line.")};
    // QDate::addMonths clamps to the month's end. A last day on the 31st whose previous month has
    // 30 days steps back to the 30th, so the span starts on the 31st of that month.
    g_productMonthFrom = g_productTo.addMonths(-1).addDays(1);
    g_productYearFrom = g_productTo.addYears(-1).addDays(1);

    // Inner-joining products leaves out categories without products. Grouping counts the products
    // of each category, and the correlated subquery gives the busiest category's row in a list
    // ordered by name.
    const Result<RowSet> busiest =
        ReadAll(GetConnection(),
                {QStringLiteral(
                    "SELECT c.CategoryName, (SELECT count(*) FROM Categories AS b WHERE b.CategoryName < "
                    "c.CategoryName) FROM Categories AS c JOIN Products AS p ON p.CategoryID = c.CategoryID "
                    "GROUP BY c.CategoryID ORDER BY count(*) DESC, c.CategoryID LIMIT 1")});
    if (!busiest || busiest.value().rows() == 0)
        return Failure{QStringLiteral("The salon has no category with products.")};
    g_busiestCategory = busiest.value().value(0, 0).toString();
    g_busiestCategoryRow = busiest.value().value(0, 1).toInt();

    // The screen opens and the category click register before the report paths. Each work or wait
    // line names a lap key that the runs above lap under, plus a "/ours" or "/floor" side.
    paths.run(QStringLiteral("product_screens/ours"), {.run = dateScreensOurs});
    paths.workLines(kOpenMs, {{"gross margin screen opened", "grossmargin.screen"},
                              {"net profit screen opened", "netprofit.screen"},
                              {"sales tax breakdown screen opened", "taxes.screen"},
                              {"back-bar tax breakdown screen opened", "bbtaxes.screen"}});
    paths.run(QStringLiteral("products_by_category/ours"), {.run = categoriesOurs});
    paths.run(QStringLiteral("products_by_category/floor"), floorSide(categoriesFloor));
    paths.waitLines(kOpenMs, {{"products by category screen opened", "productsbycat.open"}});
    paths.workLines(kStepMs, {{"products by category: a category clicked", "productsbycat.click"}});

    // The month and year paths reuse one set of report builders; only the span start and the name
    // suffix differ.
    addSpanPaths(paths, "month", g_productMonthFrom);
    addSpanPaths(paths, "year", g_productYearFrom);
    addReportPath(
        paths,
        {.name = QStringLiteral("products_by_category_report"),
         .key = QStringLiteral("productsbycat.report"),
         .title = QStringLiteral("products by category report, the busiest category"),
         .rows = [] { return ProductsByCategoryReport::data(g_busiestCategory); },
         .layout =
             [] {
                 // Bound by position to the report's columns, as the screen binds it.
                 return ProductsByCategoryReport::layoutFor(
                            ReportData({QStringLiteral("ProductID"), QStringLiteral("ProductName"),
                                        QStringLiteral("StartingQuantity"), QStringLiteral("CategoryName")}))
                     .value();
             },
         .floor =
             [] {
                 // Reads the same four columns the report lays out, filtered by the busiest
                 // category's name and ordered by category ID, then product name.
                 BareStatement rows(
                     floorDb(), QStringLiteral("SELECT p.ProductID, p.ProductName, p.StartingQuantity, "
                                               "c.CategoryName FROM Products AS p JOIN Categories AS c ON "
                                               "c.CategoryID = p.CategoryID WHERE c.CategoryName = ? "
                                               "ORDER BY c.CategoryID, p.ProductName"));
                 rows.bind(1, g_busiestCategory);
                 while (rows.step())
                     rows.readRow();
             }});
    return success();
}

} // namespace braidmere::bench
