/*
 * Writes design events to a file as JSON lines, and keeps a table of remote values read from
 * another file. An event passes the started check, gets its time from the clock, goes to disk as
 * one line, and only then reaches the event listeners. Polling works the other way: changed file
 * contents are parsed into a fresh table, which replaces the old one whole before the remote
 * listeners run. Start has to come first, because sending is refused and polling does nothing
 * until then.
 */
#include "analytics/AnalyticsClient.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/Json.h"
#include "engine/Log.h"

namespace trackside::analytics {
namespace {

namespace fs = std::filesystem;
using engine::Log;
using nlohmann::json;

// Not owned: nothing here deletes the client, so whoever installs one must keep it alive for as
// long as it stays installed.
AnalyticsClient* installedClient = nullptr;

std::string ErrnoText() {
    return std::generic_category().message(errno);
}

// Appends with a single write on a descriptor opened for appending, so the line is in the
// file (not in a buffer of ours) when this returns.
bool AppendLine(const fs::path& file, const std::string& line, std::string& error) {
    // A bare name such as events.jsonl has no folder to create.
    if (file.has_parent_path()) {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (ec) {
            error = "cannot create the folder of the events file " + file.string() + ": " +
                    ec.message();
            return false;
        }
    }
    // O_APPEND puts each write at the file's current end, and O_CLOEXEC keeps the descriptor out
    // of programs the process starts.
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open the events file " + file.string() + ": " + ErrnoText();
        return false;
    }
    size_t written = 0;
    // A write may take only part of the line: if 40 of 60 bytes go out, the next pass sends the
    // remaining 20. An interrupted call is repeated from the same offset.
    while (written < line.size()) {
        ssize_t n = ::write(fd, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The message is built before the close, which could overwrite errno.
            error = "cannot write to the events file " + file.string() + ": " + ErrnoText();
            ::close(fd);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    // Some file systems report a write error only at close, so a failed close fails the send.
    if (::close(fd) != 0) {
        error = "cannot write to the events file " + file.string() + ": " + ErrnoText();
        return false;
    }
    return true;
}

// The whole file, or nothing when it cannot be read (absent: no remote configuration yet).
std::optional<std::string> ReadWhole(const fs::path& file) {
    std::string contents, reason;
    if (!engine::ReadFileText(file, contents, reason)) return std::nullopt;
    return contents;
}

// A remote value as text: strings as they are, numbers as their JSON text, booleans as
// "true"/"false". Anything else has no text form.
std::optional<std::string> RemoteText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

}  // namespace

AnalyticsClient::AnalyticsClient(AnalyticsConfig config) : config_(std::move(config)) {
    if (!config_.clock) {
        Log::Warning("Analytics: no clock was configured; design events are stamped 0");
        config_.clock = [] { return 0.0; };
    }
}

void AnalyticsClient::Start() {
    started_ = true;
}

bool AnalyticsClient::SendDesignEvent(std::string_view id, std::string& error) {
    if (!started_) {
        error = "the analytics client is not started";
        return false;
    }
    // The ordered type keeps "t" before "id"; plain json would sort the keys. A line break inside
    // an id is escaped by the dump, so an event stays on one line.
    nlohmann::ordered_json event = {{"t", config_.clock()}, {"id", std::string(id)}};
    // Bytes that are not UTF-8 are replaced rather than failing the whole event.
    std::string line = event.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
    if (!AppendLine(config_.eventsFile, line, error)) return false;
    eventListeners_.Invoke(id);
    return true;
}

std::string AnalyticsClient::GetRemoteString(std::string_view key,
                                             std::string_view defaultValue) const {
    auto it = remote_.find(key);
    return it != remote_.end() ? it->second : std::string(defaultValue);
}

int AnalyticsClient::AddRemoteUpdatedListener(std::function<void()> listener) {
    return remoteListeners_.AddListener(std::move(listener));
}

void AnalyticsClient::RemoveRemoteUpdatedListener(int handle) {
    remoteListeners_.RemoveListener(handle);
}

int AnalyticsClient::AddDesignEventListener(std::function<void(std::string_view id)> listener) {
    return eventListeners_.AddListener(std::move(listener));
}

void AnalyticsClient::RemoveDesignEventListener(int handle) {
    eventListeners_.RemoveListener(handle);
}

void AnalyticsClient::Poll(double realTime) {
    if (!started_ || config_.remoteConfigFile.empty()) return;
    // The interval counts from the last look: with 1.0 second, a look at 10.2 makes the next one
    // due at 11.2.
    if (!checkSoon_ && realTime < nextPoll_) return;
    checkSoon_ = false;
    nextPoll_ = realTime + config_.pollSeconds;
    ReadRemoteFile();
}

void AnalyticsClient::ReadRemoteFile() {
    std::optional<std::string> contents = ReadWhole(config_.remoteConfigFile);
    if (!contents) return;  // nothing there (yet): the values stay as they are
    // The flag tells an empty file from one never read; without it, an empty first file would
    // equal the initial empty text and be skipped.
    if (haveContents_ && *contents == lastContents_) return;
    // Remembered even when it does not parse, so a bad file is reported once, not every poll.
    lastContents_ = std::move(*contents);
    haveContents_ = true;

    const std::string file = config_.remoteConfigFile.string();
    std::string reason;
    std::optional<json> parsed = engine::ParseJson(lastContents_, reason);
    if (!parsed) {
        Log::Error("Remote configuration " + file + ": " + reason);
        return;
    }
    const json document = std::move(*parsed);
    if (!document.is_object()) {
        Log::Error("Remote configuration " + file +
                   ": the top level must be an object of key to value, found " +
                   document.type_name());
        return;
    }
    // Built aside, so one bad value returns with the former values untouched. Keys missing from
    // the new file are dropped by the swap.
    std::map<std::string, std::string, std::less<>> values;
    for (const auto& [key, value] : document.items()) {
        std::optional<std::string> text = RemoteText(value);
        if (!text) {
            Log::Error("Remote configuration " + file + " at " +
                       (json::json_pointer() / key).to_string() +
                       ": a value must be a string, number or boolean, found " + value.type_name());
            return;
        }
        values.emplace(key, std::move(*text));
    }
    // Replaced before the listeners run, so that a listener calling GetRemoteString gets the new
    // values.
    remote_ = std::move(values);
    remoteListeners_.Invoke();
}

AnalyticsClient* Client() {
    return installedClient;
}

void SetClient(AnalyticsClient* client) {
    installedClient = client;
}

}  // namespace trackside::analytics
