#pragma once
// The game's log: info, warning and error lines, stamped with the real time of the frame
// they were written in. Sinks (the console, a scenario report, a test capture) receive every line.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace trackside::engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogLine {
    double t = 0.0;
    LogLevel level = LogLevel::Info;
    std::string line;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // Returns a handle for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int handle);

    // Lines are also printed to standard error while echo is on (the default).
    static void SetEcho(bool echo);
    // The time stamp given to lines written from now on.
    static void SetTime(double t);
};

// Collects every line written while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // Number of lines containing the text.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    int handle_;
};

}  // namespace trackside::engine
