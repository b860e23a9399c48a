// One walk of the benchmark table through the request-to-edits binding into
// a visible list view, shared by the walk benchmarks.
#pragma once

#include "BenchSupport.h"

class QTreeWidget;

namespace kxbench {

// Reads the table into `view` and waits for the binding to finish. With
// `stallMs`, a stall probe runs beside it (the timed runs go without it,
// whose wake-ups would cost the walk time of their own).
Sample bindingWalk(QTreeWidget& view, double* stallMs = nullptr);

} // namespace kxbench
