#pragma once

#include "core/Result.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

namespace braidmere::bench {

// The salon the benchmarks run on: a working copy of a generated salon in a program folder of its own
// (the cached salon is never written), started once by the program. The rows each path works on are
// the path's own business (see paths/).
struct BenchSalon {
    QString cached; // the generated salon it was copied from
    QString home;
    QString database;
    QString userFile;

    // What the salon holds, for the table's heading.
    QList<QPair<QString, qint64>> rows;

    // Copies the cached salon into the program folder (which BRAIDMERE_HOME is set to) and starts the
    // program's database on it.
    static Result<BenchSalon> open(const QString& cachedSalon, const QString& programFolder);
};

} // namespace braidmere::bench
