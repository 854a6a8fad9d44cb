#pragma once

#include <QString>

namespace braidmere::bench {

class SalonRandom;

// People's names as a real customer list spreads them: a few common surnames shared by many (drawn with
// falling weights, so Smith is far commoner than Yoder), and a long tail of rarer ones (tens of thousands
// of distinct names, some with apostrophes or hyphens). First names likewise, from a shorter list.
namespace SalonNames {

QString lastName(SalonRandom& random);
QString firstName(SalonRandom& random);

} // namespace SalonNames

} // namespace braidmere::bench
