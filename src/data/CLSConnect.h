#pragma once

#include "core/Money.h"
#include "core/Result.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace braidmere {

// General data-access operations over a connection of their own on the database file, and the amount
// in words. Every value goes into SQL as a bound parameter; table and column names are accepted only
// when the database has them.
class CLSConnect {
public:
    CLSConnect();
    ~CLSConnect();
    CLSConnect(const CLSConnect&) = delete;
    CLSConnect& operator=(const CLSConnect&) = delete;

    // Whether the class's connection opened; when not, error() says why and every operation fails.
    bool isOpen() const;
    QString error() const { return m_error; }

    // The rows of a query, positioned before the first.
    Result<QSqlQuery> OpenRec(const QString& sql, const QVariantList& values = {});
    // Executes a statement; add, DML and add_update are the same operation under three names.
    Result<void> add(const QString& sql, const QVariantList& values = {});
    Result<void> DML(const QString& sql, const QVariantList& values = {}) { return add(sql, values); }
    Result<void> add_update(const QString& sql, const QVariantList& values = {}) { return add(sql, values); }

    // The id of a class or group by its name ("class" and "group1" only); an empty value when it is Null.
    Result<QVariant> FindId(const QString& Tbl, const QString& Fld);
    // The next key: the largest value of the column plus one, 1 for an empty table.
    Result<qint64> GenMaxPk(const QString& Tbl, const QString& Fld);
    // The column's values in its own order, for a list or combo box.
    Result<QStringList> CmbFill(const QString& TblName, const QString& FldName);

    // From the first row on, the value of TrgFld in the first row whose SFldName matches the pattern
    // ("*" or "%" any text, "?" or "_" one character, letters without regard to case); nothing when no
    // row matches or there are no rows.
    static std::optional<QVariant> GetField(QSqlQuery& records, const QString& SFldName, const QString& cr,
                                            const QString& TrgFld);
    static QString zeroadd(const QString& str1) { return u'0' + str1; }
    // Key filters: the key code when it passes, else 0.
    static short Character(short Tbox);
    static short numeric(short Tbox);
    // The amount in English words, as on a check: 1234.56 is
    // "One Thousand Two Hundred Thirty Four and Point Fifty Six Only". Below zero: "Minus " and the words.
    static QString NumWord(Money Numval);

    // An amount as the words of a check take it: rounded to whole cents (half away from zero), then its
    // whole dollars in groups of three digits, the highest (trillions) first, and the cents apart.
    struct WordedAmount {
        bool negative = false;
        qint64 dollars = 0; // of the amount's size
        int cents = 0;      // 0 to 99
        int groups[5] = {}; // dollars by thousands: trillions, billions, millions, thousands, units
    };
    static WordedAmount SplitForWords(Money amount);

private:
    // The table's and the column's names as the database spells them; a failure for a name it lacks.
    Result<QString> checkedTable(const QString& table) const;
    Result<QString> checkedColumn(const QString& table, const QString& column) const;

    QString m_name;
    QString m_error;
};

} // namespace braidmere
