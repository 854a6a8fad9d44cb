// The user file as found in the program folder: any bytes are read without a crash, a line grants
// nothing unless its name and password match, and no user is found by an empty name and password.
#include "core/AppContext.h"
#include "users/Auth.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
QString g_userFile;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    static QTemporaryDir home;
    qputenv("BRAIDMERE_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toUtf8());
    g_userFile = QDir(home.path()).filePath(QString::fromLatin1(braidmere::Auth::kUserFileName));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace braidmere;
    QFile file(g_userFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    const int users = Auth::CountUsers();
    for (int i = 1; i <= users && i <= 8; ++i)
        (void)Auth::GetUserByIndex(i);
    if (Auth::GetUserAccess(QString(), QString()).isValid())
        std::abort();
    (void)Auth::GetUserAccess(QStringLiteral("vexil"), QStringLiteral("wrong"));
    return 0;
}
