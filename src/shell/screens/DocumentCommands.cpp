/*
 * Carries out the main window's document commands against whichever child window of the ScreenHost
 * is active, provided it is a DocumentWindow. New windows come from the ScreenRegistry and are
 * numbered from a counter kept for this object's lifetime. The page setup chosen by printSetup is
 * kept here too and pre-fills each later print dialog. File and print dialogs, messages and errors
 * all go through the application's prompts, and a command returns quietly when its dialog is
 * cancelled.
 */
#include "shell/screens/DocumentCommands.h"

#include "core/AppContext.h"
#include "platform/screens/ScreenHost.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/screens/DocumentTextBox.h"
#include "shell/screens/DocumentWindow.h"
#include "shell/screens/TextPrinting.h"

#include <QTextDocument>
#include <QTextDocumentFragment>

namespace braidmere {

DocumentCommands::DocumentCommands(ScreenHost& host)
    : m_host(host) {}

QString DocumentCommands::noDocumentToSave() {
    return QStringLiteral("You have to open a document to be able to save it.");
}

QString DocumentCommands::noDocumentToPrint(bool fromToolbar) {
    return fromToolbar ? QStringLiteral(" You must have a document open to print. This does not print "
                                        "information from screens. This ONLY prints documents.")
                       : QStringLiteral(" You must have a document open to print.");
}

QString DocumentCommands::noDocumentToSetUp() {
    return QStringLiteral(" You must have a document open to setup print.");
}

DocumentWindow* DocumentCommands::activeDocument() const {
    // qobject_cast yields null both when no child is active and when the active child is another
    // kind of screen, so callers treat both as no document.
    return qobject_cast<DocumentWindow*>(m_host.activeChild());
}

DocumentWindow* DocumentCommands::newDocument() {
    auto* document = qobject_cast<DocumentWindow*>(ScreenRegistry::instance().show(DocumentWindow::kName));
    if (!document)
        return nullptr;
    // The counter rises only once a document window was actually shown, so the first is "Document
    // 1"; numbers are not reused after a window closes.
    ++m_counter;
    document->setWindowTitle(QStringLiteral("Document ") + QString::number(m_counter));
    return document;
}

void DocumentCommands::open() {
    FileRequest request;
    request.mode = FileRequest::Mode::Open;
    request.caption = QStringLiteral("Open");
    request.directory = DocumentWindow::lastDialogPath();
    request.filter = DocumentWindow::dialogFilter();
    const std::optional<QString> path = app().prompts().file(request);
    if (!path || path->isEmpty())
        return;
    // Remembered before the file is read, so the next dialog starts here even if opening fails.
    DocumentWindow::setLastDialogPath(*path);
    // A screen that is not a document is left alone: the file opens in a window of its own.
    DocumentWindow* document = activeDocument();
    const bool created = !document;
    // created decides below whether a failed open closes the window again.
    if (created)
        document = newDocument();
    else if (!document->offerToSave())
        return; // the changed text stays
    // newDocument returns null when the registry could not show a document window.
    if (!document)
        return;
    if (auto opened = document->openFile(*path); !opened) {
        app().prompts().fixedError(opened.error());
        // An existing document keeps its text after a failed open, so only the error is shown.
        if (!created)
            return;
        // Nothing came of the new window: it goes again, its child window with it.
        document->close();
    }
}

void DocumentCommands::save(const QString& title) {
    DocumentWindow* document = activeDocument();
    if (!document) {
        app().prompts().inform(noDocumentToSave());
        return;
    }
    document->saveWithDialog(title);
}

void DocumentCommands::print(bool fromToolbar) {
    DocumentWindow* document = activeDocument();
    if (!document) {
        app().prompts().inform(noDocumentToPrint(fromToolbar));
        return;
    }
    PrintRequest request;
    request.title = QStringLiteral("Print");
    // Only an earlier page setup pre-fills the printer and orientation; print itself never updates
    // m_pageSetup.
    if (m_pageSetup) {
        request.printerName = m_pageSetup->printerName;
        request.orientation = m_pageSetup->orientation;
    }
    const std::optional<PrintTarget> target = app().prompts().print(request);
    if (!target)
        return;

    const QTextDocument& whole = *document->textBox()->document();
    const QTextCursor selection = document->textBox()->textCursor();
    // A selection is copied into this separate document with the whole document's default font, so
    // unformatted text prints alike; it lives only for this call.
    QTextDocument piece;
    if (selection.hasSelection()) {
        piece.setDefaultFont(whole.defaultFont());
        QTextCursor(&piece).insertFragment(selection.selection());
    }
    const Result<int> printed = printTextDocument(selection.hasSelection() ? piece : whole, *target);
    if (!printed)
        app().prompts().inform(printed.error());
}

void DocumentCommands::printSetup() {
    if (!activeDocument()) {
        app().prompts().inform(noDocumentToSetUp());
        return;
    }
    PrintRequest request;
    request.title = QStringLiteral("Page Setup");
    if (m_pageSetup) {
        request.printerName = m_pageSetup->printerName;
        request.orientation = m_pageSetup->orientation;
    }
    // Cancelling keeps the previous setup; a choice replaces it for every later print.
    if (std::optional<PrintTarget> chosen = app().prompts().print(request))
        m_pageSetup = chosen;
}

void DocumentCommands::copy() {
    if (DocumentWindow* document = activeDocument())
        document->textBox()->copy();
}

void DocumentCommands::cut() {
    if (DocumentWindow* document = activeDocument())
        document->textBox()->cut();
}

void DocumentCommands::paste() {
    if (DocumentWindow* document = activeDocument())
        document->textBox()->paste();
}

} // namespace braidmere
