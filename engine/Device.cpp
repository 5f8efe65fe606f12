/*
 * Finds the MemTotal line of Linux's /proc/meminfo and converts kB to MB, 16384000 giving 16000; a
 * missing file or line gives 0.
 */
#include "engine/Device.h"

#include <fstream>
#include <sstream>
#include <string>

namespace trackside::engine {

int ReadSystemMemoryMB() {
    std::ifstream in("/proc/meminfo");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ss(line);
        std::string key;
        long long kb = 0;
        if (ss >> key >> kb && key == "MemTotal:") return static_cast<int>(kb / 1024);
    }
    return 0;
}

}  // namespace trackside::engine
