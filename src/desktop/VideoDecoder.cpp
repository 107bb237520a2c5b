#include "desktop/VideoDecoder.hpp"

#include "platform/core/Files.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <array>

namespace larkmoor::desktop {

namespace {

template <class T, void (*release)(T**)>
struct Release {
    void operator()(T* object) const { release(&object); }
};
template <class T, void (*release)(T**)>
using Handle = std::unique_ptr<T, Release<T, release>>;

int checked(int result) {
    if (result < 0) {
        std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
        av_strerror(result, reason.data(), reason.size());
        throw FileError(reason.data());
    }
    return result;
}

/// The pictures or the sound of a file, decoded frame by frame.
class Track {
public:
    Track(const std::filesystem::path& file, AVMediaType type) {
        // Named outright: left to guess, FFmpeg would follow a playlist to any file or address.
        AVFormatContext* opened = nullptr;
        checked(avformat_open_input(&opened, ("file:" + file.string()).c_str(),
                                    av_find_input_format("webm"), nullptr));
        format_.reset(opened);
        const AVCodec* codec = nullptr;
        index_ = av_find_best_stream(opened, type, -1, -1, &codec, 0);
        if (exists()) {
            decoder_.reset(avcodec_alloc_context3(codec));
            checked(avcodec_parameters_to_context(decoder_.get(), stream().codecpar));
            checked(avcodec_open2(decoder_.get(), codec, nullptr));
        }
    }

    bool exists() const { return index_ >= 0; }
    double declaredSeconds() const { return double(format_->duration) / AV_TIME_BASE; }
    double secondsOf(const AVFrame& frame) const {
        return double(frame.best_effort_timestamp) * av_q2d(stream().time_base);
    }

    /// False at the end.
    bool read(AVFrame& frame) {
        for (;;) {
            const int result = avcodec_receive_frame(decoder_.get(), &frame);
            if (result != AVERROR(EAGAIN)) {
                return result != AVERROR_EOF && checked(result) == 0;
            }
            feed();
        }
    }

private:
    const AVStream& stream() const { return *format_->streams[index_]; }

    void feed() {
        const Handle<AVPacket, av_packet_free> packet(av_packet_alloc());
        if (av_read_frame(format_.get(), packet.get()) < 0) {
            checked(avcodec_send_packet(decoder_.get(), nullptr));
        } else if (packet->stream_index == index_) {
            checked(avcodec_send_packet(decoder_.get(), packet.get()));
        }
    }

    Handle<AVFormatContext, avformat_close_input> format_;
    Handle<AVCodecContext, avcodec_free_context> decoder_;
    int index_ = -1;
};

using Frame = Handle<AVFrame, av_frame_free>;

Mixer::Samples readSound(const std::filesystem::path& file) {
    Mixer::Samples samples;
    Track track(file, AVMEDIA_TYPE_AUDIO);
    const Frame frame(av_frame_alloc());
    const Handle<SwrContext, swr_free> resampler(swr_alloc());
    while (track.exists() && track.read(*frame)) {
        const Frame converted(av_frame_alloc());
        av_channel_layout_default(&converted->ch_layout, 2);
        converted->sample_rate = Mixer::SAMPLE_RATE;
        converted->format = AV_SAMPLE_FMT_S16;
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
        }
        checked(swr_convert_frame(resampler.get(), converted.get(), frame.get()));
        const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        samples.insert(samples.end(), first, first + std::ptrdiff_t(converted->nb_samples) * 2);
    }
    return samples;
}

class Stream : public VideoStream {
public:
    Stream(const std::filesystem::path& file, Mixer* mixer)
        : pictures_(file, AVMEDIA_TYPE_VIDEO), mixer_(mixer) {
        if (!pictures_.exists() || !pictures_.read(*next_)) {
            throw FileError("it holds no pictures");
        }
        if (mixer_ != nullptr) {
            playback_ = mixer_->play(readSound(file));
        }
    }

    ~Stream() override {
        if (mixer_ != nullptr) {
            mixer_->stop(playback_);
        }
    }

    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    Surface advanceTo(double seconds) override {
        constexpr double LONGEST_LAST_FRAME = 0.5;
        bool isNew = false;
        while (hasNext_ && pictures_.secondsOf(*next_) <= seconds) {
            std::swap(current_, next_);
            hasNext_ = pictures_.read(*next_);
            isNew = true;
        }
        if (!hasNext_ &&
            pictures_.secondsOf(*current_) < pictures_.declaredSeconds() - LONGEST_LAST_FRAME) {
            throw FileError("it is cut off");
        }
        ended_ = !hasNext_ && seconds >= pictures_.declaredSeconds();
        return isNew ? convert(*current_) : Surface();
    }

    bool ended() const override { return ended_; }

private:
    Surface convert(const AVFrame& frame) {
        scaler_.reset(sws_getCachedContext(
            scaler_.release(), frame.width, frame.height, AVPixelFormat(frame.format), frame.width,
            frame.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler_) {
            throw FileError("its pictures are of an unknown kind");
        }
        // The converter writes whole blocks of pixels, so it needs room beyond the row's end.
        const Surface padded(FFALIGN(frame.width, 32), frame.height);
        const std::array<std::uint8_t*, 4> planes{
            reinterpret_cast<std::uint8_t*>(padded.pixels().data())};
        const std::array<int, 4> strides{padded.width() * int(sizeof(Pixel))};
        sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes.data(),
                  strides.data());
        return padded.width() == frame.width
                   ? padded
                   : padded.cropped({0, 0, double(frame.width), double(frame.height)});
    }

    Track pictures_;
    Mixer* mixer_;
    int playback_ = 0;
    Frame current_{av_frame_alloc()};
    Frame next_{av_frame_alloc()};
    bool hasNext_ = true;
    bool ended_ = false;
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> scaler_{nullptr, sws_freeContext};
};

} // namespace

std::unique_ptr<VideoStream> VideoDecoder::open(const std::filesystem::path& file) {
    av_log_set_level(AV_LOG_QUIET); // failures are reported with the file's name
    return std::make_unique<Stream>(file, mixer_);
}

} // namespace larkmoor::desktop
