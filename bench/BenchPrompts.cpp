/*
 * Stands in for the program's prompts during benchmarks. Every request is recorded as a line, and
 * answers a path queued beforehand are used first in, first out, with one queue per kind. File,
 * folder and print requests always cancel. A dialog with no queued answer returns 0, a message
 * with none gets its default answer, and an input box with none is cancelled. take() and
 * dropUnusedAnswers() empty the records between paths.
 */
#include "BenchPrompts.h"

#include <QDialog>

namespace braidmere::bench {

std::optional<QString> BenchPrompts::file(const FileRequest& request) {
    m_asked << QStringLiteral("file dialog: ") + request.caption;
    return std::nullopt;
}

std::optional<QString> BenchPrompts::folder(const FolderRequest& request) {
    m_asked << QStringLiteral("folder dialog: ") + request.caption;
    return std::nullopt;
}

std::optional<PrintTarget> BenchPrompts::print(const PrintRequest&) {
    m_asked << QStringLiteral("print dialog");
    return std::nullopt;
}

int BenchPrompts::exec(QDialog& dialog) {
    m_asked << QStringLiteral("a dialog: ") + dialog.windowTitle();
    if (!m_dialogAnswers.isEmpty())
        return m_dialogAnswers.takeFirst()(dialog);
    return 0;
}

QStringList BenchPrompts::take() {
    // std::exchange hands over the list and leaves it empty in one step.
    return std::exchange(m_asked, {});
}

void BenchPrompts::answer(PromptButton button) {
    m_answers << button;
}

void BenchPrompts::answerDialog(std::function<int(QDialog&)> answer) {
    m_dialogAnswers << std::move(answer);
}

void BenchPrompts::answerInput(const QString& typed) {
    m_inputAnswers << typed;
}

int BenchPrompts::dropUnusedAnswers() {
    const int unused = int(m_answers.size() + m_dialogAnswers.size() + m_inputAnswers.size());
    m_answers.clear();
    m_dialogAnswers.clear();
    m_inputAnswers.clear();
    return unused;
}

PromptButton BenchPrompts::showMessage(const MessageRequest& request) {
    m_asked << request.title + QStringLiteral(": ") + request.text;
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    return defaultAnswer(request);
}

std::optional<QString> BenchPrompts::showInput(const InputRequest& request) {
    m_asked << request.title + QStringLiteral(": ") + request.prompt;
    if (!m_inputAnswers.isEmpty())
        return m_inputAnswers.takeFirst();
    return std::nullopt;
}

} // namespace braidmere::bench
