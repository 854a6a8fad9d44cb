// The numeric key filter on boxes and grid editors: typed keys, pasted and dropped text, the clipboard
// keys, and text set from code left as it is.
#include "support/ForeignCharacters.h"
#include "support/TestCase.h"
#include "widgets/screens/KeyPressFilter.h"
#include "widgets/screens/RefusedInput.h"
#include "widgets/screens/TypedKeyFilter.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

using namespace braidmere;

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
};

namespace {

const QString kDigitsOnly = QStringLiteral("Digits only.");
const QString kNumberOnly = QStringLiteral("A number only: digits, one \".\" and a \"-\" in front.");

// The note a box shows by it when it refused a key or part of a paste; none while it shows no note.
QString shownNote(const QWidget& box) {
    const auto* note = box.findChild<QLabel*>(QStringLiteral("refusedNote"), Qt::FindDirectChildrenOnly);
    return note && note->isVisible() ? note->text() : QString();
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

    QTest::newRow("Real: minus into an empty box") << "Real"
                                                   << "" << -1 << "-"
                                                   << ""
                                                   << "-" << 1;
    QTest::newRow("Real: second minus dropped") << "Real"
                                                << "" << -1 << "--5"
                                                << ""
                                                << "-5" << 2;
    QTest::newRow("Real: minus after a digit dropped") << "Real"
                                                       << "" << -1 << "5-"
                                                       << ""
                                                       << "5" << 1;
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
    QTest::newRow("Real: digit before the minus dropped") << "Real"
                                                          << "-5" << 0 << "3"
                                                          << ""
                                                          << "-5" << 0;
    QTest::newRow("Real: point into an empty box") << "Real"
                                                   << "" << -1 << ".5."
                                                   << ""
                                                   << ".5" << 2;
    QTest::newRow("Real: second point dropped anywhere") << "Real"
                                                         << "1.5" << 0 << "."
                                                         << ""
                                                         << "1.5" << 0;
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

    QTest::newRow("Real: pasted amount keeps its number") << "Real"
                                                          << "" << -1 << ""
                                                          << "$1,234.50"
                                                          << "1234.50" << 7;
    QTest::newRow("Real: pasted minus after digits refused") << "Real"
                                                             << "5" << -1 << ""
                                                             << "-2"
                                                             << "5" << 1;
    QTest::newRow("Real: pasted second point refused") << "Real"
                                                       << "" << -1 << ""
                                                       << "1.2.3"
                                                       << "" << 0;
    QTest::newRow("Int: pasted phone keeps digits") << "Int"
                                                    << "" << -1 << ""
                                                    << "555-1234"
                                                    << "5551234" << 7;
    QTest::newRow("Int: pasted into the middle") << "Int"
                                                 << "19" << 1 << ""
                                                 << "ab2c"
                                                 << "129" << 2;
    QTest::newRow("Real: typed then pasted") << "Real"
                                             << "" << -1 << "-"
                                             << "x3.25"
                                             << "-3.25" << 5;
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
    box.setCursorPosition(cursor < 0 ? int(start.size()) : cursor);
    if (cursor == -2)
        box.selectAll();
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
    QTest::keyClicks(&from, QStringLiteral("-12.5"));
    from.selectAll();
    QTest::keyClick(&from, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(from.text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-12.5"));
    QTest::keyClick(&to, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(to.text(), QStringLiteral("-12.5"));
    to.selectAll();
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
    QTest::newRow("Real: a digit typed after a formatted amount") << "Real"
                                                                  << "$12.50"
                                                                  << "5"
                                                                  << ""
                                                                  << "$12.505";
    QTest::newRow("Real: a second point typed after one") << "Real"
                                                          << "$12.50"
                                                          << ".x"
                                                          << ""
                                                          << "$12.50";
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
    auto* menu = box.findChild<QMenu*>();
    QVERIFY(menu);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->objectName() == u"edit-paste" || action->text().startsWith(QLineEdit::tr("&Paste")))
            paste = action;
    }
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    QCOMPARE(box.text(), QStringLiteral("1234.50"));

    // Text dropped at the end: its letters are lost; a drop that breaks the form is refused.
    auto drop = [&box](const QString& text) {
        QMimeData data;
        data.setText(text);
        const QPointF end(box.width() - 2, box.height() / 2.0);
        QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &enter);
        QDropEvent event(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &event);
    };
    drop(QStringLiteral("7 kg"));
    QCOMPARE(box.text(), QStringLiteral("1234.507"));
    drop(QStringLiteral(".5"));
    QCOMPARE(box.text(), QStringLiteral("1234.507"));
}

void TestKeyPressFilter::numberBoxMayKeepPastedText() {
    // A box whose stored text may hold letters filters typed keys only.
    QLineEdit box;
    TypedKeyFilter::install(box, QStringLiteral("Real"), TypedKeyFilter::Pasted::Kept);
    box.setText(QStringLiteral("GC1003"));
    box.end(false);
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
    KeyPressFilter(grid, 1, QStringLiteral("Real"));
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    auto type = [&](int column, const QString& keys) {
        const QModelIndex index = model.index(0, column);
        grid.setCurrentIndex(index);
        grid.edit(index);
        auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(index));
        QVERIFY(editor);
        editor->clear();
        QTest::keyClicks(editor, keys);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the grid commits the editor's text after the key
    };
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
    QTest::newRow("Real: a paste keeps its number, the rest is said") << "Real"
                                                                      << ""
                                                                      << ""
                                                                      << "$1,234.50"
                                                                      << "1234.50" << kNumberOnly;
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
    const auto* shown = box->findChild<QLabel*>(QStringLiteral("refusedNote"));
    QCOMPARE(shown->pos(), box->mapToGlobal(QPoint(0, box->height()))); // just under the box
    // Moving on to another box takes the note away.
    next->setFocus();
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
    for (const auto& [name, character] : typed) {
        QTest::addRow("Int: a typed %s", name) << "Int" << false << character << "1" << kDigitsOnly;
        QTest::addRow("Real: a typed %s", name) << "Real" << false << character << "1" << kNumberOnly;
    }
    QTest::newRow("Int: a mark among typed digits") << "Int" << false << "2\u200E5"
                                                    << "125" << kDigitsOnly;
    QTest::newRow("Real: a pasted mark") << "Real" << true << "2\u200E5"
                                         << "125" << kNumberOnly;
    QTest::newRow("kept: a typed mark") << "kept" << false << "\u200E"
                                        << "1" << kNumberOnly;
    QTest::newRow("kept: a pasted mark") << "kept" << true << "\u200E"
                                         << "1" << kNumberOnly;
    QTest::newRow("kept: a paste keeps what it shows") << "kept" << true << "GC\u200B7"
                                                       << "1GC7" << kNumberOnly;
    QTest::newRow("kept: a pasted line separator") << "kept" << true << "2\u20285"
                                                   << "125" << kNumberOnly;
    QTest::newRow("kept: a pasted carriage return") << "kept" << true << "2\r5"
                                                    << "125" << kNumberOnly;
    QTest::newRow("grid cell: a typed mark") << "grid" << false << "\u200E"
                                             << "1" << kDigitsOnly;
    QTest::newRow("grid cell: a pasted joiner") << "grid" << true << "2\u200D5"
                                                << "125" << kDigitsOnly;
    QTest::newRow("digits and slashes: a typed mark") << "slashes" << false << "\u200E"
                                                      << "1" << slashes;
    QTest::newRow("digits and slashes: a pasted mark") << "slashes" << true << "/\u200E2"
                                                       << "1/2" << slashes;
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
        QTest::addRow("Real: a pasted %s", name)
            << "Real" << true << QStringLiteral("2") + character + QStringLiteral("5") << "125"
            << kNumberOnly;
        QTest::addRow("grid cell: a pasted %s", name)
            << "grid" << true << QStringLiteral("2") + character + QStringLiteral("5") << "125"
            << kDigitsOnly;
        QTest::addRow("digits and slashes: a pasted %s", name)
            << "slashes" << true << QStringLiteral("/") + character + QStringLiteral("2") << "1/2" << slashes;
        QTest::addRow("kept: a pasted %s", name)
            << "kept" << true << QStringLiteral("GC") + character + QStringLiteral("7")
            << (shows ? QStringLiteral("1GC") + character + QStringLiteral("7") : QStringLiteral("1GC7"))
            << (shows ? QString() : kNumberOnly);
    }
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
    if (box == u"grid") {
        grid = new QTableView;
        grid->setModel(&model);
        KeyPressFilter(*grid, 0, QStringLiteral("Int"));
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
            SignRefusedByValidator(*line, QStringLiteral("Digits and \"/\" only."));
        } else {
            KeyPressFilter(*line, box);
        }
        layout->addWidget(line);
    }
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (grid) {
        const QModelIndex index = model.index(0, 0);
        grid->setCurrentIndex(index);
        grid->edit(index);
        line = qobject_cast<QLineEdit*>(grid->indexWidget(index));
        QVERIFY(line);
    }
    QWidget* target = spin ? static_cast<QWidget*>(spin) : line;
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    if (line) {
        line->deselect();
        line->end(false);
    }
    if (pasted) {
        QGuiApplication::clipboard()->setText(input);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    } else {
        // As a keyboard of any language sends them: each key carries its character (two surrogates as one).
        for (qsizetype i = 0; i < input.size(); ++i) {
            const qsizetype length = input.at(i).isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, input.mid(i, length), Qt::NoModifier);
            i += length - 1;
        }
    }
    QCOMPARE(spin ? spin->text() : line->text(), expected);
    QCOMPARE(shownNote(*target), note);
}

BRAIDMERE_TEST(TestKeyPressFilter)
#include "TestKeyPressFilter.moc"
