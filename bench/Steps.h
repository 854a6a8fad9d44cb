#pragma once

#include "BenchPaths.h"
#include "Laps.h"
#include "StatementCounter.h"
#include "WholeWait.h"

#include "platform/screens/ScreenHost.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QString>
#include <QTest>

#include <functional>
#include <memory>
#include <type_traits>

namespace braidmere::bench {

// A whole figure (WholeWait's) kept as a lap of the run under `key`, with the statements it ran.
inline Result<void> keepWhole(Laps& laps, const QString& key, const Result<double>& timed,
                              long long statementsBefore) {
    if (!timed)
        return Failure{key + QStringLiteral(": ") + timed.error()};
    laps.add(key, timed.value(), StatementCounter::count() - statementsBefore);
    return success();
}

// A step a person takes on a shown screen, timed whole (WholeWait) under `key`: from the input event to the
// end of the last repaint it causes. Laps taken inside the input are finer figures beside it.
inline Result<void> timeStep(Laps& laps, const QString& key, QWidget& screen,
                             const std::function<void()>& input) {
    long long before = 0;
    const Result<double> timed = WholeWait::step(screen, input, [&] { before = StatementCounter::count(); });
    return keepWhole(laps, key, timed, before);
}

// A screen opened, from the command to the painted screen, under `key`.
inline Result<void> timeOpen(Laps& laps, const QString& key, const std::function<QWidget*()>& command) {
    long long before = 0;
    const Result<double> timed = WholeWait::open(command, [&] { before = StatementCounter::count(); });
    return keepWhole(laps, key, timed, before);
}

// A screen opened from an empty page cache to its painting, whole under `key` + ".whole", with its parts
// beside it: made (".build"), read (`key` itself) and shown and painted (".shown"). `make` builds it, at
// `size` when one is given.
template <class Screen, class Make>
Result<void> timeOpenInParts(Laps& laps, const QString& key, std::unique_ptr<Screen>& screen, Make make,
                             QSize size = {}) {
    emptyOursPageCache();
    return timeOpen(laps, key + QStringLiteral(".whole/ours"), [&]() -> QWidget* {
        laps.restart();
        screen = make();
        if (size.isValid())
            screen->resize(size);
        laps.lap(key + QStringLiteral(".build/ours"));
        laps.restart();
        screen->load();
        laps.lap(key + QStringLiteral("/ours"));
        laps.restart();
        screen->show();
        QApplication::processEvents();
        laps.lap(key + QStringLiteral(".shown/ours"));
        return screen.get();
    });
}

template <class Screen>
Result<void> timeOpenInParts(Laps& laps, const QString& key, std::unique_ptr<Screen>& screen,
                             QSize size = {}) {
    return timeOpenInParts(
        laps, key, screen, [] { return std::make_unique<Screen>(); }, size);
}

// A screen opened from its making to its painting under `key`: built, loaded when it loads, shown; then
// closed. For a screen whose opening asks nothing.
template <class Screen, class... Args>
Result<void> timeScreenOpen(Laps& laps, const QString& key, Args... args) {
    std::unique_ptr<Screen> screen;
    const Result<void> opened = timeOpen(laps, key, [&]() -> QWidget* {
        screen = std::make_unique<Screen>(args...);
        if constexpr (std::is_base_of_v<LoadableScreen, Screen>)
            screen->load();
        screen->show();
        return screen.get();
    });
    if (!opened)
        return opened;
    return nothingAsked();
}

// Where a day of a calendar's shown page is, in its grid of days' viewport: the page's six weeks start on
// the last first day of the week before the 1st of the shown month, a whole week before when the 1st falls
// on that day. An invalid point when the day is not on the page.
inline QPoint calendarDayCell(const QCalendarWidget& calendar, QDate day) {
    const auto* days = calendar.findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    if (!days)
        return {};
    const int firstRow = calendar.horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    const int firstColumn = calendar.verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    const QDate first(calendar.yearShown(), calendar.monthShown(), 1);
    int lead = (first.dayOfWeek() - int(calendar.firstDayOfWeek()) + 7) % 7;
    if (lead == 0)
        lead = 7;
    const qint64 place = first.addDays(-lead).daysTo(day);
    if (place < 0 || place >= 42)
        return {};
    const QModelIndex cell = days->model()->index(firstRow + int(place / 7), firstColumn + int(place % 7));
    return days->visualRect(cell).center();
}

// A click on a day of the calendar's shown page, as a person picks it.
inline Result<void> clickCalendarDay(Laps& laps, const QString& key, QWidget& screen,
                                     QCalendarWidget& calendar, QDate day) {
    const QPoint cell = calendarDayCell(calendar, day);
    auto* days = calendar.findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    if (!days || cell.isNull())
        return Failure{QStringLiteral("%1 is not on the calendar's page").arg(day.toString(Qt::ISODate))};
    return timeStep(laps, key, screen,
                    [&] { QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, cell); });
}

} // namespace braidmere::bench
