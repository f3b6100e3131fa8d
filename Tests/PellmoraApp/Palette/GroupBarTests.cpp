/*
 * Opens the bar that shows the members of a group, by click and by hover, and checks when it
 * closes and what it lists. The group is the one that PaletteRig sets up, and it starts without
 * members.
 */
#include <PellmoraApp/Palette/GroupBar.h>
#include <PellmoraApp/SecondaryBar/SecondaryBar.h>
#include <PellmoraViews/ViewPanel.h>
#include <Support/Views/Gallery.h>

#include "PaletteRig.h"

namespace Pellmora {
namespace {

using namespace Testing;

class GroupsBar : public PaletteRig {
protected:
    [[nodiscard]] SecondaryBar& bar() const { return model().secondaryBar(); }
    void click() const { palette().click(group, PaletteClick::primary); }
    void hover() const { model().groupBar().toggleGroupBar(group, true); }

    // Joining may move the item on the bar, so this waits until the move is done before the test
    // goes on.
    void add(const QString& name)
    {
        ASSERT_TRUE(groups().addToGroup(group, runtimeID(name)));
        rest();
    }
};

TEST_F(GroupsBar, AClickClosesItUnlessAHoverHasOnlyJustOpenedIt)
{
    add(u"x"_s);
    hover();
    // A click 300 ms after the hover that opened the bar leaves it open. After 600 ms it closes
    // the bar, and the second hover in between neither closes it nor starts that time again.
    rig.bar.clock.advance(300ms);
    click();
    EXPECT_EQ(bar().shownGroup(), group);
    rig.bar.clock.advance(300ms);
    hover();
    EXPECT_EQ(bar().shownGroup(), group);
    click();
    EXPECT_FALSE(bar().panel().isVisible());
}

TEST_F(GroupsBar, FollowsTheMembersAndGoesWithTheGroup)
{
    add(u"a"_s);
    click();
    add(u"x"_s);
    ASSERT_EQ(bar().panel().items().size(), 2);
    // Members are listed in the order in which they joined: a comes first although x stands to its
    // left on the menu bar.
    EXPECT_EQ(bar().panel().items().first().id, runtimeID(u"a"_s));
    EXPECT_NEAR(bar().panel().frame().center().x(), statusItem(group).frame()->center().x(), 1);
    Gallery::capture(ViewDriver(bar().panel().host()), u"group-bar"_s);

    palette().removePaletteItem(group);
    EXPECT_FALSE(bar().panel().isVisible());
    rest();
    // Removing the group does not send its members back, so a stays in the always-hidden section.
    EXPECT_EQ(live(), u"x a |  | b spacer c"_s);
}

TEST_F(GroupsBar, OnlyAClickIsToldThatNoMemberIsRunning)
{
    // Adds a member that is not on the fake bar, so the group is not empty but has nothing to
    // show.
    palette().updatePalette(group, [](PaletteItem& item) { item.group()->add({u"org.example.gone"_s, u"gone"_s}); });
    QStringList refusals;
    QObject::connect(&model(), &AppModel::openRefused, [&](const QString& sentence) { refusals.append(sentence); });
    hover();
    EXPECT_TRUE(refusals.isEmpty());
    click();
    EXPECT_EQ(refusals, QStringList{u"这个项目组里还没有项目。按住 Option 点击或右键点击它，可以把项目加进来。"_s});
    EXPECT_FALSE(bar().panel().isVisible());
}

} // namespace
} // namespace Pellmora
