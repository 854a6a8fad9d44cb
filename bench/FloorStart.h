#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace braidmere::bench {

class BareDatabase;

// The SQL of the program's start on a current file, run bare on `main` (the program opens its second
// connection beside it): the tables counted, the schema read, the old index name dropped, the saved
// queries (name, CREATE statement) dropped, made again and checked, the blank phones filled.
void runStartSql(BareDatabase& main, const QList<QPair<QString, QString>>& views);

} // namespace braidmere::bench
