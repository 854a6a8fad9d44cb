#pragma once

#include "core/Prompts.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace braidmere::bench {

// Prompts for the benchmarks: nothing is shown, every question takes its default answer unless a path
// gave it one beforehand, and what was asked is kept, since a path that prompts while it is measured,
// beyond the questions it answers, has gone wrong.
class BenchPrompts final : public Prompts {
public:
    std::optional<QString> file(const FileRequest& request) override;
    std::optional<QString> folder(const FolderRequest& request) override;
    std::optional<PrintTarget> print(const PrintRequest& request) override;
    int exec(QDialog& dialog) override;

    // What was asked since the last call, one line each.
    QStringList take();
    // The next question's answer, taken in the order given.
    void answer(PromptButton button);
    // The next dialog run through exec: `answer` acts on it as a person would and gives its result code.
    void answerDialog(std::function<int(QDialog&)> answer);
    // The text typed into the next input box, then OK.
    void answerInput(const QString& typed);
    // How many answers no question or dialog took; they are dropped.
    int dropUnusedAnswers();

protected:
    PromptButton showMessage(const MessageRequest& request) override;
    std::optional<QString> showInput(const InputRequest& request) override;

private:
    QStringList m_asked;
    QList<PromptButton> m_answers;
    QList<std::function<int(QDialog&)>> m_dialogAnswers;
    QStringList m_inputAnswers;
};

} // namespace braidmere::bench
