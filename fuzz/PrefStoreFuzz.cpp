// The bytes of a preference store file: opened (or moved aside), read and written, reopened.
#include <string>
#include <system_error>

#include "engine/PrefStore.h"
#include "fuzz/FuzzInput.h"

// Nothing is caught here, so an exception from the store fails the run, whatever the bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const fs::path file = trackside::fuzz::WriteInput("prefs.sqlite", data, size);
    std::error_code ec;
    // WriteInput replaces only the main file, and the scratch folder lasts for the whole process;
    // side files left by an earlier input would otherwise be taken for this one's.
    for (const char* leftover : {"-wal", "-shm", "-journal", ".corrupt-1", ".corrupt-1-wal",
                                 ".corrupt-1-shm", ".corrupt-1-journal"})
        fs::remove(file.string() + leftover, ec);
    {
        trackside::engine::PrefStore store(file);
        for (const char* key : {"Cash", "Score", "SelectedLevel", "InfiniteDriveLocation"}) {
            store.TypeOf(key);
            store.GetInt(key);
            store.GetFloat(key);
            store.GetString(key);
        }
        store.SetInt("Cash", 100);
        store.SetString("InfiniteDriveLocation", "Snow");
    }
    // The first store is destroyed at the end of its block, so this one starts from the file.
    trackside::engine::PrefStore reopened(file);
    reopened.GetInt("Cash");
    return 0;
}
