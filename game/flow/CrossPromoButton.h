#pragma once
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
