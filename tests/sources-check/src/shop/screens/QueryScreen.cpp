/*
 * A screen that writes SQL text itself, running it on the main connection or passing a fragment to
 * its rules.
 */
#include "shop/Shop.h"

void QueryScreen::load() {
    m_items->setQuery(GetConnection(), {QStringLiteral("SELECT Name, Price "
                                                       "FROM Items ORDER BY Name")});
}

void QueryScreen::narrow(const QString& name) {
    m_rules.narrow(QStringLiteral("Name LIKE ?"), {name});
}

void QueryScreen::remove(qint64 item) {
    Statement query(GetConnection());
    query.prepare(R"(DELETE FROM Items
                     WHERE ItemID = ?)");
}
