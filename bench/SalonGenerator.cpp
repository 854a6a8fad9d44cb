/*
 * Builds a whole synthetic salon database from a plan and a seed. generate() lets the program's
 * own start-up create the schema, drops the program's connections, drives SalonWriter over one
 * exclusive, unjournalled connection, and finally writes the lock-screen users.
 * SalonWriter::write() fills the tables in a fixed order: catalogue, staff and customers first,
 * then tickets and appointments, then the rows that depend on what the tickets did and on the
 * bills gathered along the way. Every random value comes from one main stream, apart from the
 * calendar's and the booth renters' streams, so moving any draw changes every later row.
 */
#include "SalonGenerator.h"

#include "BareDatabase.h"
#include "BareStatement.h"
#include "SalonCalendar.h"
#include "SalonNames.h"
#include "SalonRandom.h"
#include "SalonUsers.h"
#include "SalonWords.h"

#include "core/AppContext.h"
#include "core/Money.h"
#include "core/ProgramFolder.h"
#include "core/SettingKeys.h"
#include "core/TimeOfDay.h"
#include "data/Connections.h"
#include "data/DatabaseStartup.h"
#include "data/PhoneDigits.h"
#include "ledger/AmountToWords.h"
#include "payroll/ComputePaycheck.h"
#include "staff/ScheduleHours.h"
#include "tickets/TicketTotals.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace braidmere::bench {

namespace {

namespace W = SalonWords;

// writeTickets commits and opens a new transaction after every this many tickets, and
// writeAppointments after every kAppointmentsPerTransaction bookings, so no single transaction
// holds a whole part.
constexpr int kTicketsPerTransaction = 2000;
constexpr int kAppointmentsPerTransaction = 20000;

QString iso(QDate date) {
    return date.toString(Qt::ISODate);
}

// Converts whole cents into the unit the money columns store; every price and amount bound below
// goes through Money in this way, never as raw cents.
qint64 units(qint64 cents) {
    return Money::fromCents(cents).units();
}

// Tax rates in hundredths of a per cent: 625 is 6.25 per cent.
struct Rates {
    int state = 0;
    int county = 0;
    int city = 0;
    // Example: a taxed line on an early day carries state 600, county 100 and city 50, so sum() is
    // 750, which is 7.5 per cent.
    int sum() const { return state + county + city; }
};

// A row of Categories or ServiceCategory together with the sales account type its postings credit;
// id is the 1-based position in its list, so list[i].id is i + 1.
struct Category {
    qint64 id = 0;
    QString name;
    qint64 accountTypeId = 0; // "Sales - " and the name
    QString accountType;
};

// A product or service as written to its table, kept in memory so tickets, purchase orders and the
// book can refer to it. Its prices are base prices that priceOn scales to a line's day.
struct Item {
    qint64 id = 0;
    QString name;
    int category = 0; // index into its category list
    // Retail products have a sales price and no wholesale price; back-bar products the reverse
    // (writeProducts). A service may carry both.
    qint64 salesCents = 0;
    qint64 wholesaleCents = 0;
    qint64 unitCents = 0;
    bool taxed = false;
    int minutes = 0;
    int tanMinutes = 0; // tanning services
};

// A member of staff as hired, kept in memory for the tickets, the book, payroll and the time
// clock; the hire and leave dates decide on which days the employee counts as staff.
struct Employee {
    qint64 id = 0;
    QString first;
    QString last;
    QDate hired;
    QDate left; // invalid while employed
    // Numbered as QDate numbers weekdays, Monday 1 to Sunday 7; writeEmployees sets it to id % 7 +
    // 1, so ids 6, 13, 20 … get Sunday off.
    int dayOff = 7;
    bool hourly = true;
    bool married = false;
    int dependents = 0;
    Money payRate; // an hour's pay, or a pay period's when flat
    QString bookName() const { return first + u' ' + last; }
    // Both ends are inclusive: an employee works the leaving day, and the successor in the same
    // chair is hired the next day, so a chair never has two holders on one day.
    bool activeOn(QDate day) const { return hired <= day && (!left.isValid() || day <= left); }
};

// A customer's gift and package balances grow and shrink in memory while the tickets are written,
// and are read back when the Customers rows are written afterwards.
struct Customer {
    QString id;
    QString first;
    QString last;
    QString street;
    // Points into the shared city list; set for every customer by makeCustomers, so later parts
    // dereference it without a check.
    const W::City* city = nullptr;
    Money giftIssued;
    Money giftUsed;
    Money packageIssued;
    Money packageUsed;
    QString packageName;
    QString name() const { return first + u' ' + last; }
    Money giftLeft() const { return giftIssued - giftUsed; }
    Money packageLeft() const { return packageIssued - packageUsed; }
};

struct Line {
    bool service = false;
    const Item* item = nullptr;
    qint64 salesCents = 0;
    qint64 wholesaleCents = 0;
    qint64 unitCents = 0;
    int quantity = 1;
    int discount = 0; // whole per cent
    Rates rates;
    QString employee;
};

// A bill the salon paid by check: the ledger row that posted it, and what the check and the payables
// book show.
struct Bill {
    QDate day;
    QString payee;
    QString memo;
    Money amount;
    // The check number printed on the check; it is also the PaymentID of the ledger row.
    qint64 check = 0;
    // Row id of the BusinessLedger posting, stored with the check so the check and its ledger row
    // can be matched.
    qint64 ledgerId = 0;
};

// Writes every row of one salon through one BareDatabase. It owns the in-memory catalogue, staff,
// customers and bills that later parts read, so the part order in write() matters: each part
// relies on members an earlier part filled.
class SalonWriter {
public:
    // The calendar also takes the seed but derives its own stream from it, so its days do not
    // depend on the draws made here.
    SalonWriter(const SalonPlan& plan, quint64 seed, BareDatabase& db)
        : m_plan(plan)
        , m_calendar(plan, seed)
        , m_random(seed)
        , m_rentals(seed ^ 0xB007'4E47ULL)
        , m_db(db) {
        m_clock.start();
    }

    SalonCounts write() {
        // The first transaction covers the catalogue, the staff and the customers made in memory.
        m_db.exec("BEGIN");
        saltManagerAccount();
        writeCategories();
        writeSuppliers();
        writeAddressBook();
        writeProducts();
        writeServices();
        writeEmployees();
        writeBookTables();
        writePackageLists();
        makeCustomers();
        // The ticket and appointment parts begin and commit their own batched transactions, so
        // this one must be committed first: SQLite does not allow BEGIN inside an open
        // transaction.
        m_db.exec("COMMIT");
        writeTickets();
        writeAppointments();
        m_db.exec("BEGIN");
        // The customer rows are written only now because the tickets have added gift and package
        // balances to them; their ids and names were fixed earlier by makeCustomers.
        writeCustomers();
        writeChildren();
        writeCashDrawer();
        writePurchaseOrders();
        writePayroll();
        // writeChecks reads m_bills, which postBills (during the tickets), writePurchaseOrders and
        // writePayroll fill, so it must follow all three.
        writeChecks();
        writeCompany();
        writeSchedules();
        writeBoothRentals();
        m_db.exec("COMMIT");
        return m_counts;
    }

private:
    // A linear search keeps the tables in the order they were first counted, the order in which
    // make() prints them.
    void count(const char* table, qint64 rows) {
        for (auto& entry : m_counts) {
            if (entry.first == QLatin1String(table)) {
                entry.second += rows;
                return;
            }
        }
        m_counts.append({QString::fromLatin1(table), rows});
    }

    // The start made the lock screens' manager account with a random salt; the same password with a salt
    // from the seed keeps the file the same from run to run.
    void saltManagerAccount() {
        // The salt is the main stream's first draw, so every later value of the salon follows from
        // it.
        Result<QString> stored = SalonUsers::hashed(keys::DefaultPassword.defaultValue, m_random);
        if (!stored)
            throw BareError(stored.error().toStdString());
        BareStatement update(m_db, QStringLiteral("UPDATE Users SET Passwd = ? WHERE Username = ?"));
        update.bind(1, stored.value()).bind(2, QStringLiteral("vexil")).run();
    }

    // Each part as it starts, with the seconds since the writing began: the largest sizes take minutes.
    void progress(const char* what) const {
        std::fprintf(stderr, "make_salon: %s (%.0f s)\n", what, double(m_clock.elapsed()) / 1000);
    }

    // How far a long part has come, at every twentieth of it.
    void progress(const char* what, qint64 done, qint64 total) const {
        // Prints only when done crosses a twentieth of total. With total 1000, done 50 gives 1
        // against 0 and prints; done 51 gives 1 against 1 and stays silent. A total of zero or
        // less prints nothing.
        if (total <= 0 || done * 20 / total == (done - 1) * 20 / total)
            return;
        std::fprintf(stderr, "make_salon: %lld of %lld %s (%lld%%, %.0f s)\n", static_cast<long long>(done),
                     static_cast<long long>(total), what, static_cast<long long>(done * 100 / total),
                     double(m_clock.elapsed()) / 1000);
    }

    QString phone() {
        // One of four area codes, the 555 exchange and a zero-padded four-digit line, all from the
        // main stream.
        return QStringLiteral("%1-555-%2")
            .arg(m_random.pick(std::vector<int>{480, 602, 623, 520}))
            .arg(m_random.between(0, 9999), 4, 10, QLatin1Char('0'));
    }

    // Retail prices end the way shelf prices do.
    qint64 shelfCents(int lowDollars, int highDollars) {
        static const std::vector<int> endings{0, 50, 95, 99};
        // Example: a draw of 14 dollars and the ending 95 gives 1495 cents, $14.95.
        return m_random.between(lowDollars, highDollars) * 100 + m_random.pick(endings);
    }

    // Prices rose over the years; a line copies the price of its day.
    qint64 priceOn(qint64 cents, int dayIndex) const {
        // The scale runs in ten-thousandths from 7500 on the first day towards 10000 at the end. A
        // 4000-cent base on day 0 gives (4000 * 7500 + 5000) / 10000 = 3000 cents; halfway the
        // scale is 8750 and gives 3500. The + 5000 rounds halves up.
        const qint64 scale = 7500 + 2500LL * dayIndex / m_plan.days();
        return (cents * scale + 5000) / 10000;
    }

    // The state rate changed halfway through the ten years; lines keep the rate of their day.
    Rates ratesOn(int dayIndex, bool taxed) const {
        if (!taxed)
            return {};
        // Untaxed items get all zero rates. Taxed ones get state 600 before the plan's middle day
        // and 625 from it on, with county 100 and city 50 throughout.
        return {dayIndex < m_plan.days() / 2 ? 600 : 625, 100, 50};
    }

    qint64 createAccountType(const QString& name, const char* creditDebit) {
        // Stores the Credit or Debit text as given and returns the new type's key, which callers
        // keep for their postings.
        BareStatement insert(
            m_db, QStringLiteral("INSERT INTO AccountType (AccountType, creditdebit) VALUES (?, ?)"));
        insert.bind(1, name).bind(2, QString::fromLatin1(creditDebit)).run();
        const qint64 id = m_db.lastInsertId();
        // A new type is numbered by its own key, as posting numbers the types it creates.
        BareStatement number(
            m_db,
            QStringLiteral("UPDATE AccountType SET accountnumber = AccountTypeID WHERE AccountTypeID = ?"));
        number.bind(1, id).run();
        count("AccountType", 1);
        return id;
    }

    // Writes one category per name in the order given and appends it to list. Items later find
    // their category by index into this list, so the list order must match the kinds' order.
    void writeCategoryList(const char* table, std::vector<Category>& list,
                           const std::vector<QString>& names) {
        BareStatement insert(
            m_db, QStringLiteral("INSERT INTO %1 (CategoryID, CategoryID1, CategoryName, Description) "
                                 "VALUES (?, ?, ?, ?)")
                      .arg(QLatin1String(table)));
        for (const QString& name : names) {
            Category c;
            c.id = qint64(list.size()) + 1;
            c.name = name;
            c.accountType = QStringLiteral("Sales - ") + name;
            insert.bind(1, c.id).bind(2, c.id).bind(3, name).bind(
                4, name + QStringLiteral(" sold at the front desk"));
            insert.run();
            insert.reset();
            list.push_back(c);
            count(table, 1);
        }
    }

    void writeCategories() {
        progress("catalogue");
        std::vector<QString> products;
        for (const auto& kind : W::productKinds())
            products.push_back(QString::fromUtf8(kind.category));
        // The category lists follow productKinds() and serviceKinds() in order, so a kind's index
        // is also its category's index.
        writeCategoryList("Categories", m_productCategories, products);
        std::vector<QString> services;
        for (const auto& kind : W::serviceKinds())
            services.push_back(QString::fromUtf8(kind.category));
        writeCategoryList("ServiceCategory", m_serviceCategories, services);
        // The chart of accounts as the first posting of each category made it, and the salon's own bills.
        for (auto* list : {&m_productCategories, &m_serviceCategories}) {
            // Each category gets a Credit type named "Sales - " plus its name, which the ticket
            // postings credit.
            for (Category& c : *list)
                c.accountTypeId = createAccountType(c.accountType, "Credit");
        }
        // The four Debit types are kept in members so that postBills, writePurchaseOrders and
        // writePayroll can post to them later.
        m_rentType = createAccountType(QStringLiteral("Rent"), "Debit");
        m_payrollType = createAccountType(QStringLiteral("Payroll"), "Debit");
        m_purchasesType = createAccountType(QStringLiteral("Inventory Purchases"), "Debit");
        m_utilitiesType = createAccountType(QStringLiteral("Utilities"), "Debit");
    }

    void writeSuppliers() {
        // One statement text serves both Suppliers and SuppliersS, which share these columns.
        const QString sql = QStringLiteral(
            "INSERT INTO %1 (SupplierID, SupplierID1, CompanyName, ContactName, ContactTitle, Address, City, "
            "Region, PostalCode, Country, Phone, Fax, HomePage) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?)");
        BareStatement vendors(m_db, sql.arg(QLatin1String("Suppliers")));
        qint64 id = 0;
        for (const char* vendor : W::vendors()) {
            ++id;
            // Vendors draw only from the first 18 cities; customers use the entries after them for
            // winter visitors.
            const W::City& city = W::cities()[size_t(m_random.below(18))];
            vendors.bind(1, id).bind(2, QString::number(id)).bind(3, QString::fromUtf8(vendor));
            vendors.bind(4, QString::fromUtf8(m_random.pick(W::firstNames())) + u' ' +
                                QString::fromUtf8(m_random.pick(W::lastNames())));
            vendors.bind(5, QStringLiteral("Sales Representative"));
            vendors.bind(6, QStringLiteral("%1 %2")
                                .arg(m_random.between(100, 9999))
                                .arg(QString::fromUtf8(m_random.pick(W::streets()))));
            vendors.bind(7, QString::fromUtf8(city.name)).bind(8, QString::fromUtf8(city.region));
            vendors.bind(9, QString::fromUtf8(city.postalCode)).bind(10, QStringLiteral("USA"));
            vendors.bind(11, phone()).bind(12, phone());
            vendors.bind(13, QStringLiteral("www.example.com/vendor%1").arg(id));
            vendors.run();
            vendors.reset();
            count("Suppliers", 1);
        }
        // SuppliersS holds a single row with id 1: the salon's own details.
        BareStatement salon(m_db, sql.arg(QLatin1String("SuppliersS")));
        salon.bind(1, qint64(1))
            .bind(2, QStringLiteral("1"))
            .bind(3, QStringLiteral("Willow & Shears Salon"));
        salon.bind(4, QStringLiteral("Dana Whitfield")).bind(5, QStringLiteral("Owner"));
        salon.bind(6, QStringLiteral("7040 E Main St"))
            .bind(7, QStringLiteral("Scottsdale"))
            .bind(8, QStringLiteral("AZ"));
        salon.bind(9, QStringLiteral("85251"))
            .bind(10, QStringLiteral("USA"))
            .bind(11, QStringLiteral("480-555-0142"));
        salon.bind(12, QStringLiteral("480-555-0143")).bind(13, QStringLiteral("www.example.com"));
        salon.run();
        count("SuppliersS", 1);
    }

    // The vendor address book: every product supplier copied in, and the salon's other payees typed in.
    void writeAddressBook() {
        // Copies every Suppliers row in one statement and keeps each supplier's id in
        // ProductSupplierID. The count comes from the vendor list because each vendor became
        // exactly one Suppliers row.
        m_db.exec("INSERT INTO AddressBook (BusinessID, BusinessID1, CompanyName, LastName, Address, City, "
                  "State, Zip, Phone, Fax, ProductSupplierID) SELECT SupplierID, SupplierID1, CompanyName, "
                  "ContactName, Address, City, Region, PostalCode, Phone, Fax, SupplierID FROM Suppliers");
        count("AddressBook", qint64(W::vendors().size()));
        // These payees get keys from the table itself, since BusinessID is not given.
        BareStatement typed(m_db,
                            QStringLiteral("INSERT INTO AddressBook (CompanyName, Address, City, State, "
                                           "Zip, Phone) VALUES (?, ?, 'Scottsdale', 'AZ', '85251', ?)"));
        int n = 0;
        for (const char* payee :
             {"Camelback Property Management", "Desert Power & Light", "Valley Water Works",
              "Sonoran Linen Service", "O'Brien Accounting", "Copper State Insurance"}) {
            ++n;
            typed.bind(1, QString::fromUtf8(payee))
                .bind(2, QStringLiteral("%1 N Scottsdale Rd").arg(4000 + 120 * n))
                .bind(3, QStringLiteral("480-555-%1").arg(200 + n, 4, 10, QLatin1Char('0')));
            typed.run();
            typed.reset();
            count("AddressBook", 1);
        }
    }

    void writeProducts() {
        BareStatement insert(
            m_db,
            QStringLiteral(
                "INSERT INTO Products (ProductID, CategoryID, SupplierID, ProductName, Description, "
                "QuantityPerUnit, "
                "UnitPrice, UnitsInStock, UnitsOnOrder, ReorderLevel, Discontinued, SalesPrice, "
                "WholesalePrice, "
                "StartingQuantity, StateSalesTax, CitySalesTax, CountySalesTax, VendorProductID, VendorName, "
                "ProductIDScan, WholesaleAmount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?, ?, ?, ?)"));
        // Names and scan codes must each be unique across the catalogue; these sets check both.
        QSet<QString> names;
        QSet<QString> scans;
        int misses = 0;
        // Products carry the last day's rates, the ones in force when the finished salon is
        // opened.
        const Rates now = ratesOn(m_plan.days() - 1, true);
        while (int(m_products.size()) < m_plan.products) {
            const int category = int(m_random.below(qint64(W::productKinds().size())));
            const W::ProductKind& kind = W::productKinds()[size_t(category)];
            // Fifteen per cent of products are back bar, and their names carry " (Back Bar)".
            const bool backBar = m_random.percent(15);
            QString name = QString::fromUtf8(m_random.pick(W::brands())) + u' ' +
                           QString::fromUtf8(m_random.pick(kind.items)) + u' ' +
                           QString::fromUtf8(m_random.pick(W::sizes()));
            if (backBar)
                name += QStringLiteral(" (Back Bar)");
            // When the names run out (the largest sizes), numbered ones follow.
            if (names.contains(name)) {
                // A duplicate name is redrawn up to 199 times in a row. On the 200th collision the
                // name is kept with the next product number appended, such as " #812", and the
                // miss count starts again.
                if (++misses < 200)
                    continue;
                name += QStringLiteral(" #%1").arg(m_products.size() + 1);
            }
            misses = 0;
            names.insert(name);
            Item p;
            p.id = qint64(m_products.size()) + 1;
            p.name = name;
            p.category = category;
            p.taxed = true;
            const qint64 retail = shelfCents(kind.lowPrice, kind.highPrice);
            // Back-bar stock is not sold over the counter: its sales price is 0, and it carries a
            // wholesale price of 3 to 25 dollars instead.
            p.salesCents = backBar ? 0 : retail;
            p.wholesaleCents = backBar ? m_random.between(3, 25) * 100 : 0;
            const qint64 perUnit = m_random.pick(std::vector<qint64>{6, 12, 24});
            // The cost each is 45 per cent of the retail or back-bar price, and the case price
            // multiplies it by the units per case. Retail 2495 cents gives 1122 cents each
            // (integer division drops the .75), or 13464 for a case of 12.
            const qint64 costEach = (backBar ? p.wholesaleCents : retail) * 45 / 100;
            p.unitCents = costEach * perUnit;
            QString scan;
            // A scan code is "0", five digits and six digits, twelve characters in all; it is
            // redrawn until it is unused.
            do {
                scan = QStringLiteral("0%1%2")
                           .arg(m_random.between(10000, 99999))
                           .arg(m_random.between(100000, 999999));
            } while (scans.contains(scan));
            scans.insert(scan);
            // Supplier numbers 1 to the vendor count match the Suppliers ids, so the vendor's name
            // is found at supplier - 1.
            const qint64 supplier = m_random.between(1, qint64(W::vendors().size()));
            insert.bind(1, p.id).bind(2, m_productCategories[size_t(category)].id).bind(3, supplier);
            insert.bind(4, p.name).bind(5, QString::fromUtf8(kind.category) + QStringLiteral(" by ") +
                                               name.section(u' ', 0, 0));
            insert.bind(6, perUnit).bind(7, units(p.unitCents)).bind(8, m_random.between(0, 48));
            // One product in five has one to four cases on order; the reorder level is half a
            // case, with integer division.
            insert.bind(9, m_random.percent(20) ? m_random.between(1, 4) * perUnit : 0).bind(10, perUnit / 2);
            insert.bind(11, m_random.percent(5) ? 1 : 0)
                .bind(12, units(p.salesCents))
                .bind(13, units(p.wholesaleCents));
            insert.bind(14, m_random.between(0, 60));
            // Rates are stored as per cent, so 625 hundredths binds 6.25. The columns run state,
            // city, county, which is not the struct's order.
            insert.bind(15, now.state / 100.0).bind(16, now.city / 100.0).bind(17, now.county / 100.0);
            insert.bind(18, QStringLiteral("V-%1").arg(m_random.between(1000, 99999)));
            insert.bind(19, QString::fromUtf8(W::vendors()[size_t(supplier - 1)]));
            insert.bind(20, scan).bind(21, units(costEach));
            insert.run();
            insert.reset();
            m_products.push_back(p);
            count("Products", 1);
        }
    }

    void writeServices() {
        BareStatement insert(m_db, QStringLiteral("INSERT INTO Services (ServiceID, CategoryID, SupplierID, "
                                                  "ServiceName, QuantityPerUnit, UnitPrice, "
                                                  "UnitsInStock, UnitsOnOrder, ReorderLevel, SalesPrice, "
                                                  "WholesalePrice, StartingQuantity, StateSalesTax, "
                                                  "CitySalesTax, CountySalesTax, Length, Comments) VALUES "
                                                  "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Every kind's plain services first, then their variants, so a small salon still offers each kind.
        std::vector<std::pair<int, QString>> offered;
        // Variants form the outer loop so that all plain names come first: a salon with only as
        // many services as plain names still offers every kind.
        for (const char* variant : W::serviceVariants()) {
            for (size_t k = 0; k < W::serviceKinds().size(); ++k) {
                for (const char* base : W::serviceKinds()[k].names) {
                    // The empty variant is the plain name. Kind 5 takes only that one.
                    if (*variant && k == 5)
                        continue; // tans come in minutes, not in hair lengths
                    offered.push_back({int(k), QString::fromUtf8(base) + QString::fromUtf8(variant)});
                }
            }
        }
        const Rates now = ratesOn(m_plan.days() - 1, true);
        // When there are more services than offered names, the names repeat with a number. With 50
        // offered names, service 57 takes the name of offered[7] plus " #2".
        for (int n = 0; n < m_plan.services; ++n) {
            const auto& [kindIndex, baseName] = offered[size_t(n) % offered.size()];
            const W::ServiceKind& kind = W::serviceKinds()[size_t(kindIndex)];
            Item s;
            s.id = n + 1;
            s.name = n < int(offered.size()) ? baseName
                                             : baseName + QStringLiteral(" #%1").arg(n / offered.size() + 1);
            s.category = kindIndex;
            s.taxed = kind.taxed;
            // Service prices are whole dollars within the kind's range. For back-bar kinds, half
            // the services also carry 5 to 15 dollars of wholesale product.
            s.salesCents = m_random.between(kind.lowPrice, kind.highPrice) * 100;
            s.wholesaleCents = kind.backBar && m_random.percent(50) ? m_random.between(5, 15) * 100 : 0;
            // A service's unit price is one tenth of its sale price.
            s.unitCents = s.salesCents / 10;
            int minutes = kind.minutes;
            // Names ending in "Long Hair" add 30 minutes; "Express" takes 15 off, but never below
            // 15 minutes.
            if (baseName.endsWith(QLatin1String("Long Hair")))
                minutes += 30;
            else if (baseName.endsWith(QLatin1String("Express")))
                minutes = std::max(15, minutes - 15);
            s.minutes = minutes;
            if (kindIndex == 5) {
                // For kind 5, the first word after the name's first space is read as the tan
                // length in minutes; a name without such a number gets 15.
                const qsizetype digits = baseName.indexOf(u' ') + 1;
                s.tanMinutes = baseName.mid(digits).section(u' ', 0, 0).toInt();
                if (s.tanMinutes == 0)
                    s.tanMinutes = 15;
            }
            // Every service names supplier 1, one per unit and a starting quantity of 1000, with
            // no stock or orders.
            insert.bind(1, s.id).bind(2, m_serviceCategories[size_t(kindIndex)].id).bind(3, qint64(1));
            insert.bind(4, s.name).bind(5, 1).bind(6, units(s.unitCents)).bind(7, 0).bind(8, 0).bind(9, 0);
            insert.bind(10, units(s.salesCents)).bind(11, units(s.wholesaleCents)).bind(12, 1000);
            const Rates r = s.taxed ? now : Rates{};
            insert.bind(13, r.state / 100.0).bind(14, r.city / 100.0).bind(15, r.county / 100.0);
            insert.bind(16, s.minutes);
            // One service in five carries the consultation comment; the rest leave Comments null.
            if (m_random.percent(20))
                insert.bind(17, QStringLiteral("Includes consultation and style finish."));
            else
                insert.bindNull(17);
            insert.run();
            insert.reset();
            m_services.push_back(s);
            count("Services", 1);
        }
    }

    void writeEmployees() {
        progress("staff");
        BareStatement insert(m_db, QStringLiteral("INSERT INTO Employees (EmployeeID, EmployeeID1, LastName, "
                                                  "FirstName, Gender, EmployeeSS, BirthDate, "
                                                  "Address, City, Region, PostalCode, Country, EmgContact, "
                                                  "EmgPhone, HomePhone, Extension, PayRate, "
                                                  "TypeRate, Dependents, Single, Married, HireDate, "
                                                  "TerminationDate, ReasonForTermination, Title, "
                                                  "ReportsTo, Notes, Photo, Totals, CommissionsPaid) "
                                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                                  "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // A fixed number of chairs; each later hire takes the chair of someone who left the day before.
        const int chairs = std::max(2, int(m_plan.employees * 3 / 10));
        // A shuffle of the last-name indexes on the main stream, so staff names stay distinct
        // until the list is used up.
        std::vector<int> lastNames(W::lastNames().size());
        for (size_t i = 0; i < lastNames.size(); ++i)
            lastNames[i] = int(i);
        for (size_t i = lastNames.size() - 1; i > 0; --i)
            std::swap(lastNames[i], lastNames[size_t(m_random.below(qint64(i) + 1))]);
        std::vector<int> chairHolder(size_t(chairs), -1);
        const int later = m_plan.employees - chairs;
        for (int e = 0; e < m_plan.employees; ++e) {
            Employee emp;
            emp.id = e + 1;
            const size_t n = lastNames.size();
            emp.last = QString::fromUtf8(W::lastNames()[size_t(lastNames[size_t(e) % n])]);
            // Past the list's length a second, hyphenated name is added. With 200 names, employee
            // 205 takes shuffled entry 5, then "-" and shuffled entry 1.
            if (size_t(e) >= n)
                emp.last += u'-' + QString::fromUtf8(W::lastNames()[size_t(lastNames[(size_t(e) / n) % n])]);
            emp.first = QString::fromUtf8(m_random.pick(W::firstNames()));
            // Spreads days off over the week by id.
            emp.dayOff = int(emp.id % 7) + 1;
            int chair = 0;
            // The first chairs employees, one per chair, were hired 30 to 2000 days before the
            // first day.
            if (e < chairs) {
                chair = e;
                emp.hired = m_plan.firstDay.addDays(-m_random.between(30, 2000));
            } else {
                // Later hires go round the chairs in turn at even spacing over the plan's days.
                // With 3650 days and 14 later hires, the first is hired on day 3650 / 15 = 243,
                // and the earlier holder of chair 0 leaves on day 242.
                chair = (e - chairs) % chairs;
                emp.hired = m_plan.firstDay.addDays(qint64(e - chairs + 1) * m_plan.days() / (later + 1));
                // chairHolder holds a valid index here, because the first chairs employees filled
                // every chair.
                Employee& before = m_employees[size_t(chairHolder[size_t(chair)])];
                before.left = emp.hired.addDays(-1);
            }
            chairHolder[size_t(chair)] = e;
            m_employees.push_back(emp);
        }
        static const std::vector<const char*> reasons{"Moved away", "Opened own salon", "Retired",
                                                      "Returned to school"};
        // Details are drawn in a second loop, after all hire dates are fixed, because a later hire
        // writes the left date of an earlier employee.
        for (Employee& emp : m_employees) {
            const W::City& city = W::cities()[size_t(m_random.below(18))];
            // Seventy per cent are hourly and 45 per cent married; both are kept on the employee
            // for payroll.
            const bool hourly = emp.hourly = m_random.percent(70);
            const bool married = emp.married = m_random.percent(45);
            insert.bind(1, emp.id).bind(2, QString::number(emp.id)).bind(3, emp.last).bind(4, emp.first);
            insert.bind(5, m_random.percent(85) ? QStringLiteral("Female") : QStringLiteral("Male"));
            // Numbers of the 9xx area, which are never issued.
            insert.bind(6, QStringLiteral("9%1-%2-%3")
                               .arg(m_random.between(0, 99), 2, 10, QLatin1Char('0'))
                               .arg(m_random.between(70, 99))
                               .arg(m_random.between(0, 9999), 4, 10, QLatin1Char('0')));
            insert.bind(7, iso(QDate(int(m_random.between(1960, 2000)), int(m_random.between(1, 12)),
                                     int(m_random.between(1, 28)))));
            insert.bind(8, QStringLiteral("%1 %2")
                               .arg(m_random.between(100, 9999))
                               .arg(QString::fromUtf8(m_random.pick(W::streets()))));
            insert.bind(9, QString::fromUtf8(city.name)).bind(10, QString::fromUtf8(city.region));
            insert.bind(11, QString::fromUtf8(city.postalCode)).bind(12, QStringLiteral("USA"));
            insert.bind(13, QString::fromUtf8(m_random.pick(W::firstNames())))
                .bind(14, phone())
                .bind(15, phone());
            insert.bindNull(16);
            // Hourly rates are 12 to 26 dollars an hour; flat rates are 600 to 1400 whole dollars
            // a pay period.
            emp.payRate =
                Money::fromCents(hourly ? m_random.between(1200, 2600) : m_random.between(600, 1400) * 100);
            insert.bind(17, emp.payRate.units());
            insert.bind(18, hourly ? QStringLiteral("Hourly") : QStringLiteral("Flat"));
            emp.dependents = int(m_random.between(0, 3));
            insert.bind(19, emp.dependents);
            // The two marital columns exclude each other: one holds its word and the other an
            // empty string.
            insert.bind(20, married ? QString() : QStringLiteral("Single"));
            insert.bind(21, married ? QStringLiteral("Married") : QString());
            insert.bind(22, iso(emp.hired));
            if (emp.left.isValid())
                insert.bind(23, iso(emp.left)).bind(24, QString::fromUtf8(m_random.pick(reasons)));
            else
                insert.bindNull(23).bindNull(24);
            insert.bind(25, QString::fromUtf8(m_random.pick(W::titles()))).bind(26, QStringLiteral("Owner"));
            insert.bindNull(27).bindNull(28).bind(29, qint64(0)).bind(30, qint64(0));
            insert.run();
            insert.reset();
            count("Employees", 1);
        }
    }

    // The book's columns are the staff of the last day; its tasks are services and the three presets.
    void writeBookTables() {
        BareStatement personnel(
            m_db, QStringLiteral("INSERT INTO tbl_Personnel (FirstName, LastName) VALUES (?, ?)"));
        for (const Employee& emp : m_employees) {
            if (!emp.activeOn(m_plan.lastDay))
                continue;
            personnel.bind(1, emp.first).bind(2, emp.last).run();
            personnel.reset();
            count("tbl_Personnel", 1);
        }
        BareStatement tasks(m_db, QStringLiteral("INSERT INTO tbl_Tasks (TaskName, Length) VALUES (?, ?)"));
        // Day Off lasts 720 minutes, the same length writeAppointments gives its day-off rows.
        const std::pair<const char*, int> presets[] = {{"Time In", 2}, {"Time Out", 1}, {"Day Off", 720}};
        for (const auto& [name, length] : presets) {
            tasks.bind(1, QString::fromLatin1(name)).bind(2, length).run();
            tasks.reset();
            count("tbl_Tasks", 1);
        }
        for (const Item& s : m_services) {
            // At most 40 services become book tasks. m_bookTasks points into m_services, which is
            // not resized after this, so the pointers stay valid.
            if (m_bookTasks.size() >= 40)
                break;
            tasks.bind(1, s.name).bind(2, s.minutes).run();
            tasks.reset();
            m_bookTasks.push_back(&s);
            count("tbl_Tasks", 1);
        }
    }

    void writePackageLists() {
        // Each package table gets one row per name from its list, in list order.
        for (const auto& [table, names] :
             {std::pair{"Renewal_Tbl", &W::packageTypes()}, std::pair{"Renewal2_Tbl", &W::packageNames()}}) {
            BareStatement insert(
                m_db, QStringLiteral("INSERT INTO %1 (PackageName) VALUES (?)").arg(QLatin1String(table)));
            for (const char* name : *names) {
                insert.bind(1, QString::fromUtf8(name)).run();
                insert.reset();
                count(table, 1);
            }
        }
    }

    // A customer's id is typed text, asked for as up to five letters or digits: the first three letters of
    // the last name and a number of two digits ("SMI07"). When a name's hundred are taken, a five-digit
    // number stands in, drawn while some of them are free so that a draw ends in a few tries; past that (a
    // salon of more than about 105,000 customers), the name keeps counting in more digits ("SMI100"), which
    // no other id can be, so the ids never run out.
    void makeCustomers() {
        progress("customers' names and ids");
        // This leaves at least 5,000 of the 90,000 free, so each redraw finds a free number at
        // least one time in 18.
        constexpr int kMostDrawnNumbers = 85'000; // of the 90,000 five-digit ones
        QHash<QString, int> perPrefix;
        QSet<QString> ids;
        int drawn = 0;
        int counted = 0;
        m_customers.reserve(size_t(m_plan.customers));
        // The house account: walk-ins and sales to nobody in particular, thousands of tickets.
        Customer house;
        // The house account takes index 0. customerOn and the gift recipients skip it by starting
        // at index 1.
        house.id = QStringLiteral("HOUSE");
        house.first = QStringLiteral("Walk In");
        house.last = QStringLiteral("House Account");
        house.street = QStringLiteral("7040 E Main St");
        house.city = &W::cities()[0];
        ids.insert(house.id);
        m_customers.push_back(house);
        for (int k = 1; k < m_plan.customers; ++k) {
            Customer c;
            c.first = SalonNames::firstName(m_random);
            c.last = SalonNames::lastName(m_random);
            QString prefix;
            // The prefix takes up to three letters, upper-cased, skipping anything else: "O'Neil"
            // gives "ONE".
            for (QChar ch : c.last) {
                if (ch.isLetter() && prefix.size() < 3)
                    prefix += ch.toUpper();
            }
            // n counts the customers with this prefix so far; the seventh with SMI gets SMI07.
            const int n = ++perPrefix[prefix];
            if (n <= 99) {
                c.id = prefix + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            } else if (drawn < kMostDrawnNumbers) {
                // Five-digit ids are all digits, so they cannot equal a prefixed id. They are
                // redrawn only against each other.
                do
                    c.id = QString::number(m_random.between(10000, 99999));
                while (ids.contains(c.id));
                ++drawn;
            } else {
                // Counted ids carry three or more digits, such as SMI100, a form neither other
                // kind produces.
                c.id = prefix + QString::number(n);
                ++counted;
            }
            ids.insert(c.id);
            c.street = QStringLiteral("%1 %2")
                           .arg(m_random.between(100, 9999))
                           .arg(QString::fromUtf8(m_random.pick(W::streets())));
            // Most customers live near the salon; some are winter visitors from the north.
            c.city =
                &W::cities()[size_t(m_random.percent(85) ? m_random.below(18) : m_random.between(18, 20))];
            // Customers are kept in creation order, the order in which writeCustomers writes them.
            m_customers.push_back(c);
        }
        std::fprintf(stderr, "make_salon: %d customers, %d with a drawn number, %d counted on\n",
                     m_plan.customers, drawn, counted);
    }

    // Customers who had come by the day (the house account aside): some from the first day, the rest
    // arriving evenly.
    int customersBy(int dayIndex) const {
        // Example: 10,001 customers give 10,000 people, 1,500 on the first day and about 5,750
        // halfway through.
        const qint64 people = m_plan.customers - 1;
        const qint64 first = people * 15LL / 100;
        return int(std::max<qint64>(1, first + (people - first) * qint64(dayIndex) /
                                                   std::max(1, m_plan.days() - 1)));
    }

    // A customer who had come by the day. One in five customers is a regular, who comes back every few
    // weeks for years: they take most of the tickets; the others come now and then, or once.
    Customer& customerOn(int dayIndex) {
        // k is drawn among those who had come by the day. Sixty-five per cent of the time it is
        // rounded down to a multiple of 5, so customers 1, 6, 11 … take those draws besides their
        // ordinary share.
        qint64 k = m_random.below(customersBy(dayIndex));
        if (m_random.percent(65))
            k -= k % 5; // the regulars are every fifth customer
        // The + 1 skips the house account. customersBy is at most customers - 1, so the index
        // stays in range.
        return m_customers[size_t(k) + 1];
    }

    // Rebuilt only when the day changes. Callers on one day share the list, and the returned
    // reference changes when a later call names another day.
    const std::vector<const Employee*>& staffOn(QDate day) {
        if (day != m_staffDay) {
            m_staffDay = day;
            m_staff.clear();
            for (const Employee& emp : m_employees) {
                if (emp.activeOn(day))
                    m_staff.push_back(&emp);
            }
        }
        return m_staff;
    }

    Line makeLine(int dayIndex, bool service, const QString& employee) {
        Line line;
        line.service = service;
        const std::vector<Item>& items = service ? m_services : m_products;
        line.item = &items[size_t(m_random.below(qint64(items.size())))];
        line.salesCents = priceOn(line.item->salesCents, dayIndex);
        line.wholesaleCents = priceOn(line.item->wholesaleCents, dayIndex);
        line.unitCents = line.item->unitCents;
        // Products sell one, two or three at weights 80, 15 and 5; a service line is always one.
        line.quantity = service ? 1 : 1 + m_random.weighted({80, 15, 5});
        static const std::vector<int> discounts{5, 10, 15, 20, 25, 50, 100};
        // Twelve per cent of lines carry a discount, most often 10 per cent and rarely 100.
        line.discount =
            m_random.percent(12) ? discounts[size_t(m_random.weighted({20, 30, 15, 15, 10, 8, 2}))] : 0;
        line.rates = ratesOn(dayIndex, line.item->taxed);
        line.employee = employee;
        return line;
    }

    // Converts a line to the program's TicketLine so the ticket is totalled by TicketTotals as the
    // program would total it. Whole quantities and discounts are scaled by kScale.
    static TicketLine totalsLine(const Line& line) {
        TicketLine t;
        t.kind = line.service ? ItemKind::Service : ItemKind::Product;
        t.salesPrice = Money::fromCents(line.salesCents);
        t.wholesalePrice = Money::fromCents(line.wholesaleCents);
        t.quantity = Quantity::fromUnits(line.quantity * Quantity::kScale);
        t.discount = Percent::fromUnits(qint64(line.discount) * Percent::kScale);
        // The rates are kept in hundredths of a per cent.
        t.stateTax = Percent::fromUnits(qint64(line.rates.state) * (Percent::kScale / 100));
        t.cityTax = Percent::fromUnits(qint64(line.rates.city) * (Percent::kScale / 100));
        t.countyTax = Percent::fromUnits(qint64(line.rates.county) * (Percent::kScale / 100));
        return t;
    }

    void writeTickets() {
        progress("tickets, lines and their ledger rows");
        BareStatement order(m_db,
                            QStringLiteral("INSERT INTO Orders (TicketID, TicketID1, CustomerID, ShipName, "
                                           "ShipAddress, ShipCity, ShipRegion, "
                                           "ShipPostalCode, OrderDate, EmployeeID1, RetailTotal, "
                                           "WholesaleTotal, ServiceTotal, SalesTaxState, "
                                           "SalesTaxCounty, SalesTaxCity, SubTotal, TaxTotal, AllTotal, "
                                           "AmountTendered, Change, CreditCard, Cash, "
                                           "\"Check\", Memo, Tips, ChangeDue, CashBalance, StoredBalance, "
                                           "PaymentGiftCertificate, CreditCardAMT, "
                                           "CashAMT, CheckAMT, DebitCard, DebitAMT, "
                                           "PaymentGiftCertificateAMT, PaymentPkgAmt, PaymentPkg) VALUES "
                                           "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                           "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // The two line tables share these columns apart from the item's id and name columns, which
        // fill %1 and %2.
        const QString lineColumns = QStringLiteral(
            "TicketID, %1, %2, Quantity, UnitPrice, SalesPrice, WholesalePrice, Discount, StateSalesTax, "
            "CitySalesTax, CountySalesTax, TicketDate, EmployeeID, CategoryID, CategoryName");
        BareStatement productLine(
            m_db, QStringLiteral(
                      "INSERT INTO OrderDetails (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(lineColumns.arg(QStringLiteral("ProductID"), QStringLiteral("ProductName"))));
        BareStatement serviceLine(
            m_db, QStringLiteral(
                      "INSERT INTO OrderDetails2 (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(lineColumns.arg(QStringLiteral("ServiceID"), QStringLiteral("ServiceName"))));
        BareStatement ledger(
            m_db,
            QStringLiteral("INSERT INTO BusinessLedger (TransactionID, TransactionDescription, PaymentID, "
                           "AccountNumber, AccountType, "
                           "AccountTypeID, CreditDebit, TransactionAmount, TransactionAmountNeg, "
                           "DepositAmount, WithdrawalAmount, "
                           "TransactionDate, TicketID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        BareStatement gift(
            m_db,
            QStringLiteral(
                "INSERT INTO GiftCertificates (GiftCertificateSoldAmount, ExpirationDate, PurchasedFor, "
                "PurchasedBy, "
                "GiftCertificateID3, TicketID, DatePurchased, SoldBy) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        BareStatement package(m_db, QStringLiteral("INSERT INTO RenewalPackages (FirstName, LastName, "
                                                   "PackageName, PackageType, PackagePrice, TicketID, "
                                                   "PackageSoldBy, DateBegin, DateEnd, DateRenewalReminder, "
                                                   "Notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));

        qint64 nextPayment = 0; // the next payment number: one more than the largest in the ledger
        // Rent and utility checks are numbered from 1001 and passed to postBills, which advances
        // the number.
        qint64 checkNumber = 1001;
        // -1 matches no month, so the first ticket posts the first month's bills.
        int month = -1;
        const int tickets = m_plan.tickets;
        m_db.exec("BEGIN");
        const qint64 houseTickets = m_plan.houseTickets;
        int dayIndex = 0;
        for (int i = 0; i < tickets; ++i) {
            if (i > 0 && i % kTicketsPerTransaction == 0) {
                m_db.exec("COMMIT");
                m_db.exec("BEGIN");
            }
            // The day's share of the tickets by its business; closed days have none.
            while (i >= m_calendar.shareBefore(dayIndex + 1, tickets))
                ++dayIndex;
            // The loop above ends because shareBefore(days, tickets) equals tickets and i is below
            // it. Ticket i falls on day d when shareBefore(d) <= i < shareBefore(d + 1); a closed
            // day's two shares are equal, so no ticket falls on it.
            const QDate day = m_plan.firstDay.addDays(dayIndex);
            const QString dayText = iso(day);
            // Bills post on the day of the month's first ticket, before that ticket's own
            // postings, so their payment numbers come first.
            if (day.month() != month) {
                month = day.month();
                postBills(ledger, day, checkNumber, nextPayment);
            }

            // The ticket's employee: one of the day's staff, the house, or split between several.
            const auto& staff = staffOn(day);
            QString employee = QStringLiteral("HOUSE");
            // Ninety-five per cent go to one staff member, 3 to HOUSE and 2 are split. A split
            // needs at least two staff and otherwise goes to the one there is; with no staff the
            // ticket stays HOUSE.
            const int who = m_random.weighted({95, 3, 2});
            if (who == 2 && staff.size() > 1)
                employee = QStringLiteral("SplitTicket");
            else if (who != 1 && !staff.empty())
                employee = staff[size_t(m_random.below(qint64(staff.size())))]->last;
            // Spreads houseTickets evenly, taking the tickets where the integer quotient steps up.
            // With 100 of 1000, the house takes zero-based tickets 9, 19, 29 and so on.
            const bool house = qint64(i + 1) * houseTickets / tickets != qint64(i) * houseTickets / tickets;
            Customer& customer = house ? m_customers[0] : customerOn(dayIndex);

            // A ticket in the middle always has ten lines: the ticket the totals benchmark recomputes.
            const int lines =
                i == tickets / 2 ? 10 : 1 + m_random.weighted({11, 21, 22, 16, 11, 7, 5, 3, 2, 2});
            std::vector<Line> products;
            std::vector<Line> services;
            // Lines per ticket run from 1 to 10 by the weights. The middle ticket's ten lines
            // alternate service and product, five of each.
            for (int n = 0; n < lines; ++n) {
                QString lineEmployee = employee;
                if (employee == QLatin1String("SplitTicket"))
                    lineEmployee = staff[size_t(m_random.below(qint64(staff.size())))]->last;
                const bool service = i == tickets / 2 ? n % 2 == 0 : m_random.percent(55);
                Line line = makeLine(dayIndex, service, lineEmployee);
                (service ? services : products).push_back(line);
            }
            // Totalled by the program's own rule, in the order it reads a ticket's lines: the products as
            // they were entered, then the services.
            std::vector<TicketLine> forTotals;
            // The per-line money comes back in input order, so totals.lines[k] is the k-th product
            // and then the services. The ledger loop below walks the lines in the same order.
            for (const std::vector<Line>* list : {&products, &services}) {
                for (const Line& line : *list)
                    forTotals.push_back(totalsLine(line));
            }
            const TicketTotals totals = TicketTotals::fromLines(forTotals).valueOr(TicketTotals{});
            // Ticket ids are i + 1, so they run from 1 in date order.
            const qint64 ticketId = i + 1;
            // The last two days still have open tickets.
            const bool closed = dayIndex < m_plan.days() - 2 || m_random.percent(50);

            order.bind(1, ticketId).bind(2, ticketId).bind(3, customer.id).bind(4, customer.name());
            order.bind(5, customer.street).bind(6, QString::fromUtf8(customer.city->name));
            order.bind(7, QString::fromUtf8(customer.city->region))
                .bind(8, QString::fromUtf8(customer.city->postalCode));
            order.bind(9, dayText).bind(10, employee);
            // Columns 11 to 19 take the nine totals in this order.
            int column = 11;
            for (Money m : {totals.retailTotal, totals.wholesaleTotal, totals.serviceTotal,
                            totals.salesTaxState, totals.salesTaxCounty, totals.salesTaxCity, totals.subTotal,
                            totals.taxTotal, totals.allTotal})
                order.bind(column++, m.units());
            // Open tickets leave tender columns 20 to 38 null. Closed ones get them from
            // bindTenders, with a tip only when the ticket names an employee.
            if (closed)
                bindTenders(order, customer, totals.allTotal, employee != QLatin1String("HOUSE"));
            else
                for (int c = 20; c <= 38; ++c)
                    order.bindNull(c);
            order.run();
            order.reset();
            count("Orders", 1);

            for (const bool service : {false, true}) {
                BareStatement& insert = service ? serviceLine : productLine;
                const std::vector<Line>& list = service ? services : products;
                const std::vector<Category>& categories = service ? m_serviceCategories : m_productCategories;
                for (const Line& line : list) {
                    const Category& category = categories[size_t(line.item->category)];
                    insert.bind(1, ticketId)
                        .bind(2, line.item->id)
                        .bind(3, line.item->name)
                        .bind(4, line.quantity);
                    insert.bind(5, units(line.unitCents))
                        .bind(6, units(line.salesCents))
                        .bind(7, units(line.wholesaleCents));
                    insert.bind(8, double(line.discount)).bind(9, line.rates.state / 100.0);
                    insert.bind(10, line.rates.city / 100.0).bind(11, line.rates.county / 100.0);
                    insert.bind(12, dayText)
                        .bind(13, line.employee)
                        .bind(14, category.id)
                        .bind(15, category.name);
                    insert.run();
                    insert.reset();
                    count(service ? "OrderDetails2" : "OrderDetails", 1);
                }
            }

            // Post: one ledger row per product line, then per service line, each with the next payment
            // number, holding what the ticket charged for the line (its sale and back bar, and its share
            // of the ticket's taxes), as the program's Post writes it.
            if (closed && m_random.percent(96)) {
                // Ninety-six per cent of closed tickets were posted, and open ones never are. Each
                // row takes its account from the line's category and its amount and tax from the
                // matching totals line.
                std::size_t at = 0;
                for (const bool service : {false, true}) {
                    const std::vector<Category>& categories =
                        service ? m_serviceCategories : m_productCategories;
                    for (const Line& line : service ? services : products) {
                        const Category& category = categories[size_t(line.item->category)];
                        const LineMoney& money = totals.lines[at++];
                        const Money amount = money.amount();
                        const Money tax = money.tax();
                        ledger.bind(1, ticketId).bind(2, line.item->name).bind(3, nextPayment++);
                        // AccountNumber and AccountTypeID both take the type's key, as
                        // createAccountType numbered it.
                        ledger.bind(4, category.accountTypeId)
                            .bind(5, category.accountType)
                            .bind(6, category.accountTypeId);
                        ledger.bind(7, QStringLiteral("Credit")).bind(8, amount.units()).bind(9, tax.units());
                        ledger.bind(10, amount.units())
                            .bind(11, tax.units())
                            .bind(12, dayText)
                            .bind(13, ticketId);
                        ledger.run();
                        ledger.reset();
                        count("BusinessLedger", 1);
                    }
                }
            }

            // Gift certificates and packages sold on the way, spread evenly over the tickets.
            if (qint64(i + 1) * m_plan.giftCertificates / tickets !=
                qint64(i) * m_plan.giftCertificates / tickets)
                sellGiftCertificate(gift, customer, ticketId, day, employee);
            // Gift certificates above and packages here use the same even spread as the house
            // tickets: each falls on a ticket where its quotient steps up.
            if (qint64(i + 1) * m_plan.packages / tickets != qint64(i) * m_plan.packages / tickets)
                sellPackage(package, customer, ticketId, day, employee);

            // Ticket progress counts the tickets written, not the days.
            progress("tickets", i + 1, tickets);
        }
        m_db.exec("COMMIT");
    }

    // The tender panel's columns, from AmountTendered on: the package and gift balances first, then cash,
    // card, debit card or check for the rest, with a tip now and then.
    void bindTenders(BareStatement& order, Customer& customer, Money total, bool hasEmployee) {
        // Balances are spent before any money changes hands: the package first, then the gift
        // certificate. Each is used 70 per cent of the time when there is a balance and something
        // left to pay, and each is capped at what is left.
        Money rest = total;
        Money package;
        Money gift;
        if (customer.packageLeft() > Money() && rest > Money() && m_random.percent(70)) {
            package = std::min(customer.packageLeft(), rest);
            customer.packageUsed += package;
            rest -= package;
        }
        if (customer.giftLeft() > Money() && rest > Money() && m_random.percent(70)) {
            gift = std::min(customer.giftLeft(), rest);
            customer.giftUsed += gift;
            rest -= gift;
        }
        // A tip of 2 to 25 whole dollars, 40 per cent of the time, only on tickets that name an
        // employee.
        const Money tip =
            hasEmployee && m_random.percent(40) ? Money::fromDollars(m_random.between(2, 25)) : Money();
        Money cash;
        Money card;
        Money debit;
        Money check;
        if (rest > Money() || tip > Money()) {
            // Cash, credit card, debit and check at weights 35, 45, 10 and 10. A check pays the
            // rest without the tip.
            switch (m_random.weighted({35, 45, 10, 10})) {
            case 0: {
                // Cash is handed over in round amounts; the change covers the tip or not.
                const qint64 cents = rest.roundedToCents(Rounding::HalfAwayFromZero).units() / 100;
                const qint64 step = m_random.pick(std::vector<qint64>{1, 500, 1000, 2000});
                // Rounds up to the step. A rest of 3742 cents with a step of 1000 gives (3742 +
                // 999) / 1000 * 1000 = 4000, forty dollars; a step of 1 hands over the exact
                // amount.
                cash = Money::fromCents((cents + step - 1) / step * step);
                // When the round amount does not also cover the tip, half the time the customer
                // pays exactly the rest plus the tip instead.
                if (cash < rest + tip && m_random.percent(50))
                    cash = rest + tip;
                break;
            }
            case 1:
                card = rest + tip;
                break;
            case 2:
                debit = rest + tip;
                break;
            default:
                check = rest;
                break;
            }
        }
        const Money tendered = package + gift + cash + card + debit + check;
        // Change is whatever was handed over beyond the total, tip included, and column 27 stores
        // it less the tip. A total of 37.42, a tip of 5 and cash of 42.42 give change 5.00 and 0
        // in column 27.
        const Money change = tendered > total ? tendered - total : Money();
        // A tender's type column holds its name only when that tender was used, and an empty
        // string otherwise.
        auto mark = [](const Money& amount, const char* text) {
            return amount > Money() ? QString::fromLatin1(text) : QString();
        };
        order.bind(20, tendered.units()).bind(21, change.units());
        order.bind(22, mark(card, "CreditCard")).bind(23, mark(cash, "Cash")).bind(24, mark(check, "Check"));
        order.bind(25, QStringLiteral("Closed")).bind(26, tip.units()).bind(27, (change - tip).units());
        order.bind(28, qint64(0)).bind(29, qint64(0)).bind(30, mark(gift, "GiftCertificate"));
        order.bind(31, card.units()).bind(32, cash.units()).bind(33, check.units());
        order.bind(34, mark(debit, "DebitCard")).bind(35, debit.units()).bind(36, gift.units());
        order.bind(37, package.units());
        if (package > Money())
            order.bind(38, customer.packageName);
        else
            order.bindNull(38);
    }

    // The month's rent and utilities, posted as the Post Transaction dialog posts a check.
    void postBills(BareStatement& ledger, QDate day, qint64& checkNumber, qint64& nextPayment) {
        // Rent starts at 2400 dollars and rises 100 for each calendar year after the first day's
        // year. Utilities vary from 280 to 610 dollars a month.
        const int year = day.year() - m_plan.firstDay.year();
        const std::pair<qint64, Money> bills[] = {
            {m_rentType, Money::fromDollars(2400 + 100 * year)},
            {m_utilitiesType, Money::fromCents(m_random.between(28000, 61000))},
        };
        for (const auto& [type, amount] : bills) {
            const QString name = type == m_rentType ? QStringLiteral("Rent") : QStringLiteral("Utilities");
            // TransactionID, AccountNumber and AccountTypeID take the type's key and PaymentID the
            // check number. The amount goes in the negative and withdrawal columns, and TicketID
            // is null.
            ledger.bind(1, type).bind(2, name + u' ' + day.toString(QStringLiteral("MMMM yyyy")));
            ledger.bind(3, checkNumber)
                .bind(4, type)
                .bind(5, name)
                .bind(6, type)
                .bind(7, QStringLiteral("Debit"));
            ledger.bind(8, qint64(0)).bind(9, amount.units()).bind(10, qint64(0)).bind(11, amount.units());
            ledger.bind(12, iso(day)).bindNull(13);
            ledger.run();
            ledger.reset();
            count("BusinessLedger", 1);
            // The payee printed on the check is not the ledger's description; the ledger row's id
            // links the two.
            m_bills.push_back({day,
                               type == m_rentType ? QStringLiteral("Desert Plaza Properties")
                                                  : QStringLiteral("Valley Power & Water"),
                               name + u' ' + day.toString(QStringLiteral("MMMM yyyy")), amount, checkNumber,
                               m_db.lastInsertId()});
            // Keeps every later ticket payment number above all the check numbers posted so far.
            nextPayment = std::max(nextPayment, checkNumber + 1);
            ++checkNumber;
        }
    }

    // Thirty per cent of certificates are for the buyer. The rest go to any customer but the
    // house, by index 1 to size - 1. The recipient's balance may be spent on later tickets through
    // bindTenders.
    void sellGiftCertificate(BareStatement& gift, Customer& buyer, qint64 ticketId, QDate day,
                             const QString& soldBy) {
        // Mostly a present for someone else, now and then for the buyer.
        Customer& recipient = m_random.percent(30)
                                  ? buyer
                                  : m_customers[size_t(m_random.between(1, qint64(m_customers.size()) - 1))];
        const Money amount = Money::fromDollars(m_random.pick(std::vector<qint64>{25, 50, 50, 75, 100, 150}));
        recipient.giftIssued += amount;
        gift.bind(1, amount.units())
            .bind(2, iso(day.addYears(1)))
            .bind(3, recipient.name())
            .bind(4, buyer.name());
        // Certificate numbers run GC10000, GC10001 and so on, in order of sale.
        gift.bind(5, QStringLiteral("GC%1").arg(10000 + m_giftNumber++))
            .bind(6, ticketId)
            .bind(7, iso(day))
            .bind(8, soldBy);
        gift.run();
        gift.reset();
        count("GiftCertificates", 1);
    }

    void sellPackage(BareStatement& package, Customer& customer, qint64 ticketId, QDate day,
                     const QString& soldBy) {
        const int kind = int(m_random.below(qint64(W::packageNames().size())));
        static const qint64 prices[] = {99, 149, 129, 199, 249};
        static const int days[] = {90, 30, 180, 120, 180};
        const Money price = Money::fromDollars(prices[kind]);
        // A customer keeps one package name, the latest sold, while the issued amount adds up over
        // every package.
        customer.packageIssued += price;
        customer.packageName = QString::fromUtf8(W::packageNames()[size_t(kind)]);
        const QDate end = day.addDays(days[kind]);
        package.bind(1, customer.first).bind(2, customer.last).bind(3, customer.packageName);
        package.bind(4, QString::fromUtf8(W::packageTypes()[size_t(kind) % W::packageTypes().size()]));
        package.bind(5, price.units()).bind(6, QString::number(ticketId)).bind(7, soldBy);
        package.bind(8, iso(day)).bind(9, iso(end));
        // Eighty-five per cent of packages carry a renewal reminder a week before they end. The
        // package type cycles through packageTypes by the package's index.
        if (m_random.percent(85))
            package.bind(10, iso(end.addDays(-7)));
        else
            package.bindNull(10);
        package.bindNull(11);
        package.run();
        package.reset();
        count("RenewalPackages", 1);
    }

    void writeAppointments() {
        progress("appointment book");
        BareStatement insert(
            m_db,
            QStringLiteral(
                "INSERT INTO tbl_Appointments (\"Date\", StartTime, Employee, Customer, Task, Length, "
                "Complete, FreeText, "
                "Info, TanLength, EmployeeRequest, NewCustomer, ReturnCustomer, Maintenance, WinterVisitor, "
                "StartMinutes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        const qint64 total = m_plan.appointments;
        const int days = m_plan.days();
        qint64 written = 0;
        m_db.exec("BEGIN");
        for (int d = 0; d < days; ++d) {
            if (!m_calendar.open(d))
                continue;
            const QDate day = m_plan.firstDay.addDays(d);
            const QString dayText = iso(day);
            std::vector<const Employee*> working;
            // Staff whose day off falls on this weekday get one Day Off row at 9:00 for 720
            // minutes with no customer, and take no bookings.
            for (const Employee* emp : staffOn(day)) {
                if (emp->dayOff != day.dayOfWeek()) {
                    working.push_back(emp);
                    continue;
                }
                insert.bind(1, dayText)
                    .bind(2, timeofday::label(9 * 60))
                    .bind(3, emp->bookName())
                    .bind(4, QString());
                insert.bind(5, QStringLiteral("Day Off")).bind(6, 720).bind(7, 0);
                for (int c = 8; c <= 15; ++c)
                    insert.bindNull(c);
                insert.bind(16, 9 * 60);
                insert.run();
                insert.reset();
                count("tbl_Appointments", 1);
            }
            // shareOn spreads the appointment total over the open days by their business; a quiet
            // day's share may be zero.
            const qint64 today = m_calendar.shareOn(d, total);
            if (working.empty() || today == 0)
                continue;
            std::vector<int> free(working.size());
            // Each chair's first free minute is 9:00, 9:15, 9:30 or 9:45.
            for (int& f : free)
                f = 9 * 60 + 15 * int(m_random.below(4));
            // Bookings start at a random chair and then go round the chairs in turn.
            size_t next = size_t(m_random.below(qint64(working.size())));
            for (qint64 a = 0; a < today; ++a) {
                const Item& task = *m_bookTasks[size_t(m_random.below(qint64(m_bookTasks.size())))];
                // The next chair with room for it; when the day is full, a late booking past closing.
                size_t chair = next;
                // Tries each chair once, starting from next, for room before 8 pm. When none has
                // room the loop wraps back to next, and the booking goes there past closing.
                for (size_t tries = 0; tries < working.size() && free[chair] + task.minutes > 20 * 60;
                     ++tries)
                    chair = (chair + 1) % working.size();
                next = (chair + 1) % working.size();
                const int start = free[chair];
                // A gap of 0, 15 or 30 minutes follows each booking.
                free[chair] = start + task.minutes + 15 * int(m_random.below(3));
                const bool walkIn = m_random.percent(6);
                // Six per cent are walk-ins, booked under the house account and shown as "Walk
                // In".
                const Customer& customer = walkIn ? m_customers[0] : customerOn(d);
                const Employee& emp = *working[chair];
                // On a crowded day a start can pass midnight; both the label and StartMinutes are
                // capped at 23:45.
                insert.bind(1, dayText)
                    .bind(2, timeofday::label(std::min(start, 23 * 60 + 45)))
                    .bind(3, emp.bookName());
                insert.bind(4, walkIn ? QStringLiteral("Walk In") : customer.name())
                    .bind(5, task.name)
                    .bind(6, task.minutes);
                // Bookings on the final day are never complete; 92 per cent of earlier ones are.
                insert.bind(7, d < days - 1 && m_random.percent(92) ? 1 : 0);
                if (m_random.percent(8))
                    insert.bind(8, QString::fromUtf8(m_random.pick(W::bookNotes())));
                else
                    insert.bindNull(8);
                if (m_random.percent(4))
                    insert.bind(9, QString::fromUtf8(m_random.pick(W::bookNotes())));
                else
                    insert.bindNull(9);
                if (task.tanMinutes > 0)
                    insert.bind(10, task.tanMinutes);
                else
                    insert.bindNull(10);
                if (m_random.percent(25))
                    insert.bind(11, emp.bookName());
                else
                    insert.bindNull(11);
                // New and returning exclude each other: only a booking that is not new can be
                // returning, 60 per cent of those.
                const bool isNew = m_random.percent(4);
                const QString x = QStringLiteral("X");
                insert.bind(12, isNew ? x : QString())
                    .bind(13, !isNew && m_random.percent(60) ? x : QString());
                insert.bind(14, m_random.percent(10) ? x : QString());
                // Winter visitors are marked only from November to March.
                const bool winter = day.month() <= 3 || day.month() >= 11;
                insert.bind(15, winter && m_random.percent(8) ? x : QString());
                insert.bind(16, std::min(start, 23 * 60 + 45));
                insert.run();
                insert.reset();
                count("tbl_Appointments", 1);
                progress("appointments", written + 1, total);
                // Commits after every kAppointmentsPerTransaction bookings; Day Off rows do not
                // count toward a batch.
                if (++written % kAppointmentsPerTransaction == 0) {
                    m_db.exec("COMMIT");
                    m_db.exec("BEGIN");
                }
            }
        }
        m_db.exec("COMMIT");
    }

    // About one customer in eight brings children along: one to three each, with their birth months.
    void writeChildren() {
        progress("children");
        BareStatement insert(
            m_db,
            QStringLiteral("INSERT INTO AddChildren (ChildName, Male, Female, BirthMonth, BirthDayReminder, "
                           "Notes, OtherInfo, ChildPhone, CustomerName, CustomerID, Employee, Age, Address, "
                           "City, Region, PostalCode) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "?)"));
        const QDate last = m_plan.lastDay;
        for (size_t k = 1; k < m_customers.size(); ++k) {
            if (!m_random.percent(12))
                continue;
            const Customer& parent = m_customers[k];
            // One, two or three children at weights 60, 30 and 10.
            const int children = 1 + m_random.weighted({60, 30, 10});
            for (int n = 0; n < children; ++n) {
                const bool boy = m_random.percent(50);
                const QString month = QString::fromLatin1(m_random.pick(W::months()));
                insert.bind(1, SalonNames::firstName(m_random) + u' ' + parent.last);
                // BirthMonth and BirthDayReminder hold the same month.
                insert.bind(2, boy ? 1 : 0).bind(3, boy ? 0 : 1).bind(4, month).bind(5, month);
                if (m_random.percent(10))
                    insert.bind(6, QStringLiteral("Sits still for a lollipop."));
                else
                    insert.bindNull(6);
                insert.bindNull(7);
                if (m_random.percent(20))
                    insert.bind(8, phone());
                else
                    insert.bindNull(8);
                insert.bind(9, parent.name()).bind(10, parent.id);
                // The stylist named comes from the last day's staff. staffOn keeps that list
                // between calls, so it is built only once here.
                const auto& staff = staffOn(last);
                insert.bind(11, staff.empty() ? QString()
                                              : staff[size_t(m_random.below(qint64(staff.size())))]->last);
                insert.bind(12, QString::number(m_random.between(1, 15)));
                insert.bind(13, parent.street).bind(14, QString::fromUtf8(parent.city->name));
                insert.bind(15, QString::fromUtf8(parent.city->region))
                    .bind(16, QString::fromUtf8(parent.city->postalCode));
                insert.run();
                insert.reset();
                count("AddChildren", 1);
            }
        }
    }

    // The drawer's starting cash and petty cash of every open day.
    void writeCashDrawer() {
        BareStatement insert(m_db,
                             QStringLiteral("INSERT INTO CashDrawer (CashDrawer, PettyCash, CashDrawerDate, "
                                            "TodaysBalance) VALUES (?, ?, ?, ?)"));
        for (int d = 0; d < m_plan.days(); ++d) {
            if (!m_calendar.open(d))
                continue;
            // The drawer starts with 150 to 300 dollars, 200 twice as likely. Petty cash of 5 to
            // 40 dollars appears on 30 per cent of days. TodaysBalance is 0.
            insert.bind(
                1, Money::fromDollars(m_random.pick(std::vector<qint64>{150, 200, 200, 250, 300})).units());
            insert.bind(2, Money::fromCents(m_random.percent(30) ? m_random.between(500, 4000) : 0).units());
            insert.bind(3, iso(m_plan.firstDay.addDays(d))).bind(4, qint64(0));
            insert.run();
            insert.reset();
            count("CashDrawer", 1);
        }
    }

    // Posts a check in the same layout as postBills: the type's key in TransactionID,
    // AccountNumber and AccountTypeID, the check as PaymentID, the amount as a withdrawal and no
    // ticket. It returns the new row's id.
    qint64 postCheck(BareStatement& ledger, qint64 type, const QString& typeName, const QString& description,
                     Money amount, QDate day, qint64 check) {
        ledger.bind(1, type)
            .bind(2, description)
            .bind(3, check)
            .bind(4, type)
            .bind(5, typeName)
            .bind(6, type);
        ledger.bind(7, QStringLiteral("Debit"))
            .bind(8, qint64(0))
            .bind(9, amount.units())
            .bind(10, qint64(0));
        ledger.bind(11, amount.units()).bind(12, iso(day)).bindNull(13);
        ledger.run();
        ledger.reset();
        count("BusinessLedger", 1);
        return m_db.lastInsertId();
    }

    // Each part that posts checks prepares its own statement from this text.
    BareStatement ledgerInsert() {
        return BareStatement(
            m_db, QStringLiteral(
                      "INSERT INTO BusinessLedger (TransactionID, TransactionDescription, PaymentID, "
                      "AccountNumber, AccountType, AccountTypeID, CreditDebit, TransactionAmount, "
                      "TransactionAmountNeg, DepositAmount, WithdrawalAmount, TransactionDate, TicketID) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    }

    // Stock ordered from the vendors every week or two, each order a bill in the payables book, paid by
    // check within the month (the last few still open).
    void writePurchaseOrders() {
        progress("purchase orders, payables");
        BareStatement order(m_db,
                            QStringLiteral("INSERT INTO PurchaseOrder (DateOrdered, TotalAmount, SupplierID) "
                                           "VALUES (?, ?, ?)"));
        BareStatement detail(m_db,
                             QStringLiteral("INSERT INTO PurchaseDetails (PONumber, ProductID, Quantity) "
                                            "VALUES (?, ?, ?)"));
        BareStatement bill(
            m_db,
            QStringLiteral("INSERT INTO Supplier (SupplierID, SupplierID1, Name, Address, City, State, Zip, "
                           "Phone, InvoiceNumber, \"Date\", Due, AmountDue, Paid, Balance, Date1, Paid1, "
                           "ledgerid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        BareStatement ledger = ledgerInsert();
        const qint64 vendors = qint64(W::vendors().size());
        for (int n = 0; n < m_plan.purchaseOrders; ++n) {
            // Orders are spread evenly over the days and moved forward to the next open day, but
            // never past the last day. With 520 orders over 3650 days, order 10 falls on day 70 or
            // the next open day.
            int d = int(qint64(n) * m_plan.days() / m_plan.purchaseOrders);
            while (d + 1 < m_plan.days() && !m_calendar.open(d))
                ++d;
            const QDate day = m_plan.firstDay.addDays(d);
            const qint64 vendor = m_random.between(1, vendors);
            Money total;
            const int lines = int(m_random.between(3, 12));
            std::vector<std::pair<const Item*, int>> items;
            for (int l = 0; l < lines; ++l) {
                const Item& p = m_products[size_t(m_random.below(qint64(m_products.size())))];
                const int quantity = int(m_random.between(1, 4));
                items.push_back({&p, quantity});
                // The total is the case price times the quantity over all lines; the same product
                // may appear on several lines.
                total += Money::fromCents(p.unitCents * quantity);
            }
            order.bind(1, iso(day)).bind(2, total.units()).bind(3, vendor).run();
            order.reset();
            const qint64 po = m_db.lastInsertId();
            count("PurchaseOrder", 1);
            for (const auto& [p, quantity] : items) {
                detail.bind(1, po).bind(2, p->id).bind(3, quantity).run();
                detail.reset();
                count("PurchaseDetails", 1);
            }
            const QDate paidOn = day.addDays(m_random.between(7, 28));
            // An order whose payment day falls after the last day stays unpaid, with no ledger row
            // and no check.
            const bool paid = paidOn <= m_plan.lastDay;
            qint64 ledgerId = 0;
            if (paid) {
                const QString payee = QString::fromUtf8(W::vendors()[size_t(vendor - 1)]);
                // Its check number comes from m_checkNumber, which payroll shares, so the back
                // office's checks run on in one sequence.
                ledgerId = postCheck(ledger, m_purchasesType, QStringLiteral("Inventory Purchases"),
                                     payee + QStringLiteral(" PO %1").arg(po), total, paidOn, m_checkNumber);
                m_bills.push_back(
                    {paidOn, payee, QStringLiteral("PO %1").arg(po), total, m_checkNumber++, ledgerId});
            }
            // vendor % 18 keeps the vendor's city among the first 18.
            const W::City& city = W::cities()[size_t(vendor % 18)];
            bill.bind(1, vendor)
                .bind(2, QString::number(vendor))
                .bind(3, QString::fromUtf8(W::vendors()[size_t(vendor - 1)]));
            bill.bind(4, QStringLiteral("%1 Commerce Way").arg(100 + vendor * 7))
                .bind(5, QString::fromUtf8(city.name));
            bill.bind(6, QString::fromUtf8(city.region))
                .bind(7, QString::fromUtf8(city.postalCode))
                .bind(8, phone());
            // Invoice numbers are the purchase order number plus 40000. Bills are due 30 days
            // after the order.
            bill.bind(9, QStringLiteral("INV-%1").arg(po + 40000))
                .bind(10, iso(day))
                .bind(11, iso(day.addDays(30)));
            // Paid in one payment on account: the balance is what is left of the amount invoiced.
            bill.bind(12, total.units()).bind(13, Money().units());
            bill.bind(14, (paid ? Money() : total).units());
            if (paid)
                bill.bind(15, iso(paidOn)).bind(16, total.units()).bind(17, ledgerId);
            else
                bill.bindNull(15).bindNull(16).bindNull(17);
            bill.run();
            bill.reset();
            count("Supplier", 1);
        }
    }

    // Every two weeks, a paycheck for each employee on the staff, made as the paycheck screen makes it: the
    // hours (a flat rate pays the period), the state tax the salon types (2.5 per cent of the gross, to
    // the cent), then the program's own computation of the gross, Social Security, Medicare, the federal
    // withholding from its tables and the net pay. The net is posted to the ledger and paid by check.
    void writePayroll() {
        progress("payroll");
        // The tax rates the paychecks are computed with: paid every two weeks.
        const PayrollSettings settings{.schedule = QStringLiteral("Bi-Weekly"),
                                       .allowance = Money::fromCents(13462),
                                       .socialSecurity = Percent::fromUnits(Percent::kScale * 62 / 10),
                                       .medicare = Percent::fromUnits(Percent::kScale * 145 / 100)};
        // The state rate typed on every paycheck: 2.5 per cent.
        const Percent stateRate = Percent::fromUnits(Percent::kScale * 25 / 10);
        BareStatement rates(m_db,
                            QStringLiteral("INSERT INTO SetTaxRate (Weekly, WitholdingAllowance, SSTaxRate, "
                                           "MedicareTaxRate) VALUES (?, ?, ?, ?)"));
        // One SetTaxRate row records the settings the paychecks below are computed with.
        rates.bind(1, settings.schedule)
            .bind(2, settings.allowance.units())
            .bind(3, settings.socialSecurity.toDouble())
            .bind(4, settings.medicare.toDouble());
        rates.run();
        count("SetTaxRate", 1);
        BareStatement insert(
            m_db,
            QStringLiteral(
                "INSERT INTO Payroll (PayrollID, PayrollID1, EmployeeID, LastName, FirstName, DatePaid, "
                "PayPeriodEnd, HoursWorked, OverTime, PayRate, TypeRate, Totals, FICA, Medicare, "
                "FederalIncomeTax, FedTax, StateTax, StateTaxRate, CityTax, CityTaxRate, Medical, "
                "MiscDed, XtraWitholding, DeductionTotals, SubjecttoWithholding, "
                "TaxableThisPeriod, Dependents, Single, Married, ledgerid) VALUES (?, ?, ?, ?, ?, ?, "
                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        BareStatement ledger = ledgerInsert();
        const auto tenths = [](qint64 n) { return Quantity::fromUnits(n * Quantity::kScale / 10); };
        qint64 payrollId = 0;
        QDate payday = m_plan.firstDay;
        // Paydays fall every 14 days from the first Friday on or after the first day.
        while (payday.dayOfWeek() != Qt::Friday)
            payday = payday.addDays(1);
        for (; payday <= m_plan.lastDay; payday = payday.addDays(14)) {
            // Each payday pays the staff active on that day itself.
            for (const Employee* emp : staffOn(payday)) {
                const bool hourly = emp->hourly;
                PaycheckInput input;
                input.employeeId = QString::number(emp->id);
                input.datePaid = payday;
                input.payPeriodEnd = payday.addDays(13);
                // Hourly staff work 60.0 to 80.0 hours, and flat-rate staff are given 80.0;
                // tenths(735) is 73.5 hours.
                input.hours = hourly ? tenths(m_random.between(600, 800)) : tenths(800);
                // Twenty per cent of hourly paychecks add 0.5 to 6.0 hours of overtime.
                input.overtime =
                    hourly && m_random.percent(20) ? tenths(m_random.between(5, 60)) : Quantity();
                input.rate = emp->payRate;
                input.rateType = hourly ? ratetype::kHourly : ratetype::kFlat;
                input.dependents = Quantity::fromUnits(emp->dependents * Quantity::kScale);
                input.status = emp->married ? FilingStatus::Married : FilingStatus::Single;
                // The state tax is typed from the gross the computation gives.
                const Result<PaycheckAmounts> gross = ComputePaycheck(input, settings);
                if (!gross)
                    throw BareError(gross.error().toStdString());
                // Example: a gross of 1,234.56 gives 30.864, rounded half away from zero to 30.86.
                // The second computation then takes that state tax as typed.
                input.stateTax = gross.value().totals.times(stateRate, RoundTo::CentsHalfAwayFromZero);
                const Result<PaycheckAmounts> computed = ComputePaycheck(input, settings);
                if (!computed)
                    throw BareError(computed.error().toStdString());
                const PaycheckAmounts& paid = computed.value();

                // The check and its ledger row carry the net pay, not the gross.
                const qint64 ledgerId = postCheck(ledger, m_payrollType, QStringLiteral("Payroll"),
                                                  QStringLiteral("Payroll %1 %2").arg(emp->first, emp->last),
                                                  paid.net, payday, m_checkNumber);
                m_bills.push_back({payday, emp->first + u' ' + emp->last, QStringLiteral("Payroll"), paid.net,
                                   m_checkNumber++, ledgerId});
                ++payrollId;
                // Payroll ids count from 1 in payday order, employee by employee.
                insert.bind(1, payrollId).bind(2, QString::number(payrollId));
                insert.bind(3, emp->id).bind(4, emp->last).bind(5, emp->first);
                insert.bind(6, iso(payday)).bind(7, iso(input.payPeriodEnd));
                insert.bind(8, paid.hours.toDouble()).bind(9, paid.overtime.toDouble());
                insert.bind(10, emp->payRate.units()).bind(11, input.rateType);
                insert.bind(12, paid.totals.units())
                    .bind(13, paid.fica.units())
                    .bind(14, paid.medicare.units());
                insert.bind(15, paid.federal.amount.units()).bind(16, paid.fedTax.units());
                insert.bind(17, paid.stateTax.units()).bind(18, stateRate.toDouble());
                insert.bind(19, paid.cityTax.units()).bind(20, 0.0);
                insert.bind(21, paid.medical.units())
                    .bind(22, paid.miscDed.units())
                    .bind(23, paid.xtraWitholding.units());
                insert.bind(24, paid.deductionTotals.units())
                    .bind(25, paid.subjectToWithholding.units())
                    .bind(26, paid.net.units());
                insert.bind(27, emp->dependents)
                    .bind(28, emp->married ? QString() : QStringLiteral("Single"));
                insert.bind(29, emp->married ? QStringLiteral("Married") : QString()).bind(30, ledgerId);
                insert.run();
                insert.reset();
                count("Payroll", 1);
            }
        }
    }

    // The checks the salon wrote: rent and utilities, its vendors' bills, its paychecks.
    // The time clock: a period of a week (Sunday to Saturday) for each employee for every week employed,
    // in at 8, 9 or 10 and out eight and a half hours later, each day but the day off. The hours come from
    // the time clock's own rule.
    void writeSchedules() {
        progress("schedules");
        BareStatement insert(
            m_db,
            QStringLiteral("INSERT INTO EmpSchedule (EmployeeID, EmployeeID1, LastName, DateScheduledBegin, "
                           "DateScheduledEnd, SundayTime, SundayTimeE, MondayTime, MondayTimeE, TuesdayTime, "
                           "TuesdayTimeE, WednesdayTime, WednesdayTimeE, ThursdayTime, ThursdayTimeE, "
                           "FridayTime, FridayTimeE, SaturdayTime, SaturdayTimeE, AllTotalHours) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const Employee& emp : m_employees) {
            SchedulePeriod week;
            // In at 8, 9 or 10 by id % 3; out 510 minutes later.
            const int in = (8 + int(emp.id % 3)) * 60;
            for (int day = 0; day < 7; ++day) {
                // dayOff counts Monday 1 to Sunday 7, as QDate does.
                if ((day == 0 ? 7 : day) == emp.dayOff)
                    continue;
                // Index 0 is Sunday and 6 Saturday. The day off stays empty, and its columns are
                // bound null below.
                week.in[size_t(day)] = timeofday::label(in);
                week.out[size_t(day)] = timeofday::label(in + 510);
            }
            QDate sunday = std::max(emp.hired, m_plan.firstDay);
            // Steps back to the Sunday on or before the day. dayOfWeek() % 7 is 0 on a Sunday and
            // 3 on a Wednesday, which moves back three days.
            sunday = sunday.addDays(-(sunday.dayOfWeek() % 7));
            // The last period is the week holding the leaving day or the last day, and it may run
            // past both.
            const QDate last = emp.left.isValid() ? std::min(emp.left, m_plan.lastDay) : m_plan.lastDay;
            for (; sunday <= last; sunday = sunday.addDays(7)) {
                week.begin = sunday;
                week.end = sunday.addDays(6);
                // The hours come from compute2; any failure throws and abandons the whole salon.
                const Result<ScheduledHours> hours = compute2(week);
                if (!hours)
                    throw BareError(hours.error().toStdString());
                insert.bind(1, emp.id).bind(2, QString::number(emp.id)).bind(3, emp.last);
                insert.bind(4, iso(week.begin)).bind(5, iso(week.end));
                for (int day = 0; day < 7; ++day) {
                    // Columns 6 and 7 are Sunday's in and out, 8 and 9 Monday's, and so on up to
                    // 18 and 19 for Saturday.
                    for (const auto& [place, time] : {std::pair{6 + day * 2, &week.in[size_t(day)]},
                                                      std::pair{7 + day * 2, &week.out[size_t(day)]}}) {
                        if (time->isEmpty())
                            insert.bindNull(place);
                        else
                            insert.bind(place, *time);
                    }
                }
                insert.bind(20, hours.value().stored());
                insert.run();
                insert.reset();
                count("EmpSchedule", 1);
            }
        }
    }

    void writeChecks() {
        BareStatement insert(
            m_db, QStringLiteral(
                      "INSERT INTO Echeck (AccountNumber, \"Check\", \"Date\", Payto, Lastname, Address, "
                      "City, State, Zip, Amount, Dollaramount, Memo, Signature, ABA, ledgerid) VALUES (?, "
                      "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // One check per recorded bill, in recording order: rent and utilities month by month
        // during the tickets, then purchase orders, then paychecks.
        for (const Bill& b : m_bills) {
            // The amount in words, as the check register writes it.
            const Result<QString> words = AmountToWords(b.amount);
            if (!words)
                throw BareError(words.error().toStdString());
            insert.bind(1, QStringLiteral("000123456789"))
                .bind(2, QString::number(b.check))
                .bind(3, iso(b.day));
            // Lastname takes the payee's last word, such as the employee's last name on a
            // paycheck.
            insert.bind(4, b.payee)
                .bind(5, b.payee.section(u' ', -1))
                .bind(6, QStringLiteral("7040 E Main St"));
            insert.bind(7, QStringLiteral("Scottsdale"))
                .bind(8, QStringLiteral("AZ"))
                .bind(9, QStringLiteral("85251"));
            insert.bind(10, b.amount.units());
            insert.bind(11, words.value());
            insert.bind(12, b.memo)
                .bind(13, QStringLiteral("Dana Whitfield"))
                .bind(14, QStringLiteral("122105278"));
            // The ledger row id links each check to the posting that recorded it.
            insert.bind(15, b.ledgerId);
            insert.run();
            insert.reset();
            count("Echeck", 1);
        }
    }

    // The salon's own name and address, one row, which every check prints in its payer block.
    void writeCompany() {
        BareStatement insert(m_db,
                             QStringLiteral("INSERT INTO CompanyInformation (CompanyName, Address, City, "
                                            "StateOrProvince, PostalCode, Country, PhoneNumber, "
                                            "FaxNumber) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        insert.bind(1, QStringLiteral("Willow & Shears Salon"))
            .bind(2, QStringLiteral("7040 E Main St"))
            .bind(3, QStringLiteral("Scottsdale"));
        insert.bind(4, QStringLiteral("AZ")).bind(5, QStringLiteral("85251")).bind(6, QStringLiteral("USA"));
        insert.bind(7, QStringLiteral("480-555-0142")).bind(8, QStringLiteral("480-555-0143"));
        insert.run();
        count("CompanyInformation", 1);
    }

    // The booths the salon rents out by the week: each booth's renters follow one another over the ten
    // years, each charged a rent period a week from its contract's first Monday to its end. The renters
    // have a random stream of their own, so they leave every other row of the salon as it was.
    void writeBoothRentals() {
        progress("booth rentals");
        BareStatement renter(
            m_db, QStringLiteral("INSERT INTO BoothRental (Contractor, LastName, FirstName, Address, City, "
                                 "Region, PostalCode, HomePhone, MobilePhone, EmgContact, EmgPhone, "
                                 "SocialSecurityNumber, BirthDate, Gender, ContractDate, TerminationDate, "
                                 "Title, RentalRate, Weekly) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?, ?, ?, ?, 'Weekly')"));
        BareStatement period(m_db,
                             QStringLiteral("INSERT INTO BoothRental1 (LastName, FirstName, RentalDate, "
                                            "RentalDateBegin, RentalDateEnd, RentalAmount) VALUES (?, "
                                            "?, ?, ?, ?, ?)"));
        SalonRandom& r = m_rentals;
        int number = 0;
        for (int booth = 0; booth < m_plan.booths; ++booth) {
            // Each booth's first contract began up to 400 days before the first day.
            QDate start = m_plan.firstDay.addDays(-r.between(0, 400));
            while (start <= m_plan.lastDay) {
                // Contracts run from 300 days to four years. The next begins 1 to 30 days after
                // the end, until one would begin after the last day.
                const QDate end = start.addDays(r.between(300, 4 * 365));
                const QString last = QString::fromUtf8(r.pick(W::lastNames()));
                const QString first = QString::fromUtf8(r.pick(W::firstNames()));
                const W::City& city = W::cities()[size_t(r.below(18))];
                // The weekly rent rose with the years, in whole dollars.
                const int dayIndex = int(m_plan.firstDay.daysTo(std::max(start, m_plan.firstDay)));
                // A contract begun before the first day counts as day 0. A base of 180 on day 1825
                // of 3650 adds 60 * 1825 / 3650 = 30, making 210 dollars a week.
                const Money rent =
                    Money::fromCents((r.between(150, 220) + 60LL * dayIndex / m_plan.days()) * 100);
                renter.bind(1, QStringLiteral("BR%1").arg(++number, 3, 10, QLatin1Char('0')))
                    .bind(2, last)
                    .bind(3, first);
                renter.bind(4, QStringLiteral("%1 %2")
                                   .arg(r.between(100, 9999))
                                   .arg(QString::fromUtf8(r.pick(W::streets()))));
                renter.bind(5, QString::fromUtf8(city.name))
                    .bind(6, QString::fromUtf8(city.region))
                    .bind(7, QString::fromUtf8(city.postalCode));
                renter.bind(8, rentalPhone()).bind(9, rentalPhone());
                renter.bind(10, QString::fromUtf8(r.pick(W::firstNames()))).bind(11, rentalPhone());
                // Numbers of the 9xx area, which are never issued.
                renter.bind(12, QStringLiteral("9%1-%2-%3")
                                    .arg(r.between(0, 99), 2, 10, QLatin1Char('0'))
                                    .arg(r.between(70, 99))
                                    .arg(r.between(0, 9999), 4, 10, QLatin1Char('0')));
                renter.bind(
                    13, iso(QDate(int(r.between(1960, 2000)), int(r.between(1, 12)), int(r.between(1, 28)))));
                renter.bind(14, r.percent(80) ? QStringLiteral("Female") : QStringLiteral("Male"));
                renter.bind(15, iso(start));
                // A contract still running on the last day has no termination date.
                if (end <= m_plan.lastDay)
                    renter.bind(16, iso(end));
                else
                    renter.bindNull(16);
                renter.bind(17, QString::fromUtf8(r.pick(W::titles()))).bind(18, rent.units());
                renter.run();
                renter.reset();
                count("BoothRental", 1);

                // Periods start on the first Monday on or after the contract's start, never before
                // the first day. Only whole weeks that end by both the contract's end and the last
                // day are charged.
                QDate monday = std::max(start, m_plan.firstDay);
                while (monday.dayOfWeek() != Qt::Monday)
                    monday = monday.addDays(1);
                for (; monday.addDays(6) <= std::min(end, m_plan.lastDay); monday = monday.addDays(7)) {
                    period.bind(1, last).bind(2, first).bind(3, iso(monday)).bind(4, iso(monday));
                    period.bind(5, iso(monday.addDays(6))).bind(6, rent.units());
                    period.run();
                    period.reset();
                    count("BoothRental1", 1);
                }
                // The next renter of the booth begins after a gap of up to a month.
                start = end.addDays(r.between(1, 30));
            }
        }
    }

    // Same form as phone(), but drawn from the renters' stream, so renting leaves the main
    // stream's draws unchanged.
    QString rentalPhone() {
        return QStringLiteral("%1-555-%2")
            .arg(m_rentals.pick(std::vector<int>{480, 602, 623, 520}))
            .arg(m_rentals.between(0, 9999), 4, 10, QLatin1Char('0'));
    }

    void writeCustomers() {
        progress("customers");
        BareStatement insert(
            m_db,
            QStringLiteral(
                "INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle, Address, City, "
                "Region, "
                "PostalCode, Country, Phone, Fax, BirthdayReminder, CreditCardNumber, CardholdersName, "
                "CreditCardExpDate, "
                "TypePayments, Formulas, Photo, Email, HeardAboutUs, Active, Solicit, ReferredBy, "
                "GiftCardBalance, "
                "GiftCardBalance2, PackageIssuedAmt, PackageName, PhoneDigits, PhoneDigitsReversed) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?)"));
        static const std::vector<const char*> titles{"Ms.", "Mrs.", "Mr.", "Dr."};
        static const std::vector<const char*> tenders{"Cash", "Visa", "MasterCard", "Check", "Debit"};
        // Written in creation order, with the house account first.
        for (size_t k = 0; k < m_customers.size(); ++k) {
            const Customer& c = m_customers[k];
            insert.bind(1, c.id).bind(2, c.last).bind(3, c.first);
            if (m_random.percent(30))
                insert.bind(4, QString::fromLatin1(m_random.pick(titles)));
            else
                insert.bindNull(4);
            insert.bind(5, c.street)
                .bind(6, QString::fromUtf8(c.city->name))
                .bind(7, QString::fromUtf8(c.city->region));
            insert.bind(8, QString::fromUtf8(c.city->postalCode));
            // Customers whose region is AB are marked Canada, all others USA.
            insert.bind(9, QString::fromUtf8(c.city->region) == QLatin1String("AB") ? QStringLiteral("Canada")
                                                                                    : QStringLiteral("USA"));
            // A few phones were never typed: the start fills them.
            insert.bindNull(28).bindNull(29);
            // 994 customers in 1000 have a typed phone. The rest have a null, an empty or a blank
            // phone, two in 1000 each. The digit columns were bound null above, and only a typed
            // phone overwrites them.
            switch (m_random.weighted({994, 2, 2, 2})) {
            case 0: {
                // The program keeps a phone's digits beside it (data/PhoneDigits).
                const QString number = phone();
                const QString digits = phonedigits::digits(number);
                insert.bind(10, number).bind(28, digits).bind(29, phonedigits::reversed(digits));
                break;
            }
            case 1:
                insert.bindNull(10);
                break;
            case 2:
                insert.bind(10, QStringLiteral(""));
                break;
            default:
                insert.bind(10, QStringLiteral("   "));
                break;
            }
            if (m_random.percent(40))
                insert.bind(11, phone());
            else
                insert.bindNull(11);
            if (m_random.percent(70))
                insert.bind(12, QString::fromLatin1(m_random.pick(W::months())));
            else
                insert.bindNull(12);
            // Fifteen per cent have a card on file: four digits, the holder's name, and an expiry
            // month 01 to 12 over a year 26 to 31.
            if (m_random.percent(15)) {
                // Card numbers are kept to their last four digits.
                insert.bind(13, QStringLiteral("%1").arg(m_random.between(0, 9999), 4, 10, QLatin1Char('0')));
                insert.bind(14, c.name());
                insert.bind(15, QStringLiteral("%1/%2")
                                    .arg(m_random.between(1, 12), 2, 10, QLatin1Char('0'))
                                    .arg(m_random.between(26, 31)));
            } else {
                insert.bindNull(13).bindNull(14).bindNull(15);
            }
            insert.bind(16, QString::fromLatin1(m_random.pick(tenders)));
            if (m_random.percent(8))
                insert.bind(17,
                            QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 %1\\par}")
                                .arg(QString::fromUtf8(m_random.pick(W::formulaNotes()))));
            else
                insert.bindNull(17);
            insert.bindNull(18);
            if (m_random.percent(50)) {
                // The address is first.last lower-cased, with everything but a to z and dots
                // dropped: "Ann-Marie O'Day" gives "annmarie.oday".
                QString local = (c.first + u'.' + c.last).toLower();
                local.remove(QRegularExpression(QStringLiteral("[^a-z.]")));
                insert.bind(19, local + QStringLiteral("@example.com"));
            } else {
                insert.bindNull(19);
            }
            if (m_random.percent(70))
                insert.bind(20, QString::fromLatin1(m_random.pick(W::heardAboutUs())));
            else
                insert.bindNull(20);
            insert.bind(21, m_random.percent(85) ? 1 : 0).bind(22, m_random.percent(60) ? 1 : 0);
            // ReferredBy names only a customer written earlier (an index below k), and never for
            // the house account.
            if (k > 0 && m_random.percent(10))
                insert.bind(23, m_customers[size_t(m_random.below(qint64(k)))].name());
            else
                insert.bindNull(23);
            // GiftCardBalance holds everything issued to the customer and GiftCardBalance2 is 0;
            // PackageIssuedAmt sums every package sold to them.
            insert.bind(24, c.giftIssued.units()).bind(25, qint64(0)).bind(26, c.packageIssued.units());
            if (c.packageName.isEmpty())
                insert.bindNull(27);
            else
                insert.bind(27, c.packageName);
            insert.run();
            insert.reset();
            count("Customers", 1);
        }
    }

    const SalonPlan& m_plan;
    // Decides which days are open and how tickets, appointments and purchase orders spread over
    // them; it draws from its own stream.
    SalonCalendar m_calendar;
    // The main stream, used for every draw outside the calendar and the booth rentals; the order
    // of the parts' draws fixes every row.
    SalonRandom m_random;
    SalonRandom m_rentals; // the booth renters' own
    BareDatabase& m_db;
    // Pairs of table name and row count, in the order first counted.
    SalonCounts m_counts;
    std::vector<Category> m_productCategories;
    std::vector<Category> m_serviceCategories;
    qint64 m_rentType = 0;
    qint64 m_payrollType = 0;
    qint64 m_purchasesType = 0;
    // Checks to write as Echeck rows, appended by postBills, writePurchaseOrders and writePayroll.
    std::vector<Bill> m_bills;
    qint64 m_checkNumber = 50001; // the back office's checks, after the bills' book
    qint64 m_utilitiesType = 0;
    std::vector<Item> m_products;
    std::vector<Item> m_services;
    // The services the appointment book can hold, as pointers into m_services.
    std::vector<const Item*> m_bookTasks;
    std::vector<Employee> m_employees;
    std::vector<Customer> m_customers;
    // The day m_staff was built for; invalid at first, so the first call builds the list.
    QDate m_staffDay;
    std::vector<const Employee*> m_staff;
    int m_giftNumber = 0;
    QElapsedTimer m_clock;
};

} // namespace

SalonGenerator::SalonGenerator(const SalonPlan& plan, quint64 seed)
    : m_plan(plan)
    , m_seed(seed) {}

Result<SalonCounts> SalonGenerator::generate() {
    // Refuses to write over an existing database.
    if (QFileInfo::exists(DatabasePath()))
        return Failure{QStringLiteral("%1 already holds a database.").arg(ProgramFolder::path())};
    // The program's own start makes the file: base tables, the upgrade, the views.
    if (Result<void> started = StartDatabase(); !started)
        return Failure{started.error()};
    // Closing the program's connections and removing their Qt names leaves BareDatabase as the
    // file's only user, which the exclusive locking below requires.
    CloseConnections();
    for (const QString& name : {AppContext::kMainConnection, AppContext::kJetConnection})
        QSqlDatabase::removeDatabase(name);

    SalonCounts counts;
    try {
        BareDatabase db(DatabasePath());
        // Written by this one connection with no journal: a salon cut short is made again from the start,
        // never used. The file is left in the program's journal mode.
        db.exec("PRAGMA locking_mode=EXCLUSIVE");
        db.exec("PRAGMA journal_mode=OFF");
        db.exec("PRAGMA synchronous=OFF");
        db.exec("PRAGMA foreign_keys=ON");
        // A negative cache_size is in kibibytes: 262144 KiB, or 256 MiB of page cache for this
        // connection.
        db.exec("PRAGMA cache_size=-262144");
        SalonWriter writer(m_plan, m_seed, db);
        counts = writer.write();
        db.exec("PRAGMA journal_mode=WAL");
    } catch (const BareError& error) {
        // Any BareError thrown while writing becomes the failure text, including the ones raised
        // for a failed paycheck, schedule or amount in words.
        return Failure{QString::fromStdString(error.what())};
    }
    // The users are written from the same seed, after the database connection has closed.
    if (Result<void> users = SalonUsers::write(m_seed); !users)
        return Failure{users.error()};
    // Listed under its own label beside the tables' counts.
    counts.append({QStringLiteral("data.ini users"), SalonUsers::all().size()});
    return counts;
}

} // namespace braidmere::bench
