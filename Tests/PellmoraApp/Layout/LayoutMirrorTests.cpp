#include <PellmoraApp/Arrangement/ItemRelocation.h>
#include <PellmoraApp/Discovery/MenuBarReindexer.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Layout/Mirror/LayoutMirrorPresenter.h>
#include <PellmoraApp/Shell/LayoutPresenters.h>
#include <PellmoraCore/Localization/L10n.h>
#include <Support/App/LayoutScene.h>

namespace Pellmora::Testing {
namespace {

struct LayoutMirror : LayoutScene, testing::WithParamInterface<LayoutMode> {};

/// While the bar is read after items came or went, a drop is refused; the mirror says so before anyone tries, and
/// what follows the read.
TEST_P(LayoutMirror, SaysThatTheBarIsBeingReadAndWhatComesNext)
{
    preferences.layoutMode = GetParam();
    start(u"a|b|c");
    const auto mirror = LayoutPresenters::mirror(model());
    const auto note = [&] { return mirror->describe()["readingNote"].toString(); };
    EXPECT_EQ(note(), QString());

    rig.bar.add(u"org.example.newcomer"_s, u"newcomer"_s);
    ASSERT_TRUE(rig.advanceUntil([&] { return model().reindexer().reading(); }, 10s));
    const QString next = GetParam() == LayoutMode::live ? u"读完后会把项目放回保存的分区。"_s
                                                        : u"读完后，“按需布局”一行会显示是否需要整理。"_s;
    EXPECT_EQ(note(), u"正在读取菜单栏项目 · "_s + next);

    ASSERT_TRUE(rig.advanceUntil([&] { return !model().reindexer().reading(); }, 30s));
    EXPECT_EQ(note(), QString());
}

INSTANTIATE_TEST_SUITE_P(EachMode, LayoutMirror, testing::Values(LayoutMode::onDemand, LayoutMode::live));

struct MirrorParts : LayoutScene {
    /// The section's tiles, by the letters of the items they show; "?" for one that is none of them, such as the clock.
    [[nodiscard]] QString row(const LayoutMirrorPresenter& mirror, ItemRegion region) const
    {
        const QString names = u"abc"_s;
        QString letters;
        for (const MirrorTile& tile : mirror.strip(region).tiles()) {
            const auto letter = std::ranges::find_if(names, [&](QChar each) { return runtimeID(each) == tile.id; });
            letters += letter != names.end() ? *letter : u'?';
        }
        return letters;
    }
};

/// The hub says nothing of what changes in its parts, so the mirror hears each part that it shows by itself.
TEST_F(MirrorParts, FollowsADropAndTheReadsAfterItWhileTheHubIsQuiet)
{
    start(u"a|b|c");
    const auto mirror = LayoutPresenters::mirror(model());
    const QSignalBlocker quietHub(&model());
    ASSERT_EQ(row(*mirror, ItemRegion::visible), u"c?"_s); // The clock is the last.

    ASSERT_TRUE(
        model().relocation().relocate(runtimeID(u'c'), DropAnchors::Item{runtimeID(u'a')}, RelocationSide::right));
    EXPECT_EQ(row(*mirror, ItemRegion::alwaysHidden), u"ac"_s) << "The drop is shown where it landed at once.";

    ASSERT_TRUE(rig.advanceUntil([&] { return live() == u"ac|b|"_s; }));
    rig.finishOperations();
    EXPECT_EQ(row(*mirror, ItemRegion::alwaysHidden), u"ac"_s);
    EXPECT_EQ(row(*mirror, ItemRegion::visible), u"?"_s);
}

} // namespace
} // namespace Pellmora::Testing
