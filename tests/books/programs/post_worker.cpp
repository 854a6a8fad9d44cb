// Another desk: posts ledger rows to the database of $BRAIDMERE_HOME as fast as it can, as a second
// copy of the program would while the first posts too.
//
//     post_worker <desk> <posts>
//
// Each post goes to the desk's own new account type and, every other time, to one type every desk
// shares and that may not exist yet. Prints each failure on standard error; exits 0 when every post
// landed.
#include "books/PostTransaction.h"
#include "data/Connections.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace braidmere;

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool counted = false;
    const int posts = arguments.value(2).toInt(&counted);
    const QString desk = arguments.value(1);
    if (desk.isEmpty() || !counted || posts < 1) {
        std::fprintf(stderr, "usage: post_worker <desk> <posts>\n");
        return 2;
    }
    if (Result<void> opened = OpenConnections(); !opened) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(opened.error()));
        return 1;
    }
    int failed = 0;
    for (int i = 1; i <= posts; ++i) {
        const LedgerPosting posting{
            .description = QStringLiteral("%1 post %2").arg(desk).arg(i),
            .paymentId = QString::number(i),
            .deposit = Money::fromUnits(10000 * i),
            .accountType = i % 2 ? QStringLiteral("Sales - %1").arg(desk) : QStringLiteral("Sales - Shared"),
            .date = QDate(2026, 3, 14),
        };
        if (Result<qint64> posted = PostTransaction(posting); !posted) {
            std::fprintf(stderr, "%s post %d: %s\n", qUtf8Printable(desk), i, qUtf8Printable(posted.error()));
            ++failed;
        }
    }
    CloseConnections();
    return failed == 0 ? 0 : 1;
}
