// Rules that reach the database beside the data folder, and multiply by hand.
Result<QSqlQuery> prices = RunBound(GetConnection(), sql);
__int128 total = 0;
QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
// Words of them in comments and texts are no use of them: RunBound, QSqlQuery, __int128.
const QString said = QStringLiteral("RunBound and QSqlQuery are gone");
