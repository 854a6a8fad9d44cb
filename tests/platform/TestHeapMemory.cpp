#include "platform/HeapMemory.h"
#include "support/TestCase.h"

#include <QImage>

#include <malloc.h>

using namespace braidmere;

class TestHeapMemory : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void windowImageMemoryStaysForTheNextWindow();
};

void TestHeapMemory::windowImageMemoryStaysForTheNextWindow() {
    KeepWindowMemoryInHeap();
    // A full-HD window's image, as a window shown afresh allocates it.
    const QSize size(1920, 1080);
    const struct mallinfo2 before = mallinfo2();
    struct mallinfo2 held {};
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!image.isNull());
        image.fill(Qt::white);
        held = mallinfo2();
        // From the heap, not a mapping of its own (which would go back to the system when freed).
        QCOMPARE(held.hblkhd, before.hblkhd);
    }
    // Freed, it stays in the heap for the next image: the heap has not shrunk.
    QCOMPARE(mallinfo2().arena, held.arena);
}

BRAIDMERE_TEST(TestHeapMemory)
#include "TestHeapMemory.moc"
