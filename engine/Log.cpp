#include "engine/Log.h"

#include <cstdio>
#include <utility>

namespace trackside::engine {
namespace {

struct LogState {
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextHandle = 1;
    bool echo = true;
    double t = 0.0;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    LogLine entry{s.t, level, std::string(line)};
    if (s.echo) {
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), entry.line.c_str());
    }
    // A sink may remove itself while being called: iterate by index over a stable count.
    for (size_t i = 0; i < s.sinks.size(); ++i) {
        s.sinks[i].second(entry);
    }
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    int handle = s.nextHandle++;
    s.sinks.emplace_back(handle, std::move(sink));
    return handle;
}

void Log::RemoveSink(int handle) {
    auto& sinks = State().sinks;
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->first == handle) {
            sinks.erase(it);
            return;
        }
    }
}

void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::SetTime(double t) { State().t = t; }

LogCapture::LogCapture() : handle_(Log::AddSink([this](const LogLine& l) { lines_.push_back(l); })) {}

LogCapture::~LogCapture() { Log::RemoveSink(handle_); }

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& l : lines_) {
        if (l.line.find(text) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace trackside::engine
