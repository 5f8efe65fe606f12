/*
 * Checks that the pixel buffer fits the given size, then writes it with libpng's simplified API.
 */
#include "app/PngFile.h"

#include <png.h>

#include <cstring>

namespace trackside::app {

bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgba, std::string& error) {
    // Four bytes per pixel: 2x2 needs exactly 16. The product is taken in size_t so that large
    // sizes do not overflow int.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = "no picture to write";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    const std::string path = file.string();
    // Stride 0 means rows lie tightly packed.
    if (png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) == 0) {
        error = path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace trackside::app
