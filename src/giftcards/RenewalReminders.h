#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace braidmere {

// The renewal reminders of the packages sold (RenewalPackages): those due on a day, the package types in
// use, moving reminders to another day, and the reminder report "remreport".
class RenewalReminders {
public:
    static inline const QString& kReport = screens::remreport;
    // The columns of a reminder row, in the order the list and the report show them.
    static const QStringList& columns();
    // The column that holds the keys of the stored rows a listed row stands for, "1,7".
    static inline const QString kKeys = QStringLiteral("RowKeys");

    // Which column orders the rows first: the list's and the report of one type put the type first,
    // the report of today's reminders the package name.
    enum class Order { TypeFirst, NameFirst };

    // The reminders due on the day, whatever time of day a row holds, of one type or (empty) of every
    // type. Identical rows are listed once, carrying every stored row's key.
    static Result<ReportData> due(QDate day, const QString& type = {}, Order order = Order::TypeFirst);
    // Whether any reminder is due on the day.
    static Result<bool> anyDue(QDate day);
    // Every package type that a package carries, whatever its date.
    static Result<QStringList> types();
    // Moves the reminders of these stored rows to the day; the number of rows moved.
    static Result<int> move(const QList<qint64>& keys, QDate day);
    // The keys a listed row stands for, from its kKeys text.
    static QList<qint64> keysOf(const QVariant& keys);

    // "Reminder Report": the title, page and date above; headings on every page; a line of ten values and
    // the notes under it for each reminder.
    static ReportDefinition layout();
};

} // namespace braidmere
