#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>

namespace braidmere {

// The tips of "TIPOFDAY1.TXT", one per line (empty lines too), stepped through in file order and round
// again after the last.
class TipList {
public:
    static inline const QString kFileName = QStringLiteral("TIPOFDAY1.TXT");
    // What the tip label says when the file is missing.
    static QString notFoundText();

    // Reads the file and moves to its first tip; fails with notFoundText() when the path is empty or the
    // file is missing.
    Result<void> load(const QString& path);
    // The next tip, back to the first after the last.
    void next();
    bool isEmpty() const { return m_lines.isEmpty(); }
    // The tip at the current position (from 1); empty while there is none.
    QString current() const;
    int position() const { return m_position; }

private:
    QStringList m_lines;
    int m_position = 0;
};

} // namespace braidmere
