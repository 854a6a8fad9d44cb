// The stock's value at cost, worked out as doubles: the amount is named on one line and read on the next.
double valueAtCost(const DataRow& q, const QString& product) {
    return lookUpTheProductsRowOfTheStockTable(product, QStringLiteral("WholesaleAmount"),
                                               QStringLiteral("Cost"))
        .toDouble();
}
