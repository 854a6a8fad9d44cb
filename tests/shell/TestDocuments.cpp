/*
 * Drives the document windows inside a MainWindow that is built fresh for each test and handed to
 * the screen registry as host. Commands are fired by object name through MainWindow::activate.
 * Every dialog and question is answered in advance through prompts(), and what was shown is read
 * back afterwards. Documents are counted through the registry's open frmDocument instances, and
 * the active one is the MDI area's active child cast to DocumentWindow. Logging in with chosen
 * areas decides which toolbar commands are let through.
 */
#include "core/AppContext.h"
#include "platform/DocumentFile.h"
#include "platform/RtfReader.h"
#include "platform/screens/ChildWindow.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/ShellTesting.h"
#include "shell/screens/DocumentCommands.h"
#include "shell/screens/DocumentTextBox.h"
#include "shell/screens/DocumentWindow.h"
#include "shell/screens/MainWindow.h"
#include "shell/screens/ShellScreens.h"
#include "support/Pdf.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTextBlock>

using namespace braidmere;
using test::readFile;
using test::writeFile;

class TestDocuments : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void newWindowsAreNumbered();
    void openGoesIntoTheActiveDocumentOrANewOne();
    void openNeedsFoldersOnlyFromTheToolbar();
    void cancelInAFileDialogDoesNothing_data();
    void cancelInAFileDialogDoesNothing();
    void saveWritesByExtension();
    void failuresAreShownAndLoseNothing();
    void nothingToActOn_data();
    void nothingToActOn();
    void printsSelectionOrAll();
    void copyAndPasteKeepFormatting();
    void closingAChangedDocument_data();
    void closingAChangedDocument();
    void exitStoppedByCancel();
    void windowMenuArrangesAndLists();

private:
    void setUp() override;
    void tearDown() override;
    void logInWith(const QList<int>& areas) { test::logInWith(homeFile(QStringLiteral("data.ini")), areas); }
    DocumentWindow* newDocument();
    QList<DocumentWindow*> openDocuments() const;
    // Null when there is no active child or the active child is another kind of screen.
    DocumentWindow* active() const { return qobject_cast<DocumentWindow*>(m_window->activeChild()); }
    void activate(DocumentWindow* document) {
        m_window->mdiArea()->setActiveSubWindow(childWindowOf(*document));
    }

    // Owned here so each test gets a new main window; tearDown resets it.
    std::unique_ptr<MainWindow> m_window;
};

void TestDocuments::setUp() {
    // The last dialog path is set through the class rather than a window, so it outlives each
    // test; it is reset here so one test's file choices do not steer the next.
    DocumentWindow::setLastDialogPath(QString());
    registerShellScreens(ScreenRegistry::instance());
    writeFile(homeFile(QStringLiteral("data.ini")), "[USER]:someone:else:E\r\n");
    m_window = std::make_unique<MainWindow>();
    ScreenRegistry::instance().setHost(m_window.get());
    m_window->show();
}

void TestDocuments::tearDown() {
    m_window->hide();
    // The registry was given m_window as host in setUp, so it is cleared before the window is
    // destroyed.
    ScreenRegistry::instance().clear();
    m_window.reset();
}

// Relies on the new document becoming the active child.
DocumentWindow* TestDocuments::newDocument() {
    m_window->activate(QStringLiteral("mnuFileNew"));
    return active();
}

QList<DocumentWindow*> TestDocuments::openDocuments() const {
    QList<DocumentWindow*> documents;
    for (QWidget* widget : ScreenRegistry::instance().openInstances(QStringLiteral("frmDocument")))
        documents << qobject_cast<DocumentWindow*>(widget);
    return documents;
}

// Captions count up from Document 1 whichever command made the window, and the number of a closed
// window is not handed out again.
void TestDocuments::newWindowsAreNumbered() {
    DocumentWindow* first = newDocument();
    QVERIFY(first);
    QCOMPARE(first->windowTitle(), QStringLiteral("Document 1"));
    QCOMPARE(first->objectName(), QStringLiteral("frmDocument"));
    QVERIFY(first->findChild<DocumentTextBox*>(QStringLiteral("rtfText")));
    m_window->activate(QStringLiteral("mnuWindowNewWindow"));
    QPointer<DocumentWindow> second = active();
    QCOMPARE(second->windowTitle(), QStringLiteral("Document 2"));
    QVERIFY(second != first);

    m_window->activate(QStringLiteral("mnufileclose")); // the active one, without a question: unchanged
    // Closing is deferred, so the QPointer is polled until it becomes null.
    QTRY_VERIFY(second.isNull());
    QCOMPARE(openDocuments(), QList<DocumentWindow*>{first});
    QCOMPARE(newDocument()->windowTitle(), QStringLiteral("Document 3")); // numbers are never reused
}

void TestDocuments::openGoesIntoTheActiveDocumentOrANewOne() {
    const QString letter = homeFile(QStringLiteral("letter.rtf"));
    writeFile(letter, "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 Dear {\\b Pat}\\par}");
    const QString list = homeFile(QStringLiteral("list.txt"));
    writeFile(list, "plain list");

    // No child window: a new document takes the file and its full path as caption.
    prompts().answerFile(letter);
    m_window->activate(QStringLiteral("MnuFileOpen"));
    QCOMPARE(openDocuments().size(), 1);
    DocumentWindow* document = active();
    QCOMPARE(document->windowTitle(), letter);
    QCOMPARE(document->textBox()->toPlainText(), QStringLiteral("Dear Pat"));
    // A freshly loaded file does not count as changed, and the open dialog is titled Open.
    QVERIFY(!document->isChanged());
    QCOMPARE(prompts().shown().last().text, QStringLiteral("Open"));

    // A document is active: the file replaces its text, no window is added.
    prompts().answerFile(list);
    m_window->activate(QStringLiteral("MnuFileOpen"));
    QCOMPARE(openDocuments().size(), 1);
    QCOMPARE(document->textBox()->toPlainText(), QStringLiteral("plain list"));
    // The caption follows the file now shown.
    QCOMPARE(document->windowTitle(), list);

    // Changed text is offered to be saved before it is replaced: Cancel keeps it, No lets it go.
    document->textBox()->moveCursor(QTextCursor::Start);
    document->textBox()->insertPlainText(QStringLiteral("typed "));
    prompts().answerFile(letter);
    // Both answers are queued before the command: the file for the dialog and Cancel for the save
    // question.
    prompts().answer(PromptButton::Cancel);
    m_window->activate(QStringLiteral("MnuFileOpen"));
    QCOMPARE(document->textBox()->toPlainText(), QStringLiteral("typed plain list"));
    // takeMessages also empties the list, so the next count starts from zero.
    QCOMPARE(prompts().takeMessages(), QStringList{DocumentWindow::saveQuestion(list)});
    prompts().answerFile(letter);
    prompts().answer(PromptButton::No);
    m_window->activate(QStringLiteral("MnuFileOpen"));
    // With No, the changed text is dropped unsaved and the RTF's plain text replaces it.
    QCOMPARE(document->textBox()->toPlainText(), QStringLiteral("Dear Pat"));
    QCOMPARE(prompts().takeMessages().size(), 1);

    // Another screen is active: it is left alone and the file opens in a document of its own.
    ScreenRegistry::instance().add({QStringLiteral("Customers"), ScreenMode::MdiChild,
                                    ScreenInstances::Shared, [] { return new QWidget; }});
    QWidget* customers = ScreenRegistry::instance().show(QStringLiteral("Customers"));
    customers->setWindowTitle(QStringLiteral("Customers"));
    QCOMPARE(m_window->activeChild(), customers);
    prompts().answerFile(letter);
    m_window->activate(QStringLiteral("MnuFileOpen"));
    QCOMPARE(customers->windowTitle(), QStringLiteral("Customers"));
    QCOMPARE(openDocuments().size(), 2);
    QCOMPARE(active()->windowTitle(), letter);
}

// With areas 2, 3, 13 and 15, the toolbar's Command12 is refused before any dialog. With area 14
// alone it opens, into the active document, and shows nothing.
void TestDocuments::openNeedsFoldersOnlyFromTheToolbar() {
    const QString note = homeFile(QStringLiteral("note.txt"));
    writeFile(note, "note");
    logInWith({2, 3, 13, 15});
    m_window->activate(QStringLiteral("Command12"));
    QCOMPARE(prompts().takeMessages(), QStringList{test::kRestrictedWarning});
    QVERIFY(openDocuments().isEmpty());

    prompts().answerFile(note); // the menu item needs no right
    m_window->activate(QStringLiteral("MnuFileOpen"));
    QCOMPARE(active()->textBox()->toPlainText(), QStringLiteral("note"));

    logInWith({14});
    prompts().answerFile(note);
    m_window->activate(QStringLiteral("Command12"));
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(openDocuments().size(), 1); // into the active document
}

void TestDocuments::cancelInAFileDialogDoesNothing_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("withDocument");
    QTest::newRow("open, nothing open") << "MnuFileOpen" << false;
    QTest::newRow("open over a changed document") << "MnuFileOpen" << true;
    QTest::newRow("save") << "mnuFileSave" << true;
    QTest::newRow("save as") << "mnuFileSaveAs" << true;
}

void TestDocuments::cancelInAFileDialogDoesNothing() {
    QFETCH(QString, control);
    QFETCH(bool, withDocument);
    // The document came from a file and has changed since; the file dialogs last returned that file.
    const QString path = homeFile(QStringLiteral("kept.rtf"));
    writeFile(path, "{\\rtf1 saved words\\par}");
    // The file's bytes are kept so the test can show below that no save happened.
    const QByteArray before = readFile(path);
    DocumentWindow* document = nullptr;
    if (withDocument) {
        prompts().answerFile(path);
        m_window->activate(QStringLiteral("MnuFileOpen"));
        document = active();
        document->textBox()->selectAll();
        document->textBox()->insertPlainText(QStringLiteral("new words")); // typed
    }

    // nullopt answers the dialog with Cancel. After it, there must be no message, kept.rtf must be
    // as written, no window may be added, and the typed text, caption and changed flag must be
    // kept.
    prompts().answerFile(std::nullopt);
    m_window->activate(control);
    QCOMPARE(prompts().messages(), QStringList());
    QCOMPARE(readFile(path), before); // not overwritten
    if (!withDocument) {
        QVERIFY(openDocuments().isEmpty()); // no window either
        return;
    }
    QCOMPARE(openDocuments(), QList<DocumentWindow*>{document});
    QCOMPARE(document->textBox()->toPlainText(), QStringLiteral("new words")); // not reloaded
    QCOMPARE(document->windowTitle(), path);
    QVERIFY(document->isChanged());
}

void TestDocuments::saveWritesByExtension() {
    DocumentWindow* document = newDocument();
    document->textBox()->setHtml(QStringLiteral("<p align=center><b>Bold</b> and <i>italic</i></p>"));
    // A name without an extension is saved as RTF. This is checked by reading the file back with
    // RtfReader, down to the centred alignment.
    const QString rtf = homeFile(QStringLiteral("saved"));
    prompts().answerFile(rtf);
    m_window->activate(QStringLiteral("mnuFileSaveAs"));
    QCOMPARE(prompts().shown().last().text, QStringLiteral("Save As"));
    QCOMPARE(document->windowTitle(), rtf);
    // Saving clears the changed flag and makes the file's path the caption.
    QVERIFY(!document->isChanged());
    QTextDocument back;
    QVERIFY(RtfReader::read(readFile(rtf), back).ok());
    QCOMPARE(back.toPlainText(), QStringLiteral("Bold and italic"));
    QCOMPARE(back.firstBlock().blockFormat().alignment(), Qt::AlignHCenter);

    // "Save" asks every time, titled "Save", starting at the document's own file.
    const QString text = homeFile(QStringLiteral("saved.txt"));
    prompts().answerFile(text);
    // The .txt name gets the plain text alone, with no formatting written.
    m_window->activate(QStringLiteral("mnuFileSave"));
    QCOMPARE(prompts().shown().last().text, QStringLiteral("Save"));
    QCOMPARE(readFile(text), QByteArray("Bold and italic"));
    QCOMPARE(document->windowTitle(), text);
}

void TestDocuments::failuresAreShownAndLoseNothing() {
    DocumentWindow* document = newDocument();
    document->textBox()->insertPlainText(QStringLiteral("precious"));
    // A folder cannot be opened as a document, nor saved over.
    prompts().answerFile(home());
    prompts().answer(PromptButton::No); // not saved first, and still kept
    m_window->activate(QStringLiteral("MnuFileOpen"));
    QCOMPARE(prompts().takeMessages().size(), 2);
    QCOMPARE(document->textBox()->toPlainText(), QStringLiteral("precious"));
    QCOMPARE(document->windowTitle(), QStringLiteral("Document 1"));

    // The folders in this path do not exist, so the write fails, and the caption and changed flag
    // stay as they were.
    prompts().answerFile(homeFile(QStringLiteral("missing/folder/x.rtf")));
    m_window->activate(QStringLiteral("mnuFileSave"));
    const QStringList shown = prompts().takeMessages();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(QStringLiteral("could not be saved")), qPrintable(shown.first()));
    QCOMPARE(document->windowTitle(), QStringLiteral("Document 1"));
    QVERIFY(document->isChanged());

    // Opening into a new window that then fails leaves no empty window behind.
    prompts().answer(PromptButton::No);
    // Closing the changed document asks first, and No lets it close unsaved.
    m_window->activate(QStringLiteral("mnufileclose"));
    QCOMPARE(prompts().takeMessages(),
             QStringList{DocumentWindow::saveQuestion(QStringLiteral("Document 1"))});
    QTRY_VERIFY(openDocuments().isEmpty());
    // The file is absent, so opening it into a new window fails with one message, and the window
    // made for it is removed.
    prompts().answerFile(homeFile(QStringLiteral("absent.rtf")));
    m_window->activate(QStringLiteral("MnuFileOpen"));
    QCOMPARE(prompts().takeMessages().size(), 1);
    QTRY_VERIFY(openDocuments().isEmpty());
}

// Messages are compared exactly, leading space included. The edit commands and close show nothing
// when there is nothing to act on.
void TestDocuments::nothingToActOn_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("message");
    QTest::newRow("save") << "mnuFileSave"
                          << "You have to open a document to be able to save it.";
    QTest::newRow("save as") << "mnuFileSaveAs"
                             << "You have to open a document to be able to save it.";
    QTest::newRow("print, menu") << "mnuFilePrint"
                                 << " You must have a document open to print.";
    QTest::newRow("print, toolbar") << "Command3"
                                    << " You must have a document open to print. This does not print "
                                       "information from screens. This ONLY prints documents.";
    QTest::newRow("print setup") << "mnuFilePageSetup"
                                 << " You must have a document open to setup print.";
    QTest::newRow("copy") << "mnuEditCopy" << QString();
    QTest::newRow("cut") << "mnuEditCut" << QString();
    QTest::newRow("paste") << "mnuEditPaste" << QString();
    QTest::newRow("close") << "mnufileclose" << QString();
}

void TestDocuments::nothingToActOn() {
    QFETCH(QString, control);
    QFETCH(QString, message);
    // An empty message column means the command must show nothing at all.
    const QStringList expected = message.isEmpty() ? QStringList() : QStringList{message};
    m_window->activate(control);
    QCOMPARE(prompts().takeMessages(), expected);
    // A screen that is not a document is not printed, saved or edited either.
    ScreenRegistry::instance().add({QStringLiteral("Customers"), ScreenMode::MdiChild,
                                    ScreenInstances::Shared, [] { return new QWidget; }});
    ScreenRegistry::instance().show(QStringLiteral("Customers"));
    // The same messages must come while the Customers screen is active, and that screen must still
    // be open afterwards.
    if (control != u"mnufileclose") {
        m_window->activate(control);
        QCOMPARE(prompts().takeMessages(), expected);
        QVERIFY(ScreenRegistry::instance().isOpen(QStringLiteral("Customers")));
    }
    // Only message prompts were recorded, so no file, print or setup dialog was opened.
    for (const auto& shown : prompts().shown())
        QCOMPARE(shown.kind, QStringLiteral("message")); // no dialog was opened
}

void TestDocuments::printsSelectionOrAll() {
    DocumentWindow* document = newDocument();
    document->textBox()->setPlainText(QStringLiteral("Alpha Bravo\nCharlie Delta"));
    const QString all = homeFile(QStringLiteral("all.pdf"));
    prompts().answerPrint(PrintTarget::pdf(all));
    // With nothing selected, the toolbar print sends the whole text to the PDF target through a
    // dialog titled Print.
    m_window->activate(QStringLiteral("Command3"));
    QCOMPARE(prompts().shown().last().text, QStringLiteral("Print"));
    const QString allText = test::pdfText(all);
    QVERIFY2(allText.contains(QStringLiteral("Alpha Bravo")) &&
                 allText.contains(QStringLiteral("Charlie Delta")),
             qPrintable(allText));

    QTextCursor cursor = document->textBox()->textCursor();
    // Alpha and its space fill positions 0 to 5, so 6 is the B of Bravo. The newline is at 11, and
    // 19 lies just after the e of Charlie.
    cursor.setPosition(6);
    cursor.setPosition(19, QTextCursor::KeepAnchor); // "Bravo\nCharlie"
    document->textBox()->setTextCursor(cursor);
    const QString part = homeFile(QStringLiteral("part.pdf"));
    prompts().answerPrint(PrintTarget::pdf(part));
    m_window->activate(QStringLiteral("mnuFilePrint"));
    const QString partText = test::pdfText(part);
    QVERIFY2(partText.contains(QStringLiteral("Bravo")) && partText.contains(QStringLiteral("Charlie")),
             qPrintable(partText));
    QVERIFY2(!partText.contains(QStringLiteral("Alpha")) && !partText.contains(QStringLiteral("Delta")),
             qPrintable(partText));

    // Cancelled: nothing printed. Page setup's choice is offered again by the next print.
    prompts().answerPrint(std::nullopt);
    m_window->activate(QStringLiteral("mnuFilePrint"));
    // The printer answer feeds the page setup dialog, which must neither print nor show a message.
    prompts().answerPrint(PrintTarget::printer(QStringLiteral("Front Desk"), PageOrientation::Landscape));
    m_window->activate(QStringLiteral("mnuFilePageSetup"));
    QCOMPARE(prompts().shown().last().text, QStringLiteral("Page Setup"));
    QCOMPARE(prompts().messages(), QStringList());
    // Only the two PDFs exist, so the cancelled print and the page setup wrote nothing.
    QCOMPARE(QDir(home()).entryList({QStringLiteral("*.pdf")}).size(), 2);
}

void TestDocuments::copyAndPasteKeepFormatting() {
    DocumentWindow* source = newDocument();
    source->textBox()->setHtml(
        QStringLiteral("<p>plain <b>bold</b> <i>italic</i> <span style=\"color:#ff0000\">red"
                       "</span> \u00E9t\u00E9</p>"));
    source->textBox()->selectAll();
    m_window->activate(QStringLiteral("mnuEditCopy"));
    // The copy must offer text/rtf, and that data must be RTF.
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QVERIFY2(copied->hasFormat(QStringLiteral("text/rtf")), qPrintable(copied->formats().join(u',')));
    QVERIFY(copied->data(QStringLiteral("text/rtf")).startsWith("{\\rtf1"));

    DocumentWindow* target = newDocument();
    QCOMPARE(active(), target);
    target->textBox()->setPlainText(QStringLiteral("Before: "));
    target->textBox()->moveCursor(QTextCursor::End);
    m_window->activate(QStringLiteral("mnuEditPaste"));
    // The pasted text lands at the cursor after Before:, with the accented letters intact.
    QCOMPARE(target->textBox()->toPlainText(),
             QString::fromUtf8("Before: plain bold italic red \u00E9t\u00E9"));
    QTextDocument* pasted = target->textBox()->document();
    // QTextCursor::charFormat reports the character before the cursor, so the cursor is moved one
    // character into the word to read that word's own format.
    const auto formatAt = [pasted](const QString& word) {
        QTextCursor at = pasted->find(word);
        at.setPosition(at.selectionStart() + 1);
        return at.charFormat();
    };
    QCOMPARE(formatAt(QStringLiteral("bold")).fontWeight(), int(QFont::Bold));
    QVERIFY(formatAt(QStringLiteral("italic")).fontItalic());
    QVERIFY(!formatAt(QStringLiteral("plain")).fontItalic());
    QCOMPARE(formatAt(QStringLiteral("red")).foreground().color(), QColor(255, 0, 0));

    // Cut takes the selection away and puts it on the clipboard; plain text that is rich-text markup
    // pastes as formatted text.
    activate(source);
    source->textBox()->selectAll();
    m_window->activate(QStringLiteral("mnuEditCut"));
    QCOMPARE(source->textBox()->toPlainText(), QString());
    // setMimeData takes ownership of the QMimeData, so it is not deleted here.
    auto* markup = new QMimeData;
    markup->setText(QStringLiteral("{\\rtf1 {\\b loud} words}"));
    QGuiApplication::clipboard()->setMimeData(markup);
    m_window->activate(QStringLiteral("mnuEditPaste"));
    QCOMPARE(source->textBox()->toPlainText(), QStringLiteral("loud words"));
    // The cursor that find returns ends after loud, so its format is that of the word's last
    // letter.
    QCOMPARE(source->textBox()->document()->find(QStringLiteral("loud")).charFormat().fontWeight(),
             int(QFont::Bold));
}

// answer is kept as an int and cast back to PromptButton when queued. Yes with a chosen file saves
// and closes. Yes with the save dialog cancelled, like Cancel, keeps the window and writes
// nothing.
void TestDocuments::closingAChangedDocument_data() {
    QTest::addColumn<int>("answer"); // to "Do you want to save the changes to ...?"
    QTest::addColumn<bool>("fileChosen");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("yes, saved") << int(PromptButton::Yes) << true << true << true;
    QTest::newRow("yes, then cancel the save dialog") << int(PromptButton::Yes) << false << false << false;
    QTest::newRow("no") << int(PromptButton::No) << false << true << false;
    QTest::newRow("cancel") << int(PromptButton::Cancel) << false << false << false;
}

void TestDocuments::closingAChangedDocument() {
    QFETCH(int, answer);
    QFETCH(bool, fileChosen);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    QPointer<DocumentWindow> document = newDocument();
    document->textBox()->insertPlainText(QStringLiteral("unsaved work"));
    const QString path = homeFile(QStringLiteral("work.rtf"));
    prompts().answer(PromptButton(answer));
    // The file answer is queued only for Yes, the one answer that opens the save dialog.
    if (answer == int(PromptButton::Yes))
        prompts().answerFile(fileChosen ? std::optional<QString>(path) : std::nullopt);

    // Through the window's own close box.
    childWindowOf(*document)->close();
    QCOMPARE(prompts().messages(),
             QStringList{QStringLiteral("Do you want to save the changes to Document 1?")});
    // The question offers Yes, No and Cancel.
    QCOMPARE(prompts().shown().first().buttons, PromptButton::Yes | PromptButton::No | PromptButton::Cancel);
    if (closes)
        QTRY_VERIFY(document.isNull());
    else
        QCOMPARE(openDocuments(), QList<DocumentWindow*>{document.data()});
    // When saved, DocumentFile::load reads the typed text back from work.rtf.
    QCOMPARE(QFile::exists(path), saved);
    if (saved) {
        QTextDocument back;
        QVERIFY(DocumentFile::load(path, back).ok());
        QCOMPARE(back.toPlainText(), QStringLiteral("unsaved work"));
    }

    // An unchanged document closes without a question; a kept one asks again.
    prompts().clearShown();
    // A fresh, unchanged document joins. If the changed one was kept, closing every frmDocument
    // asks once, about it alone, and No lets both go.
    newDocument();
    if (!closes)
        prompts().answer(PromptButton::No);
    QVERIFY(ScreenRegistry::instance().close(QStringLiteral("frmDocument"))); // every document
    QCOMPARE(prompts().messages().size(), closes ? 0 : 1);
    QTRY_VERIFY(openDocuments().isEmpty());
}

// Closing the main window asks only about the changed document, and Cancel makes close return
// false with both windows kept.
void TestDocuments::exitStoppedByCancel() {
    DocumentWindow* changed = newDocument();
    changed->textBox()->insertPlainText(QStringLiteral("draft"));
    newDocument(); // unchanged
    prompts().answer(PromptButton::Cancel);
    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
    QVERIFY(openDocuments().contains(changed));

    logInWith({23}); // the toolbar's exit stops the same way
    prompts().answer(PromptButton::Cancel);
    m_window->activate(QStringLiteral("Command10"));
    QVERIFY(m_window->isVisible());
    QVERIFY(openDocuments().contains(changed));

    prompts().answer(PromptButton::No);
    QVERIFY(m_window->close());
    QTRY_VERIFY(openDocuments().isEmpty());
    // Three questions in all: one per exit attempt, each about the changed document; the unchanged
    // one never asks.
    QCOMPARE(prompts().messages().size(), 3);
}

void TestDocuments::windowMenuArrangesAndLists() {
    QList<DocumentWindow*> documents;
    for (int i = 0; i < 3; ++i)
        documents << newDocument();
    m_window->activate(QStringLiteral("mnuWindowTileVertical"));
    QList<QRect> frames;
    for (DocumentWindow* document : documents)
        frames << childWindowOf(*document)->geometry();
    // Vertical tiling gives three columns of about a third of the viewport each, within one pixel
    // of rounding; a width of 1000 gives 333.
    const int width = m_window->mdiArea()->viewport()->width();
    std::sort(frames.begin(), frames.end(),
              [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    // The first column starts at the viewport's left edge.
    QCOMPARE(frames.first().left(), 0);
    QVERIFY(std::abs(frames.first().width() - width / 3) <= 1);
    QCOMPARE(frames.at(1).left(), frames.first().right() + 1); // side by side
    QCOMPARE(frames.first().top(), frames.last().top());

    m_window->activate(QStringLiteral("mnuWindowTileHorizontal"));
    frames.clear();
    for (DocumentWindow* document : documents)
        frames << childWindowOf(*document)->geometry();
    for (const QRect& frame : frames)
        QCOMPARE(frame.width(), width); // bands one above the other
    QCOMPARE(QSet<int>({frames[0].top(), frames[1].top(), frames[2].top()}).size(), 3);

    // Cascade is applied before the list is read, and its geometry is not checked.
    m_window->activate(QStringLiteral("mnuWindowCascade"));
    auto* menu = m_window->findChild<QMenu*>(QStringLiteral("mnuWindow"));
    QVERIFY(menu);
    // aboutToShow is invoked by hand so the menu rebuilds its window list without being opened.
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QStringList listed;
    for (QAction* action : menu->actions()) {
        // Window list entries read & and a digit followed by the caption; other actions are
        // skipped.
        if (action->text().startsWith(u'&') && action->text().at(1).isDigit())
            listed << action->text();
    }
    QCOMPARE(listed, (QStringList{QStringLiteral("&1 Document 1"), QStringLiteral("&2 Document 2"),
                                  QStringLiteral("&3 Document 3")}));
    // The action three from the end is taken as &1 Document 1, the first listed entry, and
    // triggering it must make the first document active.
    menu->actions().at(menu->actions().size() - 3)->trigger();
    QCOMPARE(active(), documents.first());
}

BRAIDMERE_TEST(TestDocuments)
#include "TestDocuments.moc"
