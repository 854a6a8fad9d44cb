#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace braidmere {

// What a leading number may hold where the boxes that read one differ. The defaults read a decimal after
// white space: "-2.5 kg" is -2.5.
struct NumberReading {
    bool sign = true;      // a "+" or "-" before the digits
    bool fraction = true;  // one "." among them
    bool exponent = false; // after them "e", "E", "d" or "D", a sign and digits ("1e3", "2D-2"); a letter
                           // with no digits after it ends the number
    // Val's blanks: spaces, tabs, CRs and LFs are passed over wherever they stand, within the number too
    // ("1 2" is 12, "- 5" is -5), and only they. Otherwise any white space before the number is.
    bool blanksWithin = false;
};

// The number a text begins with, as far as the reading takes it, written plainly: its sign, digits, point
// and exponent (as "e"), without the blanks passed over ("12abc" gives "12", " 3.5 kg" "3.5"). Empty when
// the text begins with no digit ("", "abc", ".", "-"); the digits are 0 to 9 alone.
QString LeadingNumberText(QStringView text, NumberReading reading = {});

// The number a text begins with, as the catalogue's screens read their boxes: Val's blanks, a sign and a
// point, no exponent ("12abc" is 12, "2.50" is 2.5, "1 2" is 12); a text that begins with no number
// (empty, "abc", ".") is 0.
double LeadingNumber(QStringView text);

// The whole text as a number ("7.5", " -3 ", "1e2"); nothing for anything else, the empty text included.
std::optional<double> WholeNumber(QStringView text);

} // namespace braidmere
