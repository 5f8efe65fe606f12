#pragma once
// What a filled load brings: the placeholder advert the overlay draws.
#include <glm/vec4.hpp>
#include <string>

namespace trackside::adsdk {

struct Advert {
    std::string advertiser;
    glm::vec4 colour{1.0f};
    std::string caption;  // the request's keywords
};

}  // namespace trackside::adsdk
