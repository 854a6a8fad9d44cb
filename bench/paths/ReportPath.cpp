/*
 * Turns a report's description into timed runs and report lines. addReportPath registers an ours
 * run that reads the rows, checks them, builds and shows a ReportWindow inside one timeOpen
 * figure, and splits that figure into rows and window-made laps. Its floor run times the bare
 * statements under the same data key. addStreamedReportPath registers one path whose ours side is
 * timeStreamedReport and whose floor side empties the floor page cache and times the bare read.
 * Each line names lap keys built from the same suffixes the runs lap under, so a changed suffix
 * must change in both places.
 */
#include "paths/ReportPath.h"

#include "Steps.h"

#include "report/screens/ReportWindow.h"

#include <QApplication>

#include <memory>

namespace braidmere::bench {

namespace {

// Shown as the program shows a report: maximized when its layout asks for it.
void showAsTheProgramDoes(ReportWindow& window) {
    // Adds the maximized flag to the current state, so the window keeps any other state it already
    // has.
    if (window.definition().maximized)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    window.show();
}

} // namespace

void addReportPath(Paths& paths, ReportPath path) {
    // For key "giftbal", these are giftbal.data, giftbal.open/ours and giftbal.whole/ours.
    const QString data = path.key + QStringLiteral(".data");
    const QString open = path.key + QStringLiteral(".open/ours");
    const QString whole = path.key + QStringLiteral(".whole/ours");
    // One figure from the command to the report's first page painted in its window; its rows read and its
    // window made are kept beside it, the rows against the floor.
    const auto ours = [path, data, open, whole](Laps& laps) -> Result<void> {
        // The lambda can only return a widget, so a failure from the rows or the check is carried
        // out in `fault`, and nullptr is returned.
        Result<void> fault = success();
        std::unique_ptr<ReportWindow> window;
        const Result<void> shown = timeOpen(laps, whole, [&]() -> QWidget* {
            // Restart and lap inside the whole figure split it into the rows read and the window
            // made, without stopping the outer timing.
            laps.restart();
            Result<ReportData> rows = path.rows();
            laps.lap(data + QStringLiteral("/ours"));
            if (!rows) {
                fault = Failure{rows.error()};
                return nullptr;
            }
            if (path.check) {
                if (Result<void> checked = path.check(rows.value()); !checked) {
                    fault = checked;
                    return nullptr;
                }
            }
            laps.restart();
            window = std::make_unique<ReportWindow>(path.layout(), std::move(rows).value());
            showAsTheProgramDoes(*window);
            laps.lap(open);
            return window.get();
        });
        // `fault` is tested before `shown`, so the real reason is returned rather than whatever
        // timeOpen reports for a null widget.
        if (!fault)
            return fault;
        if (!shown)
            return shown;
        if (window->pageCount() < 1)
            return Failure{QStringLiteral("the report has no page")};
        window.reset();
        return nothingAsked();
    };
    // Copies the path's floor callable into the lambda, since `path` is not captured here.
    const auto floor = [floor = path.floor, data](Laps& laps) {
        return bare([&] {
            laps.restart();
            floor();
            laps.lap(data + QStringLiteral("/floor"));
        });
    };
    paths.run(path.name + QStringLiteral("/ours"), {.run = ours});
    paths.run(path.name + QStringLiteral("/floor"), floorSide(floor));
    // The report to its first page on screen, the figure its budget holds.
    paths.line({.path = path.title + QStringLiteral(": to its first page on screen"),
                .ours = whole,
                .floor = QString(),
                .budgetMs = kReportMs,
                .maxRatio = 0,
                .showsHistory = path.showsHistory});
    // Its parts: the rows, beside the report's statements bare, and the window made (no SQL).
    paths.line({.path = QStringLiteral("  ") + path.title + QStringLiteral(": rows"),
                .ours = data + QStringLiteral("/ours"),
                .floor = data + QStringLiteral("/floor"),
                .budgetMs = 0,
                .maxRatio = kMaxRatio,
                .showsHistory = path.showsHistory});
    paths.line({.path = QStringLiteral("  ") + path.title + QStringLiteral(": window made"),
                .ours = open,
                .floor = QString(),
                .budgetMs = 0,
                .maxRatio = 0,
                .showsHistory = path.showsHistory});
}

void addStreamedReportPath(Paths& paths, StreamedReportPath path) {
    const QString ours = path.name + QStringLiteral("/ours");
    const QString floor = path.name + QStringLiteral("/floor");
    paths.add(
        path.name, path.title + QStringLiteral(": to its first page on screen"), kReportMs,
        {.run = [path, ours](Laps& laps) { return timeStreamedReport(laps, ours, path.layout, path.rows); }},
        floorSide([floor, read = path.floor](Laps& laps) {
            emptyFloorPageCache();
            return bare([&] {
                laps.restart();
                read();
                laps.lap(floor);
            });
        }),
        kNoRatio);
}

Result<void> timeStreamedReport(Laps& laps, const QString& key,
                                const std::function<Result<ReportDefinition>()>& layout,
                                const std::function<Result<StreamedRows>()>& rows) {
    // Emptied before timeOpen, so the clearing is outside the figure. No inner laps are taken:
    // only `key` is recorded.
    emptyOursPageCache();
    std::unique_ptr<ReportWindow> window;
    Result<void> fault = success();
    const Result<void> shown = timeOpen(laps, key, [&]() -> QWidget* {
        Result<ReportDefinition> definition = layout();
        Result<StreamedRows> read = rows();
        if (!definition || !read) {
            // When both fail, the layout's error is the one returned.
            fault = Failure{!definition ? definition.error() : read.error()};
            return nullptr;
        }
        window = std::make_unique<ReportWindow>(std::move(definition).value(), std::move(read).value());
        showAsTheProgramDoes(*window);
        return window.get();
    });
    if (!fault)
        return fault;
    if (!shown)
        return shown;
    // A small table is laid out whole by its first batch; a large one opens on its first page.
    if (window->pagesReady() < 1)
        return Failure{QStringLiteral("the report opened with no page to show")};
    window.reset();
    return nothingAsked();
}

} // namespace braidmere::bench
