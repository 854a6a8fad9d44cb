#pragma once

namespace braidmere::bench {

class BenchPrompts;
struct BenchSalon;

// Registers the benchmarks of the program's own paths: start-up, the ledger's record screen,
// RecalcTicketTotals, PostTransaction and GetUserAccess. Their keys end in "/ours".
void registerProgramPaths(const BenchSalon& salon, BenchPrompts& prompts);

} // namespace braidmere::bench
