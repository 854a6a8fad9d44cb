#pragma once

#include "core/Prompts.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <variant>

namespace braidmere::test {

// Prompts for tests: records every prompt, answers from a queue, and keeps a list of what came
// unasked. A box with only an OK button needs no queued answer (it has only one); every question,
// input, file, folder, print or dialog does. TestCase fails a case that leaves either list non-empty.
class ScriptedPrompts final : public Prompts {
public:
    struct Shown {
        QString kind; // "message", "input", "file", "folder", "print", "exec"
        QString text; // message text, input prompt, dialog caption or object name
        QString title;
        PromptButtons buttons;
        PromptIcon icon = PromptIcon::None;
        QString directory = {}; // a file dialog's starting folder or proposed file
        QString filter = {};    // a file dialog's filter
    };
    using DialogScript = std::function<int(QDialog&)>;

    // Queue answers, consumed in order by prompts of the same kind.
    void answer(PromptButton button);
    void answerInput(std::optional<QString> text);
    void answerFile(std::optional<QString> path);
    // Several files picked in one dialog (Prompts::files).
    void answerFiles(const QStringList& paths);
    void answerFolder(std::optional<QString> path);
    void answerPrint(std::optional<PrintTarget> target);
    // The script fills or clicks the dialog's controls and returns its result code.
    void answerDialog(DialogScript script);
    // Answers every question that finds no queued answer with this button, for a case that cannot know
    // how many checks a value meets (the input sweeps); nullopt ends it. The questions are still recorded.
    void answerEveryQuestion(std::optional<PromptButton> button) { m_everyQuestion = button; }

    const QList<Shown>& shown() const { return m_shown; }
    // Texts of every message box, in order.
    QStringList messages() const;
    // Texts of message boxes since the last call (then forgets them).
    QStringList takeMessages();
    void clearShown() {
        m_shown.clear();
        m_messagesTaken = 0;
    }

    // What went wrong: prompts that came without an answer, answers that no prompt took.
    QStringList problems() const;

    std::optional<QString> file(const FileRequest& request) override;
    std::optional<QString> folder(const FolderRequest& request) override;
    std::optional<PrintTarget> print(const PrintRequest& request) override;
    int exec(QDialog& dialog) override;

protected:
    PromptButton showMessage(const MessageRequest& request) override;
    std::optional<QString> showInput(const InputRequest& request) override;

private:
    using Answer =
        std::variant<PromptButton, std::optional<QString>, std::optional<PrintTarget>, DialogScript>;
    struct Queued {
        QString kind;
        Answer answer;
    };
    std::optional<Answer> take(const QString& kind, const QString& what);

    std::deque<Queued> m_queue;
    QList<Shown> m_shown;
    QStringList m_unexpected;
    qsizetype m_messagesTaken = 0;
    std::optional<PromptButton> m_everyQuestion;
};

} // namespace braidmere::test
