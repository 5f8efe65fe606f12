#pragma once
// A banner of a size at a screen position. It shows only while shown and loaded; showing it
// before its load lands shows it when it lands. Destroying the view takes its strip away.
#include "adsdk/Ad.h"

namespace trackside::adsdk {

class BannerView final : public Ad {
  public:
    BannerView(AdNetwork& network, std::string unitId, AdSize size, AdPosition position);
    ~BannerView() override;

    void Show();
    void Hide();

  private:
    void Filled() override;

    int strip_ = 0;  // the overlay's id of the strip
};

}  // namespace trackside::adsdk
