/*
 * Tests for the application-wide control conventions that FollowControlConventions installs and
 * for how IsHelperButton classifies buttons. Tab skips read-only boxes, and grid columns widen to
 * their captions. An Alt+letter press that nothing claims types nothing, while AltGr, Ctrl+Alt and
 * Alt keys that carry no character keep working. Menus and open lists still receive Alt+letter.
 * Each case builds a plain top-level window of stock Qt widgets, shows it, waits until it is
 * active, drives it with QTest key presses, and then reads the widgets' state. The only per-case
 * setup is the convention install in setUp.
 */
#include "platform/screens/ControlConventions.h"
#include "support/TestCase.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <memory>

using namespace braidmere;

class TestControlConventions : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void tabPassesReadOnlyBoxesBy();
    void gridColumnsAreAsWideAsTheirCaptions();
    void altWithALetterNothingHasTypesNothing_data();
    void altWithALetterNothingHasTypesNothing();
    void altKeysThatTypeNoCharacterStillWork_data();
    void altKeysThatTypeNoCharacterStillWork();
    void menusAndOpenListsTakeAltAndALetter_data();
    void menusAndOpenListsTakeAltAndALetter();
    void helperButtonsAreKnownByTheirCaption_data();
    void helperButtonsAreKnownByTheirCaption();

private:
    // Installs the conventions on the running application itself. The cases below add nothing to
    // their widgets, so every behaviour they check comes from this application-wide install.
    void setUp() override { FollowControlConventions(*qApp); }
};

// With both middle boxes read-only, one Tab from the first line goes straight to the last. Once
// they are writable again, Tab stops at each of them in layout order.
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
    // Tab traversal and keyboard focus act only in the active window, so the case waits for
    // activation before pressing keys.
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
    // A spin box passes focus to the line edit inside it, so the focused widget may be that child
    // rather than the spin box itself.
    QVERIFY(spin->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == spin);
}

// The default section size of 60 is smaller than the long caption needs but large enough for "ID".
// The long column must grow, while "ID" stays at 60, so columns only ever widen to fit.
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
    // The expected width is measured the way the header draws a caption. The font is bold when
    // sections are highlighted, and the style's header margin is added on both sides.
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
    // Replacing the model must size the new captions again.
    grid.setModel(&others);
    QCoreApplication::processEvents();
    QVERIFY(header->sectionSize(1) >=
            metrics.horizontalAdvance(QStringLiteral("Termination Date and Reason")));
    // A width the user sets afterwards must survive the next event pass rather than being widened
    // back to the caption.
    header->resizeSection(1, 40);
    QCoreApplication::processEvents();
    QCOMPARE(header->sectionSize(1), 40);
}

// Each row gives the key, its modifiers and the text the event carries. It also says whether that
// text should land in the line and the memo, and which item the closed list should show after the
// press.
void TestControlConventions::altWithALetterNothingHasTypesNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("types");
    QTest::addColumn<QString>("picks"); // the item the closed list shows after
    // With Alt held and no control claiming Q, nothing is typed and the list stays on "Adams". The
    // plain q row shows the contrast: typed, and the list jumps to "Quinn".
    QTest::newRow("Alt+Q") << int(Qt::Key_Q) << int(Qt::AltModifier) << "q" << false << "Adams";
    QTest::newRow("Alt+Shift+Q") << int(Qt::Key_Q) << int(Qt::AltModifier | Qt::ShiftModifier) << "Q" << false
                                 << "Adams";
    QTest::newRow("Alt+Space") << int(Qt::Key_Space) << int(Qt::AltModifier) << " " << false << "Adams";
    // AltGr: a modifier of its own under X11, Ctrl+Alt under Windows.
    QTest::newRow("AltGr, an @") << int(Qt::Key_At) << int(Qt::GroupSwitchModifier) << "@" << true << "@home";
    QTest::newRow("AltGr with Alt held, an @")
        << int(Qt::Key_At) << int(Qt::GroupSwitchModifier | Qt::AltModifier) << "@" << true << "@home";
    QTest::newRow("Ctrl+Alt, a brace")
        << int(Qt::Key_BraceLeft) << int(Qt::ControlModifier | Qt::AltModifier) << "{" << true << "{none}";
    QTest::newRow("a plain q") << int(Qt::Key_Q) << int(Qt::NoModifier) << "q" << true << "Quinn";
}

void TestControlConventions::altWithALetterNothingHasTypesNothing() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, types);
    QFETCH(QString, picks);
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
    // A raw key event is sent with the row's own text, so each control receives exactly the key,
    // modifiers and character the platform would deliver for that combination.
    const auto press = [&](QWidget* box) {
        box->setFocus(Qt::OtherFocusReason);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    };
    // The cursor is moved to the end so any typed character is appended. This lets the expected
    // text be written as "Adams" followed by the row's text.
    line->end(false);
    press(line);
    QCOMPARE(line->text(), types ? QStringLiteral("Adams") + text : QStringLiteral("Adams"));
    memo->moveCursor(QTextCursor::End);
    press(memo);
    QCOMPARE(memo->toPlainText(), types ? QStringLiteral("Adams") + text : QStringLiteral("Adams"));
    press(list);
    QCOMPARE(list->currentText(), picks);
}

// Each row types "s" into the chosen box and then presses the key with Alt. Line and memo start as
// "Adam", so "Adams" is the text just before the key.
void TestControlConventions::altKeysThatTypeNoCharacterStillWork_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after"); // what the box shows after "s" was typed and the key pressed
    // Backspace in a line, on every desktop. A memo undoes where the desktop's Undo keys hold it (Windows',
    // and the offscreen platform's); a Linux desktop's leave the key to nothing, and the "s" stays. Either
    // way, nothing is typed.
    const bool memoUndoes = QKeySequence::keyBindings(QKeySequence::Undo)
                                .contains(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key_Backspace)));
    QTest::newRow("Alt+Backspace in a line") << "line" << int(Qt::Key_Backspace) << "Adam";
    QTest::newRow("Alt+Backspace in a memo")
        << "memo" << int(Qt::Key_Backspace) << (memoUndoes ? "Adam" : "Adams");
    // A line edit reports Enter to its window whatever the modifiers.
    QTest::newRow("Alt+Enter in a line") << "line" << int(Qt::Key_Return) << "Adams, entered";
    QTest::newRow("Alt+Enter on the keypad in a line") << "line" << int(Qt::Key_Enter) << "Adams, entered";
    // Alt+Down opens the list's popup without changing its current item.
    QTest::newRow("Alt+Down on a list") << "list" << int(Qt::Key_Down) << "Adams, open";
}

void TestControlConventions::altKeysThatTypeNoCharacterStillWork() {
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(QString, after);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* line = new QLineEdit(QStringLiteral("Adam"));
    auto* memo = new QPlainTextEdit(QStringLiteral("Adam"));
    auto* list = new QComboBox;
    list->addItems({QStringLiteral("Adams"), QStringLiteral("Quinn")});
    for (QWidget* control : std::initializer_list<QWidget*>{line, memo, list})
        layout->addWidget(control);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The line reports Enter through returnPressed. The flag records that it fired so the result
    // can be compared as one string.
    bool entered = false;
    connect(line, &QLineEdit::returnPressed, this, [&entered] { entered = true; });
    QWidget* pressed = box == u"line"   ? static_cast<QWidget*>(line)
                       : box == u"memo" ? static_cast<QWidget*>(memo)
                                        : static_cast<QWidget*>(list);
    pressed->setFocus(Qt::OtherFocusReason);
    line->end(false);
    memo->moveCursor(QTextCursor::End);
    // The list gets no typed "s": its expected text is simply its current item.
    if (pressed != list)
        QTest::keyClicks(pressed, QStringLiteral("s"));
    // With the text the key carries (QTest gives Backspace "\b" and Enter "\r").
    QTest::keyClick(pressed, Qt::Key(key), Qt::AltModifier);
    QString shown = pressed == line   ? line->text()
                    : pressed == memo ? memo->toPlainText()
                                      : list->currentText();
    if (entered)
        shown += QStringLiteral(", entered");
    // Whether the popup opened is read before closing it. It is closed ahead of the comparison, so
    // a failed QCOMPARE, which returns at once, leaves no popup open.
    if (list->view()->isVisible())
        shown += QStringLiteral(", open");
    list->hidePopup();
    QCOMPARE(shown, after);
}

namespace {

// The texts of the key presses that reach a widget, after the application's filters have seen them (Alt
// itself carries none).
class KeysReaching : public QObject {
public:
    // The filter only records and never consumes a key: returning false lets every event go on to
    // the watched object unchanged. Only presses that carry text are kept.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->text().isEmpty())
            texts << static_cast<QKeyEvent*>(event)->text();
        return false;
    }
    QStringList texts;
};

} // namespace

// In both rows, exactly one key text must reach the opened menu or list, and the line behind it
// must stay untouched.
void TestControlConventions::menusAndOpenListsTakeAltAndALetter_data() {
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("picked"); // what the letter chose, if anything
    QTest::newRow("a menu picks its item by Alt and the item's letter") << "menu"
                                                                        << "Open";
    // Qt's list does not search on a letter held with Alt (its plain letter picks): the key still
    // reaches it, and nothing behind the list takes it.
    QTest::newRow("an open list is given Alt and a letter") << "list"
                                                            << "";
}

// The menu case expects Alt+O to trigger "&Open", close the menu, and be seen by the menu as the
// text "o". The list case expects Alt+Q to reach the open view as "q" and leave it open on its
// first item.
void TestControlConventions::menusAndOpenListsTakeAltAndALetter() {
    QFETCH(QString, opened);
    QFETCH(QString, picked);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* line = new QLineEdit(QStringLiteral("Adams"));
    auto* list = new QComboBox;
    list->addItems({QStringLiteral("Adams"), QStringLiteral("Open"), QStringLiteral("Quinn")});
    layout->addWidget(line);
    layout->addWidget(list);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QString chosen;
    KeysReaching reaching;
    if (opened == u"menu") {
        QMenu menu(&window);
        for (const QString& item : {QStringLiteral("&Close"), QStringLiteral("&Open")})
            connect(menu.addAction(item), &QAction::triggered, this,
                    [&chosen, item] { chosen = QString(item).remove(u'&'); });
        menu.installEventFilter(&reaching);
        line->setFocus();
        // The menu pops up just below the line edit, which keeps focus behind it. The final check
        // can then show that no key leaked into the line.
        menu.popup(line->mapToGlobal(QPoint(0, line->height())));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTest::keyClick(&menu, Qt::Key_O, Qt::AltModifier);
        QVERIFY(!menu.isVisible());
    } else {
        list->setFocus();
        list->showPopup();
        QTRY_VERIFY(list->view()->isVisible());
        list->view()->installEventFilter(&reaching);
        QTest::keyClick(list->view(), Qt::Key_Q, Qt::AltModifier);
        QVERIFY(list->view()->isVisible());
        list->hidePopup();
        // Index 0 is the item the list started on, so an empty choice means the letter picked
        // nothing.
        chosen = list->currentIndex() == 0 ? QString() : list->currentText();
    }
    // One recorded text proves the key was delivered to the popup once, not swallowed by the
    // conventions and not duplicated.
    QCOMPARE(reaching.texts, QStringList{opened == u"menu" ? QStringLiteral("o") : QStringLiteral("q")});
    QCOMPARE(chosen, picked);
    QCOMPARE(line->text(), QStringLiteral("Adams"));
}

// Helper buttons are push or tool buttons whose drawn caption is a short mark. The later rows show
// where that ends: words, digits, a fourth character, an empty or blank caption, and check or
// radio buttons.
void TestControlConventions::helperButtonsAreKnownByTheirCaption_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("helper");
    // A mark of one to three characters with no digit and no two letters together.
    QTest::newRow("R, a random ID") << "push"
                                    << "R" << true;
    QTest::newRow("... to pick") << "push"
                                 << "..." << true;
    QTest::newRow("\u00D7 to clear") << "push"
                                     << "\u00D7" << true;
    QTest::newRow("? to look up") << "push"
                                  << "?" << true;
    QTest::newRow("$ for an amount") << "push"
                                     << "$" << true;
    QTest::newRow("C to clear a box") << "push"
                                      << "C" << true;
    QTest::newRow("a tool button's X") << "tool"
                                       << "X" << true;
    // As drawn: the letter's mark is no character, "&&" draws one "&", blanks round it are not counted.
    QTest::newRow("&R, its letter marked") << "push"
                                           << "&R" << true;
    QTest::newRow("&... four characters drawn as three") << "push"
                                                         << "&..." << true;
    QTest::newRow("&& drawn as one &") << "push"
                                       << "&&" << true;
    QTest::newRow(" ... with blanks round it") << "push"
                                               << " ... " << true;
    // The form's work.
    QTest::newRow("OK") << "push"
                        << "OK" << false;
    QTest::newRow("&OK, its letter marked") << "push"
                                            << "&OK" << false;
    QTest::newRow("Add") << "push"
                         << "Add" << false;
    QTest::newRow("1") << "push"
                       << "1" << false;
    QTest::newRow("A1") << "push"
                        << "A1" << false;
    QTest::newRow("four dots") << "push"
                               << "...." << false;
    QTest::newRow("no caption (a picture)") << "tool"
                                            << "" << false;
    QTest::newRow("a blank caption") << "push"
                                     << "   " << false;
    // Only push and tool buttons help fill a box.
    QTest::newRow("a check box's R") << "check"
                                     << "R" << false;
    QTest::newRow("a radio button's ?") << "radio"
                                        << "?" << false;
}

void TestControlConventions::helperButtonsAreKnownByTheirCaption() {
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(bool, helper);
    // The button is never shown and has no parent. The unique_ptr owns it, and the classification
    // reads only its type and caption.
    std::unique_ptr<QAbstractButton> button;
    if (kind == u"push")
        button = std::make_unique<QPushButton>();
    else if (kind == u"tool")
        button = std::make_unique<QToolButton>();
    else if (kind == u"check")
        button = std::make_unique<QCheckBox>();
    else
        button = std::make_unique<QRadioButton>();
    button->setText(caption);
    QCOMPARE(IsHelperButton(*button), helper);
}

BRAIDMERE_TEST(TestControlConventions)
#include "TestControlConventions.moc"
