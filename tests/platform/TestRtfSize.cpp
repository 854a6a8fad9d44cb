// Large rich text costs about what the same text costs without formatting: reading and writing grow with
// the document, not with its square, and odd input cannot make the reader take memory without bound.
// Under AddressSanitizer the costs are reported but not bounded (see support/Sanitized.h).
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "support/Sanitized.h"
#include "support/TestCase.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <malloc.h>
#include <time.h>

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

// The CPU time this thread has used, in milliseconds: what the work costs, which other programs on a busy
// machine cannot lengthen as they do the time on the clock.
qint64 threadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

struct Cost {
    qint64 milliseconds = 0; // of this thread's CPU time
    qint64 kilobytes = 0;    // how far the peak rose above what was in use before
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
    const qint64 started = threadCpuMilliseconds();
    work();
    return {threadCpuMilliseconds() - started, peakKilobytes() - before};
}

// The cheaper of a few runs: the first may pay for what later runs find ready.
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

// The large documents, built at any size.
enum class Shape { Runs, Faces, Paragraphs };

QByteArray document(Shape shape, int size) {
    switch (shape) {
    case Shape::Runs:
        return manyRuns(size);
    case Shape::Faces:
        return manyFonts(size);
    case Shape::Paragraphs:
        return repeated("{\\rtf1\\ansi ", "\\pard\\qc{\\b a}{\\i b}\\par\r\n", size) + '}';
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Shape)

class TestRtfSize : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void readsAndWritesInProportion_data();
    void readsAndWritesInProportion();
    void oddInputTakesBoundedMemory_data();
    void oddInputTakesBoundedMemory();
};

void TestRtfSize::readsAndWritesInProportion_data() {
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<int>("size");
    // Whether it is read as an editor shows it. Laying out thousands of faces no machine has costs the
    // font look-ups of the platform, not the reader's: that document is only read and written.
    QTest::addColumn<bool>("shown");
    QTest::newRow("25,000 runs in one paragraph") << Shape::Runs << 25000 << true;
    QTest::newRow("25,000 faces") << Shape::Faces << 25000 << false;
    QTest::newRow("20,000 short paragraphs") << Shape::Paragraphs << 20000 << true;
}

void TestRtfSize::readsAndWritesInProportion() {
    QFETCH(Shape, shape);
    QFETCH(int, size);
    QFETCH(bool, shown);

    // The same document a tenth the size: reading and writing ten times as much may cost about ten times
    // as much, never the hundred times a cost that grows with the square of the runs would.
    const QByteArray tenthRtf = document(shape, size / 10);
    ShownDocument tenth(shown);
    const Cost readTenth = cheapest(2, [&] { QVERIFY(RtfReader::read(tenthRtf, tenth.document()).ok()); });
    const Cost writeTenth = cheapest(2, [&] { (void)RtfWriter::write(tenth.document()); });

    const QByteArray rtf = document(shape, size);
    ShownDocument formatted(shown);
    const Cost read = cheapest(2, [&] { QVERIFY(RtfReader::read(rtf, formatted.document()).ok()); });
    const QString text = formatted.document().toPlainText();
    QVERIFY(text.size() > 20000);
    // The same text without formatting.
    ShownDocument plain(shown);
    const Cost readPlain = cheapest(2, [&] { plain.document().setPlainText(text); });

    QByteArray written;
    const Cost write = cheapest(2, [&] { written = RtfWriter::write(formatted.document()); });
    // What is written reads back to the same text.
    QTextDocument back;
    QVERIFY(RtfReader::read(written, back).ok());
    QCOMPARE(back.toPlainText(), text);

    const QString figures =
        QStringLiteral(
            "read %1 ms, %2 kB (a tenth: %3 ms; plain text: %4 ms, %5 kB); write %6 ms (a tenth: %7 ms)")
            .arg(read.milliseconds)
            .arg(read.kilobytes)
            .arg(readTenth.milliseconds)
            .arg(readPlain.milliseconds)
            .arg(readPlain.kilobytes)
            .arg(write.milliseconds)
            .arg(writeTenth.milliseconds);
    qInfo().noquote() << figures;
    // Room for a busy machine: four times the proportion, and a second.
    if (!test::kSanitized) {
        QVERIFY2(read.milliseconds <= 40 * readTenth.milliseconds + 1000, qPrintable(figures));
        QVERIFY2(write.milliseconds <= 40 * writeTenth.milliseconds + 1000, qPrintable(figures));
        QVERIFY2(read.kilobytes <= 4 * readPlain.kilobytes + 64 * 1024, qPrintable(figures));
    }
}

void TestRtfSize::oddInputTakesBoundedMemory_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("paragraphEach"); // each piece a paragraph; else one paragraph in all
    QTest::newRow("4 MB of opening braces")
        << QByteArray("{\\rtf1 a") << QByteArray("{") << (4 << 20) << false;
    QTest::newRow("deep nesting with text at every level")
        << QByteArray("{\\rtf1 ") << QByteArray("{\\b x") << (1 << 20) << false;
    QTest::newRow("1 MB of paragraph marks")
        << QByteArray("{\\rtf1 ") << QByteArray("\\par") << (1 << 18) << true;
}

void TestRtfSize::oddInputTakesBoundedMemory() {
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, piece);
    QFETCH(int, times);
    QFETCH(bool, paragraphEach);

    QTextDocument tenth;
    const QByteArray tenthRtf = repeated(head, piece, times / 10);
    const Cost readTenth = measure([&] { QVERIFY(RtfReader::read(tenthRtf, tenth).ok()); });

    QTextDocument document;
    const QByteArray rtf = repeated(head, piece, times);
    const Cost read = measure([&] { QVERIFY(RtfReader::read(rtf, document).ok()); });
    QCOMPARE(document.blockCount(), paragraphEach ? times : 1);
    // The same paragraphs without formatting.
    QTextDocument plain;
    const QString text = document.toPlainText();
    const Cost readPlain = measure([&] { plain.setPlainText(text); });

    const QString figures = QStringLiteral("read %1 ms, %2 kB (a tenth: %3 ms); plain text %4 ms, %5 kB")
                                .arg(read.milliseconds)
                                .arg(read.kilobytes)
                                .arg(readTenth.milliseconds)
                                .arg(readPlain.milliseconds)
                                .arg(readPlain.kilobytes);
    qInfo().noquote() << figures;
    if (!test::kSanitized) {
        QVERIFY2(read.kilobytes <= 3 * readPlain.kilobytes + 32 * 1024, qPrintable(figures));
        QVERIFY2(read.milliseconds <= 30 * readTenth.milliseconds + 1000, qPrintable(figures));
    }
}

BRAIDMERE_TEST(TestRtfSize)

#include "TestRtfSize.moc"
