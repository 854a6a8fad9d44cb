#pragma once

#include "core/PrintTarget.h"

#include <QString>

#include <optional>

namespace braidmere {

class DocumentWindow;
class ScreenHost;

// What the main window's Documents and Window menus and its Folders and Print buttons do with document
// windows. Every operation but a new window works on the active child window when it is a document.
// Cancel in a file or print dialog does nothing.
class DocumentCommands {
public:
    explicit DocumentCommands(ScreenHost& host);

    // Opens a new document window, captioned "Document " and the next number of the run.
    DocumentWindow* newDocument();
    // Asks for a file and opens it into the active document, or into a new one when no document is
    // active. A changed document is offered to be saved before its text is replaced.
    void open();
    // Asks for a file name (the dialog titled "Save" or "Save As") and saves the active document there.
    void save(const QString& title);
    // Prints the active document's selection, or all of it when nothing is selected. The toolbar's
    // button and the menu item say different things when no document is open.
    void print(bool fromToolbar);
    // The printer and orientation chosen here are offered again by the next print.
    void printSetup();
    void copy();
    void cut();
    void paste();

    int documentCount() const { return m_counter; }
    static QString noDocumentToSave();
    static QString noDocumentToPrint(bool fromToolbar);
    static QString noDocumentToSetUp();

private:
    DocumentWindow* activeDocument() const;

    ScreenHost& m_host;
    int m_counter = 0;
    std::optional<PrintTarget> m_pageSetup;
};

} // namespace braidmere
