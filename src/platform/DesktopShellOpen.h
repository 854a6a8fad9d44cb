#pragma once

#include "core/ShellOpen.h"

namespace braidmere {

// Opens through the desktop (QDesktopServices): the browser, the mail program, a document's viewer.
class DesktopShellOpen final : public ShellOpen {
public:
    bool open(const QUrl& url) override;
};

} // namespace braidmere
