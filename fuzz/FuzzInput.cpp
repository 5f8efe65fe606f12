#include "fuzz/FuzzInput.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/Log.h"

namespace trackside::fuzz {

namespace fs = std::filesystem;

namespace {

class Scratch {
  public:
    Scratch() {
        // Thousands of inputs a second stay out of the log and off the terminal.
        engine::Log::SetEcho(false);
        std::error_code ec;
        fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        path_ = base / ("trackside-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(path_, ec);
        fs::create_directories(path_);
        // Inputs sit in input/, one level below content's own folders and files, as content's
        // files do: a scene's "../assets/x.json", a build list's "scenes/x.json" and a level's
        // place templates find the shipped files.
        for (const auto& entry : fs::directory_iterator(ContentDir())) {
            const fs::path name = entry.path().filename();
            if (entry.is_directory())
                fs::create_directory_symlink(entry.path(), path_ / name);
            else
                fs::copy_file(entry.path(), path_ / name);
        }
        fs::create_directory(path_ / "input");
        fs::create_directory_symlink(ContentDir() / "scenes", path_ / "input" / "scenes");
        fs::create_directory_symlink(ContentDir() / "levels" / "templates",
                                     path_ / "input" / "templates");
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

}  // namespace

fs::path ContentDir() {
    return TRACKSIDE_CONTENT_DIR;
}

fs::path WriteInput(const char* name, const std::uint8_t* data, std::size_t size) {
    static Scratch scratch;
    const fs::path file = scratch.Path() / "input" / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) throw std::runtime_error("cannot write the fuzz input " + file.string());
    return file;
}

}  // namespace trackside::fuzz
