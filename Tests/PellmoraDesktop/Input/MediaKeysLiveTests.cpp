/*
 * Checks media keys on a real X11 display, with real key presses and a focused window as the
 * witness. Volume keys are grabbed, and the answer to each press decides whether the window gets
 * it. Brightness keys are only listened to, so they reach the window as well. Key events arrive
 * later, so the tests wait for them.
 */
#include <PellmoraDesktop/Input/X11MediaKeys.h>
#include <PellmoraFoundation/Clock.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/RealInput.h>

#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Pellmora {
namespace {

using namespace Testing;

/// A focused window that counts the volume keys it gets.
class Listener final : public QWidget {
public:
    // Activation is only requested here. The tests wait for it, since keys pressed earlier could
    // go to another window.
    Listener()
    {
        resize(200, 100);
        show();
        activateWindow();
    }

    int volumeUps = 0;
    int brightnessKeys = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        volumeUps += event->key() == Qt::Key_VolumeUp ? 1 : 0;
        brightnessKeys += event->key() == Qt::Key_MonBrightnessUp || event->key() == Qt::Key_MonBrightnessDown ? 1 : 0;
    }
};

TEST(X11MediaKeys, SwallowsAHandledKeyAndReplaysAnUnhandledOne)
{
    const Listener window;
    ASSERT_TRUE(eventually([&] { return window.isActiveWindow(); }));
    SystemClock clock;
    X11MediaKeys keys(clock);
    std::vector<std::pair<MediaKeys::VolumeKey, bool>> pressed;
    bool handles = true;
    QObject::connect(&keys, &MediaKeys::volumeKeyPressed, [&](MediaKeys::VolumeKey key, bool fine) {
        pressed.emplace_back(key, fine);
        // The answer is given while the signal is still being delivered, and applies to the key
        // just reported.
        keys.answer(handles);
    });
    ASSERT_TRUE(keys.grabVolumeKeys());

    RealInput::key(u"XF86AudioRaiseVolume"_s);
    ASSERT_TRUE(eventually([&] { return pressed.size() == 1; }));
    // Nothing marks the absence of an event, so the loop gets 20 turns in which a wrongly replayed
    // key could still arrive.
    for (int turn = 0; turn < 20; ++turn)
        settle();
    EXPECT_EQ(window.volumeUps, 0);

    handles = false;
    // Alt and Shift make the step a fine one, which the second recorded press shows as true.
    RealInput::key(u"alt+shift+XF86AudioRaiseVolume"_s);
    EXPECT_TRUE(eventually([&] { return window.volumeUps == 1; }));
    ASSERT_EQ(pressed.size(), 2U);
    EXPECT_EQ(pressed[1], std::pair(MediaKeys::VolumeKey::up, true));

    // Keys that another program holds can't be taken.
    X11MediaKeys other(clock);
    EXPECT_FALSE(other.grabVolumeKeys());
    keys.releaseVolumeKeys();
    EXPECT_TRUE(other.grabVolumeKeys());
}

TEST(X11MediaKeys, HearsTheBrightnessKeysWithoutTakingThem)
{
    const Listener window;
    ASSERT_TRUE(eventually([&] { return window.isActiveWindow(); }));
    SystemClock clock;
    X11MediaKeys keys(clock);
    int heard = 0;
    QObject::connect(&keys, &MediaKeys::brightnessKeyPressed, [&] { ++heard; });
    ASSERT_TRUE(keys.listenToBrightnessKeys());
    RealInput::key(u"XF86MonBrightnessUp"_s);
    RealInput::key(u"XF86MonBrightnessDown"_s);
    // An ordinary key must not be counted, or heard would pass 2.
    RealInput::key(u"a"_s);
    EXPECT_TRUE(eventually([&] { return heard == 2 && window.brightnessKeys == 2; }));
    keys.stopListeningToBrightnessKeys();
    RealInput::key(u"XF86MonBrightnessUp"_s);
    for (int turn = 0; turn < 20; ++turn)
        settle();
    EXPECT_EQ(heard, 2);
}

} // namespace
} // namespace Pellmora
