#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <random>
#include <vector>

namespace braidmere::bench {

// The generator's only source of chance: mt19937_64 from the seed, turned into numbers by plain integer
// arithmetic (the standard distributions differ between libraries), so one seed makes one salon
// everywhere.
class SalonRandom {
public:
    explicit SalonRandom(quint64 seed)
        : m_engine(seed) {}

    // 0 <= result < n (n > 0).
    qint64 below(qint64 n) { return qint64((unsigned __int128)m_engine() * quint64(n) >> 64); }
    // lo <= result <= hi.
    qint64 between(qint64 lo, qint64 hi) { return lo + below(hi - lo + 1); }
    // True with the chance given in per cent (fractions allowed down to 0.01).
    bool percent(double p) { return below(10000) < qint64(p * 100 + 0.5); }
    // An index into the weights, chosen in proportion to them.
    int weighted(std::initializer_list<int> weights) {
        int total = 0;
        for (int w : weights)
            total += w;
        qint64 r = below(total);
        int index = 0;
        for (int w : weights) {
            if (r < w)
                return index;
            r -= w;
            ++index;
        }
        return index - 1;
    }
    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[size_t(below(qint64(items.size())))];
    }

private:
    std::mt19937_64 m_engine;
};

} // namespace braidmere::bench
