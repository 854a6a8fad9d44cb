#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace braidmere {

// The bulk e-mail screen's decisions: how many addresses a send carries, which selected customers one
// press of "Add" takes, and how attachment paths join the attachment box.
class BulkMail {
public:
    // At most this many customer rows are taken by one press, and addresses counted by one send.
    static constexpr int kMostAddresses = 50;

    // The addresses a send counts: the ";" in the Bcc text followed directly by the To text, plus one (the
    // Cc box is not counted).
    static int addressCount(const QString& bcc, const QString& to);
    // The refusal of a send of more than kMostAddresses addresses.
    static QString tooManyText(int count);

    struct Taken {
        QString box;         // the address box's new text
        QList<int> deselect; // the selected rows past the first kMostAddresses
    };
    // Walks the selected rows in list order: the first kMostAddresses each count as taken and add their
    // address, when they have one, to the box (joined by ";"); the rest are to be deselected. The box is
    // not searched for addresses it already holds.
    static Taken takeAddresses(const QString& box, QList<int> selectedRows,
                               const std::function<QString(int row)>& addressOf);

    // The paths added to the attachment box in order, each joined by ";" to what it holds.
    static QString addPaths(const QString& box, const QStringList& paths);
};

} // namespace braidmere
