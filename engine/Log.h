#pragma once
// The game's log: info, warning and error lines, stamped with the real time of the frame
// they were written in. Sinks (the console, a scenario report, a test capture) receive every line.
#include <concepts>
#include <functional>
#include <initializer_list>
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

// A line a component writes at most once: it keeps one member per problem it can meet, so a
// problem met every frame is logged the first time only. `line` is the text, or a function that
// builds it (so that later calls build nothing).
class LogOnce {
  public:
    template <class Line>
    void Warning(Line&& line) {
        Write(LogLevel::Warning, line);
    }
    template <class Line>
    void Info(Line&& line) {
        Write(LogLevel::Info, line);
    }
    template <class Line>
    void Write(LogLevel level, Line&& line) {
        if (said_) return;
        said_ = true;
        if constexpr (std::invocable<Line&>)
            Log::Write(level, line());
        else
            Log::Write(level, line);
    }
    // The problem went away; the next time it is met it is told again.
    void Reset() { said_ = false; }

  private:
    bool said_ = false;
};

struct NeededPart {
    bool present;
    const char* name;
};

// One warning naming every missing part, "WHO has no a, b; CONSEQUENCE"; nothing when all are
// there. For the set-up check a behaviour makes once, in Awake or Start.
void WarnMissing(std::string_view who, std::initializer_list<NeededPart> parts,
                 std::string_view consequence);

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
