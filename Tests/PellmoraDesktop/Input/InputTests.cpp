/*
 * Checks that taps can come and go while an event is being delivered, that the hub's demand
 * follows the taps that exist, and that key codes translate both ways.
 */
#include <PellmoraDesktop/Input/KeyCodes.h>
#include <Support/Desktop/FakeFacilities.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

using enum InputEventType;

TEST(EventHub, HandlersMayEndAndAddTapsDuringAnEvent)
{
    FakeEventHub hub;
    std::unique_ptr<EventTap> first, second, third;
    std::string heard;
    first = hub.addTap({keyDown}, [&](const InputEvent&) {
        first.reset();
        // The handler goes on using its captures after its own tap has ended, so the hub has to
        // keep it alive until it returns. The second tap must not hear this event any more, and
        // the third not yet.
        second.reset();
        third = hub.addTap({keyDown}, [&](const InputEvent&) { heard += '3'; });
        heard += '1';
    });
    second = hub.addTap({keyDown}, [&](const InputEvent&) { heard += '2'; }, TapMode::swallowLeftClicks);

    hub.post({.type = keyUp});
    hub.post({.type = keyDown});
    EXPECT_EQ(heard, "1");
    hub.post({.type = keyDown});
    EXPECT_EQ(heard, "13");
    EXPECT_FALSE(hub.demand().swallowsLeftClicks);
}

TEST(EventHub, ARefusedTapLeavesNoDemand)
{
    FakeEventHub hub;
    hub.refusesTaps = true;
    EXPECT_EQ(hub.addTap({mouseMoved}, [](const InputEvent&) {}), nullptr);
    EXPECT_EQ(hub.demand().types, InputEventTypes());
}

TEST(KeyCodes, TranslateBothWaysWithoutCollisions)
{
    for (std::uint16_t stored = 0; stored < 256; ++stored) {
        if (const auto native = KeyCodes::toX11(stored))
            EXPECT_EQ(KeyCodes::fromX11(*native), stored);
    }
    // X11 codes on Linux are the kernel's plus 8, so A is 30 + 8.
    EXPECT_EQ(KeyCodes::toX11(0), 38); // A
    EXPECT_EQ(KeyCodes::toX11(49), 65); // Space
    EXPECT_EQ(KeyCodes::fromX11(0), std::nullopt);
    // 294 must not be cut to eight bits, which would make it 38, the A key.
    EXPECT_EQ(KeyCodes::fromX11(256 + 38), std::nullopt);
}

} // namespace
} // namespace Pellmora::Testing
