/*
 * Covers two small helpers of the shelf through recorded callbacks. ShelfItemUpdates keeps the
 * latest published update and, when opened, ends its card, puts the panel away and clicks the
 * hidden item. ShelfApprovalHandBack answers pending approval requests without a decision while no
 * presentation is available, and has to cope with being called again from inside its own answer.
 */
#include <PellmoraFoundation/Literals.h>
#include <PellmoraShelf/Model/ShelfApprovalHandBack.h>
#include <PellmoraShelf/Model/ShelfItemUpdates.h>

#include <gtest/gtest.h>

#include <vector>

namespace Pellmora {
namespace {

class ItemUpdates : public testing::Test {
protected:
    // Above zero it stands for an interaction under way, such as a drag.
    int depth = 0;
    bool pointerOver = true;
    std::vector<QString> calls;
    ShelfItemUpdates updates{{
        .interactionDepth = [this] { return depth; },
        .collapsePresentation = [this] { calls.push_back(u"collapse"_s); },
        .pointerIsOverPanel = [this] { return pointerOver; },
        .setHoverTraySuppressed = [this](bool on) { calls.push_back(on ? u"suppress"_s : u"allow"_s); },
        .openHiddenItem =
            [this](const QUuid& id, Qt::MouseButton button) {
                // Only the first digit of the id is recorded, which is enough to tell the two test
                // items apart.
                calls.push_back(u"open "_s + id.toString(QUuid::WithoutBraces).left(1)
                                + (button == Qt::LeftButton ? u" left"_s : u" other"_s));
            },
        .endActivity = [this](ShelfActivityKind kind) { calls.push_back(u"end "_s + rawValue(kind)); },
    }};
    const QUuid first{u"10000000-0000-0000-0000-000000000000"_s};
    const QUuid second{u"20000000-0000-0000-0000-000000000000"_s};
};

TEST_F(ItemUpdates, OpeningOneClicksTheItemAndEndsItsCard)
{
    updates.open();
    EXPECT_TRUE(calls.empty());

    updates.publish({.id = first, .name = u"Clock"_s});
    updates.publish({.id = second, .name = u"Wi-Fi"_s});
    updates.open();
    EXPECT_EQ(updates.current(), std::nullopt);
    // The second update replaced the first, so item 2 is opened. The order counts: the card ends
    // and the panel collapses before the click, and the hover tray is suppressed because the
    // pointer is over the panel.
    EXPECT_EQ(calls, (std::vector{u"end itemUpdate"_s, u"collapse"_s, u"suppress"_s, u"open 2 left"_s}));
}

TEST_F(ItemUpdates, LeavesTheTrayAloneDuringADrag)
{
    depth = 1;
    updates.publish({.id = first});
    updates.open();
    // With a depth of 1 neither the collapse nor the suppression takes place, but the card still
    // ends and the item is clicked.
    EXPECT_EQ(calls, (std::vector{u"end itemUpdate"_s, u"open 1 left"_s}));
}

/// An agent service whose answer reports its new snapshot at once, as the real one does.
class HandBack : public testing::Test {
protected:
    void answer(const QString& nonce)
    {
        answers.push_back(nonce);
        // The lists are brought up to date before the nested call below, which would otherwise
        // find the answered request still pending and answer it twice.
        pending.removeAll(nonce);
        pending += arriving;
        arriving.clear();
        handBack.handBackInvisible();
    }

    bool available = false;
    QStringList pending;
    QStringList arriving;
    QStringList answers;
    ShelfApprovalHandBack handBack{{.presentationAvailable = [this] { return available; },
                                    .pending = [this] { return pending; },
                                    .answer =
                                        [this](const QString& nonce, ShelfApprovalDecision decision) {
                                            EXPECT_EQ(decision, ShelfApprovalDecision::none);
                                            answer(nonce);
                                        }}};
};

TEST_F(HandBack, AnswersEachPendingRequestOnceInOrderWhileNothingCanShowIt)
{
    pending = {u"a"_s, u"b"_s};
    available = true;
    handBack.handBackInvisible();
    EXPECT_TRUE(answers.isEmpty());

    available = false;
    // Arrives while the first request is being answered, so c joins the list in the middle of the
    // pass. It must be answered after b, and once.
    arriving = {u"c"_s};
    handBack.handBackInvisible();
    EXPECT_EQ(answers, (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_TRUE(pending.isEmpty());

    // A later call still has to work: the nested calls before may not leave the helper believing
    // it is busy.
    pending = {u"d"_s};
    handBack.handBackInvisible();
    EXPECT_EQ(answers.back(), u"d"_s);
}

} // namespace
} // namespace Pellmora
