#pragma once
// A fresh preference store installed for the game code under test.
#include <memory>

#include "engine/PrefStore.h"
#include "engine/Prefs.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {

class InstalledPrefs {
  public:
    InstalledPrefs() : store_(std::make_unique<engine::PrefStore>(dir_ / "prefs.sqlite")) {
        engine::Prefs::Install(store_.get());
    }
    ~InstalledPrefs() { engine::Prefs::Install(nullptr); }
    engine::PrefStore& store() { return *store_; }
    const TempDir& dir() const { return dir_; }

  private:
    TempDir dir_;
    std::unique_ptr<engine::PrefStore> store_;
};

}  // namespace trackside::test
