#include <PellmoraApp/Discovery/MenuBarReindexer.h>
#include <PellmoraApp/Layout/Mirror/LayoutMirrorPresenter.h>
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
    const LayoutMirrorPresenter mirror(model());
    const auto note = [&] { return mirror.describe()["readingNote"].toString(); };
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

} // namespace
} // namespace Pellmora::Testing
