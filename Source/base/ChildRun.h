#pragma once
// Runs a call that might block forever in a child process, for tests: the
// caller gets the call's result, or nothing when the child did not finish
// in time (it is then killed) or ended abnormally.

#include <functional>
#include <optional>

namespace qor {

// The call's result must fit an exit status (0..255).
std::optional<int> runInChild(const std::function<int()>& call, int seconds);

}  // namespace qor
