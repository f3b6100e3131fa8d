/*
 * Runs the X11 hotkey backend against a real X server with simulated key presses. The fixture
 * registers one combination under the number 7, and its callbacks write "down7 " and "up7 " into a
 * string. A test sends keys, waits until the awaited word arrives, and compares the whole string,
 * so a surplus or misplaced event shows as well.
 */
#include <PellmoraPlatform/Hotkeys/GlobalHotkeyError.h>
#include <PellmoraPlatform/Hotkeys/X11GlobalHotkeyBackend.h>
#include <Support/Live/LiveFacilities.h>
#include <Support/Live/RealInput.h>

namespace Pellmora::Testing {
namespace {

const KeyShortcut superAltK{40, ShortcutModifiers::command | ShortcutModifiers::option, "K"};

class X11Hotkeys : public LiveFacilities {
protected:
    X11Hotkeys()
    {
        listen();
        backend.registerShortcut(superAltK, 7);
    }

    void listen()
    {
        backend.setCallbacks({.onPressed = [this](auto id) { heard += u"up%1 "_s.arg(id); },
                              .onKeyDown = [this](auto id) { heard += u"down%1 "_s.arg(id); }});
    }

    QString waitFor(const QString& last)
    {
        EXPECT_TRUE(eventually([&] { return heard.contains(last); }));
        // Returns all that was heard, not just the awaited word, and starts afresh.
        return std::exchange(heard, {});
    }

    X11GlobalHotkeyBackend backend{*x11};
    QString heard;
};

TEST_F(X11Hotkeys, FiresOnceOnReleaseWhileAnotherProgramHasTheFocusWhateverTheLocks)
{
    const auto witness = startWitness();
    // Each lock is toggled twice, which covers one lock, both, the other and none, and leaves the
    // keyboard as it was.
    for (const char* lock : {"Caps_Lock", "Num_Lock", "Caps_Lock", "Num_Lock"}) {
        RealInput::key(lock);
        RealInput::keyDown("super+alt+k");
        EXPECT_EQ(waitFor("down"), "down7 ");
        // The modifiers go up before K, and the release must still be reported once.
        RealInput::keyUp("super+alt");
        RealInput::keyUp("k");
        EXPECT_EQ(waitFor("up"), "up7 ");
    }
    EXPECT_FALSE(witness->output().contains("keycode 45 "));
}

TEST_F(X11Hotkeys, HoldingTheKeysDoesNotRepeat)
{
    int presses = 0;
    const QObject receiver;
    QObject::connect(x11.get(), &X11Connection::eventReceived, &receiver,
                     [&](const xcb_generic_event_t& event) { presses += event.response_type == XCB_KEY_PRESS; });
    RealInput::keyDown("super+alt+k");
    // Waits for the server's automatic repeats, so that the single "down7 " below means something.
    EXPECT_TRUE(eventually([&] { return presses > 3; }));
    RealInput::keyUp("super+alt+k");
    EXPECT_EQ(waitFor("up"), "down7 up7 ");
}

TEST_F(X11Hotkeys, NewCallbacksHearNothingFromBefore)
{
    backend.registerShortcut({38, superAltK.modifiers, "J"}, 8);
    // Blocks without running the event loop, so the events of K can still be waiting when listen()
    // replaces the callbacks.
    ASSERT_EQ(QProcess::execute("xdotool", {"key", "super+alt+k"}), 0);
    listen();
    RealInput::key("super+alt+j");
    EXPECT_EQ(waitFor("up8"), "down8 up8 ");
}

TEST_F(X11Hotkeys, ACombinationThatAnotherProgramHoldsIsRefusedUntilItLetsGo)
{
    // A second connection counts as another program to the X server, which is what makes the two
    // grabs collide.
    const auto otherConnection = X11Connection::open();
    X11GlobalHotkeyBackend other(*otherConnection);
    EXPECT_THAT([&] { other.registerShortcut(superAltK, 1); },
                testing::Throws<GlobalHotkeyError>(
                    testing::Property(&GlobalHotkeyError::kind, GlobalHotkeyError::Kind::registrationFailed)));
    RealInput::key("super+alt+k");
    EXPECT_EQ(waitFor("up"), "down7 up7 ");

    backend.unregister(7);
    // The release must have reached the server by now, since this request travels over the other
    // connection.
    EXPECT_NO_THROW(other.registerShortcut(superAltK, 1));
}

} // namespace
} // namespace Pellmora::Testing
