// Rich text as customers' notes and formulas hold it: any bytes are read without a crash, and what the
// writer makes of the document reads back to the same text.
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument document;
    if (!braidmere::RtfReader::read(bytes, document).ok())
        return 0;
    QTextDocument back;
    if (!braidmere::RtfReader::read(braidmere::RtfWriter::write(document), back).ok() ||
        back.toPlainText() != document.toPlainText())
        std::abort();
    return 0;
}
