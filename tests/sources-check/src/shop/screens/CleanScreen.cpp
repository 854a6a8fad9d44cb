// A screen that calls its rules: words of SQL in its messages, comments and names are no SQL.
#include "shop/Shop.h"

void CleanScreen::load() {
    // Not GetConnection(): the rules read it. SELECT a row FROM the grid WHERE it stands.
    m_items->setQuery(ShopItems(m_shop));
    prompts.inform(QStringLiteral("Delete the picture from the database? Select the order by date."));
    prompts.inform(QStringLiteral("Click ? for a quick tip."));
    m_connection = "GetConnection()";
    const char where = '?';
    m_order->setText(QStringLiteral("ORDER"));
}
