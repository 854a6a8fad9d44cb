/*
 * Turns the time clock's typed boxes into a checked period write, reads stored periods back, and
 * builds the SQL texts for the search grid and the schedule report's range condition. PrepareSave
 * checks the boxes in a fixed order, reads the two dates, relabels each time, and then asks
 * compute2 for the total. storedPeriod unpacks the sixteen period columns for ReadPeriod and
 * StoreFirstTotal. The grid's SELECT texts are cached by list kind and sort column. TimeColumns
 * and GridColumns fix the column order that the time indexes and the SELECT lists depend on.
 */
#include "staff/Schedules.h"

#include "core/Dates.h"
#include "core/TimeOfDay.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/Schema.h"

#include <QHash>

#include <algorithm>

namespace braidmere::Schedules {

namespace {

// storedPeriod reads these sixteen columns by position, so their order must stay: two dates, then
// each day's in and out from Sunday on.
const QString kPeriodColumns = QStringLiteral(
    "DateScheduledBegin, DateScheduledEnd, SundayTime, SundayTimeE, MondayTime, MondayTimeE, TuesdayTime, "
    "TuesdayTimeE, WednesdayTime, WednesdayTimeE, ThursdayTime, ThursdayTimeE, FridayTime, FridayTimeE, "
    "SaturdayTime, SaturdayTimeE");

// Unpacks a period from `row`, starting at column `from`. ReadPeriod passes 0, and StoreFirstTotal
// passes 2 because the key and kept total come first.
SchedulePeriod storedPeriod(const DataRow& row, int from) {
    SchedulePeriod period;
    // A date that does not read leaves a null QDate instead of failing, and compute2 then decides
    // what to make of it.
    period.begin = dates::fromIso(row.text(from)).value_or(QDate());
    period.end = dates::fromIso(row.text(from + 1)).value_or(QDate());
    // Day `day` has its in time at from+2+2·day and its out time one column later. For example,
    // Monday (day 1) read with from 2 takes columns 6 and 7.
    for (int day = 0; day < 7; ++day) {
        period.in[size_t(day)] = row.text(from + 2 + day * 2);
        period.out[size_t(day)] = row.text(from + 3 + day * 2);
    }
    return period;
}

// What the grid sorts a column by: a time by its time of day (the stored "9:00 AM" labels, and the
// 24-hour texts of older files), an empty one first; every other column by its stored value, which is
// chronological for dates and numeric for numbers.
QString scheduleSortKey(const QString& column) {
    // Only the fourteen time columns are matched, ignoring case. Any other column name is returned
    // unchanged as its own key.
    const auto& times = TimeColumns();
    if (std::find_if(times.begin(), times.end(), [&](const QString& time) {
            return time.compare(column, Qt::CaseInsensitive) == 0;
        }) == times.end())
        return column;
    // A time column is sorted by the expression schema::timeOfDayMinutes builds from it, not by
    // its stored text.
    return schema::timeOfDayMinutes(column);
}

// Only a grid column can reach the SQL. An unknown or empty sortColumn falls back to the first
// grid column, EmpSchedID.
QString scheduleOrder(const QString& sortColumn) {
    const QString& column =
        GridColumns().contains(sortColumn, Qt::CaseInsensitive) ? sortColumn : GridColumns().first();
    // EmpSchedID comes second so that rows with equal values keep a fixed order.
    return QStringLiteral(" ORDER BY %1, EmpSchedID").arg(scheduleSortKey(column));
}

// One text per sort column and kind of list, made once, so each is kept prepared.
const QString& scheduleListText(bool within, const QString& sortColumn) {
    // Holds at most two texts per grid column, "w:" for within and "a:" for all. The column name
    // is lowercased, so "lastname" and "LastName" share one entry.
    static QHash<QString, QString> texts;
    const QString key = (within ? QStringLiteral("w:") : QStringLiteral("a:")) + sortColumn.toLower();
    auto found = texts.find(key);
    if (found == texts.end()) {
        QString text = QStringLiteral("SELECT ") + GridColumns().join(QStringLiteral(", ")) +
                       QStringLiteral(" FROM EmpSchedule");
        if (within)
            text += QStringLiteral(" WHERE ") + WithinCondition();
        // The list text joins every grid column, adds WithinCondition's placeholders only for the
        // within kind, and ends with the ORDER BY clause.
        found = texts.insert(key, text + scheduleOrder(sortColumn));
    }
    return *found;
}

} // namespace

// In and out times alternate from Sunday on: an even index is a day's in time and the next odd
// index is its out time. PrepareSave, TimeCaption and GridColumns all rely on this order.
const std::array<QString, 14>& TimeColumns() {
    static const std::array<QString, 14> columns = {
        QStringLiteral("SundayTime"),    QStringLiteral("SundayTimeE"),    QStringLiteral("MondayTime"),
        QStringLiteral("MondayTimeE"),   QStringLiteral("TuesdayTime"),    QStringLiteral("TuesdayTimeE"),
        QStringLiteral("WednesdayTime"), QStringLiteral("WednesdayTimeE"), QStringLiteral("ThursdayTime"),
        QStringLiteral("ThursdayTimeE"), QStringLiteral("FridayTime"),     QStringLiteral("FridayTimeE"),
        QStringLiteral("SaturdayTime"),  QStringLiteral("SaturdayTimeE")};
    return columns;
}

// column / 2 gives the day and the parity picks in or out. For example, column 5 gives the out
// caption of day 2.
QString TimeCaption(int column) {
    return column % 2 == 0 ? schedule::inCaption(column / 2) : schedule::outCaption(column / 2);
}

// Each refusal stops the save at the first failing step. Blank times are allowed and stay empty,
// while a time that does not read is refused with its box's caption.
Result<PeriodWrite, SaveRefusal> PrepareSave(const PeriodTexts& texts) {
    using Kind = SaveRefusal::Kind;
    if (texts.employeeId.isEmpty())
        return SaveRefusal{Kind::NoEmployee, QStringLiteral(" You must now click cancel, since you did not "
                                                            "choose to enter an employee.")};
    if (texts.begin.isEmpty())
        return SaveRefusal{Kind::NoBegin,
                           QStringLiteral("You must enter a Date for the Begin Schedule Period.")};
    if (texts.end.isEmpty())
        return SaveRefusal{Kind::NoEnd, QStringLiteral("You must enter a Date for the End Schedule Period")};
    SchedulePeriod period;
    const std::pair<const QString*, QDate*> days[] = {{&texts.begin, &period.begin},
                                                      {&texts.end, &period.end}};
    // Both dates go through one loop. Comparing the text's address to &texts.begin picks which
    // caption the refusal names.
    for (const auto& [text, date] : days) {
        const std::optional<QDate> read = dates::parse(text->trimmed());
        if (!read || !dates::isStorable(*read))
            return SaveRefusal{Kind::NotADate,
                               QStringLiteral("%1 \"%2\" is not a date. Type a date such as 3/2/2025.")
                                   .arg(text == &texts.begin ? QStringLiteral("Date Schedule Begin:")
                                                             : QStringLiteral("Date Schedule End"),
                                        *text)};
        *date = *read;
    }
    // The same day for begin and end is allowed. Only an end before the begin is refused.
    if (period.end < period.begin)
        return SaveRefusal{Kind::EndBeforeBegin, schedule::endBeforeBeginText()};
    PeriodWrite write;
    for (int i = 0; i < 14; ++i) {
        const QString& typed = texts.times[size_t(i)];
        // A box holding only blanks counts as no time. Its write slot stays empty and so does the
        // period's.
        if (typed.trimmed().isEmpty())
            continue;
        const std::optional<int> minutes = timeofday::parseMinutes(typed);
        if (!minutes)
            return SaveRefusal{Kind::NotATime, schedule::notATimeText(TimeCaption(i), typed)};
        // Each time is stored as its label from the parsed minutes, not as typed, so every
        // spelling of one time is written the same way.
        write.times[size_t(i)] = timeofday::label(*minutes);
    }
    // The period gets the labels rather than the typed texts, so compute2 totals exactly what will
    // be written.
    for (int day = 0; day < 7; ++day) {
        period.in[size_t(day)] = write.times[size_t(day * 2)];
        period.out[size_t(day)] = write.times[size_t(day * 2 + 1)];
    }
    const Result<ScheduledHours> total = compute2(period);
    // A total that cannot be worked out is reported as a NotATime refusal carrying compute2's
    // message.
    if (!total)
        return SaveRefusal{Kind::NotATime, total.error()};
    write.total = total.value();
    return write;
}

Result<std::optional<SchedulePeriod>> ReadPeriod(QSqlDatabase db, const QVariant& schedule) {
    static const QString text =
        QStringLiteral("SELECT ") + kPeriodColumns + QStringLiteral(" FROM EmpSchedule WHERE EmpSchedID = ?");
    // Stays empty when no row matches, which gives the caller "nothing" instead of a failure.
    std::optional<SchedulePeriod> period;
    const Result<void> read =
        Read(db, {text, {schedule}}, [&](const DataRow& row) { period = storedPeriod(row, 0); });
    if (!read)
        return Failure{read.error()};
    return period;
}

Result<void> StoreFirstTotal() {
    QSqlDatabase db = GetConnection();
    static const QString text = QStringLiteral("SELECT EmpSchedID, AllTotalHours, ") + kPeriodColumns +
                                QStringLiteral(" FROM EmpSchedule ORDER BY EmpSchedID LIMIT 1");
    QVariant key;
    QVariant kept;
    SchedulePeriod period;
    // With LIMIT 1 the callback runs at most once. If it never runs, key stays invalid.
    const Result<void> read = Read(db, {text, {}}, [&](const DataRow& row) {
        key = row.value(0);
        kept = row.value(1);
        period = storedPeriod(row, 2);
    });
    if (!read)
        return Failure{read.error()};
    // An invalid key means the table is empty, so there is nothing to store.
    if (!key.isValid())
        return success();
    const Result<ScheduledHours> total = compute2(period);
    if (!total)
        return Failure{QStringLiteral("The total hours of schedule %1 were not worked out: %2")
                           .arg(key.toString(), total.error())};
    bool number = false;
    const double stored = kept.toDouble(&number);
    // The write is skipped only when the kept total is non-null, reads as a number, and equals the
    // new total exactly. A null or non-numeric kept total is always rewritten.
    if (!kept.isNull() && number && stored == total.value().stored())
        return success();
    const Result<Written> written =
        Write(db, {QStringLiteral("UPDATE EmpSchedule SET AllTotalHours = ? WHERE EmpSchedID = ?"),
                   {total.value().stored(), key}});
    if (!written)
        return Failure{written.error()};
    return success();
}

// Rows come out in EmployeeID order. A read failure returns no partial list.
Result<QList<std::pair<QVariant, QString>>> PickerEmployees() {
    QSqlDatabase db = GetConnection();
    QList<std::pair<QVariant, QString>> employees;
    const Result<void> read =
        Read(db, {QStringLiteral("SELECT EmployeeID, LastName FROM Employees ORDER BY EmployeeID"), {}},
             [&](const DataRow& row) {
                 employees.append({row.value(0), row.text(1)});
             });
    if (!read)
        return Failure{read.error()};
    return employees;
}

// The six fixed columns followed by TimeColumns, twenty in all. Their order is also the column
// order of every grid SELECT.
const QStringList& GridColumns() {
    static const QStringList columns = [] {
        QStringList all{QStringLiteral("EmpSchedID"),         QStringLiteral("EmployeeID"),
                        QStringLiteral("LastName"),           QStringLiteral("AllTotalHours"),
                        QStringLiteral("DateScheduledBegin"), QStringLiteral("DateScheduledEnd")};
        for (const QString& time : TimeColumns())
            all << time;
        return all;
    }();
    return columns;
}

Statement AllPeriods(const QString& sortColumn) {
    return {scheduleListText(false, sortColumn), {}};
}

const QString& WithinCondition() {
    // A period lies inside when it begins on or after the first day and ends on or before the last. Read
    // as two searches of an index each: those beginning inside the range, and those typed backwards
    // (beginning after their end) that begin after it, so no range walks the whole table.
    static const QString condition = QStringLiteral(
        "EmpSchedID IN (SELECT EmpSchedID FROM EmpSchedule WHERE DateScheduledBegin >= ? AND "
        "DateScheduledBegin <= ? AND DateScheduledEnd <= ? UNION ALL SELECT EmpSchedID FROM EmpSchedule "
        "WHERE DateScheduledBegin > DateScheduledEnd AND DateScheduledEnd <= ? AND DateScheduledBegin > ? "
        "AND DateScheduledBegin >= ?)");
    return condition;
}

// The values follow the condition's six placeholders in order: first, last, last for the forward
// branch, then last, last, first for the backward branch.
QVariantList WithinValues(QDate first, QDate last) {
    return {first, last, last, last, last, first};
}

Statement PeriodsWithin(QDate first, QDate last, const QString& sortColumn) {
    return {scheduleListText(true, sortColumn), WithinValues(first, last)};
}

Result<std::optional<std::pair<QDate, QDate>>> ReadRange(const QString& first, const QString& last) {
    // Only two truly empty texts mean "no range". Blanks in both boxes fall through to the next
    // check and fail.
    if (first.isEmpty() && last.isEmpty())
        return std::optional<std::pair<QDate, QDate>>();
    // One box empty or holding only blanks is a failure, even if the other box holds a date.
    if (first.trimmed().isEmpty() || last.trimmed().isEmpty())
        return Failure{
            QStringLiteral("Enter a date in both boxes, or the same date in both to search one day.")};
    std::pair<QDate, QDate> range;
    // Each box is trimmed before parsing. A refusal quotes the text as typed, blanks included.
    for (const auto& [text, date] : {std::pair{&first, &range.first}, std::pair{&last, &range.second}}) {
        const std::optional<QDate> read = dates::parse(text->trimmed());
        if (!read || !dates::isStorable(*read))
            return Failure{QStringLiteral("\"%1\" is not a date. Enter dates such as 5/5/02.").arg(*text)};
        *date = *read;
    }
    return std::optional<std::pair<QDate, QDate>>(range);
}

} // namespace braidmere::Schedules
