/*
 * Checks how a preset is turned into a layout and how triggers switch between presets. The layout
 * tests write items as single letters: a saved layout and a preset go in, and the resulting
 * entries are drawn as one string with a part for each region. The activation tests feed
 * successive sets of firing triggers to one object that remembers earlier calls, so the order of
 * calls within a test matters.
 */
#include <PellmoraCore/Presets/PresetActivation.h>
#include <PellmoraCore/Presets/PresetRules.h>
#include <Support/Foundation/Printers.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using enum ItemRegion;

/// One item for each letter.
std::vector<KeyedItem> items(const QString& letters)
{
    std::vector<KeyedItem> result;
    for (const QChar letter : letters)
        result.push_back({u"app"_s, letter});
    return result;
}

// Entries run from always hidden to visible. Their logical ids are new each time, so a preset can
// match them only by bundle identifier and item key.
std::vector<LayoutEntry> layout(const QString& alwaysHiddenItems, const QString& hiddenItems,
                                const QString& visibleItems)
{
    std::vector<LayoutEntry> saved;
    for (const auto& [letters, region] :
         {std::pair{alwaysHiddenItems, alwaysHidden}, {hiddenItems, hidden}, {visibleItems, visible}}) {
        for (const KeyedItem& item : items(letters))
            saved.push_back(
                {{.logicalID = QUuid::createUuid(), .bundleIdentifier = item.bundleIdentifier, .itemKey = item.itemKey},
                 region});
    }
    return saved;
}

/// The entries as "always hidden|hidden|visible".
QString picture(const std::vector<LayoutEntry>& entries)
{
    // Reading a region that is missing from the map creates an empty string, so both bars are
    // always drawn. Every entry must have an item key.
    std::map<ItemRegion, QString> letters;
    for (const LayoutEntry& entry : entries)
        letters[entry.region] += *entry.identity.itemKey;
    return letters[alwaysHidden] + u'|' + letters[hidden] + u'|' + letters[visible];
}

TEST(PresetRules, NamedItemsGoFirstAndTheRestFollowTheRuleForOthers)
{
    // b is saved twice, and g becomes a group that holds m. The preset's m, a group member, and x,
    // which is not saved, are dropped. One b goes to visible as named; the other follows a and g
    // into hidden, after the named d.
    auto saved = layout(u"a"_s, u"bcm"_s, u"dbg"_s);
    saved.back().palette = PaletteItem{PaletteItem::Group{.members = items(u"m"_s)}};
    Preset preset(QUuid::createUuid(), {}, {.visible = items(u"cbmx"_s), .hidden = items(u"d"_s)});

    EXPECT_EQ(picture(PresetRules::entries(preset, saved)), u"|dabg|cb"_s);
    // The picture sorts by region, so the order of the list itself is checked here: hidden comes
    // before visible.
    EXPECT_EQ(PresetRules::entries(preset, saved).front().region, hidden);
    // Three entries follow the rule for others, a, b and g, yet the count is 2.
    EXPECT_EQ(PresetRules::othersCount(preset, saved), 2);
    // With this built-in preset, a stays out because it was saved as always hidden.
    preset.builtIn = Preset::BuiltIn::macOSDefaults;
    EXPECT_EQ(picture(PresetRules::entries(preset, saved)), u"|dbg|cb"_s);
    preset.others.reset();
    EXPECT_EQ(picture(PresetRules::entries(preset, saved)), u"|d|cb"_s);
    EXPECT_EQ(PresetRules::othersCount(preset, saved), 0);
}

TEST(PresetRules, AddedItemsJoinTheirUsualNeighbours)
{
    // "dc" becomes "dabc": d and c keep the preset's order, and a and b slip in before c, their
    // saved neighbour. In "ax", x stays hidden although it was saved as visible. Where the preset
    // lacks x, it is not added.
    const auto saved = layout({}, u"abcd"_s, u"x"_s);
    for (const auto& [before, after] : {std::pair{u"c"_s, u"abcd"_s}, {u"dc"_s, u"dabc"_s}, {u"ax"_s, u"abcdx"_s}}) {
        const Preset preset(QUuid::createUuid(), {}, {.hidden = items(before)});
        EXPECT_EQ(PresetRules::addingItemsNormally(hidden, preset, saved).items(hidden), items(after));
    }
}

struct Activation : testing::Test {
    using Change = PresetActivation::Change;

    PresetActivation activation;
    // The preset in use before any trigger fires, to be restored when the last one stops.
    const QUuid own = QUuid::createUuid();
    const PresetActivation::Firing first{QUuid::createUuid(), QUuid::createUuid()};
    const PresetActivation::Firing second{QUuid::createUuid(), QUuid::createUuid()};
};

TEST_F(Activation, EarlierPresetsComeBackAsTriggersStop)
{
    // When both fire, the later in the list wins. Once second stops, first comes back; when first
    // stops while second is applied, nothing changes. With no trigger left, the preset from before
    // the first call returns.
    EXPECT_EQ(activation.reconcile({first, second}, own), Change{second.preset});
    EXPECT_EQ(activation.reconcile({first}, second.preset), Change{first.preset});
    EXPECT_EQ(activation.reconcile({first, second}, first.preset), Change{second.preset});
    EXPECT_EQ(activation.reconcile({second}, second.preset), std::nullopt);
    EXPECT_EQ(activation.reconcile({}, second.preset), Change{own});
}

TEST_F(Activation, AChoiceByHandStandsUntilTheTriggerFiresAnew)
{
    EXPECT_EQ(activation.reconcile({first}, std::nullopt), Change{first.preset});
    // After this, first may go on firing without effect, and its stopping does not restore
    // anything either. It has to be absent from one call before it can apply its preset again.
    activation.relinquish();
    EXPECT_EQ(activation.reconcile({first}, own), std::nullopt);
    EXPECT_EQ(activation.reconcile({}, own), std::nullopt);
    EXPECT_EQ(activation.reconcile({first}, own), Change{first.preset});
}

} // namespace
} // namespace Pellmora
