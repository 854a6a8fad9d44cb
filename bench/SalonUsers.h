#pragma once

#include "core/Result.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace braidmere::bench {

class SalonRandom;

// The few users of a generated salon's user file, with their passwords in the clear so the benchmarks can
// log in as them.
struct SalonUser {
    QString name;
    QString password;
    QString areaList; // "4:19:22:23:E"
};

class SalonUsers {
public:
    // The users in file order; the last one is the front desk, whose rights the benchmarks check.
    static const QList<SalonUser>& all();
    // Writes data.ini in the program folder through the program's own writer, each password in the
    // salted hash form. The salts come from the seed, so one seed makes one file.
    static Result<void> write(quint64 seed);
    // The password in the program's salted hash form, its salt drawn from the random source.
    static Result<QString> hashed(const QString& password, SalonRandom& random);
};

} // namespace braidmere::bench
