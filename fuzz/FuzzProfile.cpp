// Profile files such as loginsession.ini: any bytes are read without a crash, and a value written is
// read back as written.
#include "core/ProfileFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
// The path set once in LLVMFuzzerInitialize; every run writes the same file.
QString g_file;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Static, so the application and the temporary folder last across all runs rather than ending
    // with this call.
    static QCoreApplication application(*argc, *argv);
    static QTemporaryDir folder;
    g_file = QDir(folder.path()).filePath(QStringLiteral("loginsession.ini"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using braidmere::ProfileFile;
    QFile file(g_file);
    // Truncate drops the tail of a longer earlier input, so each run reads only its own bytes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    (void)ProfileFile::read(QStringLiteral("Session"), QStringLiteral("User"), g_file);
    (void)ProfileFile::read(QStringLiteral("session"), QStringLiteral("Password"), g_file);
    // The read back uses differently cased section and key names, so the round trip must find them
    // whatever their case and keep the apostrophe in the value.
    if (!ProfileFile::write(QStringLiteral("Session"), QStringLiteral("User"), QStringLiteral("O'Neil"),
                            g_file) ||
        ProfileFile::read(QStringLiteral("SESSION"), QStringLiteral("user"), g_file) !=
            QStringLiteral("O'Neil"))
        std::abort();
    return 0;
}
