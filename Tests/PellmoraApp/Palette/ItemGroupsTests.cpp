/*
 * Adds and removes group members and follows the moves that this causes. An addition is accepted
 * or refused at once and stored straight away, while the move on the live bar follows during
 * rest(), so the two layouts can differ until then.
 */
#include <PellmoraApp/Hub/Admission.h>

#include "PaletteRig.h"

namespace Pellmora {
namespace {

using namespace Testing;

class Groups : public PaletteRig {
protected:
    bool add(const QString& name) { return groups().addToGroup(group, runtimeID(name)); }
};

TEST_F(Groups, MembersMoveIntoTheAlwaysHiddenSectionOneAfterAnotherAndStayThere)
{
    EXPECT_EQ(names(groups().groupCandidates()), u"x a b c"_s);
    ASSERT_TRUE(add(u"c"_s));
    ASSERT_TRUE(add(u"a"_s));
    // An item that is already a member is refused.
    EXPECT_FALSE(add(u"a"_s));
    EXPECT_EQ(stored(), u"x c a |  | b spacer group"_s);
    rest();
    EXPECT_EQ(live(), u"x c a |  | b spacer group"_s);
    EXPECT_EQ(stored(), live());
    EXPECT_EQ(names(groups().members(group)), u"c a"_s);
    EXPECT_EQ(names(groups().groupCandidates()), u"x b"_s);

    ASSERT_TRUE(groups().removeFromGroup(group, runtimeID(u"c"_s)));
    rest();
    EXPECT_EQ(groups().groupedRuntimeIDs(), QSet{runtimeID(u"a"_s)});
    // Leaving the group does not move an item: c keeps its place in the always-hidden section.
    EXPECT_EQ(live(), u"x c a |  | b spacer group"_s);
}

TEST_F(Groups, AMemberThatLeavesBeforeItsTurnIsNotMoved)
{
    ASSERT_TRUE(add(u"b"_s));
    ASSERT_TRUE(add(u"c"_s));
    // The move of c is still waiting behind that of b. Only b ends up in the always-hidden
    // section.
    ASSERT_TRUE(groups().removeFromGroup(group, runtimeID(u"c"_s)));
    rest();
    EXPECT_EQ(live(), u"x b | a | spacer c group"_s);
}

TEST_F(Groups, AnAdditionWhoseMoveFailsIsTakenBack)
{
    // First a move that is refused, then one that is cancelled on its way.
    for (const bool letsItBegin : {false, true}) {
        // Undoes the pause that the round before has left behind.
        model().admission().setPaused(false);
        ASSERT_TRUE(add(u"b"_s));
        // Editing is blocked once the move is under way, so in the second round the pause
        // interrupts it. In the first round the clock is not touched, and the pause comes before
        // the move begins.
        ASSERT_TRUE(!letsItBegin || rig.advanceUntil([&] { return model().editingBlocked(); }));
        model().admission().setPaused(true);
        rest();
        EXPECT_TRUE(groups().members(group).isEmpty());
        EXPECT_EQ(stored(), initialLayout);
        EXPECT_EQ(model().errorMessage(), u"没能把项目移到“始终隐藏”，它没有加入项目组。可以再试一次。"_s);
    }
}

TEST_F(Groups, WhileNothingMayMoveOnlyWhatIsAlwaysHiddenCanJoin)
{
    model().admission().setPaused(true);
    EXPECT_FALSE(add(u"b"_s));
    EXPECT_EQ(model().errorMessage(), u"实际整理已暂停。"_s);
    // x already stands in the always-hidden section, so joining needs no move and a pause does not
    // stand in its way.
    EXPECT_TRUE(add(u"x"_s));
    rest();
    EXPECT_EQ(names(groups().members(group)), u"x"_s);
}

} // namespace
} // namespace Pellmora
