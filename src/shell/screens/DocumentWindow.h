#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"

#include <QWidget>

namespace braidmere {

class DocumentTextBox;

// A document window "frmDocument": one rich-text box in a child window of the main window, captioned
// "Document N" when new and with the file's full path once opened or saved. Closing it with changes
// asks whether to save them first; Cancel there keeps it open (and stops an exit).
class DocumentWindow : public QWidget {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmDocument;

    explicit DocumentWindow(QWidget* parent = nullptr);

    DocumentTextBox* textBox() const { return m_rtfText; }
    // The file it was last opened from or saved to; empty for a new document.
    QString filePath() const { return m_filePath; }
    bool isChanged() const;

    // Replaces the text with the file's; on failure the text stays and the error is returned.
    Result<void> openFile(const QString& path);
    // Asks for a file name (the dialog titled as given) and saves there. False when the user cancelled
    // or the save failed (the failure has been shown).
    bool saveWithDialog(const QString& title);
    // When the text has changed, asks whether to save it first (and saves on Yes). False when the
    // user chose Cancel or the save did not happen: the text must then stay as it is.
    bool offerToSave();

    // The question asked when a changed document closes.
    static QString saveQuestion(const QString& caption);
    // The file name the open and save dialogs start with: the one they last returned.
    static QString lastDialogPath();
    static void setLastDialogPath(const QString& path);
    static QString dialogFilter();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void useFile(const QString& path);

    DocumentTextBox* m_rtfText;
    QString m_filePath;
};

} // namespace braidmere
