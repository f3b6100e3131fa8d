/*
 * Tests how GuardedQuit turns a request to quit into a grant or a refusal. The fixture plays the
 * participants: it is settled until it is no longer busy, is asked about conditions that are not
 * in order, and may be told to recover. request and answer also let the waiting tasks run, so each
 * test reads as a dialogue whose steps are kept in asked, recovered and replies.
 */
#include <PellmoraApp/Shell/GuardedQuit.h>
#include <PellmoraFoundation/Tasks/Completion.h>
#include <Support/Foundation/Await.h>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ExitCondition;

class GuardedQuitTest : public testing::Test, public ExitParticipants {
protected:
    GuardedQuitTest()
    {
        QObject::connect(&quit, &GuardedQuit::granted, [this] { replies.push_back(true); });
        QObject::connect(&quit, &GuardedQuit::refused, [this] { replies.push_back(false); });
    }

    // Each call works off one busy pass, so a value of 3 takes three calls to reach 0. A false
    // result leads to the question about sections.
    Task<bool> settle() override
    {
        busyPasses = std::max(0, busyPasses - 1);
        co_return showsAll;
    }

    bool isBusy() const override { return busyPasses > 0; }
    bool isUnsettled(ExitCondition condition) const override { return unsettled.contains(condition); }

    Task<RecoveryExitChoice> ask(ExitCondition condition) override
    {
        asked.push_back(condition);
        // A new completion for each question keeps an earlier answer from settling this one.
        question = {};
        return question.wait();
    }

    void recover(ExitCondition condition) override
    {
        // Recovery may begin only after the work under way has been settled.
        EXPECT_FALSE(isBusy());
        recovered.push_back(condition);
    }

    void request()
    {
        quit.request();
        Testing::settle();
    }

    void answer(RecoveryExitChoice choice)
    {
        question.resolve(choice);
        Testing::settle();
    }

    int busyPasses = 0;
    bool showsAll = true;
    std::set<ExitCondition> unsettled;
    std::vector<ExitCondition> asked;
    std::vector<ExitCondition> recovered;
    std::vector<bool> replies;
    Completion<RecoveryExitChoice> question;
    GuardedQuit quit{*this};
};

TEST_F(GuardedQuitTest, SettlesUntilNothingIsBusyAndQuitsWithoutAsking)
{
    busyPasses = 3;
    request();
    EXPECT_EQ(busyPasses, 0);
    EXPECT_THAT(asked, IsEmpty());
    EXPECT_THAT(replies, ElementsAre(true));
}

TEST_F(GuardedQuitTest, AsksAboutEachConditionOnceHoweverOftenItIsRequested)
{
    showsAll = false;
    unsettled = {fixture};
    request();
    // A second request joins the one that is waiting, so sections is asked about only once.
    request();
    answer(RecoveryExitChoice::quitAnyway);
    unsettled.insert(inputRelease); // An operation ends badly while the second question is open.
    answer(RecoveryExitChoice::quitAnyway);
    EXPECT_THAT(replies, IsEmpty());
    answer(RecoveryExitChoice::quitAnyway);
    // inputRelease became unsettled only after the quit had begun and is still asked about, so the
    // conditions are looked at again after an answer.
    EXPECT_THAT(asked, ElementsAre(sections, fixture, inputRelease));
    EXPECT_THAT(replies, ElementsAre(true));
}

TEST_F(GuardedQuitTest, RecoversOnceIdleKeepsRunningAndAsksAgainNextTime)
{
    unsettled = {fixture};
    request();
    // Work begins while the question is open, so the recovery chosen next has to wait for two more
    // passes.
    busyPasses = 2;
    answer(RecoveryExitChoice::recover);
    // The fixture condition is still unsettled, and the earlier answer doesn't carry over to this
    // new request.
    request();
    answer(RecoveryExitChoice::keepRunning);
    EXPECT_THAT(recovered, ElementsAre(fixture));
    EXPECT_THAT(replies, ElementsAre(false, false));
}

TEST_F(GuardedQuitTest, TheSystemsRequestWithdrawsAnOpenQuestion)
{
    unsettled = {inputRelease, fixture};
    request();
    quit.requestUnattended();
    Testing::settle();
    // The open question is dropped without an answer, the second condition is never raised, and
    // the quit is granted once.
    EXPECT_THAT(asked, ElementsAre(inputRelease));
    EXPECT_THAT(replies, ElementsAre(true));
}

} // namespace
} // namespace Pellmora
