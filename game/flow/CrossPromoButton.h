#pragma once
// A menu button that opens another app's store page. The address comes from the settings, never
// from code, and is checked like every outside link.
#include <string>

#include "engine/Component.h"

namespace trackside {

// Opens the store page of another app: the address pattern is the "store.appPage" setting, with
// the app's store identifier in place of "{0}".
class CrossPromoButton final : public engine::Behaviour {
    TRACKSIDE_REFLECTED(CrossPromoButton)
  public:
    static constexpr const char* kStorePageSetting = "store.appPage";
    void HandleClick();

    std::string bundleID;
};

}  // namespace trackside
