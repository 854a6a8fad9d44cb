#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace braidmere {

// The two vocabularies the renewal-packages screen offers in its pick lists: the package types
// (Renewal_Tbl) and the package names (Renewal2_Tbl), each an ID and a name, kept by one editor class
// that differs only in these texts.
enum class PackageListKind { Types, Names };

struct PackageList {
    PackageListKind kind;
    QString screenName; // the editor's given name
    QString caption;
    QString table;
    QString editFailure;
    QString deleteFailure;
    QString helpTitle;
    QString helpSecondLine;
    QString helpThirdLine;

    static const PackageList& of(PackageListKind kind);
};

struct PackageListEntry {
    qint64 id = 0;
    QString name;
};

// The longest name the lists keep.
inline constexpr int kPackageListNameWidth = 50;

// The entries by name.
Result<std::vector<PackageListEntry>> PackageListEntries(const PackageList& list);
// Only the names, by name: a pick list's entries.
Result<QStringList> PackageListNames(const PackageList& list);
// Names are kept as typed, an empty one too; the same name may stand twice. A name longer than the column
// is refused.
Result<qint64> AddPackageListEntry(const PackageList& list, const QString& name);
// The number of entries renamed or removed: 0 when no entry has that ID.
Result<int> RenamePackageListEntry(const PackageList& list, qint64 id, const QString& name);
Result<int> RemovePackageListEntry(const PackageList& list, qint64 id);

} // namespace braidmere
