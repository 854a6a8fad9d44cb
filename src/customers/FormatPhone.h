#pragma once

#include <QString>

namespace braidmere {

// Regroups a phone number for the address book's phone search, so that digits typed without dashes also
// find the number stored with them: the dashes are dropped, then eight or more characters become
// "...-XXX-XXXX" (ten digits: 800-555-1234), five to seven become "...-XXXX" (seven digits: 555-1234),
// and four or fewer stay as they are. Every character counts; blanks, brackets and dots stay in place.
QString FormatPhone(const QString& text);

} // namespace braidmere
