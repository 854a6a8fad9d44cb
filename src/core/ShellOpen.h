#pragma once

#include <QUrl>

namespace braidmere {

// Opens a web page, a "mailto:" link or a document with the desktop's own program.
class ShellOpen {
public:
    virtual ~ShellOpen() = default;
    // False when nothing could open it.
    virtual bool open(const QUrl& url) = 0;
};

// Opens nothing; for tools that run without a desktop.
class NoShellOpen final : public ShellOpen {
public:
    bool open(const QUrl&) override { return false; }
};

} // namespace braidmere
