// A screen of the work area with a word-wrapped label (a note across the screen) scrolls only when it
// cannot fit: not because its grids would like more room than the work area has, nor because its child
// window opened narrower than the screen asked, which wraps the note onto more lines.
#include "platform/screens/ChildWindow.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

using namespace braidmere;

class TestScreenScroller : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void wrappedNoteScrollsOnlyWhenTheScreenCannotFit_data();
    void wrappedNoteScrollsOnlyWhenTheScreenCannotFit();

private:
    void setUp() override {
        m_window = new test::TestHostWindow;
        ScreenRegistry::instance().setHost(m_window);
        m_window->resize(800, 600);
        m_window->show();
    }
    test::TestHostWindow* m_window = nullptr;
};

void TestScreenScroller::wrappedNoteScrollsOnlyWhenTheScreenCannotFit_data() {
    QTest::addColumn<int>("rows");       // rows of five grids below the note
    QTest::addColumn<int>("gridHeight"); // the most each grid may take; 0: as high as it likes
    // Three rows of grids would like about 600 px, and need about 220.
    QTest::newRow("grids that would like more than the work area") << 3 << 0;
    // Five grids side by side ask for about 1300 px across: the window opens narrower, the note
    // takes more lines.
    QTest::newRow("a screen wider than the work area") << 1 << 80;
}

void TestScreenScroller::wrappedNoteScrollsOnlyWhenTheScreenCannotFit() {
    QFETCH(int, rows);
    QFETCH(int, gridHeight);
    QLabel* note = nullptr;
    ScreenRegistry::instance().add(
        {QStringLiteral("frmPayroll"), ScreenMode::MdiChild, ScreenInstances::Shared, [&] {
             auto* screen = new QWidget;
             auto* layout = new QVBoxLayout(screen);
             note = new QLabel(QStringLiteral("Note: %1").arg(QStringLiteral("a long note. ").repeated(30)));
             note->setWordWrap(true);
             layout->addWidget(note);
             for (int row = 0; row < rows; ++row) {
                 auto* grids = new QHBoxLayout;
                 for (int i = 0; i < 5; ++i) {
                     auto* grid = new QTableView;
                     if (gridHeight > 0)
                         grid->setMaximumHeight(gridHeight);
                     grids->addWidget(grid);
                 }
                 layout->addLayout(grids);
             }
             return screen;
         }});
    QWidget* screen = ScreenRegistry::instance().show(QStringLiteral("frmPayroll"));
    QVERIFY(screen);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCoreApplication::processEvents();
    QMdiSubWindow* frame = childWindowOf(*screen);
    QVERIFY(frame);
    auto* scroller = qobject_cast<QScrollArea*>(frame->widget());
    QVERIFY(scroller);
    // The least the screen needs fits the work area.
    QVERIFY2(screen->minimumSizeHint().height() + 60 < m_window->mdiArea()->viewport()->height(),
             "the screen is made to fit");
    QVERIFY(m_window->mdiArea()->viewport()->rect().contains(frame->geometry()));
    QCOMPARE(scroller->verticalScrollBar()->maximum(), 0);
    QCOMPARE(scroller->horizontalScrollBar()->maximum(), 0);
    // The note whole, on as many lines as its width takes.
    QVERIFY2(
        note->height() >= note->heightForWidth(note->width()),
        qPrintable(QStringLiteral("%1 of %2").arg(note->height()).arg(note->heightForWidth(note->width()))));
}

BRAIDMERE_TEST(TestScreenScroller)
#include "TestScreenScroller.moc"
