#pragma once

#include "core/Prompts.h"

namespace braidmere {

// The Prompts the program shows: message boxes, input boxes, file, folder and print dialogs over the
// active window.
class QtPrompts final : public Prompts {
public:
    std::optional<QString> file(const FileRequest& request) override;
    std::optional<QString> folder(const FolderRequest& request) override;
    std::optional<PrintTarget> print(const PrintRequest& request) override;
    int exec(QDialog& dialog) override;

protected:
    PromptButton showMessage(const MessageRequest& request) override;
    std::optional<QString> showInput(const InputRequest& request) override;
};

} // namespace braidmere
