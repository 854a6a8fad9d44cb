#pragma once

#include "core/Result.h"

#include <QDate>
#include <QString>

#include <functional>

namespace braidmere {

// Where a backup went.
struct BackupOutcome {
    QString folder;       // the chosen folder + "/Backup - yyyy.MM.dd"
    QString databaseFile; // the snapshot, under the database's own name, in that folder
    QString userFile;     // the copy of data.ini beside it; empty when the program folder has none
};

// Told each step's share of a backup as it is done, in per cent: 0 at the start, 100 at the end.
using BackupProgress = std::function<void(int percent)>;

// "Backup - 2026.03.14": the folder of a day's backup.
QString BackupFolderName(QDate day);

// Backs the database file up into the day's folder below the destination folder (today by the
// program's clock): one consistent snapshot of the live database (the rows still in its write-ahead
// log too), taken while the program's connections stay open, written beside its final place, read
// back and checked, then put in place of that day's earlier backup; then the user file data.ini from
// the database's folder is copied beside it, since a restored database without it has no users.
// A failure names what could not be done; an earlier backup of the day is replaced only by a checked
// snapshot.
Result<BackupOutcome> BackupDatabase(const QString& source, const QString& destination,
                                     const BackupProgress& progress = {});

// Removes the partial copy that a backup cut short (the program killed as it wrote) left in its
// backup folder. Run at start-up.
void RemoveStaleBackup();

// The size of a database file as the backup window shows it: megabytes with two decimals and
// thousands separators, then "MB." (5,242,880 bytes is "5.00MB.").
QString DatabaseSizeText(qint64 bytes);

} // namespace braidmere
