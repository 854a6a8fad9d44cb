#include "BenchPrompts.h"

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

int BenchPrompts::exec(QDialog&) {
    m_asked << QStringLiteral("a dialog");
    return 0;
}

QStringList BenchPrompts::take() {
    return std::exchange(m_asked, {});
}

PromptButton BenchPrompts::showMessage(const MessageRequest& request) {
    m_asked << request.title + QStringLiteral(": ") + request.text;
    return defaultAnswer(request);
}

std::optional<QString> BenchPrompts::showInput(const InputRequest& request) {
    m_asked << request.title + QStringLiteral(": ") + request.prompt;
    return std::nullopt;
}

} // namespace braidmere::bench
