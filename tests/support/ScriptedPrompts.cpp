/*
 * Each prompt override first appends a Shown record and then asks take() for the next queued
 * answer of its own kind. The answer methods fill a single deque in call order, so a test must
 * queue answers in the order the code under test will ask for them. A kind mismatch at the front
 * is logged as unexpected and leaves that answer queued. problems() later reports both the
 * unexpected prompts and the unused answers. Message boxes have two ways to be answered before the
 * queue is consulted: an OK-only box, and the answer-every-question button.
 */
#include "support/ScriptedPrompts.h"

#include <QDialog>

namespace braidmere::test {

void ScriptedPrompts::answer(PromptButton button) {
    m_queue.push_back({QStringLiteral("message"), button});
}
void ScriptedPrompts::answerInput(std::optional<QString> text) {
    m_queue.push_back({QStringLiteral("input"), std::move(text)});
}
void ScriptedPrompts::answerFile(std::optional<QString> path) {
    m_queue.push_back({QStringLiteral("file"), std::move(path)});
}
void ScriptedPrompts::answerFiles(const QStringList& paths) {
    // All the paths travel as one file answer joined by NUL characters, so a single file prompt
    // takes them all; an empty list still queues an answer, a string rather than nullopt.
    answerFile(paths.join(QChar(u'\0')));
}
void ScriptedPrompts::answerFolder(std::optional<QString> path) {
    m_queue.push_back({QStringLiteral("folder"), std::move(path)});
}
void ScriptedPrompts::answerPrint(std::optional<PrintTarget> target) {
    m_queue.push_back({QStringLiteral("print"), std::move(target)});
}
void ScriptedPrompts::answerDialog(DialogScript script) {
    m_queue.push_back({QStringLiteral("exec"), std::move(script)});
}

// The answer is taken only when the front entry's kind matches; the text in what is never compared
// and serves only for the problem line. If a message comes while an input answer is at the front,
// "unexpected message: …" is logged and the input answer stays queued.
std::optional<ScriptedPrompts::Answer> ScriptedPrompts::take(const QString& kind, const QString& what) {
    if (!m_queue.empty() && m_queue.front().kind == kind) {
        Answer a = std::move(m_queue.front().answer);
        m_queue.pop_front();
        return a;
    }
    m_unexpected << QStringLiteral("unexpected %1: %2").arg(kind, what);
    return std::nullopt;
}

PromptButton ScriptedPrompts::showMessage(const MessageRequest& request) {
    m_shown.push_back(
        {QStringLiteral("message"), request.text, request.title, request.buttons, request.icon});
    // An OK-only box needs no answer, so it returns Ok without consuming anything or logging a
    // problem, unless a message answer is waiting at the front.
    const bool onlyOk = request.buttons == PromptButtons(PromptButton::Ok);
    if (onlyOk && (m_queue.empty() || m_queue.front().kind != u"message"))
        return PromptButton::Ok;
    // The blanket answer never overrides a queued message answer; it only fills in when none is at
    // the front.
    if (m_everyQuestion && (m_queue.empty() || m_queue.front().kind != u"message"))
        return *m_everyQuestion;
    if (auto a = take(QStringLiteral("message"), request.text))
        return std::get<PromptButton>(*a);
    // Reached only after take() has already logged this message as unexpected.
    return defaultAnswer(request);
}

std::optional<QString> ScriptedPrompts::showInput(const InputRequest& request) {
    m_shown.push_back({QStringLiteral("input"), request.prompt, request.title, {}, PromptIcon::None});
    if (auto a = take(QStringLiteral("input"), request.prompt))
        return std::get<std::optional<QString>>(*a);
    return std::nullopt;
}

std::optional<QString> ScriptedPrompts::file(const FileRequest& request) {
    m_shown.push_back({QStringLiteral("file"),
                       request.caption,
                       {},
                       {},
                       PromptIcon::None,
                       request.directory,
                       request.filter});
    if (auto a = take(QStringLiteral("file"), request.caption))
        return std::get<std::optional<QString>>(*a);
    return std::nullopt;
}

std::optional<QString> ScriptedPrompts::folder(const FolderRequest& request) {
    m_shown.push_back({QStringLiteral("folder"), request.caption, {}, {}, PromptIcon::None});
    if (auto a = take(QStringLiteral("folder"), request.caption))
        return std::get<std::optional<QString>>(*a);
    return std::nullopt;
}

std::optional<PrintTarget> ScriptedPrompts::print(const PrintRequest& request) {
    m_shown.push_back({QStringLiteral("print"), request.title, {}, {}, PromptIcon::None});
    if (auto a = take(QStringLiteral("print"), request.title))
        return std::get<std::optional<PrintTarget>>(*a);
    return std::nullopt;
}

int ScriptedPrompts::exec(QDialog& dialog) {
    m_shown.push_back(
        {QStringLiteral("exec"), dialog.objectName(), dialog.windowTitle(), {}, PromptIcon::None});
    if (auto a = take(QStringLiteral("exec"), dialog.objectName())) {
        // The script's return value becomes the dialog's result, so code that reads
        // dialog.result() afterwards sees the same value exec() returned.
        const int result = std::get<DialogScript>(*a)(dialog);
        dialog.setResult(result);
        return result;
    }
    // With no script queued, the dialog counts as cancelled, and the prompt has been logged as
    // unexpected.
    return QDialog::Rejected;
}

QStringList ScriptedPrompts::messages() const {
    QStringList texts;
    for (const Shown& s : m_shown) {
        if (s.kind == u"message")
            texts << s.text;
    }
    return texts;
}

QStringList ScriptedPrompts::takeMessages() {
    const QStringList all = messages();
    // m_messagesTaken counts messages already handed out: with three shown, the first call returns
    // all three; after two more, the next call returns only those two.
    const QStringList fresh = all.mid(m_messagesTaken);
    m_messagesTaken = all.size();
    return fresh;
}

QStringList ScriptedPrompts::problems() const {
    // Each answer still queued at the end adds one "unused <kind> answer" line beside the
    // unexpected prompts.
    QStringList list = m_unexpected;
    for (const Queued& q : m_queue)
        list << QStringLiteral("unused %1 answer").arg(q.kind);
    return list;
}

} // namespace braidmere::test
