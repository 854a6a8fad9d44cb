// The record screens' text box: what the user does with keys and the mouse acts as on a line edit (the
// same keys given to a line edit beside it are the expectation), the focus passes through it both ways,
// and a row shown in it says nothing and leaves no undo step.
#include "record/screens/RecordTextBox.h"
#include "support/TestCase.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QSignalSpy>
#include <QValidator>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// A line edit before the box, the box, and a line edit after it, in an active window.
struct TextBoxWindow {
    TextBoxWindow() {
        window = new QWidget;
        before = new QLineEdit(window);
        box = new RecordTextBox(window);
        after = new QLineEdit(window);
        auto* layout = new QVBoxLayout(window);
        layout->addWidget(before);
        layout->addWidget(box);
        layout->addWidget(after);
        window->show();
    }
    ~TextBoxWindow() { delete window; }
    QWidget* window;
    QLineEdit* before;
    RecordTextBox* box;
    QLineEdit* after;
};

void press(const QString& keys) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    if (keys.startsWith(u'\'')) {
        QTest::keyClicks(focus, keys.mid(1, keys.size() - 2));
        return;
    }
    const QKeyCombination key = QKeySequence::fromString(keys, QKeySequence::PortableText)[0];
    QTest::keyClick(focus, key.key(), key.keyboardModifiers());
}

} // namespace

class TestRecordTextBox : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void keysActAsOnALineEdit_data();
    void keysActAsOnALineEdit();
    void focusPassesThroughBothWays();
    void showingARowSaysNothing();
    void mousePlacesTheCaretAndSelectsWords();
    void validatorAndReadOnlyHold();
    void widthKeepsWholeCharacters_data();
    void widthKeepsWholeCharacters();
    void readAsEditableText();
};

void TestRecordTextBox::keysActAsOnALineEdit_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QStringList>(
        "keys"); // after the box is reached by Tab (a read-only one by a click); 'text' is typed

    QTest::newRow("typing over the text Tab selected")
        << "Cuts & Styles" << 32767 << false << QStringList{QStringLiteral("'O'Neil'")};
    QTest::newRow("caret moves, Delete and Backspace")
        << "Cuts & Styles" << 32767 << false
        << QStringList{QStringLiteral("Home"), QStringLiteral("Right"),     QStringLiteral("Right"),
                       QStringLiteral("Del"),  QStringLiteral("Backspace"), QStringLiteral("'x'")};
    QTest::newRow("words selected and removed")
        << "Cuts & Styles" << 32767 << false
        << QStringList{QStringLiteral("Home"), QStringLiteral("Ctrl+Right"), QStringLiteral("Shift+End"),
                       QStringLiteral("Backspace")};
    QTest::newRow("copied and pasted at the end")
        << "Cuts" << 32767 << false
        << QStringList{QStringLiteral("Ctrl+C"), QStringLiteral("End"), QStringLiteral("Ctrl+V"),
                       QStringLiteral("Ctrl+V")};
    QTest::newRow("cut, undone, redone")
        << "Cuts" << 32767 << false
        << QStringList{QStringLiteral("Ctrl+X"), QStringLiteral("'Perm'"), QStringLiteral("Ctrl+Z"),
                       QStringLiteral("Ctrl+Z"), QStringLiteral("Ctrl+Shift+Z")};
    QTest::newRow("no more than the maximum length")
        << "" << 6 << false << QStringList{QStringLiteral("'Styles and more'")};
    QTest::newRow("read-only: no typing, still copies")
        << "Cuts" << 32767 << true
        << QStringList{QStringLiteral("'x'"),         QStringLiteral("Backspace"), QStringLiteral("Home"),
                       QStringLiteral("Shift+Right"), QStringLiteral("Ctrl+C"),    QStringLiteral("Ctrl+V")};
}

void TestRecordTextBox::keysActAsOnALineEdit() {
    QFETCH(QString, start);
    QFETCH(int, maxLength);
    QFETCH(bool, readOnly);
    QFETCH(QStringList, keys);

    TextBoxWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    // The line edit after the box stands for what a line edit does with the same keys.
    QLineEdit& expected = *w.after;
    for (QWidget* box : {static_cast<QWidget*>(w.box), static_cast<QWidget*>(&expected)})
        box->setProperty("maxLength", maxLength);
    w.box->showValue(start);
    expected.setText(start);
    w.box->setReadOnly(readOnly);
    expected.setReadOnly(readOnly);
    QSignalSpy changed(w.box, &RecordTextBox::textChanged);
    QSignalSpy edited(w.box, &RecordTextBox::textEdited);
    QSignalSpy expectedChanged(&expected, &QLineEdit::textChanged);
    QSignalSpy expectedEdited(&expected, &QLineEdit::textEdited);

    QGuiApplication::clipboard()->clear();
    // Tab passes a read-only box by; a click still puts the caret in it.
    w.before->setFocus();
    press(QStringLiteral("Tab"));
    if (readOnly) {
        QVERIFY(QApplication::focusWidget() != w.box->editor());
        w.box->setFocus(Qt::MouseFocusReason);
    }
    QCOMPARE(QApplication::focusWidget(), w.box->editor());
    for (const QString& key : keys)
        press(key);
    const QString text = w.box->text();
    const int caret = w.box->cursorPosition();
    const QString selected = w.box->selectedText();
    const QString clipboard = QGuiApplication::clipboard()->text();

    QGuiApplication::clipboard()->clear();
    if (readOnly) {
        expected.setFocus(Qt::MouseFocusReason);
    } else {
        w.box->setFocus();
        press(QStringLiteral("Tab"));
    }
    QCOMPARE(QApplication::focusWidget(), &expected);
    for (const QString& key : keys)
        press(key);

    QCOMPARE(text, expected.text());
    QCOMPARE(caret, expected.cursorPosition());
    QCOMPARE(selected, expected.selectedText());
    QCOMPARE(clipboard, QGuiApplication::clipboard()->text());
    QCOMPARE(changed.count(), expectedChanged.count());
    QCOMPARE(edited.count(), expectedEdited.count());
    if (!changed.isEmpty())
        QCOMPARE(changed.last().at(0).toString(), expected.text());
}

void TestRecordTextBox::focusPassesThroughBothWays() {
    TextBoxWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    w.before->setFocus();
    QVERIFY(!w.box->isEditing());

    press(QStringLiteral("Tab"));
    QCOMPARE(QApplication::focusWidget(), w.box->editor());
    QVERIFY(w.box->isEditing());
    press(QStringLiteral("Tab"));
    QCOMPARE(QApplication::focusWidget(), w.after);
    QVERIFY(!w.box->isEditing());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w.box->editor());
    // Back out of the box, not into the box itself again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w.before);
    QVERIFY(!w.box->isEditing());

    // Given the focus from code, as Add gives it.
    w.box->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), w.box->editor());
}

void TestRecordTextBox::showingARowSaysNothing() {
    TextBoxWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    w.box->setMaxLength(5);
    QSignalSpy changed(w.box, &RecordTextBox::textChanged);
    QSignalSpy edited(w.box, &RecordTextBox::textEdited);

    w.box->showValue(QStringLiteral("Perm"));
    w.box->showValue(QStringLiteral("Colour rinse"));
    QCOMPARE(w.box->text(), QStringLiteral("Colou")); // as a line edit cuts it
    QCOMPARE(changed.count(), 0);

    // Reached by the user: the row's text, the caret at its end as after a line edit's setText, no undo.
    w.box->setFocus(Qt::MouseFocusReason);
    QCOMPARE(w.box->editor()->text(), QStringLiteral("Colou"));
    QCOMPARE(w.box->cursorPosition(), 5);
    QVERIFY(!w.box->editor()->isUndoAvailable());
    press(QStringLiteral("Backspace"));
    QCOMPARE(w.box->text(), QStringLiteral("Colo"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(edited.count(), 1);

    // The same text shown again while typed keeps the undo step; another row's text replaces it, silently.
    w.box->showValue(QStringLiteral("Colo"));
    QVERIFY(w.box->editor()->isUndoAvailable());
    w.box->showValue(QStringLiteral("Trim"));
    QCOMPARE(w.box->editor()->text(), QStringLiteral("Trim"));
    QCOMPARE(changed.count(), 1);

    // Text set from code is announced, as a line edit's is, but not as edited.
    w.box->setText(QStringLiteral("Wash"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("Wash"));
    QCOMPARE(edited.count(), 1);
    w.box->setText(QStringLiteral("Wash"));
    QCOMPARE(changed.count(), 2);

    // Left, then shown another row and reached again: the new row's text, the old undo steps gone.
    w.after->setFocus();
    w.box->showValue(QStringLiteral("Dry"));
    QCOMPARE(w.box->text(), QStringLiteral("Dry"));
    w.box->setFocus(Qt::MouseFocusReason);
    QCOMPARE(w.box->editor()->text(), QStringLiteral("Dry"));
    QVERIFY(!w.box->editor()->isUndoAvailable());
    QCOMPARE(changed.count(), 2);
}

void TestRecordTextBox::mousePlacesTheCaretAndSelectsWords() {
    TextBoxWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    w.box->showValue(QStringLiteral("Cuts and Styles"));
    const int middle = w.box->height() / 2;

    QTest::mouseClick(w.box, Qt::LeftButton, {}, QPoint(3, middle));
    QCOMPARE(QApplication::focusWidget(), w.box->editor());
    QCOMPARE(w.box->cursorPosition(), 0);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Two "));
    QCOMPARE(w.box->text(), QStringLiteral("Two Cuts and Styles"));

    // Left and clicked again past the text's end: the caret goes there.
    w.after->setFocus();
    QTest::mouseClick(w.box, Qt::LeftButton, {}, QPoint(w.box->width() - 3, middle));
    QCOMPARE(w.box->cursorPosition(), 19);

    // A double click selects the word under the pointer, as shown before the click.
    w.after->setFocus();
    w.box->showValue(QStringLiteral("Perm"));
    QTest::mouseDClick(w.box, Qt::LeftButton, {}, QPoint(5, middle));
    QCOMPARE(w.box->selectedText(), QStringLiteral("Perm"));
}

void TestRecordTextBox::validatorAndReadOnlyHold() {
    TextBoxWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    QIntValidator digits(0, 999);
    w.box->setValidator(&digits);
    w.box->showValue(QStringLiteral("12"));
    w.box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a3x4"));
    QCOMPARE(w.box->text(), QStringLiteral("123"));

    w.box->setReadOnly(true);
    QVERIFY(w.box->isReadOnly());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(w.box->text(), QStringLiteral("123"));
}

void TestRecordTextBox::widthKeepsWholeCharacters_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("kept");
    // The emoji is two code units: a width that ends inside it keeps the text before it.
    const QString text = QStringLiteral("Zo\u00eb \U0001F487");
    for (const char* how : {"pasted", "set"}) {
        QTest::addRow("%s, the width ends inside a character", how)
            << how << 5 << QStringLiteral("Zo\u00eb ");
        QTest::addRow("%s, the width ends after it", how) << how << 6 << text;
    }
}

void TestRecordTextBox::widthKeepsWholeCharacters() {
    QFETCH(QString, how);
    QFETCH(int, width);
    QFETCH(QString, kept);
    TextBoxWindow w;
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    w.box->setMaxLength(width);
    QSignalSpy changed(w.box, &RecordTextBox::textChanged);
    const QString text = QStringLiteral("Zo\u00eb \U0001F487");
    if (how == u"pasted") {
        w.box->setFocus(Qt::TabFocusReason);
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Paste);
    } else {
        w.box->setText(text);
    }
    QCOMPARE(w.box->text(), kept);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).toString(), kept);
    // What the box is edited in holds the same.
    w.box->setFocus(Qt::TabFocusReason);
    QCOMPARE(w.box->editor()->text(), kept);
}

void TestRecordTextBox::readAsEditableText() {
    TextBoxWindow w;
    w.box->setAccessibleName(QStringLiteral("Description"));
    w.box->showValue(QStringLiteral("Rent"));
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(w.box);
    QVERIFY(read);
    QCOMPARE(read->role(), QAccessible::EditableText);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Description"));
    QCOMPARE(read->text(QAccessible::Value), QStringLiteral("Rent"));
    QVERIFY(read->state().editable);
    w.box->setReadOnly(true);
    QVERIFY(read->state().readOnly);

    // Edited, the line edit that has the focus speaks for it under its name.
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    w.box->setFocus(Qt::TabFocusReason);
    QAccessibleInterface* editing = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    QCOMPARE(editing->text(QAccessible::Name), QStringLiteral("Description"));
    QCOMPARE(editing->text(QAccessible::Value), QStringLiteral("Rent"));
}

BRAIDMERE_TEST(TestRecordTextBox)
#include "TestRecordTextBox.moc"
