/*
 * Checks how a saved entry finds its running menu bar item, and how separators of other menu bar
 * managers are recognised. Matching weighs the observed items against all saved entries and gives
 * a match only when neither side leaves a choice; otherwise it says missing or ambiguous. The
 * cases run through one table, so a new rule needs only a new row.
 */
#include <PellmoraCore/Layout/IdentityMatcher.h>
#include <PellmoraCore/Layout/MenuBarManagers.h>

namespace Pellmora {
namespace {

using Text = std::optional<QString>;

// Takes the key first because most rows give only that, whereas ItemIdentity itself holds the
// stable identifier before the key.
ItemIdentity saved(Text key, Text stable = {})
{
    return {QUuid::createUuid(), "app", std::move(stable), std::move(key)};
}

ObservedItem running(Text key, Text stable = {}, const QString& application = "app")
{
    return {QUuid::createUuid(), 1, "launch", application, std::move(stable), std::move(key)};
}

TEST(IdentityMatcher, BindsOnlyWhenTheEvidenceSinglesOutOneItemForOneEntry)
{
    using namespace IdentityMatches;
    const auto battery = running("battery");
    const auto wifi = running("wifi", "stable");
    // others lists the entries besides the one being matched. An entry with a stable identifier
    // does not compete for a key, and an empty key counts as no key, which leaves only the last
    // resort: one item and one entry for the application.
    const struct {
        const char* name;
        ItemIdentity identity;
        QList<ObservedItem> observed;
        QList<ItemIdentity> others;
        IdentityMatch expected;
    } cases[] = {
        {"by key", saved("battery"), {wifi, battery}, {}, Matched{battery}},
        {"stable identifier over key", saved("battery", "stable"), {wifi, battery}, {}, Matched{wifi}},
        {"application not running", saved("battery"), {running("battery", {}, "other")}, {saved("battery")}, Missing{}},
        {"item not running", saved("battery"), {wifi}, {}, Missing{}},
        {"two items", saved("battery"), {battery, running("battery")}, {}, Ambiguous{}},
        {"two entries", saved("battery"), {battery}, {saved("battery")}, Ambiguous{}},
        {"a stable entry claims no key", saved("battery"), {battery}, {saved("battery", "x")}, Matched{battery}},
        {"the only item", saved(""), {battery}, {}, Matched{battery}},
        {"one of two items", saved({}), {battery, wifi}, {}, Ambiguous{}},
        {"one of two entries", saved({}), {battery}, {saved("wifi")}, Ambiguous{}},
    };
    for (const auto& [name, identity, observed, others, expected] : cases) {
        EXPECT_EQ(IdentityMatcher::match(identity, observed, others + QList{identity}), expected) << name;
        // An entry that is not in the list of saved entries must never be bound, however clear the
        // evidence is.
        EXPECT_FALSE(std::holds_alternative<Matched>(IdentityMatcher::match(identity, observed, others))) << name;
    }
}

TEST(MenuBarManagers, ADividerIsAManagersItemWithoutLettersOrDigits)
{
    const QString manager = "com.dwarvesv.minimalbar";
    for (const QString title : {"|", "•", " - "})
        EXPECT_TRUE(MenuBarManagers::isSectionControl(manager, title));
    // 𠀀 is a letter outside the basic plane and takes two UTF-16 units, so the title has to be
    // examined by code point. An empty title is no divider either.
    for (const QString title : {"", "|a", "7", "𠀀"})
        EXPECT_FALSE(MenuBarManagers::isSectionControl(manager, title));
    EXPECT_FALSE(MenuBarManagers::isSectionControl(manager + ".helper", "|"));
}

} // namespace
} // namespace Pellmora
