#include "platform/graphics/Codecs.hpp"

#include "platform/core/Files.hpp"

#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <bit>
#include <vector>

namespace larkmoor {

static_assert(std::endian::native == std::endian::little, "a Pixel is read as bytes B, G, R, A");

Surface decodePng(std::string_view file) {
    const auto read = [](void* source, unsigned char* into, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(source);
        if (rest.size() < length) {
            return CAIRO_STATUS_READ_ERROR;
        }
        std::copy_n(rest.begin(), length, into);
        rest.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> png(
        cairo_image_surface_create_from_png_stream(read, &file), cairo_surface_destroy);
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) {
        throw FileError("not a whole PNG picture");
    }
    Surface surface(cairo_image_surface_get_width(png.get()),
                    cairo_image_surface_get_height(png.get()));
    const Painter painter(surface);
    cairo_set_source_surface(painter.cairo(), png.get(), 0, 0);
    cairo_paint(painter.cairo());
    return surface;
}

std::string encodePng(const Surface& surface) {
    const auto write = [](void* file, const unsigned char* bytes, unsigned length) {
        static_cast<std::string*>(file)->append(bytes, bytes + length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string file;
    cairo_surface_write_to_png_stream(surface.cairo(), write, &file);
    return file;
}

Surface decodeWebp(std::string_view file) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    WebPDecoderConfig config;
    if (WebPInitDecoderConfig(&config) == 0 ||
        WebPGetFeatures(bytes, file.size(), &config.input) != VP8_STATUS_OK) {
        throw FileError("not a WebP picture");
    }
    Surface surface(config.input.width, config.input.height);
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(surface.pixels().data()),
                            surface.width() * int(sizeof(Pixel)), surface.bytes()};
    if (WebPDecode(bytes, file.size(), &config) != VP8_STATUS_OK) {
        throw FileError("not a whole WebP picture");
    }
    return surface;
}

std::size_t decodedSizeOfWebp(std::string_view file) {
    int width = 0;
    int height = 0;
    if (WebPGetInfo(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), &width,
                    &height) == 0) {
        throw FileError("not a WebP picture");
    }
    return std::size_t(width) * std::size_t(height) * sizeof(Pixel);
}

std::string encodeWebp(const Surface& surface) {
    WebPConfig config;
    WebPConfigInit(&config);
    // Above this the files grow by half again for a finer grain that no one sees at the size the
    // stage is shown.
    config.quality = 83;
    config.method = 3;
    config.use_sharp_yuv = 1; // keeps thin coloured lines from bleeding

    std::vector<Pixel> straight(surface.pixels().size());
    std::ranges::transform(surface.pixels(), straight.begin(), unpremultiplied);

    std::string file;
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.use_argb = 1;
    picture.width = picture.argb_stride = surface.width();
    picture.height = surface.height();
    picture.argb = straight.data();
    picture.custom_ptr = &file;
    picture.writer = [](const std::uint8_t* bytes, std::size_t length, const WebPPicture* from) {
        static_cast<std::string*>(from->custom_ptr)->append(bytes, bytes + length);
        return 1;
    };
    const bool encoded = WebPEncode(&config, &picture) != 0;
    WebPPictureFree(&picture);
    if (!encoded) {
        throw FileError("too large for a WebP picture");
    }
    return file;
}

} // namespace larkmoor
