#pragma once

#include "core/Money.h"
#include "core/Result.h"
#include "shell/record/RecordSource.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace braidmere::bench {

// The salon the benchmarks run on: a working copy of a generated salon in a program folder of its own
// (the cached salon is never written), started once by the program, and the rows the paths work on.
struct BenchSalon {
    QString home;
    QString database;
    QString userFile;

    // What the salon holds, for the table's heading.
    QList<QPair<QString, qint64>> rows;
    qint64 ledgerRows = 0;
    qint64 lastAccountId = 0;

    // A ticket of ten lines, its date, and the totals its Orders row holds.
    qint64 ticketId = 0;
    QDate ticketDate;
    QList<qint64> ticketTotals; // RetailTotal ... AllTotal, in TicketTotals' order

    // A posting of one of that ticket's service lines, as Post makes it.
    QString description;
    QString accountType;
    Money deposit;
    Money withdrawal;
    qint64 paymentId = 0;

    // The front desk's login and a right it holds.
    QString userName;
    QString userPassword;
    int area = 0;

    // The ledger screen's rows, with names as the table spells them.
    RecordSource ledgerSource;

    // Copies the cached salon into the program folder (which BRAIDMERE_HOME is set to), starts the
    // program's database on it and reads the rows above.
    static Result<BenchSalon> open(const QString& cachedSalon, const QString& programFolder);
};

} // namespace braidmere::bench
