/*
 * Provides the shared Prompts helpers and a headless implementation. Every box goes through
 * message or input, which put in the application title when none is given and hand the request to
 * the virtual showMessage or showInput. The file helpers call the virtual file. HeadlessPrompts
 * writes each message or input prompt to standard error. It answers with defaultAnswer, no text,
 * no file, no folder, no print target, and 0 from exec.
 */
#include "core/Prompts.h"

#include <QFileInfo>

#include <cstdio>

namespace braidmere {

QString Prompts::applicationTitle() {
    return QStringLiteral("Braidmere");
}

PromptButton Prompts::message(MessageRequest request) {
    if (request.title.isEmpty())
        request.title = applicationTitle();
    return showMessage(request);
}

std::optional<QString> Prompts::input(InputRequest request) {
    if (request.title.isEmpty())
        request.title = applicationTitle();
    return showInput(request);
}

void Prompts::inform(const QString& text, const QString& title) {
    message({.text = text, .title = title});
}

bool Prompts::ask(const QString& text, const QString& title, PromptIcon icon, PromptButton defaultButton) {
    return message({.text = text,
                    .title = title,
                    .buttons = PromptButton::Yes | PromptButton::No,
                    .icon = icon,
                    .defaultButton = defaultButton}) == PromptButton::Yes;
}

std::optional<QStringList> Prompts::files(FileRequest request) {
    request.mode = FileRequest::Mode::OpenMany;
    const std::optional<QString> picked = file(request);
    if (!picked || picked->isEmpty())
        return std::nullopt;
    // The paths arrive joined by NUL. Empty pieces are skipped, so a doubled or trailing NUL adds
    // no entry.
    return picked->split(QChar(u'\0'), Qt::SkipEmptyParts);
}

std::optional<QString> Prompts::saveOver(FileRequest request) {
    request.mode = FileRequest::Mode::Save;
    // The dialog's own overwrite question is turned off so that this loop asks it instead, in the
    // program's wording.
    request.confirmOverwrite = false;
    for (;;) {
        const std::optional<QString> path = file(request);
        if (!path || path->isEmpty())
            return std::nullopt;
        const QFileInfo picked(*path);
        // A path that does not exist, names something other than a file, or is hidden is returned
        // without asking.
        if (!picked.exists() || !picked.isFile() || picked.isHidden())
            return path;
        // Any answer but Yes leads back to the top of the loop, which opens the save dialog again.
        // Only a cancel or an empty path leaves with nothing; with HeadlessPrompts, file gives
        // nothing, so this returns at once.
        if (message({.text = QStringLiteral("File Exists. Overwrite?"),
                     .title = QStringLiteral("File Exists"),
                     .buttons = PromptButton::Yes | PromptButton::No,
                     .icon = PromptIcon::Question}) == PromptButton::Yes)
            return path;
    }
}

void Prompts::unexpectedError(const QString& description, const QString& title) {
    message({.text = QStringLiteral("An unexpected error has occured: ") + description,
             .title = title,
             .icon = PromptIcon::Critical});
}

void Prompts::procedureError(const QString& number, const QString& description, const QString& procedure,
                             const QString& form) {
    // The four-argument arg replaces %1 to %4 in one pass, so a description that holds "%3" is not
    // filled in again. The empty title becomes the application title.
    message({.text = QStringLiteral("Error %1 (%2) in procedure %3 of Form %4")
                         .arg(number, description, procedure, form)});
}

void Prompts::fixedError(const QString& sentence, const QString& title) {
    message({.text = sentence, .title = title, .icon = PromptIcon::Critical});
}

void Prompts::restricted() {
    message({.text = QStringLiteral("You are in a Restricted Area. Contact Administrator"),
             .title = QStringLiteral("Warning!"),
             .icon = PromptIcon::Critical});
}

PromptButton defaultAnswer(const MessageRequest& request) {
    // The default counts only when it is one of the box's buttons. Otherwise the answer is the
    // first button present in the order Ok, Yes, No, Cancel, Abort, Retry, Ignore. For example,
    // Yes|No with default Cancel answers Yes, and an empty button set answers Ok.
    if (request.defaultButton != PromptButton::None && request.buttons.testFlag(request.defaultButton))
        return request.defaultButton;
    for (PromptButton b : {PromptButton::Ok, PromptButton::Yes, PromptButton::No, PromptButton::Cancel,
                           PromptButton::Abort, PromptButton::Retry, PromptButton::Ignore}) {
        if (request.buttons.testFlag(b))
            return b;
    }
    return PromptButton::Ok;
}

PromptButton HeadlessPrompts::showMessage(const MessageRequest& request) {
    // Written as "title: text"; message has already filled in an empty title.
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(request.title), qUtf8Printable(request.text));
    return defaultAnswer(request);
}

std::optional<QString> HeadlessPrompts::showInput(const InputRequest& request) {
    std::fprintf(stderr, "%s: %s (no answer)\n", qUtf8Printable(request.title),
                 qUtf8Printable(request.prompt));
    return std::nullopt;
}

std::optional<QString> HeadlessPrompts::file(const FileRequest&) {
    return std::nullopt;
}
std::optional<QString> HeadlessPrompts::folder(const FolderRequest&) {
    return std::nullopt;
}
std::optional<PrintTarget> HeadlessPrompts::print(const PrintRequest&) {
    return std::nullopt;
}
// 0 is QDialog::Rejected, so every dialog run here reads as rejected.
int HeadlessPrompts::exec(QDialog&) {
    return 0;
}

} // namespace braidmere
