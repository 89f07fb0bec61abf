#pragma once
// The runner's help: the full reference of its options, printed by --help
// and made into its manual page.

namespace velmora {

// The "Usage:" lines alone, printed after a bad command line.
extern const char* const kBatchSynopsis;
// The whole help, beginning with kBatchSynopsis.
extern const char* const kBatchUsage;
// The closing line after a bad command line.
extern const char* const kBatchTryHelp;

}  // namespace velmora
