/*
 * Keeps one rich-text document per window and ties it to a file path: openFile and saveWithDialog
 * both end in useFile, which records the path, puts it in the caption and clears the modified
 * flag. offerToSave reads that flag to decide whether to ask, and closeEvent runs it before the
 * window may go. The path the dialogs start from is a single value shared by every document window
 * and by the open command.
 */
#include "shell/screens/DocumentWindow.h"

#include "core/AppContext.h"
#include "platform/DocumentFile.h"
#include "platform/screens/ChildWindow.h"
#include "shell/screens/DocumentTextBox.h"

#include <QCloseEvent>
#include <QDir>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace braidmere {

namespace {

QString& lastPath() {
    // One path for the whole process, empty until a dialog first returns one.
    static QString path;
    return path;
}

} // namespace

DocumentWindow::DocumentWindow(QWidget* parent)
    : QWidget(parent)
    , m_rtfText(new DocumentTextBox) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Documents"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(7, 7, 7, 7); // a 100-twip border around the box
    layout->addWidget(m_rtfText);
    resize(520, 380);
}

bool DocumentWindow::isChanged() const {
    return m_rtfText->document()->isModified();
}

QString DocumentWindow::lastDialogPath() {
    return lastPath();
}

void DocumentWindow::setLastDialogPath(const QString& path) {
    lastPath() = path;
}

QString DocumentWindow::dialogFilter() {
    return QStringLiteral("All Files (*);;Rich Text (*.rtf);;Web Pages (*.htm *.html);;Text Files (*.txt)");
}

QString DocumentWindow::saveQuestion(const QString& caption) {
    return QStringLiteral("Do you want to save the changes to %1?").arg(caption);
}

Result<void> DocumentWindow::openFile(const QString& path) {
    // A failed load returns before useFile, so path, caption and modified flag stay as they were.
    if (auto loaded = DocumentFile::load(path, *m_rtfText->document()); !loaded)
        return loaded;
    m_rtfText->moveCursor(QTextCursor::Start);
    useFile(path);
    return success();
}

bool DocumentWindow::saveWithDialog(const QString& title) {
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.caption = title;
    // A saved or opened document's dialog starts at its own file; a new one at the last path any
    // dialog returned.
    request.directory = m_filePath.isEmpty() ? lastPath() : m_filePath;
    request.filter = dialogFilter();
    const std::optional<QString> path = app().prompts().file(request);
    if (!path || path->isEmpty())
        return false;
    // Stored before saving, so a failed save still moves the next dialog here.
    lastPath() = *path;
    if (auto saved = DocumentFile::save(*path, *m_rtfText->document()); !saved) {
        app().prompts().fixedError(saved.error());
        return false;
    }
    useFile(*path);
    return true;
}

void DocumentWindow::useFile(const QString& path) {
    m_filePath = path;
    setWindowTitle(QDir::toNativeSeparators(path));
    // Clearing the flag means offerToSave will not ask again until the text changes.
    m_rtfText->document()->setModified(false);
}

bool DocumentWindow::offerToSave() {
    if (!isChanged())
        return true;
    const PromptButton answer =
        app().prompts().message({.text = saveQuestion(windowTitle()),
                                 .buttons = PromptButton::Yes | PromptButton::No | PromptButton::Cancel,
                                 .icon = PromptIcon::Warning});
    if (answer == PromptButton::Yes)
        return saveWithDialog(QStringLiteral("Save"));
    // No lets the caller go on without saving; any answer other than Yes or No returns false.
    return answer == PromptButton::No;
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    if (!offerToSave()) {
        // Ignoring the event keeps the window open, which also stops a closing main window.
        event->ignore();
        return;
    }
    event->accept();
    // A closed document is gone for good: its window goes with it.
    if (QMdiSubWindow* frame = childWindowOf(*this))
        frame->deleteLater();
    else
        deleteLater();
}

} // namespace braidmere
