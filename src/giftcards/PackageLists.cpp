/*
 * Keeps the two package pick lists, each a table of ID and PackageName, with one set of functions.
 * PackageList::of supplies each kind's table name and screen texts, and every query writes that
 * table name into its SQL text. Reads go through PackageListEntries, which PackageListNames
 * reduces to names. Adds and renames check the name's width first and store the name as typed.
 */
#include "giftcards/PackageLists.h"

#include "core/ScreenNames.h"
#include "data/Connections.h"
#include "data/DataAccess.h"

namespace braidmere {

namespace {

// An empty name is kept as an empty text, never as no value.
QString asTyped(const QString& name) {
    // A null QString would be bound as SQL NULL; "" stores an empty name as empty text instead.
    return name.isNull() ? QStringLiteral("") : name;
}

Result<void> checkWidth(const QString& name) {
    // QString::size counts UTF-16 units. A name of 50 passes, while one of 51 is refused before
    // any write.
    if (name.size() > kPackageListNameWidth)
        return Failure{
            QStringLiteral("A package name can be at most %1 characters.").arg(kPackageListNameWidth)};
    return success();
}

} // namespace

const PackageList& PackageList::of(PackageListKind kind) {
    // Both statics are built on the first call, and the references returned stay valid for the
    // rest of the program.
    static const PackageList types{
        .kind = PackageListKind::Types,
        .screenName = screens::frmRenewalAdd,
        .caption = QStringLiteral("Add Package Types"),
        .table = QStringLiteral("Renewal_Tbl"),
        .editFailure =
            QStringLiteral("You cannot edit something that does not yet exist. Add now or cancel."),
        .deleteFailure = QStringLiteral(
            "You cannot delete something that does not yet exist. Please add now or close this screen."),
        .helpTitle = QStringLiteral("Adding Renewal Packages"),
        .helpSecondLine = QStringLiteral("If you need to EDIT or DELETE a Renewal Package"),
        .helpThirdLine = QStringLiteral("directly click on the name of the Package to be DELETED or EDITED"),
    };
    static const PackageList names{
        .kind = PackageListKind::Names,
        .screenName = screens::frmRenewalAdd2,
        .caption = QStringLiteral("Add Package Names"),
        .table = QStringLiteral("Renewal2_Tbl"),
        .editFailure = QStringLiteral("You cannot edit something that does not exist. Add entry now."),
        .deleteFailure = QStringLiteral(
            "You cannot delete something that does not yet exist. Add now or close this screen."),
        .helpTitle = QStringLiteral("Adding Renewal Packages by Name"),
        .helpSecondLine = QStringLiteral("If you need to EDIT or DELETE a Renewal Package By Name"),
        .helpThirdLine =
            QStringLiteral("directly click on the name of the Package Name to be DELETED or EDITED"),
    };
    // Any kind other than Types gets the names list.
    return kind == PackageListKind::Types ? types : names;
}

Result<std::vector<PackageListEntry>> PackageListEntries(const PackageList& list) {
    std::vector<PackageListEntry> entries;
    Result<void> read =
        Read(GetConnection(),
             {QStringLiteral("SELECT ID, PackageName FROM %1 ORDER BY PackageName, ID").arg(list.table)},
             [&entries](const DataRow& row) {
                 entries.push_back({row.int64(0), row.text(1)});
             });
    if (!read)
        return Failure{read.error()};
    return entries;
}

Result<QStringList> PackageListNames(const PackageList& list) {
    // Reusing the entries keeps the names in the same order and lets errors pass through
    // unchanged.
    const Result<std::vector<PackageListEntry>> entries = PackageListEntries(list);
    if (!entries)
        return Failure{entries.error()};
    QStringList names;
    for (const PackageListEntry& entry : entries.value())
        names << entry.name;
    return names;
}

Result<qint64> AddPackageListEntry(const PackageList& list, const QString& name) {
    if (Result<void> fits = checkWidth(name); !fits)
        return Failure{fits.error()};
    Result<Written> added =
        Write(GetConnection(),
              {QStringLiteral("INSERT INTO %1 (PackageName) VALUES (?)").arg(list.table), {asTyped(name)}});
    if (!added)
        return Failure{added.error()};
    // If the write reports no new key, 0 is returned.
    return added.value().newKey.value_or(0);
}

Result<int> RenamePackageListEntry(const PackageList& list, qint64 id, const QString& name) {
    if (Result<void> fits = checkWidth(name); !fits)
        return Failure{fits.error()};
    Result<Written> renamed =
        Write(GetConnection(), {QStringLiteral("UPDATE %1 SET PackageName = ? WHERE ID = ?").arg(list.table),
                                {asTyped(name), id}});
    if (!renamed)
        return Failure{renamed.error()};
    // changed is the number of rows updated, so it is 0 when no row has this ID.
    return int(renamed.value().changed);
}

Result<int> RemovePackageListEntry(const PackageList& list, qint64 id) {
    Result<Written> removed =
        Write(GetConnection(), {QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(list.table), {id}});
    if (!removed)
        return Failure{removed.error()};
    // As with renaming, 0 means no row had this ID.
    return int(removed.value().changed);
}

} // namespace braidmere
