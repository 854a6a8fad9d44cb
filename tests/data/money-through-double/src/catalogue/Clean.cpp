// A count read as a double, and an amount read as an amount: neither is money through a double.
double onHand(const DataRow& q) {
    return q.value(QStringLiteral("Quantity")).toDouble();
}

Money price(const DataRow& q) {
    return values::storedMoney(q.value(QStringLiteral("SalesPrice")));
}
// Money::fromDouble named in a comment is no call.
