// The reports menu's layouts on the salon, each run as the menu runs it: the entry's own query read, then
// the report window opened on its first page and painted; beside it the query run bare. The vendor, service
// and product lists and the carried-over balances read a fixed or a kept set of rows; the lists over every
// customer or every ticket are streamed: to their first page on screen, against their first rows read bare.
#include "paths/AllPaths.h"
#include "paths/ReportPath.h"

#include "BareStatement.h"
#include "Steps.h"

#include "core/ScreenNames.h"
#include "report/ReportLayouts.h"
#include "report/StreamedRows.h"
#include "report/screens/ReportWindow.h"
#include "reports/ReportsMenu.h"

#include <memory>

namespace braidmere::bench {

namespace {

struct MenuLayoutPath {
    const char* label; // the menu's entry
    const char* name;  // the runs and laps
    const char* title;
    bool everyCustomer;
};

const MenuLayoutPath kMenuLayoutPaths[] = {
    {"Label31", "menu_suppliers", "vendor list (Salon Suppliers)", false},
    {"Label49", "menu_services", "services menu", false},
    {"Label5", "menu_products", "product cards (Report of Inventory)", false},
    {"Label25", "menu_stock", "inventory totals at cost", false},
    {"Label26", "menu_reorder", "products below their reorder levels", false},
    {"Label22", "menu_markups", "inventory markups", false},
    {"Label15", "menu_carried", "carried-over gift balances by last name", true},
    {"Label19", "menu_heard", "heard-about-us counts", true},
    {"Label29", "menu_referrals", "referral counts", true},
};

void readMenuQuery(const QString& sql) {
    BareStatement query(floorDb(), sql);
    while (query.step())
        query.readRow();
}

// The streamed lists: every customer, or every ticket once per employee of its lines.
struct StreamedMenuPath {
    const char* label;
    const char* key;
    const char* title;
};

const StreamedMenuPath kStreamedMenuPaths[] = {
    {"Label21", "menu.email", "customer e-mail list, every customer"},
    {"Label44", "menu.cards", "customer cards, every customer"},
    {"Label13", "menu.active", "active and solicit list, every customer"},
    {"Label12", "menu.solicit", "solicit list, every customer who may be solicited"},
    {"Label9", "menu.active_only", "active list, every active customer"},
    {"Label14", "menu.tickets", "tickets by employee (SALON), every ticket"},
};

// From the entry's command to its first page on screen.
Result<void> streamedOurs(Laps& laps, const reportsmenu::Entry& entry, const QString& key) {
    return timeStreamedReport(
        laps, key,
        [&]() -> Result<ReportDefinition> { return *ReportLayouts::instance().make(entry.target); },
        [&] { return reportsmenu::streamQuery(entry); });
}

// The least that shows the first page: its first rows in the list's order.
Result<void> streamedFloor(Laps& laps, const reportsmenu::Entry& entry, const QString& key) {
    emptyFloorPageCache();
    const Statement pass = StreamedRows::passStatement(reportsmenu::streamedQuery(entry));
    return bare([&] {
        laps.restart();
        BareStatement rows(floorDb(), pass.sql + QStringLiteral(" LIMIT 60"));
        while (rows.step())
            rows.readRow();
        laps.lap(key);
    });
}

} // namespace

Result<void> addMenuLayoutPaths(Paths& paths) {
    reportsmenu::addLayouts();
    for (const MenuLayoutPath& path : kMenuLayoutPaths) {
        const reportsmenu::Entry* entry = reportsmenu::find(QString::fromLatin1(path.label));
        if (!entry || !ReportLayouts::instance().has(entry->target))
            return Failure{
                QStringLiteral("the reports menu has no layout for %1").arg(QString::fromLatin1(path.label))};
        addReportPath(paths, {.name = QString::fromLatin1(path.name),
                              .key = QString::fromLatin1(path.name).replace(u'_', u'.'),
                              .title = QString::fromLatin1(path.title),
                              .rows = [entry] { return reportsmenu::runQuery(*entry); },
                              .layout = [entry] { return *ReportLayouts::instance().make(entry->target); },
                              .floor = [entry] { readMenuQuery(entry->query); },
                              .showsHistory = path.everyCustomer});
    }
    for (const StreamedMenuPath& path : kStreamedMenuPaths) {
        const reportsmenu::Entry* entry = reportsmenu::find(QString::fromLatin1(path.label));
        if (!entry || !entry->streamed() || !ReportLayouts::instance().has(entry->target))
            return Failure{QStringLiteral("the reports menu has no streamed list for %1")
                               .arg(QString::fromLatin1(path.label))};
        const QString key = QString::fromLatin1(path.key);
        paths.add(
            key, QString::fromLatin1(path.title) + QStringLiteral(": to its first page on screen"), kReportMs,
            {.run = [entry,
                     key](Laps& laps) { return streamedOurs(laps, *entry, key + QStringLiteral("/ours")); }},
            floorSide([entry, key](Laps& laps) {
                return streamedFloor(laps, *entry, key + QStringLiteral("/floor"));
            }),
            kNoRatio);
    }
    return success();
}

} // namespace braidmere::bench
