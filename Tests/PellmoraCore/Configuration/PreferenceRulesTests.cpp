/*
 * Checks three small rule sets that decide from plain values, with no real keyboard, load or
 * clock: which shortcuts may be bound, when a pause for high load ends, and when a temporary show
 * is due to end. Time is passed in as numbers, so the tests never wait.
 */
#include <PellmoraCore/Health/SystemLoadPause.h>
#include <PellmoraCore/Hotkeys/ShortcutValidation.h>
#include <PellmoraCore/Reveal/TemporaryShowExpiry.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

TEST(ShortcutValidation, TheFirstBrokenRuleDecides)
{
    using enum ShortcutValidationError::Kind;
    using Problem = std::optional<ShortcutValidationError::Kind>;
    // The shortcuts are validated for showAll, so its own binding {1, {2}} is no duplicate while
    // that of toggleHidden is. Key code and modifiers decide this, not the label: {0, {2}} clashes
    // although it says Q instead of A.
    const HotkeyBindings existing{{HotkeyAction::toggleHidden, {0, {2}, u"A"_s}},
                                  {HotkeyAction::showAll, {1, {2}, u"S"_s}}};
    // 24 is 16 + 8. Bit 8 alone is known but not enough, so 24 breaks two rules and the unknown
    // bit is reported first.
    const std::pair<KeyShortcut, Problem> cases[] = {
        {{0, {24}, u"A"_s}, unknownModifiers},
        {{0, {8}, u"A"_s}, missingModifier},
        {{128, {1}, u"?"_s}, invalidKey},
        {{55, {4}, u"?"_s}, invalidKey},
        {{2, {4}, u" "_s}, invalidKey},
        {{12, {9}, u"Q"_s}, reserved},
        {{12, {4}, u"Q"_s}, {}},
        {{53, {3}, u"Esc"_s}, reserved},
        {{53, {1}, u"Esc"_s}, {}},
        {{123, {6}, u"←"_s}, reserved},
        {{0, {2}, u"Q"_s}, duplicate},
        {{1, {2}, u"S"_s}, {}},
    };
    for (const auto& [shortcut, expected] : cases) {
        Problem found;
        try {
            ShortcutValidation::validate(shortcut, HotkeyAction::showAll, existing);
        } catch (const ShortcutValidationError& error) {
            found = error.kind();
        }
        EXPECT_EQ(found, expected) << shortcut.keyCode << '/' << shortcut.modifiers.rawValue;
    }
}

TEST(SystemLoadPause, EndsOnlyAfterTenUnbrokenCalmSeconds)
{
    // 60 neither starts a pause nor counts as calm: at second 7 it breaks the calm begun at 2, or
    // the pause would end at 12. NAN at 15 is skipped without breaking the calm begun at 12, which
    // lasts 9 seconds at 21 and 10 at 22.
    const std::tuple<double, int, bool> samples[] = {{60, 0, false}, {70, 1, true},   {50, 2, true},  {60, 7, true},
                                                     {50, 12, true}, {NAN, 15, true}, {50, 21, true}, {50, 22, false}};
    SystemLoadPause pause;
    for (const auto& [cpu, second, paused] : samples) {
        pause.record(cpu, Instant(std::chrono::seconds(second)));
        EXPECT_EQ(pause.paused, paused) << second;
    }
}

TEST(TemporaryShowExpiry, WaitsForTheTimeTheMenuAndThePointer)
{
    using TemporaryShowExpiry::isDue;
    const QRectF screen(0, 0, 1200, 900);
    EXPECT_FALSE(isDue({.shownFor = 14900ms, .duration = 15s}));
    EXPECT_TRUE(isDue({.shownFor = 15s, .duration = 15s}));
    EXPECT_FALSE(isDue({.popupOpen = true}));
    // The pointer at the top edge of the screen holds the items open; 300 points further down it
    // does not.
    EXPECT_FALSE(isDue({.pointer = QPointF(0, 0), .primaryScreen = screen}));
    EXPECT_TRUE(isDue({.pointer = QPointF(0, 300), .primaryScreen = screen}));
}

} // namespace

} // namespace Pellmora
