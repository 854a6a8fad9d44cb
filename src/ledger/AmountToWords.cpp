#include "ledger/AmountToWords.h"

#include "data/CLSConnect.h"

#include <array>

namespace braidmere {

namespace {

// The words a check's amount is made of, each exactly as the check stock expects it.
constexpr std::array<const char*, 10> kOnes = {"zero dollars", "One ", "Two ",   "Three ", "Four ",
                                               "Five ",        "Six ", "Seven ", "Eight ", "Nine "};
constexpr std::array<const char*, 10> kTeens = {"Ten ",      "Eleven ",  "Twelve ",  "Thirteen ",
                                                "Fourteen ", "Fifteen ", "Sixteen ", "Seventeen ",
                                                "Eighteen ", "Nineteen "};
constexpr std::array<const char*, 10> kTens = {"",      "ten",   "twenty",  "thirty", "forty",
                                               "fifty", "sixty", "seventy", "eighty", "ninety"};
constexpr std::array<const char*, 5> kGroups = {"", "thousand", "million", "billion", "trillion"};

QString checkWord(const char* word) {
    return QString::fromLatin1(word);
}

} // namespace

Result<QString> AmountToWords(Money amount) {
    const CLSConnect::WordedAmount split = CLSConnect::SplitForWords(amount);
    if (split.negative)
        return Failure{QStringLiteral("A check cannot be written for an amount below zero.")};
    // The groups from the highest that holds a digit; the whole dollars 0 are one group of one digit.
    int top = 0;
    for (int g = 4; g >= 0; --g) {
        if (split.groups[4 - g] != 0) {
            top = g;
            break;
        }
    }
    QString words;
    bool lowestWithWords = true; // no lower group has had words yet
    for (int g = 0; g <= top; ++g) {
        const int value = split.groups[4 - g];
        const int hundreds = value / 100;
        const int tens = value / 10 % 10;
        const int units = value % 10;
        // The top group has only the digits the number has; every lower group has all three.
        const int digits = g < top ? 3 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
        QString unitsPart;
        bool hasWords = true;
        bool tensTaken = false;
        if (g == top && digits == 1) {
            unitsPart = checkWord(kOnes[size_t(units)]) + u' ';
        } else if (tens == 1) {
            unitsPart = checkWord(kTeens[size_t(units)]) + u' ';
            tensTaken = true;
        } else if (units > 0) {
            unitsPart = checkWord(kOnes[size_t(units)]) + u' ';
        } else {
            hasWords = tens != 0 || (digits == 3 && hundreds != 0);
        }
        if (hasWords) {
            if (g > 0)
                unitsPart += checkWord(kGroups[size_t(g)]) +
                             (lowestWithWords ? QStringLiteral(" ") : QStringLiteral(", "));
            lowestWithWords = false;
        }
        QString group;
        if (digits == 3 && hundreds > 0)
            group += checkWord(kOnes[size_t(hundreds)]) + QStringLiteral(" hundred ");
        if (!tensTaken && digits >= 2 && tens > 0)
            group += checkWord(kTens[size_t(tens)]) + (units != 0 ? u'-' : u' ');
        words.prepend(group + unitsPart);
    }
    words += QStringLiteral("and %1/100").arg(split.cents, 2, 10, QLatin1Char('0'));
    words[0] = words[0].toUpper();
    return words;
}

} // namespace braidmere
