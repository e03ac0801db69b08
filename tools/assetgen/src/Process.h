#pragma once
#include <string>
#include <vector>

namespace assetgen {

// Runs a program with an argument vector (no shell), waits, and returns its exit status
// (-1 when it could not be started). Its output goes to `output` when given, else is dropped.
int runProcess(const std::vector<std::string>& argv, std::string* output = nullptr);

}  // namespace assetgen
