/*
 * Stamps each written line with the stored time, prints it to standard error while echo is on,
 * then passes it to the sinks. Time, echo flag and sinks live in one shared state, so an entry
 * carries whatever SetTime stored last.
 */
#include "engine/Log.h"

#include <cstdio>
#include <utility>

#include "engine/Event.h"

namespace trackside::engine {
namespace {

struct LogState {
    Event<const LogLine&> sinks;
    bool echo = true;
    double t = 0.0;
};

LogState& State() {
    // Built on the first call, so static initialisers in other source files can already log.
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    // The copy supplies the terminating null that fprintf needs and a string_view may lack.
    LogLine entry{s.t, level, std::string(line)};
    if (s.echo) {
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), entry.line.c_str());
    }
    s.sinks.Invoke(entry);
}

void WarnMissing(std::string_view who, std::initializer_list<NeededPart> parts,
                 std::string_view consequence) {
    std::string names;
    for (const NeededPart& part : parts) {
        if (part.present) continue;
        // With b and c missing, names grows from "b" to "b, c"; no separator leads.
        if (!names.empty()) names += ", ";
        names += part.name;
    }
    if (names.empty()) return;
    Log::Warning(std::string(who) + " has no " + names + "; " + std::string(consequence));
}

int Log::AddSink(Sink sink) {
    return State().sinks.AddListener(std::move(sink));
}

void Log::RemoveSink(int handle) {
    State().sinks.RemoveListener(handle);
}

void Log::SetEcho(bool echo) {
    State().echo = echo;
}
void Log::SetTime(double t) {
    State().t = t;
}

// The sink keeps this, so the destructor must remove it before lines_ goes away.
LogCapture::LogCapture()
    : handle_(Log::AddSink([this](const LogLine& l) { lines_.push_back(l); })) {}

LogCapture::~LogCapture() {
    Log::RemoveSink(handle_);
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& l : lines_) {
        if (l.line.find(text) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace trackside::engine
