#include "platform/screens/QtPrompts.h"

#include "platform/screens/FitOnScreen.h"
#include "platform/screens/PrintDevices.h"
#include "platform/screens/ScreenRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace braidmere {

namespace {

// The window a prompt opens over: the dialog or window in use, else the main window, so that no prompt
// opens behind the main window (a prompt without an owner is a window of its own, which the window
// manager may put anywhere).
QWidget* owner() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    ScreenHost* host = ScreenRegistry::instance().host();
    return host ? host->hostWindow() : nullptr;
}

// Once a prompt closes, the window it opened over has the keyboard again. A window manager gives it to a
// window of its own choosing (the main window, under a window of its own), where Esc and the window's keys
// would not reach the window the prompt came from.
class KeyboardBack {
public:
    explicit KeyboardBack(QWidget* over)
        : m_window(over ? over->window() : nullptr) {}
    KeyboardBack(const KeyboardBack&) = delete;
    KeyboardBack& operator=(const KeyboardBack&) = delete;
    ~KeyboardBack() {
        // A window the answer closed stays closed.
        if (m_window && m_window->isVisible() && QApplication::activeWindow() != m_window)
            m_window->activateWindow();
    }

private:
    QPointer<QWidget> m_window;
};

const std::pair<PromptButton, QMessageBox::StandardButton> kButtons[] = {
    {PromptButton::Ok, QMessageBox::Ok},         {PromptButton::Cancel, QMessageBox::Cancel},
    {PromptButton::Yes, QMessageBox::Yes},       {PromptButton::No, QMessageBox::No},
    {PromptButton::Abort, QMessageBox::Abort},   {PromptButton::Retry, QMessageBox::Retry},
    {PromptButton::Ignore, QMessageBox::Ignore},
};

QMessageBox::Icon toIcon(PromptIcon icon) {
    switch (icon) {
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Critical:
        return QMessageBox::Critical;
    case PromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

PromptButton QtPrompts::showMessage(const MessageRequest& request) {
    QWidget* over = owner();
    const KeyboardBack back(over);
    QMessageBox box(toIcon(request.icon), request.title, request.text, QMessageBox::NoButton, over);
    for (const auto& [ours, theirs] : kButtons) {
        if (request.buttons.testFlag(ours))
            box.addButton(theirs);
    }
    const PromptButton preferred = defaultAnswer(request);
    for (const auto& [ours, theirs] : kButtons) {
        if (ours == preferred)
            box.setDefaultButton(theirs);
    }
    // A box is as wide as its text, so a long title would be cut off: room for it and the window's buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QString title = request.title.isEmpty() ? applicationTitle() : request.title;
        const int wanted = box.fontMetrics().horizontalAdvance(title) + 160;
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    const int answer = box.exec();
    for (const auto& [ours, theirs] : kButtons) {
        if (answer == theirs)
            return ours;
    }
    // Closed with Esc or the frame: the cancelling button when there is one.
    for (PromptButton b : {PromptButton::Cancel, PromptButton::No, PromptButton::Ok}) {
        if (request.buttons.testFlag(b))
            return b;
    }
    return PromptButton::None;
}

std::optional<QString> QtPrompts::showInput(const InputRequest& request) {
    bool ok = false;
    QWidget* over = owner();
    const KeyboardBack back(over);
    const QString text = QInputDialog::getText(over, request.title, request.prompt,
                                               request.password ? QLineEdit::Password : QLineEdit::Normal,
                                               request.defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> QtPrompts::file(const FileRequest& request) {
    const KeyboardBack back(owner());
    if (request.mode == FileRequest::Mode::OpenMany) {
        const QStringList paths =
            QFileDialog::getOpenFileNames(owner(), request.caption, request.directory, request.filter);
        if (paths.isEmpty())
            return std::nullopt;
        return paths.join(QChar(u'\0'));
    }
    const QString path =
        request.mode == FileRequest::Mode::Open
            ? QFileDialog::getOpenFileName(owner(), request.caption, request.directory, request.filter)
            : QFileDialog::getSaveFileName(
                  owner(), request.caption, request.directory, request.filter, nullptr,
                  request.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtPrompts::folder(const FolderRequest& request) {
    const KeyboardBack back(owner());
    const QString path = QFileDialog::getExistingDirectory(owner(), request.caption, request.directory);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<PrintTarget> QtPrompts::print(const PrintRequest& request) {
    PrintTarget proposal = PrintTarget::printer(request.printerName, request.orientation);
    auto printer = createPrinter(proposal);
    QWidget* over = owner();
    const KeyboardBack back(over);
    QPrintDialog dialog(printer.get(), over);
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    if (request.pageCount > 0)
        dialog.setMinMax(1, request.pageCount);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return targetOf(*printer);
}

int QtPrompts::exec(QDialog& dialog) {
    // A dialog made without a parent opens over the window in use, as the message boxes do.
    if (!dialog.parentWidget()) {
        if (QWidget* over = owner(); over && over != &dialog)
            dialog.setParent(over, dialog.windowFlags() | Qt::Dialog);
    }
    const KeyboardBack back(dialog.parentWidget());
    FitOnScreen(dialog);
    return dialog.exec();
}

} // namespace braidmere
