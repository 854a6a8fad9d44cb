// The bench's clock of a step: it holds the repaints a step causes, deferred ones too, and refuses a step
// on a screen that is not shown.
#include "WholeWait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace braidmere::bench;

namespace {

// A screen whose every paint takes a known time, and whose button asks for a repaint one turn of the
// event loop later, as a screen that refills a grid after a click does.
class SlowPainting : public QWidget {
public:
    explicit SlowPainting(int paintMs)
        : m_paintMs(paintMs) {
        setObjectName(QStringLiteral("frmSlow"));
        button = new QPushButton(QStringLiteral("Go"), this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(button);
        layout->addStretch();
        QObject::connect(button, &QPushButton::clicked, this,
                         [this] { QTimer::singleShot(0, this, [this] { update(); }); });
        resize(300, 200);
    }
    QPushButton* button;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < m_paintMs) {
        }
    }

private:
    int m_paintMs;
};

} // namespace

class TestWholeWait : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stepOnAHiddenScreenIsRefused_data();
    void stepOnAHiddenScreenIsRefused();
    void stepHoldsTheRepaintItCauses();
    void openingHoldsThePaintAndWantsTheScreenShown();
};

void TestWholeWait::stepOnAHiddenScreenIsRefused_data() {
    QTest::addColumn<bool>("everShown");
    QTest::newRow("never shown") << false;
    QTest::newRow("shown, then hidden") << true;
}

void TestWholeWait::stepOnAHiddenScreenIsRefused() {
    QFETCH(bool, everShown);
    SlowPainting screen(0);
    if (everShown) {
        screen.show();
        QVERIFY(WholeWait::settle().ok());
        screen.hide();
    }
    bool sent = false;
    const braidmere::Result<double> timed = WholeWait::step(screen, [&] {
        sent = true;
        QTest::mouseClick(screen.button, Qt::LeftButton);
    });
    QVERIFY(!timed.ok());
    QCOMPARE(timed.error(),
             QStringLiteral("frmSlow is not shown: a step on it would time no layout and no paint"));
    QVERIFY(!sent); // nothing was timed, nothing was sent
}

void TestWholeWait::stepHoldsTheRepaintItCauses() {
    SlowPainting screen(40);
    screen.show();
    QVERIFY(WholeWait::settle().ok());
    const int before = screen.paints;
    bool started = false;
    const braidmere::Result<double> timed = WholeWait::step(
        screen, [&] { QTest::mouseClick(screen.button, Qt::LeftButton); }, [&] { started = true; });
    QVERIFY2(timed.ok(), qPrintable(timed.error()));
    QVERIFY(started);
    // The repaint the click asked for a turn later was painted within the step, and its time counted.
    QVERIFY(screen.paints > before);
    QVERIFY2(timed.value() >= 40, qPrintable(QString::number(timed.value())));
}

void TestWholeWait::openingHoldsThePaintAndWantsTheScreenShown() {
    SlowPainting shown(40);
    const braidmere::Result<double> opened = WholeWait::open([&] {
        shown.show();
        return &shown;
    });
    QVERIFY2(opened.ok(), qPrintable(opened.error()));
    QVERIFY(shown.paints > 0);
    QVERIFY2(opened.value() >= 40, qPrintable(QString::number(opened.value())));

    SlowPainting built(0); // made, never shown
    const braidmere::Result<double> refused = WholeWait::open([&] { return &built; });
    QVERIFY(!refused.ok());
    QCOMPARE(refused.error(), WholeWait::notShownText(built));
}

QTEST_MAIN(TestWholeWait)
#include "TestWholeWait.moc"
