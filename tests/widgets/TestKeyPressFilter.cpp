// The numeric key filter on boxes and grid editors: typed keys, pasted and dropped text, the clipboard
// keys, and text set from code left as it is.
#include "core/Dates.h"
#include "core/PlainNumber.h"
#include "support/ForeignCharacters.h"
#include "support/TestCase.h"
#include "widgets/screens/KeyPressFilter.h"
#include "widgets/screens/RefusedInput.h"
#include "widgets/screens/TypedKeyFilter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace braidmere;

// Several slots use the system clipboard. Each paste case sets its text just before the key or
// menu entry that reads it, so nothing from an earlier case gets in.
class TestKeyPressFilter : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void box_data();
    void box();
    void clipboardKeysStillWork();
    void textFromCodeIsKept_data();
    void textFromCodeIsKept();
    void menuPasteAndDropAreFiltered();
    void numberBoxMayKeepPastedText();
    void gridEditor();
    void refusedInputIsSigned_data();
    void refusedInputIsSigned();
    void gridEditorSignsARefusedKey();
    void spinBoxesSignWhatTheyNeverHold_data();
    void spinBoxesSignWhatTheyNeverHold();
    void onlyItsOwnCharactersGoIn_data();
    void onlyItsOwnCharactersGoIn();
    void aPasteGoesInAsTheValueItReads_data();
    void aPasteGoesInAsTheValueItReads();
    void aSpinBoxTakesAPasteAsWhatItReads_data();
    void aSpinBoxTakesAPasteAsWhatItReads();
};

namespace {

// The exact notes the filters show when they refuse input. kDigitsOnly goes with the Int mode, Int
// grid cells and whole-number spin boxes; kNumberOnly goes with the Real mode and boxes that keep
// pastes.
const QString kDigitsOnly = QStringLiteral("Digits only.");
const QString kNumberOnly = QStringLiteral("A number only: digits, one \".\" and a \"-\" in front.");

// The note a box shows by it when it refused a key or part of a paste; none while it shows no note.
QString shownNote(const QWidget& box) {
    // Only direct children of the box are searched, by object name. The label's visibility is what
    // tells a note shown now from one hidden after the focus moved on.
    const auto* note = box.findChild<QLabel*>(QStringLiteral("refusedNote"), Qt::FindDirectChildrenOnly);
    return note && note->isVisible() ? note->text() : QString();
}

// A grid of the model, its first column filtered as `mode`.
QTableView* filteredGrid(QAbstractItemModel& model, const QString& mode) {
    // The grid is returned without a parent. Callers add it to a layout, which reparents it into
    // their window, and that window then owns it.
    auto* grid = new QTableView;
    grid->setModel(&model);
    // Given a column number, the filter applies only to that column's editors. gridEditor shows
    // that column 0 of a grid filtered on column 1 takes any text.
    KeyPressFilter(*grid, 0, mode);
    return grid;
}

// Shows the window active, and gives the line edit that takes the keys: the box, or the editor the grid
// opens on its first cell; none when the window holds neither or does not become active.
QLineEdit* shownForInput(QWidget& window, QTableView* grid, QLineEdit* box) {
    window.show();
    // The window must become active, not just exposed, for the callers' later setFocus to make the
    // box the application's focus widget. Their QTRY_COMPARE on focusWidget depends on that.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return nullptr;
    // A plain box needs no editor: it is handed back as given. For a spin box the caller passes a
    // null box and gets null back.
    if (!grid)
        return box;
    const QModelIndex index = grid->model()->index(0, 0);
    grid->setCurrentIndex(index);
    // edit() opens the delegate's editor at once, and indexWidget returns it for that cell. The
    // cast gives null if the editor is not a QLineEdit.
    grid->edit(index);
    return qobject_cast<QLineEdit*>(grid->indexWidget(index));
}

// The note a box gave, shown still or since hidden (a menu's closing may move the focus on this test
// platform); none while it gave none.
QString givenNote(const QWidget& box) {
    // Unlike shownNote, this ignores visibility. A note hidden when a menu closes still counts as
    // given.
    const auto* note = box.findChild<QLabel*>(QStringLiteral("refusedNote"), Qt::FindDirectChildrenOnly);
    return note ? note->text() : QString();
}

// Pastes the text into the box as a person does it `way`: "Ctrl+V", "Shift+Insert", the context menu's
// Paste ("menu"; a spin box's menu runs on its own), or dropped at the box's end ("drop").
void pasteBy(const QString& way, QWidget& box, const QString& text) {
    // A drop takes nothing from the clipboard: the text travels in the mime data. The drag-enter
    // goes first, as a real drag delivers it, so the box has accepted the drag before the drop
    // arrives. Both are aimed two pixels in from the right edge.
    if (way == u"drop") {
        QMimeData data;
        data.setText(text);
        const QPointF end(box.width() - 2, box.height() / 2.0);
        QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &drop);
        return;
    }
    // Ctrl+V, Shift+Insert and the menu's Paste all read the clipboard, so it is filled before any
    // of them.
    QGuiApplication::clipboard()->setText(text);
    if (way == u"Ctrl+V") {
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    } else if (way == u"Shift+Insert") {
        QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        // Any other way fails the test and names the way. The failure returns from this helper
        // only.
        QVERIFY2(way == u"menu", qPrintable(way));
        bool pasted = false;
        // The step is queued before the menu event is sent. It then runs whether the menu blocks
        // in its own event loop, as a spin box's does, or the event returns at once, as for a line
        // edit.
        QTimer::singleShot(0, &box, [&pasted] {
            // The open menu is found as the application's active popup. No pointer to it is
            // reachable from here.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction* paste = nullptr;
            for (QAction* action : menu->actions()) {
                // Matched by prefix, because the entry's text carries its shortcut after the
                // translated "&Paste".
                if (action->text().startsWith(QLineEdit::tr("&Paste")))
                    paste = action;
            }
            QVERIFY(paste);
            // As a click does: the menu closes, then its entry acts.
            menu->close();
            paste->trigger();
            pasted = true;
        });
        // QTRY_VERIFY keeps the event loop turning until the queued step has run, up to its
        // default timeout.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(&box, &menuEvent);
        QTRY_VERIFY(pasted);
    }
}

} // namespace

void TestKeyPressFilter::box_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("start");
    // Where the caret stands before the input; -1: at the end; -2: the whole text selected.
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted"); // pasted with Ctrl+V after the typed keys
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("cursorAfter");

    // Each row places the caret, types the keys, then pastes with Ctrl+V if a paste is given. It
    // checks the text and the caret, both counted in characters.
    QTest::newRow("Real: minus into an empty box") << "Real"
                                                   << "" << -1 << "-"
                                                   << ""
                                                   << "-" << 1;
    // "--5": the first minus goes into the empty box, the second is refused, and the 5 follows,
    // giving "-5" with the caret at 2.
    QTest::newRow("Real: second minus dropped") << "Real"
                                                << "" << -1 << "--5"
                                                << ""
                                                << "-5" << 2;
    QTest::newRow("Real: minus after a digit dropped") << "Real"
                                                       << "" << -1 << "5-"
                                                       << ""
                                                       << "5" << 1;
    // Going by these rows, a typed minus is taken only while the box is empty. It is refused at
    // the front of "5" and over the selected "12", but goes in once backspace has emptied "7".
    QTest::newRow("Real: minus typed before digits dropped") << "Real"
                                                             << "5" << 0 << "-"
                                                             << ""
                                                             << "5" << 0;
    QTest::newRow("Real: minus over the whole selection dropped") << "Real"
                                                                  << "12" << -2 << "-"
                                                                  << ""
                                                                  << "12" << 2;
    QTest::newRow("Real: minus after clearing the box passes") << "Real"
                                                               << "7" << -1 << "\b-3"
                                                               << ""
                                                               << "-3" << 2;
    // Nothing may stand before a minus: a digit typed at position 0 of "-5" is refused, and the
    // caret stays at 0.
    QTest::newRow("Real: digit before the minus dropped") << "Real"
                                                          << "-5" << 0 << "3"
                                                          << ""
                                                          << "-5" << 0;
    // A point may open the box, but a second point is refused wherever the caret stands, even at
    // the front of "1.5" as the next row shows.
    QTest::newRow("Real: point into an empty box") << "Real"
                                                   << "" << -1 << ".5."
                                                   << ""
                                                   << ".5" << 2;
    QTest::newRow("Real: second point dropped anywhere") << "Real"
                                                         << "1.5" << 0 << "."
                                                         << ""
                                                         << "1.5" << 0;
    // The slash, plus, comma, space and letters are each refused. Only the five digits stay,
    // leaving the caret at 5.
    QTest::newRow("Real: other characters dropped") << "Real"
                                                    << "" << -1 << "1/2+3,4 5aZ"
                                                    << ""
                                                    << "12345" << 5;
    QTest::newRow("Real: backspace passes") << "Real"
                                            << "12.5" << -1 << "\b\b"
                                            << ""
                                            << "12" << 2;
    QTest::newRow("Int: digits only") << "Int"
                                      << "" << -1 << "12a-.3"
                                      << ""
                                      << "123" << 3;
    QTest::newRow("Int: backspace passes") << "Int"
                                           << "7" << -1 << "\b"
                                           << ""
                                           << "" << 0;
    // Modes match exactly and by case. "real", "INT" and the empty mode install no filter, so
    // every key goes in.
    QTest::newRow("real is not a mode") << "real"
                                        << "" << -1 << "ab-1.2.3"
                                        << ""
                                        << "ab-1.2.3" << 8;
    QTest::newRow("INT is not a mode") << "INT"
                                       << "" << -1 << "x-1"
                                       << ""
                                       << "x-1" << 3;
    QTest::newRow("empty mode") << ""
                                << "" << -1 << "x-1"
                                << ""
                                << "x-1" << 3;

    // A paste is read as a value and goes in in plain form: "$1,234.50" becomes "1234.50", seven
    // characters, so the caret ends at 7.
    QTest::newRow("Real: pasted amount goes in as its value") << "Real"
                                                              << "" << -1 << ""
                                                              << "$1,234.50"
                                                              << "1234.50" << 7;
    // Pasted after "5", the minus would make "5-2", which breaks the form. The whole paste is
    // refused, and the caret stays at 1.
    QTest::newRow("Real: pasted minus after digits refused") << "Real"
                                                             << "5" << -1 << ""
                                                             << "-2"
                                                             << "5" << 1;
    QTest::newRow("Real: pasted second point refused") << "Real"
                                                       << "" << -1 << ""
                                                       << "1.2.3"
                                                       << "" << 0;
    // A paste that is no number is refused whole: never the digits left after its other characters.
    QTest::newRow("Int: pasted phone refused") << "Int"
                                               << "" << -1 << ""
                                               << "555-1234"
                                               << "" << 0;
    QTest::newRow("Int: pasted into the middle refused") << "Int"
                                                         << "19" << 1 << ""
                                                         << "ab2c"
                                                         << "19" << 1;
    QTest::newRow("Real: typed then pasted refused") << "Real"
                                                     << "" << -1 << "-"
                                                     << "x3.25"
                                                     << "-" << 1;
    QTest::newRow("Real: typed minus then a pasted number") << "Real"
                                                            << "" << -1 << "-"
                                                            << "3.25"
                                                            << "-3.25" << 5;
    // Pasted at caret 1 of "19", "2.5" makes "12.59", a valid number, so it goes in and the caret
    // ends after it at 4.
    QTest::newRow("Real: pasted into the middle") << "Real"
                                                  << "19" << 1 << ""
                                                  << "2.5"
                                                  << "12.59" << 4;
    // "($5.00)" reads as -5.00, but a minus may not follow "5", so the paste is refused. Over the
    // whole selected text, in the next row, the same paste replaces "5" and goes in.
    QTest::newRow("Real: pasted negative after digits refused") << "Real"
                                                                << "5" << -1 << ""
                                                                << "($5.00)"
                                                                << "5" << 1;
    QTest::newRow("Real: pasted negative over the whole text") << "Real"
                                                               << "5" << -2 << ""
                                                               << "($5.00)"
                                                               << "-5.00" << 5;
    // "$.25" reads as .25, whose point would join the one already in "1.5", so the paste is
    // refused whole.
    QTest::newRow("Real: pasted point beside a point refused") << "Real"
                                                               << "1.5" << -1 << ""
                                                               << "$.25"
                                                               << "1.5" << 3;
}

void TestKeyPressFilter::box() {
    QFETCH(QString, mode);
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    QFETCH(int, cursorAfter);

    QLineEdit box;
    box.setText(start);
    KeyPressFilter(box, mode);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Both -1 and -2 first put the caret at the end. For -2, selectAll then selects everything, so
    // the typed keys or paste replace the whole text.
    box.setCursorPosition(cursor < 0 ? int(start.size()) : cursor);
    if (cursor == -2)
        box.selectAll();
    // keyClicks sends each "\b" as a Backspace key, which is how rows such as "\b-3" empty the
    // box.
    QTest::keyClicks(&box, typed);
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(box.text(), expected);
    QCOMPARE(box.cursorPosition(), cursorAfter);
}

void TestKeyPressFilter::clipboardKeysStillWork() {
    QLineEdit from;
    QLineEdit to;
    KeyPressFilter(from, QStringLiteral("Real"));
    KeyPressFilter(to, QStringLiteral("Real"));
    // The boxes are never shown: QTest delivers the key events straight to each widget.
    QTest::keyClicks(&from, QStringLiteral("-12.5"));
    from.selectAll();
    // Ctrl+X must act as cut and not be refused as a letter X. The filter lets the clipboard
    // shortcuts through while letters stay refused.
    QTest::keyClick(&from, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(from.text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-12.5"));
    QTest::keyClick(&to, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(to.text(), QStringLiteral("-12.5"));
    to.selectAll();
    // The clipboard is emptied first, so the check after Ctrl+C proves the copy came from this box
    // and not from the earlier cut.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&to, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-12.5"));
}

void TestKeyPressFilter::textFromCodeIsKept_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("shown");  // set from code
    QTest::addColumn<QString>("typed");  // at the end
    QTest::addColumn<QString>("pasted"); // then over the whole text, with Ctrl+V
    QTest::addColumn<QString>("expected");

    // setText from code goes round the filter: the parentheses, dollar sign and comma all stay.
    QTest::newRow("Real: an amount owed keeps its parentheses") << "Real"
                                                                << "($1,234.50)"
                                                                << ""
                                                                << ""
                                                                << "($1,234.50)";
    QTest::newRow("Int: a phone keeps its dash") << "Int"
                                                 << "555-0101"
                                                 << ""
                                                 << ""
                                                 << "555-0101";
    // Typing after such text still runs the filter: the digit is appended, giving "$12.505".
    QTest::newRow("Real: a digit typed after a formatted amount") << "Real"
                                                                  << "$12.50"
                                                                  << "5"
                                                                  << ""
                                                                  << "$12.505";
    // After "$12.50" the typed point is refused because the text already holds one, and the x is
    // refused as a letter.
    QTest::newRow("Real: a second point typed after one") << "Real"
                                                          << "$12.50"
                                                          << ".x"
                                                          << ""
                                                          << "$12.50";
    // A paste over the whole formatted text is read as a value, so only "1234.50" goes in.
    QTest::newRow("Real: pasted over a formatted amount") << "Real"
                                                          << "($5.00)"
                                                          << ""
                                                          << "$1,234.50"
                                                          << "1234.50";
}

void TestKeyPressFilter::textFromCodeIsKept() {
    QFETCH(QString, mode);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    QLineEdit box;
    KeyPressFilter(box, mode);
    box.setText(shown);
    QCOMPARE(box.text(), shown);
    // end(false) moves the caret to the end without selecting, so the typed keys append to the
    // text.
    box.end(false);
    QTest::keyClicks(&box, typed);
    if (!pasted.isEmpty()) {
        box.selectAll();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(box.text(), expected);
    // A mode that is not one of the two takes the filter off again.
    KeyPressFilter(box, QStringLiteral("none"));
    box.clear();
    QTest::keyClicks(&box, QStringLiteral("x-1"));
    QCOMPARE(box.text(), QStringLiteral("x-1"));
}

void TestKeyPressFilter::menuPasteAndDropAreFiltered() {
    QLineEdit box;
    KeyPressFilter(box, QStringLiteral("Real"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // Paste from the box's own menu.
    QGuiApplication::clipboard()->setText(QStringLiteral("$1,234.50"));
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(&box, &menuEvent);
    // QLineEdit's standard menu is created as a child of the box and shown without blocking, so
    // findChild reaches it here while it is open.
    auto* menu = box.findChild<QMenu*>();
    QVERIFY(menu);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        // The entry is matched by object name or by translated text, so either form finds it.
        if (action->objectName() == u"edit-paste" || action->text().startsWith(QLineEdit::tr("&Paste")))
            paste = action;
    }
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    // A menu paste is read as a value like Ctrl+V: the dollar sign and comma go, and "1234.50"
    // remains.
    QCOMPARE(box.text(), QStringLiteral("1234.50"));

    // Text dropped at the end: a number goes in; text that is none, or breaks the form, is refused whole.
    auto drop = [&box](const QString& text) {
        QMimeData data;
        data.setText(text);
        const QPointF end(box.width() - 2, box.height() / 2.0);
        QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &enter);
        QDropEvent event(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &event);
    };
    // "7 kg" holds a space and letters, so the whole drop is refused. A plain "7" then appends,
    // giving "1234.507". ".5" would bring a second point, so it is refused.
    drop(QStringLiteral("7 kg"));
    QCOMPARE(box.text(), QStringLiteral("1234.50"));
    drop(QStringLiteral("7"));
    QCOMPARE(box.text(), QStringLiteral("1234.507"));
    drop(QStringLiteral(".5"));
    QCOMPARE(box.text(), QStringLiteral("1234.507"));
}

void TestKeyPressFilter::numberBoxMayKeepPastedText() {
    // A box whose stored text may hold letters filters typed keys only.
    QLineEdit box;
    // Pasted::Kept filters typed keys as Real but lets a paste in as written. That suits stored
    // texts such as "GC1003".
    TypedKeyFilter::install(box, QStringLiteral("Real"), TypedKeyFilter::Pasted::Kept);
    box.setText(QStringLiteral("GC1003"));
    box.end(false);
    // The 4 goes in and the x is refused, giving "GC10034". The paste that follows keeps its
    // letters and its minus.
    QTest::keyClicks(&box, QStringLiteral("4x"));
    QCOMPARE(box.text(), QStringLiteral("GC10034"));
    box.selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("GC-77"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QStringLiteral("GC-77"));
}

void TestKeyPressFilter::gridEditor() {
    QStandardItemModel model(1, 2);
    model.setData(model.index(0, 0), QStringLiteral("note"));
    model.setData(model.index(0, 1), QStringLiteral("3"));
    QTableView grid;
    grid.setModel(&model);
    // Only column 1 gets the Real filter. Column 0's editor is left unfiltered, as the second
    // check shows.
    KeyPressFilter(grid, 1, QStringLiteral("Real"));
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    auto type = [&](int column, const QString& keys) {
        const QModelIndex index = model.index(0, column);
        grid.setCurrentIndex(index);
        grid.edit(index);
        auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(index));
        QVERIFY(editor);
        // The editor opens holding the cell's text, so it is cleared before the keys are typed.
        editor->clear();
        QTest::keyClicks(editor, keys);
        QTest::keyClick(editor, Qt::Key_Return);
        // Without this turn of the event loop the model may still hold the old value when it is
        // read.
        QCoreApplication::processEvents(); // the grid commits the editor's text after the key
    };
    // The a, the second point and the x are each refused, leaving "-1.5" for the model.
    type(1, QStringLiteral("-1a.5.x"));
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("-1.5"));
    type(0, QStringLiteral("a-1.5.x"));
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("a-1.5.x"));
}

void TestKeyPressFilter::refusedInputIsSigned_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted"); // pasted with Ctrl+V after the typed keys
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("note"); // empty: nothing was refused, and no note shows

    QTest::newRow("Int: a letter refused") << "Int"
                                           << "12"
                                           << "a"
                                           << ""
                                           << "12" << kDigitsOnly;
    QTest::newRow("Int: digits taken") << "Int"
                                       << ""
                                       << "123"
                                       << ""
                                       << "123"
                                       << "";
    QTest::newRow("Real: a minus after a digit refused") << "Real"
                                                         << "5"
                                                         << "-"
                                                         << ""
                                                         << "5" << kNumberOnly;
    QTest::newRow("Real: a second point refused") << "Real"
                                                  << "1.5"
                                                  << "."
                                                  << ""
                                                  << "1.5" << kNumberOnly;
    QTest::newRow("Real: a number taken") << "Real"
                                          << ""
                                          << "-12.5"
                                          << ""
                                          << "-12.5"
                                          << "";
    QTest::newRow("Real: a paste goes in as its value, nothing refused") << "Real"
                                                                         << ""
                                                                         << ""
                                                                         << "$1,234.50"
                                                                         << "1234.50"
                                                                         << "";
    QTest::newRow("Real: a paste refused whole") << "Real"
                                                 << "7"
                                                 << ""
                                                 << "1.2.3"
                                                 << "7" << kNumberOnly;
    QTest::newRow("Real: a number pasted") << "Real"
                                           << ""
                                           << ""
                                           << "12.5"
                                           << "12.5"
                                           << "";
    // "real" is no mode, so both the typed keys and the paste go in unread: "$2" keeps its dollar
    // sign.
    QTest::newRow("no mode: everything taken") << "real"
                                               << ""
                                               << "ab-1"
                                               << "$2"
                                               << "ab-1$2"
                                               << "";
}

void TestKeyPressFilter::refusedInputIsSigned() {
    QFETCH(QString, mode);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    QFETCH(QString, note);

    QWidget window;
    auto* box = new QLineEdit(start, &window);
    // The second box gives the focus somewhere to go, and that move is what takes the note away at
    // the end.
    auto* next = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(next);
    KeyPressFilter(*box, mode);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    box->setCursorPosition(int(start.size()));
    QTest::keyClicks(box, typed);
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    // The text it had is kept, and the note under the box says what it takes.
    QCOMPARE(box->text(), expected);
    QCOMPARE(shownNote(*box), note);
    if (note.isEmpty())
        return;
    // The note's pos() is compared with a screen point. That holds only for a label shown as its
    // own window, placed in screen coordinates, even though its QObject parent is still the box.
    const auto* shown = box->findChild<QLabel*>(QStringLiteral("refusedNote"));
    QCOMPARE(shown->pos(), box->mapToGlobal(QPoint(0, box->height()))); // just under the box
    // Moving on to another box takes the note away.
    next->setFocus();
    // QTRY_COMPARE waits, because the note may be hidden on a later turn of the event loop rather
    // than at once.
    QTRY_COMPARE(shownNote(*box), QString());
}

void TestKeyPressFilter::gridEditorSignsARefusedKey() {
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("3"));
    QTableView grid;
    grid.setModel(&model);
    KeyPressFilter(grid, 0, QStringLiteral("Int"));
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const QModelIndex index = model.index(0, 0);
    grid.setCurrentIndex(index);
    grid.edit(index);
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(index));
    QVERIFY(editor);
    // The caret is placed after "3", so the 4 appends. The x that follows is refused, and the Int
    // note appears under the editor.
    editor->setCursorPosition(1);
    QTest::keyClicks(editor, QStringLiteral("4"));
    QCOMPARE(shownNote(*editor), QString());
    QTest::keyClicks(editor, QStringLiteral("x"));
    QCOMPARE(editor->text(), QStringLiteral("34"));
    QCOMPARE(shownNote(*editor), kDigitsOnly);
}

void TestKeyPressFilter::spinBoxesSignWhatTheyNeverHold_data() {
    QTest::addColumn<bool>("date"); // a date box, else a whole-number box
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("note"); // empty: no note shows

    QTest::newRow("date: a letter") << true << "x"
                                    << "A date only, as M/d/yyyy.";
    QTest::newRow("date: a point") << true << "."
                                   << "A date only, as M/d/yyyy.";
    QTest::newRow("date: digits and the separator") << true << "4/2"
                                                    << "";
    QTest::newRow("number: a letter") << false << "a"
                                      << "Digits only.";
    QTest::newRow("number: digits and a sign") << false << "-12"
                                               << "";
}

void TestKeyPressFilter::spinBoxesSignWhatTheyNeverHold() {
    QFETCH(bool, date);
    QFETCH(QString, typed);
    QFETCH(QString, note);
    // The signing is installed on the application, not on a box, so it also covers the spin boxes
    // created after it below.
    SignRefusedInSpinBoxes(*qApp);

    std::unique_ptr<QAbstractSpinBox> box;
    if (date) {
        auto* edit = new QDateEdit(QDate(2026, 3, 14));
        edit->setDisplayFormat(QStringLiteral("M/d/yyyy"));
        box.reset(edit);
    } else {
        auto* number = new QSpinBox;
        number->setRange(-100, 100);
        box.reset(number);
    }
    box->show();
    box->activateWindow();
    // The spin box is itself the top-level window here, so it is the one that must become active.
    QVERIFY(QTest::qWaitForWindowActive(box.get()));
    const QString before = box->text();
    QTest::keyClicks(box.get(), typed);
    QCOMPARE(shownNote(*box), note);
    // A refused character changes nothing.
    if (!note.isEmpty())
        QCOMPARE(box->text(), before);
}

void TestKeyPressFilter::onlyItsOwnCharactersGoIn_data() {
    QTest::addColumn<QString>("box"); // what filters it: a mode, "kept" pastes, a grid cell, a validator
    QTest::addColumn<bool>("pasted"); // with Ctrl+V, else typed key by key
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected"); // the box held "1"
    QTest::addColumn<QString>("note");
    // The same text is passed to SignRefusedByValidator below, so the slashes box signs with
    // exactly this note.
    const QString slashes = QStringLiteral("Digits and \"/\" only.");

    // Typed, each of them was held unseen: "1", a mark, "25" showed 125 and read 1.
    const std::pair<const char*, QString> typed[] = {
        {"left-to-right mark", QStringLiteral("\u200E")},
        {"right-to-left mark", QStringLiteral("\u200F")},
        {"left-to-right embedding", QStringLiteral("\u202A")},
        {"right-to-left override", QStringLiteral("\u202E")},
        {"first-strong isolate", QStringLiteral("\u2068")},
        {"zero-width joiner", QStringLiteral("\u200D")},
        {"zero-width space", QStringLiteral("\u200B")},
        {"soft hyphen", QStringLiteral("\u00AD")},
        {"byte-order mark", QStringLiteral("\uFEFF")},
        {"tag outside the basic plane", QStringLiteral("\U000E0031")},
    };
    // Each invisible character gives two rows, typed into an Int box and into a Real box. Both
    // keep "1" and show their own note.
    for (const auto& [name, character] : typed) {
        QTest::addRow("Int: a typed %s", name) << "Int" << false << character << "1" << kDigitsOnly;
        QTest::addRow("Real: a typed %s", name) << "Real" << false << character << "1" << kNumberOnly;
    }
    // Only the mark is refused among the typed "2", mark, "5". The digits around it still go in,
    // so "1" becomes "125".
    QTest::newRow("Int: a mark among typed digits") << "Int" << false << "2\u200E5"
                                                    << "125" << kDigitsOnly;
    // Pasted instead of typed, the same text is refused whole, and the box keeps "1".
    QTest::newRow("Real: a pasted mark") << "Real" << true << "2\u200E5"
                                         << "1" << kNumberOnly;
    QTest::newRow("kept: a typed mark") << "kept" << false << "\u200E"
                                        << "1" << kNumberOnly;
    QTest::newRow("kept: a pasted mark") << "kept" << true << "\u200E"
                                         << "1" << kNumberOnly;
    // A kept paste drops the invisible zero-width space but keeps the visible letters, giving
    // "1GC7". The note still shows for what was dropped.
    QTest::newRow("kept: a paste keeps what it shows") << "kept" << true << "GC\u200B7"
                                                       << "1GC7" << kNumberOnly;
    // A line separator or carriage return inside a kept paste is dropped, and the digits around it
    // go in: "1" plus "25" gives "125".
    QTest::newRow("kept: a pasted line separator") << "kept" << true << "2\u20285"
                                                   << "125" << kNumberOnly;
    QTest::newRow("kept: a pasted carriage return") << "kept" << true << "2\r5"
                                                    << "125" << kNumberOnly;
    QTest::newRow("grid cell: a typed mark") << "grid" << false << "\u200E"
                                             << "1" << kDigitsOnly;
    QTest::newRow("grid cell: a pasted joiner") << "grid" << true << "2\u200D5"
                                                << "1" << kDigitsOnly;
    QTest::newRow("digits and slashes: a typed mark") << "slashes" << false << "\u200E"
                                                      << "1" << slashes;
    QTest::newRow("digits and slashes: a pasted mark") << "slashes" << true << "/\u200E2"
                                                       << "1" << slashes;
    QTest::newRow("spin box: a typed mark") << "spin" << false << "\u200E"
                                            << "1" << kDigitsOnly;
    QTest::newRow("spin box: a typed soft hyphen") << "spin" << false << "\u00AD"
                                                   << "1" << kDigitsOnly;

    // A box takes only its own characters: each of these went in, or was dropped, without the sign, and
    // "1", a mathematical bold 2, "25" showed as 1225 and read 1.
    for (const auto& [name, character, shows] : test::charactersNoNumberBoxTakes()) {
        QTest::addRow("Int: a typed %s", name) << "Int" << false << character << "1" << kDigitsOnly;
        QTest::addRow("Real: a typed %s", name) << "Real" << false << character << "1" << kNumberOnly;
        QTest::addRow("kept: a typed %s", name) << "kept" << false << character << "1" << kNumberOnly;
        QTest::addRow("grid cell: a typed %s", name) << "grid" << false << character << "1" << kDigitsOnly;
        QTest::addRow("digits and slashes: a typed %s", name)
            << "slashes" << false << character << "1" << slashes;
        QTest::addRow("spin box: a typed %s", name) << "spin" << false << character << "1" << kDigitsOnly;
        // A paste holding one is refused whole: "2", the character, "5" once went in as 25.
        QTest::addRow("Real: a pasted %s", name)
            << "Real" << true << QStringLiteral("2") + character + QStringLiteral("5") << "1" << kNumberOnly;
        QTest::addRow("grid cell: a pasted %s", name)
            << "grid" << true << QStringLiteral("2") + character + QStringLiteral("5") << "1" << kDigitsOnly;
        QTest::addRow("digits and slashes: a pasted %s", name)
            << "slashes" << true << QStringLiteral("/") + character + QStringLiteral("2") << "1" << slashes;
        // A kept paste keeps the character, with no note, only when it shows. Otherwise it is
        // stripped from between GC and 7, and the note appears.
        QTest::addRow("kept: a pasted %s", name)
            << "kept" << true << QStringLiteral("GC") + character + QStringLiteral("7")
            << (shows ? QStringLiteral("1GC") + character + QStringLiteral("7") : QStringLiteral("1GC7"))
            << (shows ? QString() : kNumberOnly);
    }
    // A fullwidth digit is refused like any other foreign character, even though Unicode counts it
    // as a digit. Only the plain 2 and 5 go in.
    QTest::newRow("Int: fullwidth digits among typed ones") << "Int" << false << "2\uFF125"
                                                            << "125" << kDigitsOnly;
}

// A filtered box takes only its own characters and never holds one it does not show: typed or pasted,
// a mark, a joiner, a break, a private-use character, one beyond the basic plane or a digit of another
// script is refused with the sign, and the box holds what it shows.
void TestKeyPressFilter::onlyItsOwnCharactersGoIn() {
    QFETCH(QString, box);
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(QString, note);
    SignRefusedInSpinBoxes(*qApp);

    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("1"));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QTableView* grid = nullptr;
    QSpinBox* spin = nullptr;
    QLineEdit* line = nullptr;
    // The box column picks the widget: a grid with an Int-filtered column, a spin box holding 1
    // within 0 to 100000, or a line edit holding "1" with the named filter.
    if (box == u"grid") {
        grid = filteredGrid(model, QStringLiteral("Int"));
        layout->addWidget(grid);
    } else if (box == u"spin") {
        spin = new QSpinBox;
        spin->setRange(0, 100000);
        spin->setValue(1);
        layout->addWidget(spin);
    } else {
        line = new QLineEdit(QStringLiteral("1"));
        if (box == u"kept") {
            TypedKeyFilter::install(*line, QStringLiteral("Real"), TypedKeyFilter::Pasted::Kept);
        } else if (box == u"slashes") {
            line->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/]*")), line));
            // The slashes box is filtered by its validator. SignRefusedByValidator adds the note
            // when the validator refuses.
            SignRefusedByValidator(*line, QStringLiteral("Digits and \"/\" only."));
        } else {
            // Here the box column is itself the mode name, "Int" or "Real".
            KeyPressFilter(*line, box);
        }
        layout->addWidget(line);
    }
    // For a grid this returns the cell's editor. For a spin box, line was null and stays null, so
    // the check below passes on spin.
    line = shownForInput(window, grid, line);
    QVERIFY(spin || line);
    QWidget* target = spin ? static_cast<QWidget*>(spin) : line;
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    if (line) {
        // Deselecting and moving to the end makes input append to "1" rather than replace it. A
        // grid's editor may open with its text selected.
        line->deselect();
        line->end(false);
    }
    if (pasted) {
        QGuiApplication::clipboard()->setText(input);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    } else {
        // As a keyboard of any language sends them: each key carries its character (two surrogates as one).
        for (qsizetype i = 0; i < input.size(); ++i) {
            // A character beyond the basic plane is two UTF-16 units. Sending both as one key's
            // text keeps the pair whole, and i then skips the second unit. Key_unknown leaves the
            // filter only the text to judge.
            const qsizetype length = input.at(i).isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, input.mid(i, length), Qt::NoModifier);
            i += length - 1;
        }
    }
    QCOMPARE(spin ? spin->text() : line->text(), expected);
    QCOMPARE(shownNote(*target), note);
}

void TestKeyPressFilter::aPasteGoesInAsTheValueItReads_data() {
    QTest::addColumn<QString>("box"); // a mode, a "grid" cell of mode "Real", or a "whole"-number box
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("value"); // what goes in; empty: refused whole, with the sign

    // What an amount box, a digits-only box and a box reading whole numbers take of each paste.
    struct Paste {
        const char* text;
        const char* amount;
        const char* digits;
        const char* whole;
    };
    const Paste pastes[] = {
        {"$1,234.50", "1234.50", "", ""},
        // The program's own form of a negative once went in as 5.00, 5.80 and 5.
        {"($5.00)", "-5.00", "", ""},
        {"($5.80)", "-5.80", "", ""},
        {"(5)", "-5", "", ""},
        {"-12", "-12", "", "-12"},
        {"1,000", "1000", "1000", ""},
        {" 42\n", "42", "42", "42"}, // a spreadsheet's cell, copied
        {"0.125", "0.125", "", ""},  // digits as pasted: the box's reader judges a fraction of a cent
        // Each went in as the digits left after the other characters: 500, 2.50, 1000000, 13, 010,
        // 3142026, 12.
        {"5 00", "", "", ""},
        {"2.500,00", "", "", ""},
        {"1,000 000", "", "", ""},
        {"1e3", "", "", ""},
        {"0x10", "", "", ""},
        {"3/14/2026", "", "", ""},
        {"12abc", "", "", ""},
        {"1.2.3", "", "", ""},
        {"   ", "", "", ""},
    };
    // Each paste gives four rows. The Real box and the grid cell share the amount column, since
    // the grid's column is filtered as Real.
    const auto add = [](const Paste& paste, const char* way) {
        QTest::addRow("Real, %s: %s", way, paste.text) << "Real" << way << paste.text << paste.amount;
        QTest::addRow("grid cell, %s: %s", way, paste.text) << "grid" << way << paste.text << paste.amount;
        QTest::addRow("Int, %s: %s", way, paste.text) << "Int" << way << paste.text << paste.digits;
        // The whole-number box, per the table, takes "-12" and " 42\n" but refuses "1,000" and
        // "0.125".
        QTest::addRow("whole number, %s: %s", way, paste.text) << "whole" << way << paste.text << paste.whole;
    };
    for (const Paste& paste : pastes)
        add(paste, "Ctrl+V");
    // The other ways reuse three pastes: indices 1, 5 and 11 are "($5.00)", "1,000" and "1e3".
    // Each way therefore sees a negative, a grouping comma and a refused exponent.
    for (const char* way : {"Shift+Insert", "menu", "drop"}) {
        for (const Paste& paste : {pastes[1], pastes[5], pastes[11]})
            add(paste, way);
    }
}

// A paste goes in as the value the box's reader reads from it, in its plain form, or not at all: the box
// keeps what it held and says what it takes. Never the digits left after the characters it refuses.
void TestKeyPressFilter::aPasteGoesInAsTheValueItReads() {
    QFETCH(QString, box);
    QFETCH(QString, way);
    QFETCH(QString, pasted);
    QFETCH(QString, value);
    // A drop goes in at the caret, so the box it lands in is empty; the others go over the whole text.
    const QString held = way == u"drop" ? QString() : QStringLiteral("7");

    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), held);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QTableView* grid = nullptr;
    QLineEdit* line = nullptr;
    if (box == u"grid") {
        grid = filteredGrid(model, QStringLiteral("Real"));
        layout->addWidget(grid);
    } else {
        line = new QLineEdit(held);
        // PlainWholeNumber is passed as the reader of pastes. Typed keys follow the Real mode, but
        // a paste must read as a whole number.
        if (box == u"whole")
            KeyPressFilter(*line, QStringLiteral("Real"), &PlainWholeNumber);
        else
            KeyPressFilter(*line, box);
        layout->addWidget(line);
    }
    line = shownForInput(window, grid, line);
    QVERIFY(line);
    line->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), line);
    // A grid cell's editor opens holding the model's value, so this check covers the grid as well
    // as a plain box.
    QCOMPARE(line->text(), held);
    // With everything selected, a paste replaces "7". A drop lands in an empty box, so the
    // selection covers nothing there.
    line->selectAll();
    // The QPointer becomes null if the grid deletes its editor when the menu closes, so the checks
    // below can tell.
    const QPointer<QLineEdit> editor = line;
    pasteBy(way, *line, pasted);
    const QString expected = value.isEmpty() ? held : value;
    // A grid cell's editor may close as the menu does, on this test platform, storing what it holds.
    QVERIFY(editor || (grid && way == u"menu"));
    if (editor) {
        QCOMPARE(editor->text(), expected);
        QCOMPARE(givenNote(*editor),
                 value.isEmpty() ? (box == u"Int" ? kDigitsOnly : kNumberOnly) : QString());
        if (grid)
            QTest::keyClick(editor, Qt::Key_Return);
    }
    // The cell stores what its editor holds.
    if (grid)
        QTRY_COMPARE(model.data(model.index(0, 0)).toString(), expected);
}

void TestKeyPressFilter::aSpinBoxTakesAPasteAsWhatItReads_data() {
    QTest::addColumn<bool>("date"); // a date box holding 1/2/2025, else a number box of -100 to 100 holding 5
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown"); // empty: refused, the box keeps its value

    const std::pair<const char*, const char*> dates[] = {
        {"3/14/2026", "3/14/2026"},
        {"3/14/26", "3/14/2026"}, // two-digit years 00-29 are 2000s
        {"3/14/99", "3/14/1999"},
        {" 3/14/2026\n", "3/14/2026"},
        {"2026-03-14", "3/14/2026"},
        // Each once went into the box's month ("\uE000 /14/2026") and stayed after it was emptied.
        {"\uE000", ""},
        {"\U0001D7D0", ""},
        {"\u00A0", ""},
        {"\uFF12", ""},
        {"3/14/\uFF12026", ""},
        {"\uE000 /14/2026", ""},
        {"4", ""},
        {"13/14/2026", ""},
        {"2/30/2026", ""},
        {"March 14, 2026", ""},
    };
    for (const auto& [pasted, shown] : dates)
        QTest::addRow("date, Ctrl+V: %s", pasted) << true << "Ctrl+V" << pasted << shown;
    // 101 lies outside the range of -100 to 100, and 4.5 is not whole, so both are refused. An
    // empty paste changes nothing and shows the held 5.
    const std::pair<const char*, const char*> numbers[] = {
        {"42", "42"}, {"-7", "-7"}, {" 12 ", "12"}, {"101", ""},  {"4.5", ""},
        {"1e3", ""},  {"$5", ""},   {"\uFF12", ""}, {"0x10", ""}, {"", "5"},
    };
    for (const auto& [pasted, shown] : numbers)
        QTest::addRow("number, Ctrl+V: %s", pasted) << false << "Ctrl+V" << pasted << shown;
    // Shift+Insert and the menu are each checked with one good and one refused paste of each kind.
    for (const char* way : {"Shift+Insert", "menu"}) {
        QTest::addRow("date, %s: a date", way) << true << way << "3/14/26"
                                               << "3/14/2026";
        QTest::addRow("date, %s: a private-use character", way) << true << way << "\uE000"
                                                                << "";
        QTest::addRow("number, %s: a number", way) << false << way << "42"
                                                   << "42";
        QTest::addRow("number, %s: an exponent", way) << false << way << "1e3"
                                                      << "";
    }
}

// A date or number spin box takes a paste only as what it reads, within its range, and then shows it;
// anything else is refused with the sign, and the box keeps its value.
void TestKeyPressFilter::aSpinBoxTakesAPasteAsWhatItReads() {
    QFETCH(bool, date);
    QFETCH(QString, way);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    SignRefusedInSpinBoxes(*qApp);

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QAbstractSpinBox* box = nullptr;
    QString note;
    if (date) {
        auto* edit = new QDateEdit(QDate(2025, 1, 2));
        edit->setDisplayFormat(QStringLiteral("M/d/yyyy"));
        box = edit;
        note = QStringLiteral("A date only, as M/d/yyyy.");
    } else {
        auto* number = new QSpinBox;
        number->setRange(-100, 100);
        number->setValue(5);
        box = number;
        note = kDigitsOnly;
    }
    layout->addWidget(box);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus(Qt::TabFocusReason); // the first section or the whole number selected, as Tab leaves it
    QTRY_COMPARE(QApplication::focusWidget(), box);
    const QString before = box->text();
    pasteBy(way, *box, pasted);
    // An empty shown value means the paste was refused, so the text must be what the box showed
    // before.
    QCOMPARE(box->text(), shown.isEmpty() ? before : shown);
    // An empty paste leaves the text unchanged but gives no note; only a non-empty refused paste
    // is signed.
    QCOMPARE(givenNote(*box), shown.isEmpty() && !pasted.isEmpty() ? note : QString());
    // What shows is what the box holds.
    if (auto* edit = qobject_cast<QDateEdit*>(box))
        QCOMPARE(edit->date(), dates::parse(box->text()).value_or(QDate()));
    else
        QCOMPARE(QString::number(static_cast<QSpinBox*>(box)->value()), box->text());
}

BRAIDMERE_TEST(TestKeyPressFilter)
#include "TestKeyPressFilter.moc"
