// Runs one of the program's multi-row writes on the database of $BRAIDMERE_HOME, as the program would,
// and dies by SIGKILL just before its Nth change to a file, when asked to:
//
//     crash_writer <write> [<kill at> [abort]]
//
// Just before it is killed it prints "killed" on standard output, so that the caller tells that death from
// any other: a sanitizer's finding aborts the program, which "abort" does in place of the kill.
// Every write, truncation, sync and deletion SQLite makes on any of its files (the database, its log and
// journals, a backup's copy) counts one change. Without a kill point the write runs whole and its count
// is printed on standard output ("changes N"); a failed write prints its error on standard error and
// exits 1. The write "users" rewrites the user file in turn with the users it holds and with one more
// (Kim), without end, printing "ready" once it has begun: it is killed at a moment of the caller's
// choosing.
#include "appointments/RecurringSeries.h"
#include "books/LedgerRepost.h"
#include "books/PostTransaction.h"
#include "catalogue/ProductEntry.h"
#include "catalogue/ProductStock.h"
#include "catalogue/PurchaseOrders.h"
#include "checkout/PostTicket.h"
#include "checkout/TicketTender.h"
#include "core/AppContext.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseMaintenance.h"
#include "data/DatabaseStartup.h"
#include "giftcards/CarryOverPurge.h"
#include "giftcards/GiftCredits.h"
#include "ledger/AccountTypeRecords.h"
#include "ledger/BusinessLedgerRecords.h"
#include "ledger/CheckRecords.h"
#include "ledger/PayableRecords.h"
#include "payroll/PaycheckRecords.h"
#include "record/RecordCursor.h"
#include "tickets/TicketLines.h"
#include "users/Auth.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>

#include <unistd.h>

using namespace braidmere;

namespace {

// The kill counter: a VFS in front of the default one, counting every change to a file.
long g_changes = 0;
long g_killAt = 0;
bool g_abortAtKill = false;
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_counting;
sqlite3_io_methods g_methods;

void change() {
    if (++g_changes != g_killAt)
        return;
    if (g_abortAtKill)
        std::abort();
    // Unbuffered: nothing written through stdio leaves the program once it is killed.
    static constexpr char kKilled[] = "killed\n";
    if (::write(STDOUT_FILENO, kKilled, sizeof kKilled - 1) < 0)
        std::abort();
    std::raise(SIGKILL);
}

struct CountedFile {
    sqlite3_file base;
    sqlite3_file* real; // SQLite's own file, in the bytes that follow this one
};

sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<CountedFile*>(file)->real;
}

int fileClose(sqlite3_file* f) {
    return real(f)->pMethods->xClose(real(f));
}
int fileRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
}
int fileWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    change();
    return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) {
    change();
    return real(f)->pMethods->xTruncate(real(f), size);
}
int fileSync(sqlite3_file* f, int flags) {
    change();
    return real(f)->pMethods->xSync(real(f), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
int fileLock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xLock(real(f), level);
}
int fileUnlock(sqlite3_file* f, int level) {
    return real(f)->pMethods->xUnlock(real(f), level);
}
int fileReserved(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int fileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int fileSector(sqlite3_file* f) {
    return real(f)->pMethods->xSectorSize(real(f));
}
int fileDevice(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int fileShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* f) {
    real(f)->pMethods->xShmBarrier(real(f));
}
int fileShmUnmap(sqlite3_file* f, int deleteFlag) {
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int fileFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return real(f)->pMethods->xFetch(real(f), offset, amount, out);
}
int fileUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return real(f)->pMethods->xUnfetch(real(f), offset, page);
}

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* counted = reinterpret_cast<CountedFile*>(file);
    counted->real = reinterpret_cast<sqlite3_file*>(counted + 1);
    const int rc = g_real->xOpen(g_real, name, counted->real, flags, outFlags);
    counted->base.pMethods = counted->real->pMethods ? &g_methods : nullptr;
    return rc;
}
int vfsDelete(sqlite3_vfs*, const char* name, int syncDir) {
    change();
    return g_real->xDelete(g_real, name, syncDir);
}
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return g_real->xAccess(g_real, name, flags, out);
}
int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return g_real->xFullPathname(g_real, name, size, out);
}
void* vfsDlOpen(sqlite3_vfs*, const char* name) {
    return g_real->xDlOpen(g_real, name);
}
void vfsDlError(sqlite3_vfs*, int size, char* out) {
    g_real->xDlError(g_real, size, out);
}
void (*vfsDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return g_real->xDlSym(g_real, handle, symbol);
}
void vfsDlClose(sqlite3_vfs*, void* handle) {
    g_real->xDlClose(g_real, handle);
}
int vfsRandomness(sqlite3_vfs*, int size, char* out) {
    return g_real->xRandomness(g_real, size, out);
}
int vfsSleep(sqlite3_vfs*, int microseconds) {
    return g_real->xSleep(g_real, microseconds);
}
int vfsCurrentTime(sqlite3_vfs*, double* out) {
    return g_real->xCurrentTime(g_real, out);
}
int vfsLastError(sqlite3_vfs*, int size, char* out) {
    return g_real->xGetLastError(g_real, size, out);
}
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return g_real->xCurrentTimeInt64(g_real, out);
}

// Installed as the default before the program opens its first connection.
bool installCountingVfs() {
    g_real = sqlite3_vfs_find(nullptr);
    if (!g_real || g_real->iVersion < 2)
        return false;
    g_methods = sqlite3_io_methods{
        3,           fileClose,      fileRead,     fileWrite,   fileTruncate, fileSync,   fileSize,
        fileLock,    fileUnlock,     fileReserved, fileControl, fileSector,   fileDevice, fileShmMap,
        fileShmLock, fileShmBarrier, fileShmUnmap, fileFetch,   fileUnfetch};
    std::memset(&g_counting, 0, sizeof g_counting);
    g_counting.iVersion = 2;
    g_counting.szOsFile = int(sizeof(CountedFile)) + g_real->szOsFile;
    g_counting.mxPathname = g_real->mxPathname;
    g_counting.zName = "braidmere-counting";
    g_counting.xOpen = vfsOpen;
    g_counting.xDelete = vfsDelete;
    g_counting.xAccess = vfsAccess;
    g_counting.xFullPathname = vfsFullPathname;
    g_counting.xDlOpen = vfsDlOpen;
    g_counting.xDlError = vfsDlError;
    g_counting.xDlSym = vfsDlSym;
    g_counting.xDlClose = vfsDlClose;
    g_counting.xRandomness = vfsRandomness;
    g_counting.xSleep = vfsSleep;
    g_counting.xCurrentTime = vfsCurrentTime;
    g_counting.xGetLastError = vfsLastError;
    g_counting.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    return sqlite3_vfs_register(&g_counting, 1) == SQLITE_OK;
}

Result<void> opened(const std::function<Result<void>()>& write) {
    if (Result<void> open = OpenConnections(); !open)
        return open;
    Result<void> done = write();
    CloseConnections();
    return done;
}

template <class T>
Result<void> dropValue(const Result<T>& result) {
    if (!result)
        return Failure{result.error()};
    return success();
}

// A key the file in use holds, found by the statement's first column of its first row.
qint64 keyOf(const QString& sql, const QVariantList& values = {}) {
    const Result<QVariant> found = ReadValue(GetConnection(), {sql, values});
    if (!found || found.value().isNull()) {
        std::fprintf(stderr, "no key for: %s\n", qUtf8Printable(sql));
        std::exit(2);
    }
    return found.value().toLongLong();
}

qint64 productNamed(const QString& name) {
    return keyOf(QStringLiteral("SELECT ProductID FROM Products WHERE ProductName = ?"), {name});
}

// The first ticket of the file in use, which holds a product line, a service line and its posted rows.
constexpr qint64 kTicket = 1;
// The paycheck of the file in use, posted to the ledger.
constexpr qint64 kPaycheck = 1;
// The payable of the file in use, posted to the ledger.
constexpr qint64 kPayable = 1;
// The check of the file in use, posted to the ledger.
constexpr qint64 kCheck = 1;

// The users the file holds, and the same with one more, written in turn.
[[noreturn]] void rewriteUsersForever() {
    QList<UserRights> users;
    for (int i = 1; i <= Auth::CountUsers(); ++i) {
        // Kim is left out: an earlier run may have been killed after a save that held her.
        if (const UserRights user = Auth::GetUserByIndex(i); user.userName != QStringLiteral("Kim"))
            users << user;
    }
    QList<UserRights> more = users;
    UserRights added = users.value(0);
    added.userName = QStringLiteral("Kim");
    more << added;
    std::printf("ready\n");
    std::fflush(stdout);
    for (long turn = 0;; ++turn) {
        if (Result<void> written = Auth::WriteUsers(turn % 2 ? users : more); !written) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(written.error()));
            std::exit(1);
        }
    }
}

const std::map<QString, std::function<Result<void>()>>& writes() {
    static const std::map<QString, std::function<Result<void>()>> all = {
        // A sale posted to an account type that does not exist yet: the type and the ledger row.
        {QStringLiteral("post"),
         [] {
             return opened([] {
                 return dropValue(PostTransaction({.description = QStringLiteral("Cut & colour"),
                                                   .paymentId = QStringLiteral("501"),
                                                   .deposit = Money::fromUnits(452500),
                                                   .accountType = QStringLiteral("Sales - New Line"),
                                                   .date = QDate(2026, 3, 14)}));
             });
         }},
        // Twelve weekly visits booked at once.
        {QStringLiteral("series"),
         [] {
             return opened([] {
                 const appts::NewAppointment visit{.employee = QStringLiteral("Ann"),
                                                   .date = QDate(2026, 3, 16),
                                                   .startMinutes = 9 * 60,
                                                   .customer = QStringLiteral("O'Neil, Pat"),
                                                   .task = QStringLiteral("Cut")};
                 return dropValue(appts::BookSeries(visit, 45, appts::SeriesDates(visit.date, 7, 12)));
             });
         }},
        // A customer's gift carry-over cleared from a year of tickets.
        {QStringLiteral("purge"),
         [] {
             return opened([] {
                 return dropValue(
                     PurgeCarryOver(QStringLiteral("C1"), QDate(2025, 1, 1), QDate(2025, 12, 31)));
             });
         }},
        // A product line: the line, the product's stock and the ticket's totals.
        {QStringLiteral("line"),
         [] {
             return opened([] {
                 return dropValue(
                     AddTicketLine(ItemKind::Product, {kTicket, productNamed(QStringLiteral("Gel")),
                                                       QStringLiteral("3"), QStringLiteral("10")}));
             });
         }},
        // The ticket's product line removed, its stock given back and the totals recomputed.
        {QStringLiteral("unline"),
         [] {
             return opened([] {
                 return RemoveTicketLine(
                     ItemKind::Product,
                     keyOf(QStringLiteral("SELECT min(OrderDetailID) FROM OrderDetails WHERE TicketID = ?"),
                           {kTicket}));
             });
         }},
        // The ticket with its lines, their stock, its ledger rows and its Orders row.
        {QStringLiteral("delete ticket"), [] { return opened([] { return DeleteTicket(kTicket); }); }},
        // The posted ticket sold, $20.00 of it by gift certificate from its customer's balance and the rest
        // in
        // cash: the tender, the ticket posted again, its totals and change stored again.
        {QStringLiteral("sale"),
         [] {
             return opened([]() -> Result<void> {
                 const Result<TicketTender> loaded = TicketTender::load(kTicket);
                 const Result<std::optional<TicketSale>> sale = TicketSaleOf(kTicket);
                 if (!loaded || !sale || !sale.value())
                     return Failure{QStringLiteral("no ticket to sell")};
                 TicketTender tender = loaded.value();
                 tender.giftCertificate = kGiftCertificateWord;
                 tender.giftCertificateAmount = Money::fromDollars(20);
                 tender.cash = kCashWord;
                 tender.cashAmount = Money::fromDollars(120);
                 tender.tendered = tender.tenderTotal();
                 tender.settle(sale.value()->allTotal);
                 return dropValue(StoreSale(kTicket, tender));
             });
         }},
        // The ticket posted again: its own ledger rows replaced.
        {QStringLiteral("post ticket"), [] { return opened([] { return dropValue(PostTicket(kTicket)); }); }},
        // A paycheck posted again: its earlier ledger row removed, the new one written, the paycheck linked
        // to it.
        {QStringLiteral("repost paycheck"),
         [] {
             return opened([] {
                 const Result<std::optional<StoredPaycheck>> stored = PaycheckRecords::read(kPaycheck);
                 if (!stored || !stored.value())
                     return Result<void>(
                         Failure{QStringLiteral("paycheck %1 is not on file").arg(kPaycheck)});
                 const StoredPaycheck& paycheck = *stored.value();
                 return dropValue(
                     RepostLedgerItem(PaycheckRecords::ledgerItem(paycheck.payrollId), paycheck.ledgerId,
                                      LedgerPosting{.description = paycheck.employeeId,
                                                    .paymentId = QString::number(paycheck.payrollId),
                                                    .withdrawal = paycheck.net,
                                                    .accountType = QStringLiteral("Payroll"),
                                                    .date = paycheck.datePaid}));
             });
         }},
        // A payable posted again: its earlier ledger row removed, the new one written, the invoice linked to
        // it.
        {QStringLiteral("repost payable"),
         [] {
             return opened([] {
                 const Result<std::optional<StoredPayable>> stored = PayableRecords::read(kPayable);
                 if (!stored || !stored.value() || !stored.value()->due)
                     return Result<void>(Failure{QStringLiteral("payable %1 is not on file").arg(kPayable)});
                 const StoredPayable& payable = *stored.value();
                 return dropValue(
                     RepostLedgerItem(PayableRecords::ledgerItem(payable.businessId), payable.ledgerId,
                                      LedgerPosting{.description = payable.invoiceNumber,
                                                    .paymentId = QString::number(payable.businessId),
                                                    .withdrawal = payable.amountDue,
                                                    .accountType = QStringLiteral("Payables"),
                                                    .date = *payable.due}));
             });
         }},
        // A check posted again: its earlier ledger row removed, the new one written, the check linked to it.
        {QStringLiteral("repost check"),
         [] {
             return opened([] {
                 const Result<std::optional<StoredCheck>> stored = CheckRecords::read(kCheck);
                 if (!stored || !stored.value() || !stored.value()->amount || !stored.value()->date)
                     return Result<void>(Failure{QStringLiteral("check %1 is not on file").arg(kCheck)});
                 const StoredCheck& check = *stored.value();
                 return dropValue(RepostLedgerItem(CheckRecords::ledgerItem(kCheck), check.ledgerId,
                                                   LedgerPosting{.description = check.memo,
                                                                 .paymentId = check.checkNumber,
                                                                 .withdrawal = *check.amount,
                                                                 .accountType = QStringLiteral("Checks"),
                                                                 .date = *check.date}));
             });
         }},
        // The first ledger row, posted as a check, a paycheck and a payable, whose links go with it.
        {QStringLiteral("delete ledger row"),
         [] { return opened([] { return BusinessLedgerRecords::deleteRow(GetConnection(), 1); }); }},
        // An account type renamed as its screen saves it: the type and every ledger row that carries its key.
        {QStringLiteral("rename account type"),
         [] {
             return opened([] {
                 RecordCursor types;
                 if (Result<void> open = types.open(AccountTypeRecords::source()); !open)
                     return open;
                 const QVariant key =
                     ReadValue(GetConnection(), {QStringLiteral("SELECT AccountTypeID FROM "
                                                                "AccountType WHERE AccountType = ?"),
                                                 {QStringLiteral("Sales - Cuts")}})
                         .valueOr(QVariant());
                 return types.update(key,
                                     {{QStringLiteral("AccountType"), QStringLiteral("Sales - Haircuts")}},
                                     [](QSqlDatabase db, const QVariant& type) {
                                         return AccountTypeRecords::rewriteLedgerRows(db, type);
                                     });
             });
         }},
        // A gift log row credited to a customer's gift total and marked.
        {QStringLiteral("credit"),
         [] {
             return opened([] {
                 return dropValue(CreditGiftLogRow(1, QStringLiteral("C1"), QStringLiteral("Owner"),
                                                   QDateTime(QDate(2026, 3, 14), QTime(10, 30))));
             });
         }},
        {QStringLiteral("restock"),
         [] {
             return opened([] {
                 return dropValue(RestockProduct(GetConnection(), productNamed(QStringLiteral("Shine")), 24));
             });
         }},
        // A new product saved from the entry screen's boxes.
        {QStringLiteral("product"),
         [] {
             return opened([] {
                 ProductEntry entry;
                 entry.categoryId = QString::number(
                     keyOf(QStringLiteral("SELECT CategoryID FROM Categories WHERE CategoryName = 'Hair'")));
                 entry.supplierId =
                     QString::number(keyOf(QStringLiteral("SELECT min(SupplierID) FROM Suppliers")));
                 entry.productName = QStringLiteral("O'Neil's \"Best\" Spray");
                 entry.quantityPerUnit = QStringLiteral("12");
                 entry.unitPrice = QStringLiteral("30");
                 entry.unitsInStock = QStringLiteral("3");
                 entry.unitsOnOrder = QStringLiteral("0");
                 entry.reorderLevel = QStringLiteral("2");
                 entry.salesPrice = QStringLiteral("8.50");
                 entry.wholesalePrice = QStringLiteral("4");
                 entry.stateTax = QStringLiteral("6.5");
                 entry.barcode = QStringLiteral("0123456789012");
                 entry.wholesaleAmount = QStringLiteral("2.50");
                 return dropValue(StoreNewProduct(entry));
             });
         }},
        // Two products deleted from the catalogue at once.
        {QStringLiteral("delete products"),
         [] {
             return opened([] {
                 return DeleteCatalogueRows(
                     GetConnection(), QStringLiteral("Products"), QStringLiteral("ProductID"),
                     {productNamed(QStringLiteral("Shine")), productNamed(QStringLiteral("Gel"))});
             });
         }},
        // An order of three lines to the vendor: its row with the total, then its lines.
        {QStringLiteral("order"),
         [] {
             return opened([] {
                 const qint64 vendor = keyOf(QStringLiteral("SELECT min(SupplierID) FROM Suppliers"));
                 const QList<OrderLine> lines = {{productNamed(QStringLiteral("Shine")),
                                                  Quantity::fromUnits(240'000), Money::fromUnits(30'000)},
                                                 {productNamed(QStringLiteral("Gel")),
                                                  Quantity::fromUnits(25'000), Money::fromUnits(41'250)},
                                                 {productNamed(QStringLiteral("Shine")),
                                                  Quantity::fromUnits(10'000), Money::fromUnits(29'900)}};
                 return dropValue(StorePurchaseOrder(QDate(2026, 3, 14), vendor, lines));
             });
         }},
        // The file's first order deleted by its number, with its lines.
        {QStringLiteral("delete order"),
         [] {
             return opened([] {
                 return DeletePurchaseOrder(keyOf(QStringLiteral("SELECT min(PONumber) FROM PurchaseOrder")));
             });
         }},
        // What every start does: an old file gets the full schema, step by step.
        {QStringLiteral("upgrade"),
         [] {
             Result<void> started = StartDatabase();
             CloseConnections();
             return started;
         }},
        {QStringLiteral("compact"), [] { return DatabaseMaintenance().CompactDatabaseFile(); }},
        {QStringLiteral("backup"),
         [] {
             return opened([] {
                 return dropValue(BackupDatabase(
                     DatabasePath(),
                     QDir(qEnvironmentVariable("BRAIDMERE_HOME")).filePath(QStringLiteral("backups"))));
             });
         }},
    };
    return all;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString write = arguments.value(1);
    g_killAt = arguments.value(2).toLong();
    g_abortAtKill = arguments.value(3) == QStringLiteral("abort");
    if (write == QStringLiteral("users"))
        rewriteUsersForever();
    const auto found = writes().find(write);
    if (found == writes().end()) {
        QStringList names{QStringLiteral("users")};
        for (const auto& [name, run] : writes())
            names << name;
        std::fprintf(stderr, "usage: crash_writer <%s> [<kill at> [abort]]\n",
                     qUtf8Printable(names.join(u'|')));
        return 2;
    }
    if (!installCountingVfs()) {
        std::fprintf(stderr, "the counting VFS could not be installed\n");
        return 2;
    }
    if (Result<void> done = found->second(); !done) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(done.error()));
        return 1;
    }
    std::printf("changes %ld\n", g_changes);
    return 0;
}
