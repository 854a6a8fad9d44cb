#pragma once

#include "core/PrintTarget.h"

#include <QFlags>
#include <QString>
#include <QStringList>

#include <optional>

class QDialog;

namespace braidmere {

enum class PromptIcon { None, Information, Question, Warning, Critical };

enum class PromptButton {
    None = 0,
    Ok = 0x1,
    Cancel = 0x2,
    Yes = 0x4,
    No = 0x8,
    Abort = 0x10,
    Retry = 0x20,
    Ignore = 0x40,
};
Q_DECLARE_FLAGS(PromptButtons, PromptButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(PromptButtons)

struct MessageRequest {
    QString text;
    QString title; // empty: the application's title
    PromptButtons buttons = PromptButton::Ok;
    PromptIcon icon = PromptIcon::None;
    PromptButton defaultButton = PromptButton::None; // None: the first button
};

struct InputRequest {
    QString prompt;
    QString title; // empty: the application's title
    QString defaultText;
    bool password = false;
};

struct FileRequest {
    // OpenMany: one or more files to read; file() gives their full paths joined by NUL characters
    // (files() splits them).
    enum class Mode { Open, Save, OpenMany };
    Mode mode = Mode::Open;
    QString caption;
    QString directory; // starting folder, or a file path to preselect
    QString filter;    // "Rich Text (*.rtf);;All Files (*)"
    // A save dialog asks before it picks a file that exists, unless its caller asks (saveOver).
    bool confirmOverwrite = true;
};

struct FolderRequest {
    QString caption;
    QString directory;
};

// Every message box, question, input box, file, folder and print dialog, and the program's own modal
// dialogs, go through this interface. The program installs the Qt implementation; tests install a
// scripted one that answers from a queue and records what was asked.
class Prompts {
public:
    virtual ~Prompts() = default;

    // The title a box carries when it has none of its own.
    static QString applicationTitle();

    PromptButton message(MessageRequest request);
    std::optional<QString> input(InputRequest request);
    virtual std::optional<QString> file(const FileRequest& request) = 0;
    virtual std::optional<QString> folder(const FolderRequest& request) = 0;
    virtual std::optional<PrintTarget> print(const PrintRequest& request) = 0;
    // Runs one of the program's own modal dialogs and returns its result code (QDialog::Accepted...).
    virtual int exec(QDialog& dialog) = 0;

    // An OK box without an icon.
    void inform(const QString& text, const QString& title = {});
    // A Yes/No question; true for Yes.
    bool ask(const QString& text, const QString& title = {}, PromptIcon icon = PromptIcon::Question,
             PromptButton defaultButton = PromptButton::Yes);

    // Files to read, one or more (a dialog that lets several be picked): their full paths in order. None
    // when the user cancels.
    std::optional<QStringList> files(FileRequest request);

    // A file to save to, for an export: when the one picked exists, asks "File Exists. Overwrite?"; No
    // offers the save dialog again. None when the user cancels a dialog.
    std::optional<QString> saveOver(FileRequest request);

    // The three error shapes every screen uses.
    // "An unexpected error has occured: <description>", titled as the caller gives (number and source).
    void unexpectedError(const QString& description, const QString& title);
    // "Error <number> (<description>) in procedure <procedure> of Form <form>", OK, no icon.
    void procedureError(const QString& number, const QString& description, const QString& procedure,
                        const QString& form);
    // A screen's own fixed sentence ("Error Updating Customer."), OK with the critical icon.
    void fixedError(const QString& sentence, const QString& title = {});
    // "You are in a Restricted Area. Contact Administrator", titled "Warning!", error icon.
    void restricted();

protected:
    virtual PromptButton showMessage(const MessageRequest& request) = 0;
    virtual std::optional<QString> showInput(const InputRequest& request) = 0;
};

// Answers without showing anything: the default button, no text, no file, no printer, a rejected dialog.
// What it was asked goes to the standard error. Used where no window can be shown.
class HeadlessPrompts final : public Prompts {
public:
    std::optional<QString> file(const FileRequest& request) override;
    std::optional<QString> folder(const FolderRequest& request) override;
    std::optional<PrintTarget> print(const PrintRequest& request) override;
    int exec(QDialog& dialog) override;

protected:
    PromptButton showMessage(const MessageRequest& request) override;
    std::optional<QString> showInput(const InputRequest& request) override;
};

// The button a box answers with when nobody chooses: its default, else its first button.
PromptButton defaultAnswer(const MessageRequest& request);

} // namespace braidmere
