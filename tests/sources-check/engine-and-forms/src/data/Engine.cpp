// The data folder is the one place that runs statements through QtSql.
#include <QSqlQuery>
QSqlQuery run(QSqlDatabase db) {
    return QSqlQuery(db);
}
