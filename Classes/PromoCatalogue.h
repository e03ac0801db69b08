#pragma once

#include <optional>
#include <string>
#include <vector>

// Reads the promotion server's catalogue: the icon addresses of its list of new apps, in order
// (elements without a string "image_path" are skipped). Nothing when the body is not such a
// catalogue; the reason is logged.
std::optional<std::vector<std::string>> readPromoCatalogue(const char* body, size_t size);
