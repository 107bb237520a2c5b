/*
 * Reads PNG through cairo and WebP through libwebp into premultiplied surfaces, and writes both
 * formats from straight copies of a surface's pixels. decodePicture chooses the reader by the PNG
 * signature. pageOfPng walks a PNG's chunks by itself to find the page and place that writePng
 * records in vpAg and oFFs. Failures to decode or encode come out as FileError.
 */
#include "platform/graphics/Codecs.hpp"

#include "platform/core/Files.hpp"

#include <png.h>
#include <webp/decode.h>
#include <webp/encode.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <vector>

namespace larkmoor {

static_assert(std::endian::native == std::endian::little, "a Pixel is read as bytes B, G, R, A");

namespace {

constexpr std::string_view PNG_SIGNATURE{"\x89PNG\r\n\x1a\n", 8};
// The unit byte that closes both vpAg and oFFs, after two numbers of four bytes: 9 bytes in all.
constexpr char IN_PIXELS = 0;

// Needs at least four bytes. Each passes through uint8_t, since a char of 0x89 may be negative and
// would set all the bits above it. The bytes 0, 0, 1, 2 give 258.
std::uint32_t bigEndian(std::string_view bytes) {
    return std::uint32_t(std::uint8_t(bytes[0])) << 24 |
           std::uint32_t(std::uint8_t(bytes[1])) << 16 |
           std::uint32_t(std::uint8_t(bytes[2])) << 8 | std::uint32_t(std::uint8_t(bytes[3]));
}

void appendBigEndian(std::string& to, std::uint32_t number) {
    for (const int shift : {24, 16, 8, 0}) {
        to.push_back(char(number >> shift));
    }
}

std::uint32_t crcOf(std::string_view bytes) {
    return std::uint32_t(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()),
                               uInt(bytes.size())));
}

/// Straight B, G, R, A pixels. Only the filters Sub and Up: the grain of the art leaves little for
/// the others to win, and without them the pixels decode in about two thirds of the time.
bool writePng(const Pixel* pixels, int width, int height, const PngPage* cutFrom,
              std::string& file) {
    std::string page; // made before the jump back from an error, which skips destructors
    if (cutFrom != nullptr) {
        appendBigEndian(page, std::uint32_t(cutFrom->page.width));
        appendBigEndian(page, std::uint32_t(cutFrom->page.height));
        page.push_back(IN_PIXELS);
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // An error in the libpng calls below jumps back here with a nonzero result, so this one branch
    // frees both structs. What `file` holds by then is unfinished.
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    const auto append = [](png_structp to, png_bytep bytes, std::size_t length) {
        static_cast<std::string*>(png_get_io_ptr(to))
            ->append(reinterpret_cast<char*>(bytes), length);
    };
    png_set_write_fn(png, &file, append, nullptr);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_compression_level(png, 9);
    if (cutFrom != nullptr) {
        png_set_oFFs(png, info, png_int_32(cutFrom->placed.x), png_int_32(cutFrom->placed.y),
                     PNG_OFFSET_PIXEL);
    }
    // Writes oFFs along with the header, so the offset must be set before. vpAg has no setter in
    // libpng and follows by hand, ahead of the pixels.
    png_write_info(png, info);
    if (cutFrom != nullptr) {
        png_write_chunk(png, reinterpret_cast<png_const_bytep>("vpAg"),
                        reinterpret_cast<png_const_bytep>(page.data()), page.size());
    }
    // The header promises R, G, B, A while a Pixel lies in memory as B, G, R, A; libpng swaps them
    // as each row is written.
    png_set_bgr(png);
    for (int row = 0; row < height; ++row) {
        png_write_row(png, reinterpret_cast<png_const_bytep>(pixels + std::ptrdiff_t(row) * width));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

Surface decodePng(std::string_view file) {
    const auto read = [](void* source, unsigned char* into, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(source);
        // The view shrinks as cairo reads, so a file that is cut short runs out here and ends as a
        // FileError.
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
    // cairo may load an opaque PNG in a format without alpha; painting it brings it into the
    // surface's own.
    const Painter painter(surface);
    cairo_set_source_surface(painter.cairo(), png.get(), 0, 0);
    cairo_paint(painter.cairo());
    return surface;
}

std::string encodePng(const Surface& surface, const PngPage* cutFrom) {
    // PNG stores colours not multiplied by alpha. Half-clear white, held as 128 in all four
    // channels, is written as 255, 255, 255, 128.
    std::vector<Pixel> straight(surface.pixels().size());
    std::ranges::transform(surface.pixels(), straight.begin(), unpremultiplied);
    std::string file;
    if (!writePng(straight.data(), surface.width(), surface.height(), cutFrom, file)) {
        throw FileError("cannot be made into a PNG picture");
    }
    return file;
}

PngPage pageOfPng(std::string_view file) {
    if (!file.starts_with(PNG_SIGNATURE)) {
        throw FileError("not a PNG picture");
    }
    PngPage layout;
    bool hasPage = false;
    // Ends only at IEND or by throwing: a file that stops earlier fails the check below. What
    // follows IEND is not looked at.
    for (std::string_view rest = file.substr(PNG_SIGNATURE.size());;) {
        constexpr std::size_t FRAME = 12; // length, type and checksum
        // The size is tested first so that the subtraction cannot wrap. An IHDR of 13 bytes needs
        // 25; with 20 left, 13 > 8 throws. The substr calls below rely on this.
        if (rest.size() < FRAME || bigEndian(rest) > rest.size() - FRAME) {
            throw FileError("not a whole PNG picture");
        }
        const std::size_t length = bigEndian(rest);
        const std::string_view type = rest.substr(4, 4);
        const std::string_view data = rest.substr(8, length);
        // The checksum covers type and data but not the length, and is checked even for chunks
        // that are then skipped.
        if (crcOf(rest.substr(4, 4 + length)) != bigEndian(rest.substr(8 + length))) {
            throw FileError("a damaged PNG picture");
        }
        const bool inPixels = length == 9 && data[8] == IN_PIXELS;
        if (type == "IHDR" && length >= 8) {
            layout.placed.width = bigEndian(data);
            layout.placed.height = bigEndian(data.substr(4));
        } else if (type == "vpAg" && inPixels) {
            layout.page = {0, 0, double(bigEndian(data)), double(bigEndian(data.substr(4)))};
            hasPage = true;
        } else if (type == "oFFs" && inPixels) {
            // Offsets are signed: 0xfffffff6 is read as -10, a picture that begins left of its
            // page.
            layout.placed.x = std::int32_t(bigEndian(data));
            layout.placed.y = std::int32_t(bigEndian(data.substr(4)));
        } else if (type == "IEND") {
            break;
        }
        rest.remove_prefix(FRAME + length);
    }
    if (layout.placed.empty()) {
        throw FileError("a PNG picture without a size");
    }
    if (!hasPage) {
        // Without vpAg the page reaches from the origin to the picture's far corner: 100 wide at x
        // = 20 gives a page 120 wide.
        layout.page = {0, 0, layout.placed.right(), layout.placed.bottom()};
    }
    return layout;
}

Surface decodePicture(std::string_view file) {
    return file.starts_with(PNG_SIGNATURE) ? decodePng(file) : decodeWebp(file);
}

Surface decodeWebp(std::string_view file) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    WebPDecoderConfig config;
    if (WebPInitDecoderConfig(&config) == 0 ||
        WebPGetFeatures(bytes, file.size(), &config.input) != VP8_STATUS_OK) {
        throw FileError("not a WebP picture");
    }
    Surface surface(config.input.width, config.input.height);
    // bgrA means colours multiplied by alpha, as the surface holds them. libwebp writes directly
    // into the surface's memory, which is why the size is read from the header first.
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
    // The encoder reads this memory in place, so the vector has to outlive WebPEncode. argb_stride
    // counts pixels, not bytes.
    picture.argb = straight.data();
    picture.custom_ptr = &file;
    picture.writer = [](const std::uint8_t* bytes, std::size_t length, const WebPPicture* from) {
        static_cast<std::string*>(from->custom_ptr)->append(bytes, bytes + length);
        return 1;
    };
    const bool encoded = WebPEncode(&config, &picture) != 0;
    // Frees what the encoder itself allocated, not `straight`, and comes before the throw so that
    // a failure does not leak it.
    WebPPictureFree(&picture);
    if (!encoded) {
        throw FileError("too large for a WebP picture");
    }
    return file;
}

} // namespace larkmoor
