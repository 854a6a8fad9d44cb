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
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!image.isNull());
        image.fill(Qt::white);
        // From the heap, not a mapping of its own (which would go back to the system when freed).
        QCOMPARE(mallinfo2().hblkhd, before.hblkhd);
    }
    // Freed, it stays in the heap for the next image.
    const std::size_t bytes = std::size_t(size.width()) * size.height() * 4;
    QVERIFY(mallinfo2().fordblks >= before.fordblks + bytes);
}

BRAIDMERE_TEST(TestHeapMemory)
#include "TestHeapMemory.moc"
