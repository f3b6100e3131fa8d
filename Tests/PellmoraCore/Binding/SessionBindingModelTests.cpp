/*
 * Checks how registered identities are matched to the items observed in a session. Each
 * observation brings a coverage and a new generation, after which an identity resolves to bound,
 * unbound or unavailable. A match by key is the default, and bind() and clear() override it. The
 * two identities used here, mail and chat, belong to one application and differ in their keys.
 */
#include <PellmoraCore/Binding/SessionBindingModel.h>
#include <PellmoraCore/Configuration/LayoutEntry.h>
#include <Support/Core/NumberedID.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

using namespace SessionBindingResolutions;
using enum SessionBindingModel::Coverage;
using enum SessionObservationIssue;
using Resolution = SessionBindingResolution;
using Refusal = SessionBindingError::Kind;

// Every item made here belongs to the same application, so a test that needs a foreign one changes
// the bundle afterwards. A process ID of 0 makes an invalid item.
ObservedItem item(uint number, const QString& key, std::int32_t processID = 100)
{
    return {id(number), processID, u"1.5"_s, u"org.example.chat"_s, {}, key};
}

struct SessionBindingModelTest : testing::Test {
    // Counts the generation up each time, because the model turns down an observation whose
    // generation it has already seen.
    void observe(const QList<ObservedItem>& items, SessionBindingModel::Coverage coverage = complete)
    {
        ASSERT_TRUE(model.observe(items, coverage, ++generation));
    }
    Resolution resolve(const ItemIdentity& identity) const { return model.resolve(identity, {mail, chat}); }

    // Turns the thrown refusal into a value, so an empty result means that the link was made. An
    // age above 0 passes an outdated generation.
    std::optional<Refusal> bind(const ItemIdentity& identity, uint runtime, std::uint64_t age = 0)
    {
        try {
            model.bind(identity.logicalID, id(runtime), {mail, chat}, generation - age);
            return std::nullopt;
        } catch (const SessionBindingError& error) {
            return error.kind();
        }
    }

    const ItemIdentity mail{id(11), u"org.example.chat"_s, {}, u"mail"_s};
    const ItemIdentity chat{id(12), u"org.example.chat"_s, {}, u"chat"_s};
    const ObservedItem mailItem = item(1, u"mail"_s);
    const ObservedItem chatItem = item(2, u"chat"_s);
    const ObservedItem spare = item(3, u"spare"_s);
    SessionBindingModel model;
    std::uint64_t generation = 0;
};

TEST_F(SessionBindingModelTest, BindsNothingFromAnObservationThatCannotBeTrusted)
{
    EXPECT_EQ(resolve(mail), Resolution(Unavailable{notObserved}));
    observe({mailItem}, partial);
    EXPECT_EQ(resolve(mail), Resolution(Unavailable{incomplete}));
    EXPECT_EQ(bind(mail, 1), Refusal::observationUnavailable);
    // One runtime ID listed twice spoils the observation as a whole.
    observe({mailItem, mailItem});
    EXPECT_EQ(model.observationIssue(), duplicateRuntimeIdentity);
    observe({item(5, u"mail"_s, 0)});
    EXPECT_EQ(model.observationIssue(), invalidRuntimeIdentity);

    // Beside a valid item the invalid one is passed over, so mail binds to item 1 although both
    // carry its key.
    observe({item(5, u"mail"_s, 0), mailItem});
    EXPECT_EQ(resolve(mail), Resolution(Bound{mailItem}));
    // Repeats the generation of the last observation, which is therefore refused.
    EXPECT_FALSE(model.observe({}, complete, generation));
    // Two entries with one identity are ambiguous, so neither resolves, not even the first.
    EXPECT_EQ(model.resolve(std::vector<LayoutEntry>{{mail}, {mail}}),
              QList<Resolution>(2, Unavailable{invalidRegisteredIdentities}));
}

TEST_F(SessionBindingModelTest, NeverTrustsAnIdAgainThatWasGoneOrChangedItsProcess)
{
    observe({mailItem, chatItem});
    // This coverage leaves open whether chat's item is gone, so its ID may return.
    observe({mailItem}, answeredOnly);
    observe({mailItem, chatItem});
    EXPECT_TRUE(model.isReady()) << "a silent application's items are not gone";

    // A complete observation without item 2 does mean that it is gone. When the ID comes back, it
    // could belong to something else.
    observe({mailItem});
    observe({mailItem, chatItem});
    EXPECT_EQ(model.observationIssue(), runtimeIdentityChanged);
    // Item 1 appears under process 200 instead of 100. Going back to 100 does not restore trust in
    // the ID.
    observe({item(1, u"mail"_s, 200)});
    observe({mailItem});
    EXPECT_EQ(model.observationIssue(), runtimeIdentityChanged);
}

TEST_F(SessionBindingModelTest, LinksOnlyAFreeItemOfTheSameApplication)
{
    ObservedItem foreign = item(4, u"mail"_s);
    foreign.bundleIdentifier = u"org.example.other"_s;
    observe({mailItem, chatItem, spare, foreign});

    // Item 2 is left out because chat holds it, and item 4 because its application differs, even
    // though its key is mail. The item that mail holds now remains on offer.
    EXPECT_EQ(model.suggestions(mail, {mail, chat}), (QList{mailItem, spare}));
    // Each refusal has one cause: 2 is held by chat, 4 has another bundle, 9 was not observed, 3
    // is free but the generation is one behind, and 99 is not registered.
    EXPECT_EQ(bind(mail, 2), Refusal::runtimeAlreadyBound);
    EXPECT_EQ(bind(mail, 4), Refusal::bundleMismatch);
    EXPECT_EQ(bind(mail, 9), Refusal::runtimeMissing);
    EXPECT_EQ(bind(mail, 3, 1), Refusal::staleGeneration);
    EXPECT_EQ(bind({id(99)}, 3), Refusal::unknownLogicalID);
    EXPECT_EQ(bind(mail, 3), std::nullopt);
    // The confirmed link outranks the key, which would have led to item 1.
    EXPECT_EQ(resolve(mail), Resolution(Bound{spare, SessionBindingSource::confirmed}));
}

TEST_F(SessionBindingModelTest, ALinkOutlastsASuspensionButNotItsItem)
{
    observe({mailItem, spare});
    ASSERT_EQ(bind(mail, 3), std::nullopt);
    // Suspending drops the observation but keeps the link, which counts again as soon as item 3 is
    // seen.
    model.suspend();
    EXPECT_EQ(resolve(mail), Resolution(Unavailable{notObserved}));
    observe({mailItem, spare});
    EXPECT_EQ(resolve(mail).observed(), spare);
    // Item 3 is missing from a complete observation, so the link ends and mail is matched by key
    // again.
    observe({mailItem});
    EXPECT_EQ(resolve(mail), Resolution(Bound{mailItem}));
}

TEST_F(SessionBindingModelTest, AnUnlinkedEntryStaysUnboundAndFreesItsItem)
{
    observe({mailItem, chatItem});
    // The entry is not matched by key again, although item 2 is still there.
    model.clear(chat.logicalID);
    EXPECT_EQ(resolve(chat), Resolution(Unbound{}));
    // Taking item 2 gives up item 1, which chat can then take. Links may cross the keys.
    ASSERT_EQ(bind(mail, 2), std::nullopt);
    EXPECT_EQ(bind(chat, 1), std::nullopt);

    // Forgets the links as well as the clearing, so the keys decide again.
    model.invalidate();
    observe({mailItem, chatItem});
    EXPECT_EQ(resolve(chat), Resolution(Bound{chatItem}));
}

} // namespace
} // namespace Pellmora::Testing
