/*
 * Draws customer names from one SalonRandom. Common surnames and every first name come from
 * SalonWords' lists through ranked, which weights an entry by the inverse of its position, so the
 * heads of those lists dominate. The other surnames are coined from three syllable tables, now and
 * then with an O' or Mc prefix or hyphenated with a common name.
 */
#include "SalonNames.h"

#include "SalonRandom.h"
#include "SalonWords.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace braidmere::bench {

namespace {

// Index into a list of n, the first entries much likelier than the last (weight 1/rank), in integers so
// that one seed draws the same names everywhere.
size_t ranked(SalonRandom& random, size_t n) {
    // Cumulative weight tables are cached by list size, one slot per size modulo 512. A list whose
    // size lands on a slot holding another size rebuilds that slot. n must be at least 1, since
    // back() is read.
    static std::vector<std::vector<qint64>> sums(512);
    std::vector<qint64>& cumulative = sums[n % sums.size()];
    if (cumulative.size() != n) {
        cumulative.assign(n, 0);
        qint64 total = 0;
        for (size_t i = 0; i < n; ++i)
            cumulative[i] = total += 1'000'000 / qint64(i + 1);
    }
    // For n = 3 the sums are 1,000,000, 1,500,000 and 1,833,333. A draw of r = 1,200,000 is not
    // below the first sum but is below the second, so upper_bound returns index 1; that entry's
    // odds are 500,000 in 1,833,333.
    const qint64 r = random.below(cumulative.back());
    return size_t(std::upper_bound(cumulative.begin(), cumulative.end(), r) - cumulative.begin());
}

const char* const kStarts[] = {
    "Ash",   "Bar",  "Bel",  "Black", "Bram", "Brook", "Cal",  "Carr", "Cas",   "Chal", "Cran", "Dal", "Dar",
    "Den",   "Dun",  "El",   "Fair",  "Fen",  "Gar",   "Glen", "Gold", "Hal",   "Hart", "Hol",  "Kel", "Kem",
    "Kings", "Lang", "Lind", "Mar",   "Mel",  "Mor",   "Nor",  "Oak",  "Pem",   "Pen",  "Ral",  "Red", "Rock",
    "Ros",   "Rut",  "Sel",  "Sher",  "Stan", "Stock", "Sut",  "Tal",  "Thorn", "Val",  "War",  "Wes", "Whit",
    "Win",   "Wood", "Yar",  "Ab",    "Ber",  "Cor",   "Del",  "Fal",  "Hen",   "Lor",  "Ren"};
// Five of these fourteen middles are empty, so about one coined name in three joins its start and
// end directly.
const char* const kMiddles[] = {"", "", "", "", "", "a", "e", "i", "o", "er", "en", "ing", "el", "and"};
const char* const kEnds[] = {"ford",  "ton",   "ley",  "wood",  "field", "by",   "well",  "man",     "son",
                             "croft", "den",   "ham",  "more",  "stead", "wick", "worth", "brook",   "ridge",
                             "hurst", "er",    "in",   "ow",    "ett",   "ell",  "ard",   "ing",     "dale",
                             "mont",  "quist", "berg", "stein", "ski",   "ova",  "enko",  "opoulos", "ez"};

QString generatedSurname(SalonRandom& random) {
    const auto pick = [&random](const auto& list) {
        return QString::fromLatin1(list[size_t(random.below(qint64(std::size(list))))]);
    };
    QString name = pick(kStarts) + pick(kMiddles) + pick(kEnds);
    // The weights sum to 100. In order they give a plain coined name 90 times, an O' prefix 4
    // times, a Mc prefix 3 times, and the coined name hyphenated with a ranked common surname 3
    // times.
    switch (random.weighted({90, 4, 3, 3})) {
    case 1:
        return QStringLiteral("O'") + name;
    case 2:
        return QStringLiteral("Mc") + name;
    case 3:
        return name + u'-' +
               QString::fromUtf8(SalonWords::lastNames()[ranked(random, SalonWords::lastNames().size())]);
    default:
        return name;
    }
}

} // namespace

namespace SalonNames {

QString lastName(SalonRandom& random) {
    // 45 in 100 last names come from the ranked common list. The rest are coined, which gives the
    // many rare surnames.
    if (random.percent(45))
        return QString::fromUtf8(SalonWords::lastNames()[ranked(random, SalonWords::lastNames().size())]);
    return generatedSurname(random);
}

QString firstName(SalonRandom& random) {
    return QString::fromUtf8(SalonWords::firstNames()[ranked(random, SalonWords::firstNames().size())]);
}

} // namespace SalonNames

} // namespace braidmere::bench
