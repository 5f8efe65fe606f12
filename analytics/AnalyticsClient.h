#pragma once
// The analytics service: design events appended as JSON lines to a file in the data directory,
// and remote configuration values read from a JSON file, with a notification whenever the
// file's contents change. Runs on the main thread; it never raises game channels itself.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace trackside::analytics {

struct AnalyticsConfig {
    // Design events go here, one JSON object per line: {"t": seconds, "id": "S_L_0"}.
    std::filesystem::path eventsFile;
    // Remote values: a JSON object of key to text. Empty path: no remote configuration.
    std::filesystem::path remoteConfigFile;
    // Real seconds between looks at the remote file.
    double pollSeconds = 1.0;
    // The time stamp written with each event.
    std::function<double()> clock;
};

class AnalyticsClient {
  public:
    explicit AnalyticsClient(AnalyticsConfig config);

    void Start();
    bool IsStarted() const { return started_; }

    // Appends the event line. On failure returns false and describes why in `error`.
    bool SendDesignEvent(std::string_view id, std::string& error);

    // The remote text for a key, or the default when the key is absent.
    std::string GetRemoteString(std::string_view key, std::string_view defaultValue) const;

    // Listeners of "remote values were updated". The handle removes the listener.
    int AddRemoteUpdatedListener(std::function<void()> listener);
    void RemoveRemoteUpdatedListener(int handle);

    // Listeners of every design event sent (the scenario report listens here).
    int AddDesignEventListener(std::function<void(std::string_view id)> listener);
    void RemoveDesignEventListener(int handle);

    // Called once a frame with the real time. Looks at the remote file when a poll is due and
    // notifies the listeners when its contents changed since the last look (the first successful
    // read counts as a change). A file that does not parse is reported in the log and ignored.
    void Poll(double realTime);
    // Makes the next Poll look at the file whatever the interval.
    void CheckSoon() { checkSoon_ = true; }

  private:
    void ReadRemoteFile();

    AnalyticsConfig config_;
    bool started_ = false;
    bool checkSoon_ = true;
    double nextPoll_ = 0.0;
    std::string lastContents_;
    bool haveContents_ = false;
    std::map<std::string, std::string, std::less<>> remote_;
    engine::Event<> remoteListeners_;
    engine::Event<std::string_view> eventListeners_;
};

// The client the game's code talks to; installed by the application (or a test).
// With none installed, game code treats analytics as unavailable.
AnalyticsClient* Client();
void SetClient(AnalyticsClient* client);

}  // namespace trackside::analytics
