// The value layer may work in a wider integer.
__int128 widened(long long a, long long b) {
    return __int128(a) * b;
}
