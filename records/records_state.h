// The records' process-wide state back to its load-time values: the user name table and what
// the session learnt of its file, the response-time average, the installed run sources and the
// settings file that was not read.
#pragma once

namespace qlt {

void ResetRecordsState();

}  // namespace qlt
