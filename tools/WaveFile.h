#pragma once

#include <string>
#include <vector>

namespace zelvo::tools {

// Writes samples in -1..1 as a 16-bit PCM mono wave file.
bool writeWave(const std::string& path, const std::vector<float>& samples, int sampleRate);

} // namespace zelvo::tools
