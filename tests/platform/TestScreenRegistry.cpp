#include "platform/screens/ScreenRegistry.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace braidmere;

namespace {

// A screen that counts its loads and closes and can refuse to close.
class CountingScreen : public QWidget, public LoadableScreen {
public:
    void load() override { ++loads; }
    bool unloadedDuringLoad() const override { return stayClosed; }
    int loads = 0;
    bool stayClosed = false;
    int closes = 0;
    bool refuse = false;
    int marker = 0; // a window-level variable

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        if (refuse)
            event->ignore();
        else
            event->accept();
    }
};

} // namespace

class TestScreenRegistry : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void sharedScreenLifecycle();
    void manyInstanceKind();
    void refusedCloseStopsCloseList();
    void screenThatUnloadsDuringLoadIsNotShown();
    void modalScreenRunsThroughPrompts();
    void unknownNames();

private:
    ScreenRegistry& registry() { return ScreenRegistry::instance(); }
    void addCounting(const QString& name, ScreenInstances instances = ScreenInstances::Shared) {
        registry().add({name, ScreenMode::MdiChild, instances, [] { return new CountingScreen; }});
    }
    void setUp() override {
        m_window = new test::TestHostWindow;
        registry().setHost(m_window);
        m_window->show();
    }
    test::TestHostWindow* m_window = nullptr;
};

void TestScreenRegistry::sharedScreenLifecycle() {
    addCounting(QStringLiteral("frmCategories"));
    QVERIFY(registry().isRegistered(QStringLiteral("frmCategories")));
    QVERIFY(!registry().isOpen(QStringLiteral("frmCategories")));

    // Referring to it creates it without showing it.
    auto* screen = static_cast<CountingScreen*>(registry().screen(QStringLiteral("frmCategories")));
    QVERIFY(screen);
    QCOMPARE(screen->objectName(), QStringLiteral("frmCategories"));
    QVERIFY(!registry().isOpen(QStringLiteral("frmCategories")));

    QCOMPARE(registry().show(QStringLiteral("frmCategories")), screen);
    QVERIFY(registry().isOpen(QStringLiteral("frmCategories")));
    QCOMPARE(screen->loads, 1);
    QCOMPARE(m_window->mdiArea()->subWindowList().size(), 1);
    // Showing an open screen brings it to the front without loading it again.
    registry().show(QStringLiteral("frmCategories"));
    QCOMPARE(screen->loads, 1);

    // A close runs its handler and removes the window; the instance keeps its variables.
    screen->marker = 7;
    QVERIFY(registry().close(QStringLiteral("frmCategories")));
    QCOMPARE(screen->closes, 1);
    QVERIFY(!registry().isOpen(QStringLiteral("frmCategories")));
    QVERIFY(registry().close(QStringLiteral("frmCategories"))); // closing a closed screen does nothing
    QCOMPARE(screen->closes, 1);
    QCOMPARE(registry().show(QStringLiteral("frmCategories")), screen);
    QCOMPARE(screen->marker, 7);
    QCOMPARE(screen->loads, 2); // shown again after a close: loads again
    QCOMPARE(m_window->mdiArea()->subWindowList().size(), 1);

    // Release discards it: the next reference is a fresh instance.
    QPointer<QWidget> old = screen;
    QVERIFY(registry().close(QStringLiteral("frmCategories")));
    registry().release(QStringLiteral("frmCategories"));
    QVERIFY(old.isNull());
    auto* fresh = static_cast<CountingScreen*>(registry().show(QStringLiteral("frmCategories")));
    QCOMPARE(fresh->marker, 0);
    QCOMPARE(fresh->loads, 1);
}

void TestScreenRegistry::manyInstanceKind() {
    addCounting(QStringLiteral("frmDocument"), ScreenInstances::Many);
    QWidget* first = registry().show(QStringLiteral("frmDocument"));
    QWidget* second = registry().show(QStringLiteral("frmDocument"));
    QVERIFY(first && second && first != second);
    QCOMPARE(registry().openInstances(QStringLiteral("frmDocument")).size(), 2);
    QCOMPARE(registry().screen(QStringLiteral("frmDocument")), second);
    QVERIFY(registry().close(QStringLiteral("frmDocument")));
    QVERIFY(!registry().isOpen(QStringLiteral("frmDocument")));
}

void TestScreenRegistry::refusedCloseStopsCloseList() {
    for (const char* name : {"Form4", "Frmpayables", "BusinessLedger"})
        addCounting(QString::fromLatin1(name));
    for (const char* name : {"Form4", "Frmpayables", "BusinessLedger"})
        registry().show(QString::fromLatin1(name));
    static_cast<CountingScreen*>(registry().screen(QStringLiteral("Frmpayables")))->refuse = true;

    QVERIFY(!registry().closeAll(
        {QStringLiteral("Form4"), QStringLiteral("Frmpayables"), QStringLiteral("BusinessLedger")}));
    QVERIFY(!registry().isOpen(QStringLiteral("Form4")));
    QVERIFY(registry().isOpen(QStringLiteral("Frmpayables")));
    QVERIFY(registry().isOpen(QStringLiteral("BusinessLedger"))); // the list stopped before it
    QCOMPARE(static_cast<CountingScreen*>(registry().screen(QStringLiteral("BusinessLedger")))->closes, 0);
    QVERIFY(!registry().closeEverything());

    static_cast<CountingScreen*>(registry().screen(QStringLiteral("Frmpayables")))->refuse = false;
    QVERIFY(registry().closeEverything());
    QVERIFY(!registry().isOpen(QStringLiteral("BusinessLedger")));
}

void TestScreenRegistry::screenThatUnloadsDuringLoadIsNotShown() {
    addCounting(QStringLiteral("frmTip1"));
    QPointer<QWidget> first = registry().screen(QStringLiteral("frmTip1"));
    static_cast<CountingScreen*>(first.data())->stayClosed = true;
    QVERIFY(!registry().show(QStringLiteral("frmTip1")));
    QVERIFY(!registry().isOpen(QStringLiteral("frmTip1")));
    QVERIFY(first.isNull()); // discarded: the next show loads a fresh one
    QVERIFY(registry().show(QStringLiteral("frmTip1")));
}

void TestScreenRegistry::modalScreenRunsThroughPrompts() {
    registry().add({QStringLiteral("FrmEmergency"), ScreenMode::Modal, ScreenInstances::Shared,
                    [] { return new QDialog; }});
    prompts().answerDialog([](QDialog&) { return int(QDialog::Accepted); });
    QCOMPARE(registry().showModal(QStringLiteral("FrmEmergency")), int(QDialog::Accepted));
    QCOMPARE(prompts().shown().size(), 1);
    QCOMPARE(prompts().shown().first().text, QStringLiteral("FrmEmergency"));
}

void TestScreenRegistry::unknownNames() {
    QVERIFY(!registry().isRegistered(QStringLiteral("Nothing")));
    QVERIFY(!registry().show(QStringLiteral("Nothing")));
    QVERIFY(!registry().screen(QStringLiteral("Nothing")));
    QVERIFY(registry().close(QStringLiteral("Nothing")));
    QVERIFY(!registry().isOpen(QStringLiteral("Nothing")));
    QCOMPARE(registry().showModal(QStringLiteral("Nothing")), -1);
}

BRAIDMERE_TEST(TestScreenRegistry)
#include "TestScreenRegistry.moc"
