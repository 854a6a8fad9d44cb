/*
 * Caches generated salons on disk so each seed and size is built once. folder() names a salon's
 * cache folder from the generator version, the seed and the size text. ensure() returns that
 * folder when its BRDX.db is already there. Otherwise it has make() write a salon into a scratch
 * folder of its own and renames that folder into place. make() runs the generator in whatever
 * folder BRAIDMERE_HOME names and reports table counts, file size and elapsed time on standard
 * error.
 */
#include "SalonCache.h"

#include "SalonGenerator.h"

#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

namespace braidmere::bench {

QString SalonCache::folder(const QString& root, quint64 seed, const SalonPlan& plan) {
    return QDir(root).filePath(
        QStringLiteral("salon-v%1-seed%2-size%3").arg(kGeneratorVersion).arg(seed).arg(plan.sizeText()));
}

Result<void> SalonCache::make(quint64 seed, const SalonPlan& plan) {
    QElapsedTimer timer;
    timer.start();
    std::fprintf(stderr, "make_salon: seed %llu, size %s, in %s\n", static_cast<unsigned long long>(seed),
                 qPrintable(plan.sizeText()), qPrintable(QDir::toNativeSeparators(ProgramFolder::path())));
    Result<SalonCounts> made = SalonGenerator(plan, seed).generate();
    if (!made)
        return Failure{made.error()};
    for (const auto& [table, rows] : made.value())
        std::fprintf(stderr, "  %-18s %10lld\n", qPrintable(table), static_cast<long long>(rows));
    const qint64 bytes = QFileInfo(QDir(ProgramFolder::path()).filePath(QStringLiteral("BRDX.db"))).size();
    std::fprintf(stderr, "make_salon: %.1f MB in %.1f s\n", double(bytes) / 1e6,
                 double(timer.elapsed()) / 1000);
    return success();
}

Result<QString> SalonCache::ensure(const QString& root, quint64 seed, const SalonPlan& plan) {
    const QString target = folder(root, seed, plan);
    if (QFileInfo::exists(QDir(target).filePath(QStringLiteral("BRDX.db"))))
        return target;

    // The process id in the scratch name keeps two runs that build the same salon at once from
    // writing into one folder.
    const QString making = QDir(root).filePath(QStringLiteral(".making-%1-%2")
                                                   .arg(QFileInfo(target).fileName())
                                                   .arg(QCoreApplication::applicationPid()));
    QDir(making).removeRecursively();
    if (!QDir().mkpath(making))
        return Failure{QStringLiteral("Cannot make the folder %1.").arg(making)};
    const QByteArray home = qgetenv("BRAIDMERE_HOME");
    // make() writes wherever the program folder points, so the variable is switched to the scratch
    // folder for the call and set back straight after, whether the call failed or not.
    qputenv("BRAIDMERE_HOME", making.toUtf8());
    Result<void> made = make(seed, plan);
    qputenv("BRAIDMERE_HOME", home);
    if (!made) {
        QDir(making).removeRecursively();
        return Failure{made.error()};
    }
    // A rename makes the complete salon appear at once, so a check for BRDX.db under the target
    // never finds one half written.
    if (!QDir().rename(making, target)) {
        QDir(making).removeRecursively();
        // Another run made the same salon meanwhile.
        if (!QFileInfo::exists(QDir(target).filePath(QStringLiteral("BRDX.db"))))
            return Failure{QStringLiteral("Cannot move %1 to %2.").arg(making, target)};
    }
    return target;
}

} // namespace braidmere::bench
