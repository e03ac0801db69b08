#pragma once

namespace stage {

// Reads the decimal number at the start of [begin, end) as the "C" locale's strtod would, whatever
// the process locale: an optional '-', digits with an optional '.' and exponent, or "inf" / "nan".
// Out-of-range numbers read as infinity or (sub)zero. Returns false and sets 0 when there is none.
bool readDecimal(const char* begin, const char* end, double& value);

}  // namespace stage
