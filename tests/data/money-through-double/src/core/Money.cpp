// The value layer may make an amount from a double.
Money Money::fromDouble(double value) {
    return Money::fromUnits(qRound64(value * 10000));
}

Money readPrice(const DataRow& q) {
    return Money::fromDouble(q.value("SalesPrice").toDouble());
}
