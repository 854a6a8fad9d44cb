#pragma once

#include "BenchPaths.h"
#include "KeptRows.h"
#include "Laps.h"
#include "StatementCounter.h"
#include "WholeWait.h"

#include "platform/screens/FitOnScreen.h"
#include "platform/screens/ScreenHost.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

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

// A screen that opens as a window of its own, shown as the program's screen registry shows one: placed
// and sized by FitOnScreen (to its contents, within the screen) and shown, never at a size of the bench's.
inline void showAsWindow(QWidget& screen) {
    FitOnScreen(screen);
    screen.show();
    screen.raise();
    screen.activateWindow();
}

// A screen the registry opens filling its area (ScreenOpening::FillsArea: the day book), shown as large as
// the bench's screen lets it be, where it paints every row and column that area shows.
inline void showFillingArea(QWidget& screen) {
    showAsWindow(screen);
    if (const QScreen* desk = screen.screen())
        screen.setGeometry(desk->availableGeometry());
}

// A screen opened from an empty page cache to its painting, whole under `key` + ".whole", with its parts
// beside it: made (".build"), read (`key` itself) and shown and painted (".shown"), at the size it opens
// at as the program shows it (showAsWindow). `make` builds it.
template <class Screen, class Make>
Result<void> timeOpenInParts(Laps& laps, const QString& key, std::unique_ptr<Screen>& screen, Make make) {
    emptyOursPageCache();
    return timeOpen(laps, key + QStringLiteral(".whole/ours"), [&]() -> QWidget* {
        laps.restart();
        screen = make();
        laps.lap(key + QStringLiteral(".build/ours"));
        laps.restart();
        screen->load();
        laps.lap(key + QStringLiteral("/ours"));
        laps.restart();
        showAsWindow(*screen);
        QApplication::processEvents();
        laps.lap(key + QStringLiteral(".shown/ours"));
        return screen.get();
    });
}

template <class Screen>
Result<void> timeOpenInParts(Laps& laps, const QString& key, std::unique_ptr<Screen>& screen) {
    return timeOpenInParts(laps, key, screen, [] { return std::make_unique<Screen>(); });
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
        showAsWindow(*screen);
        return screen.get();
    });
    if (!opened)
        return opened;
    return nothingAsked();
}

// The next of the program's dialogs answered as a person answers it: the button of this name pressed
// (the dialog is not shown: the bench shows no prompts). Its result code is what the press left; a dialog
// without the button is rejected.
inline void answerNextDialogWith(const QString& button) {
    answerNextDialog([button](QDialog& dialog) {
        auto* pressed = dialog.findChild<QAbstractButton*>(button);
        if (!pressed)
            return int(QDialog::Rejected);
        pressed->click();
        return dialog.result();
    });
}

// A find's button pressed on its shown screen, the text it asks for answered as a person types it, timed
// whole under `key` from the press to the last repaint; `before` and `after` (finer laps) run inside the
// step, around the press. A find that asked anything but its one prompt fails.
inline Result<void> timeFind(Laps& laps, const QString& key, QWidget& screen, QAbstractButton& button,
                             const QString& typed, const std::function<void()>& before = {},
                             const std::function<void()>& after = {}) {
    answerNextInput(typed);
    const Result<void> found = timeStep(laps, key, screen, [&] {
        if (before)
            before();
        QTest::mouseClick(&button, Qt::LeftButton);
        if (after)
            after();
    });
    const QStringList asked = takeAsked();
    if (!found)
        return found;
    if (asked.size() != 1)
        return Failure{QStringLiteral("the find asked: ") + asked.join(QStringLiteral(" | "))};
    return success();
}

// A record's Post pressed on its shown screen, timed whole under `key` from the click to the last repaint,
// its questions answered as a person who means to post answers them: a posting already made removed (Yes),
// the post's dialog confirmed (its OK); "posted" is said last. The ledger row it wrote (`postedRow`, read
// after) is taken away and the record and its earlier row put back, untimed, so the salon stays as
// generated. A post that asked anything else, or wrote no new row, fails.
inline Result<void> timePost(Laps& laps, const QString& key, QWidget& screen, QAbstractButton& post,
                             const KeptPosting& kept, const std::function<qint64()>& postedRow) {
    if (kept.ledger)
        answerNext(PromptButton::Yes);
    answerNextDialogWith(QStringLiteral("cmdOk"));
    const Result<void> posted =
        timeStep(laps, key, screen, [&post] { QTest::mouseClick(&post, Qt::LeftButton); });
    const QStringList asked = takeAsked();
    const qint64 earlier = kept.ledger ? kept.ledger->id.toLongLong() : 0;
    const qint64 written = postedRow();
    const qint64 wrote = written == earlier ? 0 : written;
    if (Result<void> back = putBackPosting(kept, wrote); !back)
        return back;
    if (!posted)
        return posted;
    if (asked.size() != (kept.ledger ? 3 : 2) ||
        !asked.last().endsWith(QStringLiteral("Transaction has been posted.")))
        return Failure{QStringLiteral("the post asked: ") + asked.join(QStringLiteral(" | "))};
    if (wrote == 0)
        return Failure{QStringLiteral("the post wrote no new ledger row")};
    return success();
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
