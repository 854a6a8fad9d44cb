#pragma once

#include "SalonPlan.h"

#include "core/Result.h"

#include <QString>
#include <QtGlobal>

namespace braidmere::bench {

// Generated salons kept by seed and size below a folder (the build folder's), so a salon is made once.
// A salon is made in a folder of its own and renamed into place when it is complete: a folder that is
// there holds a whole salon.
class SalonCache {
public:
    // Raised whenever the generator makes different rows, so an older cached salon is not taken for it.
    static constexpr int kGeneratorVersion = 9;

    static QString folder(const QString& root, quint64 seed, const SalonPlan& plan);
    // The cached salon's program folder, made first when it is not there.
    static Result<QString> ensure(const QString& root, quint64 seed, const SalonPlan& plan);
    // Makes a salon in the program folder BRAIDMERE_HOME names, reporting what it wrote on the standard
    // error.
    static Result<void> make(quint64 seed, const SalonPlan& plan);
};

} // namespace braidmere::bench
