// Large rich text costs about what the same text costs without formatting: reading and writing grow with
// the document, not with its square, and odd input cannot make the reader take memory without bound.
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "support/TestCase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <malloc.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

using namespace braidmere;

namespace {

// The process's peak resident size in kilobytes, since the last reset.
qint64 peakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

struct Cost {
    qint64 milliseconds = 0;
    qint64 kilobytes = 0; // how far the peak rose above what was in use before
};

// Runs the work with the peak reset to what is in use now; memory freed before is handed back first, so
// the work cannot hide in pages an earlier test left behind.
Cost measure(const std::function<void()>& work) {
    malloc_trim(0);
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        qFatal("cannot reset the peak resident size");
    reset.close();
    const qint64 before = peakKilobytes();
    QElapsedTimer timer;
    timer.start();
    work();
    return {timer.elapsed(), peakKilobytes() - before};
}

// The cheaper of a few runs: a busy machine only ever makes a run slower.
Cost cheapest(int runs, const std::function<void()>& work) {
    Cost best{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
    for (int i = 0; i < runs; ++i) {
        const Cost cost = measure(work);
        best.milliseconds = std::min(best.milliseconds, cost.milliseconds);
        best.kilobytes = std::min(best.kilobytes, cost.kilobytes);
    }
    return best;
}

// A document as an editor shows it (laid out as it changes), or one that is only read and written.
struct ShownDocument {
    explicit ShownDocument(bool shown) {
        if (shown)
            edit = std::make_unique<QTextEdit>();
    }
    std::unique_ptr<QTextEdit> edit;
    QTextDocument bare;
    QTextDocument& document() { return edit ? *edit->document() : bare; }
};

// One paragraph of many short runs, each formatted unlike the one before it: bold, italic, colours and
// a few faces, as a formula note pasted from a word processor.
QByteArray manyRuns(int runs) {
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Sans;}{\\f1 Liberation Serif;}"
                     "{\\f2 Liberation Mono;}}{\\colortbl ;\\red200\\green0\\blue0;\\red0\\green120\\blue0;}"
                     "\\pard ";
    for (int i = 0; i < runs; ++i) {
        rtf += "{\\f" + QByteArray::number(i % 3) + "\\fs" + QByteArray::number(20 + 2 * (i % 4));
        if (i % 2)
            rtf += "\\b";
        if (i % 5 == 0)
            rtf += "\\i";
        rtf += "\\cf" + QByteArray::number(i % 3) + " w" + QByteArray::number(i) + " }";
    }
    return rtf + "\\par}";
}

// Runs in as many faces as runs.
QByteArray manyFonts(int fonts) {
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl";
    for (int i = 0; i < fonts; ++i)
        rtf += "{\\f" + QByteArray::number(i) + " Face" + QByteArray::number(i) + ";}";
    rtf += "}\\pard ";
    for (int i = 0; i < fonts; ++i)
        rtf += "{\\f" + QByteArray::number(i) + " w" + QByteArray::number(i) + " }";
    return rtf + "\\par}";
}

QByteArray repeated(const QByteArray& head, const QByteArray& piece, int times) {
    return head + piece.repeated(times);
}

} // namespace

class TestRtfSize : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void readsAndWritesAsPlainTextDoes_data();
    void readsAndWritesAsPlainTextDoes();
    void oddInputTakesBoundedMemory_data();
    void oddInputTakesBoundedMemory();
};

void TestRtfSize::readsAndWritesAsPlainTextDoes_data() {
    QTest::addColumn<QByteArray>("rtf");
    // Whether it is read as an editor shows it. Laying out thousands of faces no machine has costs the
    // font look-ups of the platform, not the reader's: that document is only read and written.
    QTest::addColumn<bool>("shown");
    QTest::newRow("25,000 runs in one paragraph") << manyRuns(25000) << true;
    QTest::newRow("25,000 faces") << manyFonts(25000) << false;
    QTest::newRow("20,000 short paragraphs")
        << repeated("{\\rtf1\\ansi ", "\\pard\\qc{\\b a}{\\i b}\\par\r\n", 20000) + '}' << true;
}

void TestRtfSize::readsAndWritesAsPlainTextDoes() {
    QFETCH(QByteArray, rtf);
    QFETCH(bool, shown);

    ShownDocument formatted(shown);
    const Cost read = cheapest(2, [&] { QVERIFY(RtfReader::read(rtf, formatted.document()).ok()); });
    const QString text = formatted.document().toPlainText();
    QVERIFY(text.size() > 20000);
    ShownDocument plain(shown);
    const Cost readPlain = cheapest(2, [&] { plain.document().setPlainText(text); });

    QByteArray written;
    const Cost write = cheapest(2, [&] { written = RtfWriter::write(formatted.document()); });
    const Cost writePlain = cheapest(2, [&] { (void)RtfWriter::write(plain.document()); });
    // What is written reads back to the same text.
    QTextDocument back;
    QVERIFY(RtfReader::read(written, back).ok());
    QCOMPARE(back.toPlainText(), text);

    const QString figures = QStringLiteral("read %1 ms, %2 kB; plain %3 ms, %4 kB; write %5 ms, plain %6 ms")
                                .arg(read.milliseconds)
                                .arg(read.kilobytes)
                                .arg(readPlain.milliseconds)
                                .arg(readPlain.kilobytes)
                                .arg(write.milliseconds)
                                .arg(writePlain.milliseconds);
    qInfo().noquote() << figures;
    // Formatting costs a bounded multiple of the plain text, with room for a busy machine; a reader or
    // writer whose cost grows with the square of the runs is hundreds of times over.
    QVERIFY2(read.milliseconds <= 25 * readPlain.milliseconds + 500, qPrintable(figures));
    QVERIFY2(read.kilobytes <= 4 * readPlain.kilobytes + 64 * 1024, qPrintable(figures));
    QVERIFY2(write.milliseconds <= 25 * writePlain.milliseconds + 500, qPrintable(figures));
}

void TestRtfSize::oddInputTakesBoundedMemory_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("paragraphs");
    QTest::newRow("4 MB of opening braces") << repeated("{\\rtf1 a", "{", 4 << 20) << 1;
    QTest::newRow("deep nesting with text at every level") << repeated("{\\rtf1 ", "{\\b x", 1 << 20) << 1;
    QTest::newRow("1 MB of paragraph marks") << repeated("{\\rtf1 ", "\\par", 1 << 18) << (1 << 18);
}

void TestRtfSize::oddInputTakesBoundedMemory() {
    QFETCH(QByteArray, rtf);
    QFETCH(int, paragraphs);

    QTextDocument document;
    const Cost read = measure([&] { QVERIFY(RtfReader::read(rtf, document).ok()); });
    QCOMPARE(document.blockCount(), paragraphs);
    // The same paragraphs without formatting.
    QTextDocument plain;
    const QString text = document.toPlainText();
    const Cost readPlain = measure([&] { plain.setPlainText(text); });

    const QString figures = QStringLiteral("read %1 ms, %2 kB; plain %3 ms, %4 kB")
                                .arg(read.milliseconds)
                                .arg(read.kilobytes)
                                .arg(readPlain.milliseconds)
                                .arg(readPlain.kilobytes);
    qInfo().noquote() << figures;
    QVERIFY2(read.kilobytes <= 3 * readPlain.kilobytes + 32 * 1024, qPrintable(figures));
    QVERIFY2(read.milliseconds <= 25 * readPlain.milliseconds + 1000, qPrintable(figures));
}

BRAIDMERE_TEST(TestRtfSize)

#include "TestRtfSize.moc"
