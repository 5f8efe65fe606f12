/*
 * Gives the tests scratch folders, whole-file text access, and a way to run the built program and
 * inspect its JSON report. RunScenarioFile goes through RunCommand, parses the captured output and
 * returns the report that ReportEvents and ReportLogCount then read. The source and binary paths
 * are fixed at compile time by macros.
 */
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace trackside::test {

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        auto candidate = base / ("trackside-test-" + std::to_string(rd()));
        // False means the folder already exists, so another name is drawn; other errors throw at
        // once.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    // A file that cannot be opened gives an empty string, not an error.
    ss << in.rdbuf();
    return ss.str();
}

int AuthoredIntValue(const std::string& assetName) {
    const nlohmann::json core =
        nlohmann::json::parse(ReadFile(SourceDir() / "content/assets/core.json"));
    for (const nlohmann::json& asset : core["assets"])
        if (asset["type"] == "IntValue" && asset["name"] == assetName)
            return asset["fields"]["value"].get<int>();
    return -1;
}

std::filesystem::path SourceDir() {
    return TRACKSIDE_SOURCE_DIR;
}

std::filesystem::path TracksideBinary() {
    return TRACKSIDE_BINARY;
}

CommandResult RunCommand(const std::string& command) {
    CommandResult r;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    // Reads to end of file before pclose, so a command with much output cannot block on a full
    // pipe.
    for (size_t n; (n = fread(buf.data(), 1, buf.size(), pipe)) > 0;)
        r.output.append(buf.data(), n);
    const int status = pclose(pipe);
    // An exit with status 3 gives 3; a shell ended by a signal gives -1.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

nlohmann::json RunScenarioFile(const std::filesystem::path& file) {
    const CommandResult run = RunCommand(TracksideBinary().string() + " scenario " + file.string());
    EXPECT_EQ(run.code, 0) << run.output;
    // The merged output must be one JSON document, so stray text on standard error also ends in
    // the throw below.
    nlohmann::json report = nlohmann::json::parse(run.output, nullptr, false);
    if (report.is_discarded()) throw std::runtime_error("no report: " + run.output);
    // A report without "errors" passes: operator[] inserts null, which counts as empty.
    EXPECT_TRUE(report["errors"].empty()) << report["errors"].dump();
    return report;
}

std::vector<std::string> ReportEvents(const nlohmann::json& report) {
    std::vector<std::string> names;
    for (const auto& e : report["events"]) names.push_back(e["name"]);
    return names;
}

int ReportLogCount(const nlohmann::json& report, const std::string& text) {
    int n = 0;
    for (const auto& l : report["log"])
        n += l["line"].get<std::string>().find(text) != std::string::npos;
    return n;
}

}  // namespace trackside::test
