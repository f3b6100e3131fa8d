/*
 * Checks how the hotkey service moves from one set of bindings to the next, using a fake backend
 * that can refuse to register or release keys. The fixture binds A to toggleHidden; each test
 * changes the bindings or the delivery, presses A, S and D, and compares the actions that fired. A
 * change is prepared first and then committed or rolled back, and a failed one must leave the old
 * bindings working.
 */
#include <PellmoraCore/Hotkeys/ShortcutValidation.h>
#include <PellmoraPlatform/Hotkeys/GlobalHotkeyService.h>
#include <Support/Foundation/Printers.h>
#include <Support/Platform/FakeServices.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

using enum HotkeyAction;
using testing::ElementsAre;
using testing::IsEmpty;

const KeyShortcut keyA{0, ShortcutModifiers::option, "A"};
const KeyShortcut keyS{1, ShortcutModifiers::option, "S"};
const KeyShortcut keyD{2, ShortcutModifiers::option, "D"};

class Hotkeys : public testing::Test {
protected:
    Hotkeys()
    {
        service.setReceiver(GlobalHotkeyService::Receiver{
            .pressed = [this](HotkeyAction action) { fired.push_back(action); }, .keyDown = [](HotkeyAction) {}});
        service.activate({{toggleHidden, keyA}});
    }

    std::vector<HotkeyAction> pressAll()
    {
        for (const KeyShortcut& key : {keyA, keyS, keyD})
            system->press(key);
        // Hands over everything fired since the last call and empties the list, so calls do not
        // mix.
        return std::exchange(fired, {});
    }

    // The service owns the backend; this pointer stays valid only as long as the service does.
    FakeHotkeyBackend* system = new FakeHotkeyBackend;
    GlobalHotkeyService service{std::unique_ptr<GlobalHotkeyBackend>(system)};
    std::vector<HotkeyAction> fired;
};

TEST_F(Hotkeys, AChangeTakesEffectOnlyAtItsCommit)
{
    const auto abandoned = service.prepare({{showAll, keyD}});
    // One change may be pending at a time. After the rollback its token is worthless, so
    // committing it throws too.
    EXPECT_THROW(std::ignore = service.prepare({}), GlobalHotkeyError);
    service.rollback(abandoned);
    EXPECT_THROW(service.commit(abandoned), GlobalHotkeyError);
    EXPECT_EQ(system->registered.size(), 1);

    // searchItems takes over the combination of keyA; the label "Q" makes no difference, as key
    // code and modifiers are the same.
    const auto change = service.prepare({{showAll, keyS}, {searchItems, {keyA.keyCode, keyA.modifiers, "Q"}}});
    EXPECT_THAT(pressAll(), ElementsAre(toggleHidden));
    service.commit(change);
    EXPECT_THAT(pressAll(), ElementsAre(searchItems, showAll));
    EXPECT_EQ(system->registered.at(1), keyA);
}

TEST_F(Hotkeys, ARefusedOrInvalidShortcutLeavesTheOldBindings)
{
    system->takenKeyCodes = {keyD.keyCode};
    // S is free and D is taken, but the two stand or fall together: toggleHidden stays on A.
    EXPECT_THROW(service.activate({{toggleHidden, keyS}, {showAll, keyD}}), GlobalHotkeyError);
    const QString refusal = "系统拒绝注册该快捷键，可能已被占用（10）；原绑定保留。";
    EXPECT_EQ(service.lastError(), refusal);
    EXPECT_EQ(service.activeStatuses().at(showAll), GlobalHotkeyStatus(HotkeyState::Failed{refusal}));
    EXPECT_EQ(service.activeStatuses().at(toggleHidden), GlobalHotkeyStatus(HotkeyState::Registered{keyA}));

    EXPECT_THROW(service.activate({{toggleHidden, keyS}, {showAll, keyS}}), ShortcutValidationError);
    EXPECT_EQ(system->registered.size(), 1);
    EXPECT_THAT(pressAll(), ElementsAre(toggleHidden));
}

TEST_F(Hotkeys, PressesDuringAPauseAreDroppedEvenIfTheyArriveAfterIt)
{
    service.setDeliveryEnabled(false);
    // A copy of the callback plays a press that is still on its way when the pause ends. It must
    // be dropped, while a new press gets through.
    const auto inFlight = system->callbacks.onPressed;
    EXPECT_THAT(pressAll(), IsEmpty());
    service.setDeliveryEnabled(true);
    inFlight(1);
    EXPECT_THAT(pressAll(), ElementsAre(toggleHidden));
}

TEST_F(Hotkeys, AKeyThatTheSystemKeepsIsSilentAndReportedUntilItIsReleased)
{
    system->refusesRelease = true;
    service.activate({});
    EXPECT_THAT(pressAll(), IsEmpty());
    EXPECT_EQ(service.cleanupErrors().size(), 1);
    // The backend may not be finished while it still holds a key; invalidate() tries the release
    // again and then finishes it.
    EXPECT_EQ(system->finishes, 0);

    system->refusesRelease = false;
    service.invalidate();
    EXPECT_THAT(service.cleanupErrors(), IsEmpty());
    EXPECT_EQ(system->finishes, 1);
}

} // namespace
} // namespace Pellmora::Testing
