#pragma once

namespace braidmere {

// Makes the program's busy sign (AppContext::showBusySign) the busy cursor: while a statement waits for
// another desk's hold on the database the program does nothing else, so the cursor stays until the
// program is idle again and then goes by itself.
void InstallBusyCursor();

} // namespace braidmere
