/*
 * Checks the desktop side of the game: language choice, sound and video, the window, sharing,
 * rating and the browser. SDL runs on its dummy drivers, so neither a screen nor a sound card is
 * needed. The audio tests count the samples that leave the mixer; the window tests feed SDL events
 * in and watch the stage. The driver variables have to be set before a mixer or window is made.
 */
#include "desktop/DesktopServices.hpp"
#include "desktop/Locale.hpp"
#include "desktop/VideoDecoder.hpp"
#include "desktop/Window.hpp"
#include "platform/display/Video.hpp"
#include "platform/input/Input.hpp"
#include "support/Support.hpp"

#include <SDL_mixer.h>

#include <atomic>

namespace larkmoor::desktop {
namespace {

TEST(Locale, GivesTheGamesLanguageCode) {
    // Encoding and modifier are cut off first. For Chinese the region or script decides: TW, HK
    // and Hant give zh-TW, a bare zh gives zh-CN. The last row gives xu and not the fi that the
    // first two letters of fil would suggest.
    const std::vector<std::pair<std::string, std::string>> codes{
        {"it_IT.UTF-8", "it"},    {"de-AT", "de"},
        {"zh_TW.UTF-8", "zh-TW"}, {"zh_HK", "zh-TW"},
        {"zh_CN", "zh-CN"},       {"zh-Hant", "zh-TW"},
        {"zh", "zh-CN"},          {"ca@valencia", "ca"},
        {"C.UTF-8", "en"},        {"", "en"},
        {"fil_PH", "xu"},
    };
    for (const auto& [locale, code] : codes) {
        EXPECT_EQ(languageCodeOf(locale), code) << locale;
    }
}

TEST(Locale, FollowsTheUsualOrderOfTheEnvironment) {
    struct Case {
        std::string language, all, messages, lang;
        std::vector<std::string> preferred;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG. LANGUAGE is a list put in front of the
    // one that wins: de:en with it_IT gives de, en, it-IT. Its empty and C entries are skipped.
    const std::vector<Case> cases{
        {"", "de_DE.UTF-8", "", "it_IT.UTF-8", {"de-DE"}},
        {"", "", "fr_CA.UTF-8@euro", "it_IT.UTF-8", {"fr-CA"}},
        {"", "", "", "it_IT.UTF-8", {"it-IT"}},
        {"de:en", "", "", "it_IT.UTF-8", {"de", "en", "it-IT"}},
        {"pt_BR:C::ar_EG", "es_ES", "", "", {"pt-BR", "ar-EG", "es-ES"}},
        // A C locale prefers no language; nor does what it overrides.
        {"", "C", "", "it_IT.UTF-8", {}},
        {"", "", "POSIX", "it_IT.UTF-8", {}},
        {"", "", "", "C.UTF-8", {}},
        {"fi", "C", "", "", {"fi"}},
        {"", "", "", "", {}},
    };
    // Runs parallel to the values below, so both must keep the same order. Each case sets or
    // unsets all four, and nothing is left over from the case before.
    const std::array variables{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    for (const Case& test : cases) {
        const std::array values{&test.language, &test.all, &test.messages, &test.lang};
        for (std::size_t i = 0; i < variables.size(); ++i) {
            // An empty value counts as unset, so some cases set it empty and others unset it.
            values[i]->empty() && i % 2 == 0 ? unsetenv(variables[i])
                                             : setenv(variables[i], values[i]->c_str(), 1);
        }
        EXPECT_EQ(preferredLanguages(), test.preferred)
            << test.language << ' ' << test.all << ' ' << test.messages << ' ' << test.lang;
    }
}

/// A mixer on SDL's stand-in for a sound card, with an ear on what comes out.
class Listening : public PlatformTest {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The mixer is made here and not with the fixture, since SDL reads the driver's name when
        // audio starts.
        mixer.emplace();
        // Called by SDL from its audio thread, so the counter is atomic. The lambda captures
        // nothing, as SDL takes a plain function pointer, and gets the counter as its argument.
        const auto listen = [](void* counter, Uint8* bytes, int length) {
            const std::span samples(reinterpret_cast<const std::int16_t*>(bytes),
                                    std::size_t(length) / 2);
            *static_cast<std::atomic<long>*>(counter) +=
                std::ranges::count_if(samples, [](int sample) { return std::abs(sample) > 100; });
        };
        Mix_SetPostMix(listen, &heard_);
    }

    // The counter is declared after the mixer and so destroyed before it; the hook must be gone by
    // then.
    void TearDown() override { Mix_SetPostMix(nullptr, nullptr); }

    /// Waits for the mixer to fall silent.
    double secondsHeard() {
        while (Mix_Playing(-1) > 0) {
            SDL_Delay(5);
        }
        // Taking the count also resets it, so each call covers the time since the last one. Two
        // samples, left and right, make up one moment, hence the factor 2. Quiet samples are not
        // counted, so the result is a little short of the real length.
        return double(heard_.exchange(0)) / (2 * Mixer::SAMPLE_RATE);
    }

    SoundFile tone{"tone", readFile(assets / "tone.mp3")};
    std::optional<Mixer> mixer;

private:
    std::atomic<long> heard_ = 0;
};

TEST_F(Listening, TheMixerLoopsOverlapsStopsAndMutes) {
    mixer->play(tone, 3);
    EXPECT_NEAR(secondsHeard(), 0.6, 0.05);

    // So many repeats keep both sounds running while the channels are counted.
    const int first = mixer->play(tone, 1000);
    mixer->play(tone, 1000);
    EXPECT_EQ(Mix_Playing(-1), 2);
    mixer->stop(first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    mixer->stopAll();
    // Throws away what was heard so far, or the muted sound below would not measure 0.
    secondsHeard();

    mixer->setMasterVolume(0);
    mixer->play(tone, 1);
    EXPECT_EQ(secondsHeard(), 0);
}

TEST_F(Listening, AVideoShowsItsPicturesOnTimeAndPlaysItsSound) {
    auto& video = stage().addChild(std::make_shared<Video>());
    video.play(assetPath("film.webm"), telling<Bound<bool>>("ended"));
    game.wait(0.9);
    // The mask keeps the upper half of each colour channel, which leaves room for compression:
    // 0xfa0305 would count as 0xf00000.
    EXPECT_EQ(colourAt(799, 449) & 0xf0f0f0, 0xf00000U);
    game.wait(1);
    EXPECT_EQ(colourAt(0, 0) & 0xf0f0f0, 0x0000f0U);
    EXPECT_THAT(story, IsEmpty());
    game.wait(0.2);
    EXPECT_THAT(story, ElementsAre("ended"));

    VideoDecoder decoder(&*mixer);
    auto stream = decoder.open(assets / "film.webm");
    EXPECT_NEAR(secondsHeard(), 2, 0.1);
    stream = decoder.open(assets / "film.webm");
    // Dropping the stream must also end its sound, long before the film is over.
    stream.reset();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(Mixer, IsSilentWithoutASoundCard) {
    // SDL knows no such driver, so opening the sound fails, and every call on the mixer must still
    // return.
    SDL_setenv("SDL_AUDIODRIVER", "none-such", 1);
    const auto play = [] {
        Mixer mixer;
        mixer.stop(mixer.play({"tone", readFile(FIXTURE_ASSETS "/tone.mp3")}, 1));
        mixer.setMasterVolume(0);
    };
    EXPECT_THAT(logOf(play), HasSubstr("without sound"));
}

struct Desktop : testing::Test, Owner {
    Desktop() { SDL_setenv("SDL_VIDEODRIVER", "dummy", 1); }

    // Declared before the game, whose data folder it provides.
    TempFolder data;
    playtest::Playtest game{{.dataFolder = data.path(), .start = [] {}}};
};

TEST_F(Desktop, TheWindowHandsOnMouseAndKeysInStageUnits) {
    Window window(false);
    std::vector<Point> taps;
    std::vector<Key> keys;
    run().stage().listen(events::TAP,
                         {this, [&](Event& event) { taps.push_back(event.position); }});
    run().stage().listen(events::KEY_DOWN,
                         {this, [&](Event& event) { keys.push_back(event.key); }});

    SDL_Event event{};
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 960;
    event.button.y = 180;
    // The event is a union whose type shares its place with the button's, so setting it leaves the
    // position alone. Press and release together make one tap at 960 * 0.625 = 600 and 180 * 0.625
    // = 112.5.
    for (const bool pressed : {true, false}) {
        event.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
        window.handle(event);
    }
    ASSERT_EQ(taps.size(), 1U);
    EXPECT_LT(distance(taps[0], {600, 112.5}), 1);

    event = {};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_LEFT;
    // The second event is a held key repeating, which must not count as another press.
    for (const int repeat : {0, 1}) {
        event.key.repeat = Uint8(repeat);
        window.handle(event);
    }
    EXPECT_THAT(keys, ElementsAre(Key::Left));
}

TEST_F(Desktop, SharingCopiesToTheClipboardAndSaysSoForAWhile) {
    const Window window(false);
    ClipboardSharing().share("Larkmoor", "https://example.org");
    // SDL hands over a copy that has to be given back with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> copied(SDL_GetClipboardText(), SDL_free);
    EXPECT_STREQ(copied.get(), "Larkmoor https://example.org");
    game.wait(1);
    EXPECT_EQ(run().stage().children().size(), 1U);
    game.wait(3);
    EXPECT_THAT(run().stage().children(), IsEmpty());
}

TEST_F(Desktop, TheRateDialogRemembersItsAnswer) {
    RatingWindow rating(game.device().browser);
    EXPECT_EQ(rating.state(), RatingState::Unasked);
    for (const auto& [button, state] :
         {std::pair("rateLater", RatingState::Later), std::pair("rateNever", RatingState::Declined),
          std::pair("rateNow", RatingState::Rated)}) {
        rating.showRateDialog();
        // A second call must not stack another dialog: one tap has to empty the stage.
        rating.showRateDialog();
        game.tap(button);
        EXPECT_THAT(run().stage().children(), IsEmpty());
        // The state is read after a restart, so it must come from what was stored. Each answer
        // replaces the one before.
        game.restart();
        EXPECT_EQ(rating.state(), state);
    }
    EXPECT_THAT(game.device().browser.opened, ElementsAre(HasSubstr("larkmoor")));
}

TEST_F(Desktop, OnlyWebAndStoreAddressesReachTheBrowser) {
    RecordingBrowser& browser = game.device().browser;
    // The address with a space is refused although its scheme is a web one.
    for (const char* address : {"file:///etc/passwd", "--help", "", "javascript:x", "https://a b",
                                "https://example.org", "market://details?id=x"}) {
        browser.open(address);
    }
    EXPECT_THAT(browser.opened, ElementsAre("https://example.org", "market://details?id=x"));
}

} // namespace
} // namespace larkmoor::desktop
