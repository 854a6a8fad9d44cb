// Makes an amount from a typed double by way of Money::fromDouble.
Money priceOf(double typed) {
    return Money::fromDouble(typed);
}
