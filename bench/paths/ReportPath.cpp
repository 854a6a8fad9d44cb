#include "paths/ReportPath.h"

#include "report/screens/ReportWindow.h"

#include <QApplication>

namespace braidmere::bench {

void addReportPath(Paths& paths, ReportPath path) {
    const QString data = path.key + QStringLiteral(".data");
    const QString open = path.key + QStringLiteral(".open/ours");
    const QString whole = path.key + QStringLiteral(".whole/ours");
    const auto ours = [path, data, open, whole](Laps& laps) -> Result<void> {
        laps.restart();
        Result<ReportData> rows = path.rows();
        laps.lap(data + QStringLiteral("/ours"));
        if (!rows)
            return Failure{rows.error()};
        if (path.check) {
            if (Result<void> checked = path.check(rows.value()); !checked)
                return checked;
        }
        laps.restart();
        ReportWindow window(path.layout(), std::move(rows).value());
        window.show();
        window.repaint();
        QApplication::processEvents();
        const int pages = window.pageCount();
        laps.lap(open);
        PathBook::instance().addSum(whole, {data + QStringLiteral("/ours"), open});
        if (pages < 1)
            return Failure{QStringLiteral("the report has no page")};
        return nothingAsked();
    };
    const auto floor = [floor = path.floor, data](Laps& laps) {
        return bare([&] {
            laps.restart();
            floor();
            laps.lap(data + QStringLiteral("/floor"));
        });
    };
    paths.run(path.name + QStringLiteral("/ours"), {.run = ours});
    paths.run(path.name + QStringLiteral("/floor"), floorSide(floor));
    paths.line({path.title + QStringLiteral(": rows"), data + QStringLiteral("/ours"),
                data + QStringLiteral("/floor"), kReportMs, kMaxRatio});
    // Laying the pages out and painting the window: no SQL, so no floor.
    paths.line({path.title + QStringLiteral(": window opened"), open, QString(), kReportMs, 0});
    // The rows and the window with its first page, beside the report's statements bare.
    paths.line({path.title + QStringLiteral(": in all"), whole, data + QStringLiteral("/floor"), kReportMs,
                kMaxRatio});
}

} // namespace braidmere::bench
