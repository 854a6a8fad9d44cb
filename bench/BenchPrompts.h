#pragma once

#include "core/Prompts.h"

#include <QStringList>

namespace braidmere::bench {

// Prompts for the benchmarks: nothing is shown, every question takes its default answer, and what was
// asked is kept, since a path that prompts while it is measured has gone wrong.
class BenchPrompts final : public Prompts {
public:
    std::optional<QString> file(const FileRequest& request) override;
    std::optional<QString> folder(const FolderRequest& request) override;
    std::optional<PrintTarget> print(const PrintRequest& request) override;
    int exec(QDialog& dialog) override;

    // What was asked since the last call, one line each.
    QStringList take();

protected:
    PromptButton showMessage(const MessageRequest& request) override;
    std::optional<QString> showInput(const InputRequest& request) override;

private:
    QStringList m_asked;
};

} // namespace braidmere::bench
