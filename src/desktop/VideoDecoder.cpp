/*
 * Decodes WebM films with FFmpeg and hands out their pictures by time. Opening a Stream reads the
 * first picture and the whole sound on the caller's thread, then starts a second thread that keeps
 * up to three converted pictures in line. advanceTo takes out those that are due, and the room
 * this makes wakes the thread again. One mutex guards the line, the wanted size and the end state.
 * A failure on the thread is stored as text and thrown to the caller from advanceTo.
 */
#include "desktop/VideoDecoder.hpp"

#include "platform/core/Files.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace larkmoor::desktop {

namespace {

template <class T, void (*release)(T**)>
struct Release {
    // FFmpeg's release functions take the address of a pointer and null it. Here that is the
    // parameter, a local copy.
    void operator()(T* object) const { release(&object); }
};
template <class T, void (*release)(T**)>
using Handle = std::unique_ptr<T, Release<T, release>>;

// Passes on results from zero up and turns FFmpeg's negative codes into a FileError with their
// text.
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
        // Negative if the file has no such stream or no decoder for it. decoder_ then stays null,
        // so read and secondsOf may be called only if exists() is true.
        index_ = av_find_best_stream(opened, type, -1, -1, &codec, 0);
        if (exists()) {
            decoder_.reset(avcodec_alloc_context3(codec));
            checked(avcodec_parameters_to_context(decoder_.get(), stream().codecpar));
            // Two keep up with the films. Each thread holds back one picture at the start, and one
            // for every core made the film's first frame cost two of the game's.
            decoder_->thread_count = 2;
            checked(avcodec_open2(decoder_.get(), codec, nullptr));
        }
    }

    bool exists() const { return index_ >= 0; }
    // FFmpeg gives the duration in microseconds: 2500000 is 2.5 seconds.
    double declaredSeconds() const { return double(format_->duration) / AV_TIME_BASE; }
    // Timestamps count in the stream's own unit: with a time base of 1/1000, 1500 is 1.5 seconds.
    double secondsOf(const AVFrame& frame) const {
        return double(frame.best_effort_timestamp) * av_q2d(stream().time_base);
    }

    /// False at the end.
    bool read(AVFrame& frame) {
        for (;;) {
            // Frames are fetched before packets are fed, because one packet may yield none or
            // several. EAGAIN means that the decoder has nothing to give until it gets more input.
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
        // When no more packets can be read, a null packet tells the decoder to give out the frames
        // it still holds. After those it reports the end, not EAGAIN, so read does not feed it
        // again.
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

// Decodes the whole sound at once into the mixer's format. Without an audio track the result is
// empty, which Mixer::play accepts as a silent playback.
Mixer::Samples readSound(const std::filesystem::path& file) {
    Mixer::Samples samples;
    Track track(file, AVMEDIA_TYPE_AUDIO);
    const Frame frame(av_frame_alloc());
    const Handle<SwrContext, swr_free> resampler(swr_alloc());
    while (track.exists() && track.read(*frame)) {
        // A new frame each time, since swr_convert_frame allocates the buffers of an empty one to
        // fit. The first call also sets the resampler up from the two frames.
        const Frame converted(av_frame_alloc());
        av_channel_layout_default(&converted->ch_layout, 2);
        converted->sample_rate = Mixer::SAMPLE_RATE;
        converted->format = AV_SAMPLE_FMT_S16;
        // The resampler needs to know which speaker each channel is for. If the file gives just a
        // number of channels, the usual layout for that number is taken.
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
        }
        checked(swr_convert_frame(resampler.get(), converted.get(), frame.get()));
        const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        // nb_samples counts per channel, and the two channels alternate in one plane: 1024 samples
        // are 2048 values.
        samples.insert(samples.end(), first, first + std::ptrdiff_t(converted->nb_samples) * 2);
    }
    return samples;
}

/// RGB32 pictures of a video's frames, at a size of their own or the frames'.
class Converter {
public:
    Surface convert(const AVFrame& frame, PictureSize size) {
        if (size.width <= 0 || size.height <= 0) {
            size = {frame.width, frame.height};
        }
        // sws_getCachedContext takes the old context over: it returns it if sizes and formats
        // still match, or else frees it and makes another. Hence release() and not get(), which
        // would leave two owners.
        scaler_.reset(sws_getCachedContext(
            scaler_.release(), frame.width, frame.height, AVPixelFormat(frame.format), size.width,
            size.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler_) {
            throw FileError("its pictures are of an unknown kind");
        }
        // The converter writes whole blocks of pixels, so it needs room beyond the row's end.
        const Surface padded(FFALIGN(size.width, 32), size.height);
        const std::array<std::uint8_t*, 4> planes{
            reinterpret_cast<std::uint8_t*>(padded.pixels().data())};
        const std::array<int, 4> strides{padded.width() * int(sizeof(Pixel))};
        sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes.data(),
                  strides.data());
        return padded.width() == size.width
                   ? padded
                   : padded.cropped({0, 0, double(size.width), double(size.height)});
    }

private:
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> scaler_{nullptr, sws_freeContext};
};

/// Decodes a few pictures ahead on a thread of its own, so that the game's frames only take
/// them. A picture that is due is waited for, so the same moment always shows the same picture.
class Stream : public VideoStream {
public:
    Stream(const std::filesystem::path& file, Mixer* mixer)
        : pictures_(file, AVMEDIA_TYPE_VIDEO), declaredSeconds_(pictures_.declaredSeconds()),
          mixer_(mixer) {
        // Reading one picture here makes a file without any fail on opening, and has the first
        // ready for advanceTo.
        if (!pictures_.exists() || !readNext()) {
            throw FileError("it holds no pictures");
        }
        if (mixer_ != nullptr) {
            playback_ = mixer_->play(readSound(file));
        }
        // Started last: the thread uses pictures_, frame_ and converter_ without a lock, as
        // readNext did above on the caller's thread.
        decoder_ = std::jthread([this](const std::stop_token& stop) { decode(stop); });
    }

    ~Stream() override {
        decoder_.request_stop();
        // Assigning an empty thread joins the old one, so no decoding goes on past this line.
        decoder_ = {};
        if (mixer_ != nullptr) {
            mixer_->stop(playback_);
        }
    }

    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // Returns the latest picture due by the given time, or an empty Surface if none has come due
    // since the last call. With pictures at 0.00, 0.04 and 0.08 in line, 0.05 takes out the first
    // two and returns the second. The size applies to pictures converted from now on; those in
    // line keep theirs.
    Surface advanceTo(double seconds, PictureSize shownAt) override {
        constexpr double LONGEST_LAST_FRAME = 0.5;
        std::unique_lock lock(mutex_);
        shownAt_ = shownAt;
        Surface shown;
        for (;;) {
            // The loop goes on until a later picture heads the line or none will follow, so a slow
            // decoder cannot make it skip one that is due.
            changed_.wait(lock, [this] { return !ahead_.empty() || isDone(); });
            if (ahead_.empty() || ahead_.front().seconds > seconds) {
                break;
            }
            shown = std::move(ahead_.front().surface);
            shownSeconds_ = ahead_.front().seconds;
            ahead_.pop_front();
            changed_.notify_all();
        }
        // Pictures decoded before the failure are shown first.
        if (ahead_.empty() && failure_) {
            throw FileError(*failure_);
        }
        // An empty line here means that decoding is done. Of a declared 10 seconds, a last picture
        // at 9.7 is accepted, while one at 9.2 counts as cut off.
        if (ahead_.empty() && shownSeconds_ < declaredSeconds_ - LONGEST_LAST_FRAME) {
            throw FileError("it is cut off");
        }
        // The last picture stays until the declared length has passed.
        ended_ = ahead_.empty() && seconds >= declaredSeconds_;
        return shown;
    }

    bool ended() const override { return ended_; }

private:
    struct Picture {
        double seconds;
        Surface surface;
    };

    /// Under the lock: no picture will follow those ahead.
    bool isDone() const { return finished_ || failure_.has_value(); }

    /// Converts the next frame and puts it in line. False at the end.
    bool readNext() {
        if (!pictures_.read(*frame_)) {
            return false;
        }
        PictureSize size;
        {
            // The lock is held just to read the size and to add the picture, so that advanceTo is
            // not kept waiting by the decoding between.
            const std::scoped_lock lock(mutex_);
            size = shownAt_;
        }
        Picture picture{pictures_.secondsOf(*frame_), converter_.convert(*frame_, size)};
        const std::scoped_lock lock(mutex_);
        ahead_.push_back(std::move(picture));
        changed_.notify_all();
        return true;
    }

    void decode(const std::stop_token& stop) {
        constexpr std::size_t MOST_AHEAD = 3;
        try {
            for (;;) {
                {
                    std::unique_lock lock(mutex_);
                    // False if a stop is requested while the line is full. The limit also bounds
                    // the memory that waiting pictures take.
                    if (!changed_.wait(lock, stop, [this] { return ahead_.size() < MOST_AHEAD; })) {
                        return;
                    }
                }
                if (!readNext()) {
                    break;
                }
            }
            const std::scoped_lock lock(mutex_);
            finished_ = true;
        } catch (const FileError& error) {
            const std::scoped_lock lock(mutex_);
            failure_ = error.what();
        }
        // Wakes an advanceTo that waits on an empty line, for which no picture will come now.
        changed_.notify_all();
    }

    Track pictures_;
    // Copied out, so that advanceTo need not touch pictures_ while the thread uses it.
    const double declaredSeconds_;
    // Not owned; it must outlive the stream, whose destructor still calls it.
    Mixer* mixer_;
    int playback_ = 0;
    Frame frame_{av_frame_alloc()};
    Converter converter_;

    std::mutex mutex_;
    // The _any kind, because its wait can take a stop token.
    std::condition_variable_any changed_;
    std::deque<Picture> ahead_;
    bool finished_ = false;
    std::optional<std::string> failure_;
    PictureSize shownAt_;
    double shownSeconds_ = 0;
    bool ended_ = false;
    std::jthread decoder_; ///< last, so that it stops before what it uses goes
};

} // namespace

std::unique_ptr<VideoStream> VideoDecoder::open(const std::filesystem::path& file) {
    av_log_set_level(AV_LOG_QUIET); // failures are reported with the file's name
    return std::make_unique<Stream>(file, mixer_);
}

} // namespace larkmoor::desktop
