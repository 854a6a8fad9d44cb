// The date boxes of the report and purge screens: today at load, T for today, the whole text selected on
// entry, and the checks that keep the focus in a box left with no date or a range the wrong way round.
#include "support/TestCase.h"
#include "widgets/screens/DateRangeBoxes.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>

using namespace braidmere;

class TestDateRangeBoxes : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void todayAtLoadAndOnT_data();
    void todayAtLoadAndOnT();
    void leavingABox_data();
    void leavingABox();
    void switchingWindowsIsNotLeaving();
    void aRefusedBoxTakesTheFocusBackOnce();
    void range();

private:
    void setUp() override {
        m_window = std::make_unique<QWidget>();
        m_from = new QLineEdit(m_window.get());
        m_to = new QLineEdit(m_window.get());
        m_boxes = new DateRangeBoxes(*m_from, *m_to, m_window.get());
        m_boxes->setToday();
    }
    void tearDown() override { m_window.reset(); }
    void leave(QLineEdit* box, Qt::FocusReason reason = Qt::TabFocusReason) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(box, &out);
    }

    std::unique_ptr<QWidget> m_window;
    QLineEdit* m_from = nullptr;
    QLineEdit* m_to = nullptr;
    DateRangeBoxes* m_boxes = nullptr;
};

void TestDateRangeBoxes::todayAtLoadAndOnT_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("t alone") << "t";
    QTest::newRow("T after a date") << "4/1/2026T";
    QTest::newRow("t in the middle") << "4/1t";
}

void TestDateRangeBoxes::todayAtLoadAndOnT() {
    QFETCH(QString, typed);
    QCOMPARE(m_from->text(), QStringLiteral("3/14/2026"));
    QCOMPARE(m_to->text(), QStringLiteral("3/14/2026"));
    clock().set(QDateTime(QDate(2026, 7, 4), QTime(9, 0)));
    m_to->clear();
    QTest::keyClicks(m_to, typed);
    QCOMPARE(m_to->text(), QStringLiteral("7/4/2026"));
    QCOMPARE(m_to->selectedText(), QStringLiteral("7/4/2026"));
}

void TestDateRangeBoxes::leavingABox_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("message"); // empty: the box may be left
    QTest::newRow("a date") << "3/1/2026"
                            << "3/14/2026" << 0 << "";
    QTest::newRow("equal dates") << "3/14/2026"
                                 << "3/14/26" << 1 << "";
    QTest::newRow("no date") << "3/1/2026"
                             << "tomorrow" << 1 << DateRangeBoxes::invalidDateText();
    QTest::newRow("thirteenth month") << "13/1/2026"
                                      << "3/14/2026" << 0 << DateRangeBoxes::invalidDateText();
    QTest::newRow("empty") << ""
                           << "3/14/2026" << 0 << DateRangeBoxes::invalidDateText();
    QTest::newRow("last before first, leaving the last")
        << "3/15/2026"
        << "3/14/2026" << 1 << DateRangeBoxes::invalidRangeText();
    QTest::newRow("last before first, leaving the first")
        << "3/15/2026"
        << "3/14/2026" << 0 << DateRangeBoxes::invalidRangeText();
    // The other box's own check comes when it is left.
    QTest::newRow("other box holds no date") << "3/15/2026"
                                             << "x" << 0 << "";
}

void TestDateRangeBoxes::leavingABox() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, left);
    QFETCH(QString, message);
    // Typing the letter t would put today in; these texts are set as a whole.
    m_from->blockSignals(true);
    m_to->blockSignals(true);
    m_from->setText(from);
    m_to->setText(to);
    m_from->blockSignals(false);
    m_to->blockSignals(false);
    QLineEdit* box = left == 0 ? m_from : m_to;
    leave(box);
    if (message.isEmpty()) {
        QVERIFY(prompts().takeMessages().isEmpty());
        return;
    }
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Warning);
    QCOMPARE(prompts().shown().last().title, Prompts::applicationTitle());
    // The text is selected for retyping; the texts are left as they were.
    QTRY_COMPARE(box->selectedText(), box->text());
    QCOMPARE(m_from->text(), from);
    QCOMPARE(m_to->text(), to);
}

void TestDateRangeBoxes::switchingWindowsIsNotLeaving() {
    m_from->setText(QStringLiteral("nonsense"));
    leave(m_from, Qt::ActiveWindowFocusReason);
    leave(m_from, Qt::PopupFocusReason);
    QVERIFY(prompts().takeMessages().isEmpty());
}

void TestDateRangeBoxes::aRefusedBoxTakesTheFocusBackOnce() {
    // On a shown window the focus really moves: the refused box takes it back from the other box, whose
    // range is just as reversed, without that box being refused in turn.
    m_from->setText(QStringLiteral("3/15/2026"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_from->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(m_from->hasFocus());
    m_to->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(m_from->hasFocus());
    QTest::qWait(50);
    QVERIFY(m_from->hasFocus());
    QCOMPARE(prompts().takeMessages(), QStringList{DateRangeBoxes::invalidRangeText()});
}

void TestDateRangeBoxes::range() {
    m_from->setText(QStringLiteral("2/28/26"));
    m_to->setText(QStringLiteral("3/1/2026"));
    const auto both = m_boxes->range();
    QVERIFY(both);
    QCOMPARE(both->from, QDate(2026, 2, 28));
    QCOMPARE(both->to, QDate(2026, 3, 1));

    m_to->setText(QStringLiteral("2/1/2026"));
    QVERIFY(!m_boxes->range());
    QCOMPARE(prompts().takeMessages(), QStringList{DateRangeBoxes::invalidRangeText()});
}

BRAIDMERE_TEST(TestDateRangeBoxes)
#include "TestDateRangeBoxes.moc"
