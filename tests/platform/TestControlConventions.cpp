#include "platform/screens/ControlConventions.h"
#include "support/TestCase.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <initializer_list>

using namespace braidmere;

class TestControlConventions : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void tabPassesReadOnlyBoxesBy();
    void gridColumnsAreAsWideAsTheirCaptions();
    void altWithALetterNothingHasTypesNothing_data();
    void altWithALetterNothingHasTypesNothing();

private:
    void setUp() override { FollowControlConventions(*qApp); }
};

void TestControlConventions::tabPassesReadOnlyBoxesBy() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* shown = new QLineEdit; // a value the user cannot change
    shown->setReadOnly(true);
    auto* spin = new QSpinBox;
    spin->setReadOnly(true);
    auto* last = new QLineEdit;
    for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(shown),
                       static_cast<QWidget*>(spin), static_cast<QWidget*>(last)})
        layout->addWidget(w);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), last);
    // A click still reaches the read-only box, to select and copy.
    QVERIFY(shown->focusPolicy() & Qt::ClickFocus);

    // Writable again, it is a Tab stop again.
    shown->setReadOnly(false);
    spin->setReadOnly(false);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), shown);
    QTest::keyClick(shown, Qt::Key_Tab);
    QVERIFY(spin->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == spin);
}

void TestControlConventions::gridColumnsAreAsWideAsTheirCaptions() {
    QStandardItemModel rows(1, 3);
    rows.setHorizontalHeaderLabels(
        {QStringLiteral("ID"), QStringLiteral("TransactionDescription"), QStringLiteral("Amount")});
    QTableView grid;
    grid.horizontalHeader()->setDefaultSectionSize(60);
    grid.setModel(&rows);
    grid.resize(600, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QHeaderView* header = grid.horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    QFont bold = header->font();
    bold.setBold(header->highlightSections());
    const QFontMetrics metrics(bold);
    QVERIFY(header->sectionSize(1) >=
            metrics.horizontalAdvance(QStringLiteral("TransactionDescription")) + 2 * margin);
    QCOMPARE(header->sectionSize(0), 60); // wide enough already: left as it was

    // A new model's captions are followed too; a column the user narrows stays narrowed.
    QStandardItemModel others(1, 2);
    others.setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("Termination Date and Reason")});
    grid.setModel(&others);
    QCoreApplication::processEvents();
    QVERIFY(header->sectionSize(1) >=
            metrics.horizontalAdvance(QStringLiteral("Termination Date and Reason")));
    header->resizeSection(1, 40);
    QCoreApplication::processEvents();
    QCOMPARE(header->sectionSize(1), 40);
}

void TestControlConventions::altWithALetterNothingHasTypesNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("types");
    QTest::newRow("Alt+Q") << int(Qt::Key_Q) << int(Qt::AltModifier) << "q" << false;
    QTest::newRow("Alt+Shift+Q") << int(Qt::Key_Q) << int(Qt::AltModifier | Qt::ShiftModifier) << "Q"
                                 << false;
    QTest::newRow("Alt+Space") << int(Qt::Key_Space) << int(Qt::AltModifier) << " " << false;
    // AltGr: a modifier of its own under X11, Ctrl+Alt under Windows.
    QTest::newRow("AltGr, an @") << int(Qt::Key_At) << int(Qt::GroupSwitchModifier) << "@" << true;
    QTest::newRow("Ctrl+Alt, a brace")
        << int(Qt::Key_BraceLeft) << int(Qt::ControlModifier | Qt::AltModifier) << "{" << true;
    QTest::newRow("a plain q") << int(Qt::Key_Q) << int(Qt::NoModifier) << "q" << true;
}

void TestControlConventions::altWithALetterNothingHasTypesNothing() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, types);
    // A window of its own, no main window behind it; its one button has S.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* line = new QLineEdit(QStringLiteral("Adams"));
    auto* memo = new QPlainTextEdit(QStringLiteral("Adams"));
    auto* list = new QComboBox; // a key picks the item it begins
    list->addItems({QStringLiteral("Adams"), QStringLiteral("Quinn"), QStringLiteral("@home"),
                    QStringLiteral("{none}"), QStringLiteral(" spaced")});
    for (QWidget* control :
         std::initializer_list<QWidget*>{line, memo, list, new QPushButton(QStringLiteral("&Save"))})
        layout->addWidget(control);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto press = [&](QWidget* box) {
        box->setFocus(Qt::OtherFocusReason);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    };
    line->end(false);
    press(line);
    QCOMPARE(line->text(), types ? QStringLiteral("Adams") + text : QStringLiteral("Adams"));
    memo->moveCursor(QTextCursor::End);
    press(memo);
    QCOMPARE(memo->toPlainText(), types ? QStringLiteral("Adams") + text : QStringLiteral("Adams"));
    press(list);
    if (!types)
        QCOMPARE(list->currentText(), QStringLiteral("Adams"));
}

BRAIDMERE_TEST(TestControlConventions)
#include "TestControlConventions.moc"
