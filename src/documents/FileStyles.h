#pragma once
// How a caller wants the failure of an open or create step handled.

namespace velmora {

// Tested: a failed open is answered by the caller's own fallback, no error.
// Strict: any failure raises an IoError.
enum class OpenStyle { Tested, Strict };

// Strict: a failed create raises its own IoError.
// ReportAtWrite: a failed create is noticed only by the write that follows,
// which fails with "I/O error 105" (file not open for output).
enum class CreateFailure { Strict, ReportAtWrite };

}  // namespace velmora
