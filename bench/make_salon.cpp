// make_salon: writes a generated salon's ten years into a program folder, for the benchmarks.
//
//   make_salon [--seed N] [--size F]              into the program folder BRAIDMERE_HOME names
//   make_salon [--seed N] [--size F] --cache DIR  reuses DIR's salon of that seed and size, or makes it;
//                                                 prints its folder
#include "SalonCache.h"
#include "SalonPlan.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

using namespace braidmere::bench;

namespace {

int usage(const char* why) {
    std::fprintf(stderr, "make_salon: %s\nusage: make_salon [--seed N] [--size F] [--cache DIR]\n", why);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    quint64 seed = 1;
    double size = 1;
    QString cache;
    const QStringList args = application.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg != QLatin1String("--seed") && arg != QLatin1String("--size") &&
            arg != QLatin1String("--cache"))
            return usage("unknown option");
        if (i + 1 >= args.size())
            return usage("every option takes a value");
        bool ok = true;
        if (arg == QLatin1String("--seed"))
            seed = args[++i].toULongLong(&ok);
        else if (arg == QLatin1String("--size"))
            size = args[++i].toDouble(&ok);
        else
            cache = args[++i];
        if (!ok)
            return usage("not a number");
    }
    const std::optional<SalonPlan> plan = SalonPlan::forSize(size);
    if (!plan)
        return usage("the size must be above 0 and at most 10");

    // The program's start reads a setting or two: from a store of its own, never the user's.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());

    if (!cache.isEmpty()) {
        const braidmere::Result<QString> folder = SalonCache::ensure(cache, seed, *plan);
        if (!folder) {
            std::fprintf(stderr, "make_salon: %s\n", qPrintable(folder.error()));
            return 1;
        }
        std::printf("%s\n", qPrintable(folder.value()));
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("BRAIDMERE_HOME"))
        return usage("set BRAIDMERE_HOME to the program folder to fill, or give --cache");
    if (const braidmere::Result<void> made = SalonCache::make(seed, *plan); !made) {
        std::fprintf(stderr, "make_salon: %s\n", qPrintable(made.error()));
        return 1;
    }
    return 0;
}
