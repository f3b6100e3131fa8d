/*
 * Checks how a scan of the running applications becomes a snapshot of menu bar items, and when an
 * item from it may still be used as a target. The rig supplies applications, permissions and a
 * clock, while a wrapper around its accessibility lets a test make applications fall silent, lose
 * frames or disturb a scan halfway. A test scans first, looks items up in the stored snapshot,
 * then asks for a fresh target and compares the refusal. Discovery remembers items and failures
 * between these calls, so their order matters.
 */
#include <PellmoraPlatform/Discovery/MenuBarDiscovery.h>
#include <Support/Desktop/MenuBarRig.h>
#include <Support/Foundation/Thrown.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

using enum RuntimeTargetError;

/// The bar's own elements, except that some applications fail to answer.
class UnreliableAccessibility final : public Accessibility {
public:
    template <typename Value>
    using Result = AccessibilityResult<Value>;

    explicit UnreliableAccessibility(const Accessibility& real)
        : m_real(real)
    {
    }

    Result<Element> extrasMenuBar(const Element& application) const override
    {
        // Runs before the answer, so a test can let time pass or withdraw a permission in the
        // middle of a scan.
        if (onAsked)
            onAsked();
        if (silent.contains(application.processID))
            return std::unexpected(AccessibilityError::cannotComplete);
        return m_real.extrasMenuBar(application);
    }
    Element menuBarOwner() const override { return m_real.menuBarOwner(); }
    Result<Element> menuBar(const Element& application) const override { return m_real.menuBar(application); }
    Result<std::vector<Element>> children(const Element& bar) const override { return m_real.children(bar); }
    Result<AccessibilityRole> role(const Element& element) const override { return m_real.role(element); }
    Result<QString> identifier(const Element& item) const override { return m_real.identifier(item); }
    Result<QString> title(const Element& item) const override { return m_real.title(item); }
    Result<QString> description(const Element& item) const override { return m_real.description(item); }
    // An empty rectangle counts as a successful answer, which sets this case apart from an
    // application that reports an error.
    Result<QRectF> frame(const Element& item) const override { return losesFrames ? QRectF() : m_real.frame(item); }

    QSet<std::int32_t> silent;
    bool losesFrames = false;
    std::function<void()> onAsked;

private:
    // Not owned; the wrapped object must outlive this one.
    const Accessibility& m_real;
};

struct MenuBarDiscoveryTest : testing::Test {
    DiscoverySnapshot scan()
    {
        const auto running = RunningApplication::current(rig.desktop.applications);
        // Keeps the snapshot in last, because found() searches there and not in the live bar.
        return last = discovery.inspect(RunningApplication::scannable(running), running);
    }

    DiscoveredItem found(const QString& identifier) const
    {
        const auto item = std::ranges::find(last.items, identifier, &DiscoveredItem::accessibilityIdentifier);
        // A missing identifier gives a default item instead of stopping the test, so check the
        // outcome through its fields.
        return item != last.items.end() ? *item : DiscoveredItem();
    }

    auto refusal(const QUuid& id, bool forRecovery = false, std::optional<std::uint64_t> generation = {})
    {
        // Gives nullopt when freshTarget() accepts the target, otherwise the error that it threw.
        return thrown<RuntimeTargetError>([&] { discovery.freshTarget(id, generation, forRecovery); });
    }

    MenuBarRig rig;
    // The order of these members matters: the wrapper reads from the rig, and discovery reads
    // through the wrapper.
    UnreliableAccessibility accessibility{rig.facilities().accessibility};
    MenuBarDiscovery discovery{accessibility, rig.desktop.applications, rig.desktop.permissions, rig.clock};
    StatusItem& mail = rig.add(u"org.example.mail"_s, u"mail"_s);
    StatusItem& chat = rig.add(u"org.example.chat"_s, u"chat"_s);
    DiscoverySnapshot last;
};

TEST_F(MenuBarDiscoveryTest, KeepsAnItemsIdUntilItsApplicationIsLaunchedAgain)
{
    rig.desktop.applications.launch(77, u"org.example.editor"_s);
    const auto first = scan();
    const auto before = found(u"mail"_s);
    EXPECT_FALSE(first.incomplete);
    EXPECT_EQ(first.items.size(), 3) << "the clock is an item too";
    EXPECT_EQ(before.frame, mail.frame());

    rig.moveLeftOf(mail, chat);
    // The frame is read anew, so it matches the moved item although no scan has run since the
    // move. Moving alone changes neither the generation nor the id.
    EXPECT_EQ(discovery.freshTarget(before.id, first.environmentGeneration, false).item.frame, mail.frame());
    EXPECT_EQ(scan().environmentGeneration, first.environmentGeneration);
    EXPECT_EQ(found(u"mail"_s).id, before.id);

    // This was the application's one item, so removing and adding it stands for a relaunch: same
    // identifier, new id.
    rig.remove(mail);
    rig.add(u"org.example.mail"_s, u"mail"_s);
    scan();
    EXPECT_NE(found(u"mail"_s).id, before.id);
    // The chat item itself is unchanged; it is refused because the generation passed in dates from
    // before the relaunch.
    EXPECT_EQ(refusal(found(u"chat"_s).id, false, first.environmentGeneration), staleGeneration);
}

TEST_F(MenuBarDiscoveryTest, NamesANamelessItemAndMarksSharedIdentifiers)
{
    rig.add(u"org.example.mail"_s, u"chat"_s);
    // Two items of the mail application now share the identifier "mail". The identifier "chat"
    // also occurs twice, but in different applications, and still counts as unique.
    rig.add(u"org.example.mail"_s, u"twin"_s).setAccessibilityIdentifier(u"mail"_s);
    chat.setAccessibilityLabel({});
    for (const DiscoveredItem& item : scan().items) {
        EXPECT_EQ(item.identifierIsUnique, item.accessibilityIdentifier != u"mail"_s);
        // The placeholder title is expected for the chat application's item, whose label was
        // cleared. Comparing process IDs keeps the mail application's own "chat" item out of it.
        EXPECT_EQ(item.title == u"未命名菜单栏项目"_s, item.processID == chat.owner().processID);
    }
}

TEST_F(MenuBarDiscoveryTest, ASilentApplicationOnlyTakesItsOwnItemsOutOfUse)
{
    scan();
    const QUuid mailID = found(u"mail"_s).id;
    // This application had items in the scan before, so its silence counts as a failure; compare
    // the test after this one.
    accessibility.silent = {mail.owner().processID};
    EXPECT_TRUE(scan().answeredOnly);
    EXPECT_EQ(last.unanswered.size(), 1);
    EXPECT_EQ(refusal(found(u"chat"_s).id), std::nullopt);
    EXPECT_EQ(refusal(mailID), targetUnavailable);
    // Recovery may still use an item whose application is silent at the moment.
    EXPECT_EQ(refusal(mailID, true), std::nullopt);

    accessibility.silent.insert(chat.owner().processID);
    EXPECT_FALSE(scan().answeredOnly) << "most applications are silent";
    EXPECT_EQ(last.failureReasons.value(u"cannotComplete"_s), 2);

    // Silence did not erase the item: once the application answers again, it comes back under its
    // old id.
    accessibility.silent.clear();
    scan();
    EXPECT_EQ(found(u"mail"_s).id, mailID);
}

TEST_F(MenuBarDiscoveryTest, IgnoresARefusalByAnApplicationThatNeverHadItems)
{
    // No scan has yet seen an item of this application, so the failure is just tallied as ignored
    // and the snapshot stays complete.
    accessibility.silent = {mail.owner().processID};
    EXPECT_FALSE(scan().incomplete);
    EXPECT_EQ(last.failureReasons, (QMap<QString, int>{{u"ignored.refusedImmediately"_s, 1}}));
}

TEST_F(MenuBarDiscoveryTest, IsBoundedInItemsAndInTime)
{
    for (int number = 0; number < 64; ++number)
        rig.add(u"org.example.mail"_s, QString::number(number));
    EXPECT_TRUE(scan().incomplete);
    // The mail application now has 65 items and is cut off at 64; chat and the clock add two. The
    // cut makes the snapshot incomplete, which takes even the chat item out of use.
    EXPECT_EQ(last.items.size(), 64 + 2);
    EXPECT_EQ(refusal(found(u"chat"_s).id), targetUnavailable);

    // Each question now costs five seconds of the rig's clock, so the scan gives up after two
    // applications.
    accessibility.onAsked = [&] { rig.clock.advance(5s); };
    EXPECT_EQ(scan().applicationsInspected, 2);
}

TEST_F(MenuBarDiscoveryTest, ReportsNothingOnceThePermissionIsWithdrawn)
{
    scan();
    const QUuid id = found(u"mail"_s).id;
    // The permission disappears while the scan is under way; what was found until then must be
    // dropped as well.
    accessibility.onAsked = [&] { rig.desktop.permissions.denied = {Permission::accessibility}; };
    EXPECT_TRUE(scan().permissionRevoked);
    EXPECT_TRUE(last.items.isEmpty());
    EXPECT_EQ(scan().applicationsInspected, 0);
    EXPECT_EQ(refusal(id, true), permissionMissing);
}

TEST_F(MenuBarDiscoveryTest, ATargetThatIsGoneIsForgottenAndOneWithoutAFrameSuspendsAll)
{
    const StatusItem& inbox = rig.add(u"org.example.mail"_s, u"inbox"_s);
    scan();
    rig.remove(inbox);
    rig.remove(chat);
    // The mail application still runs, so just the item is missing. Chat lost its one item and
    // with it its process, hence the different error.
    EXPECT_EQ(refusal(found(u"inbox"_s).id), targetUnavailable);
    EXPECT_EQ(refusal(found(u"chat"_s).id), processChanged);
    // Depends on the call before it, which made discovery forget the item; now even recovery
    // cannot find it.
    EXPECT_EQ(refusal(found(u"chat"_s).id, true), targetUnavailable);
    EXPECT_EQ(refusal(found(u"mail"_s).id), std::nullopt);

    accessibility.losesFrames = true;
    EXPECT_EQ(refusal(found(u"mail"_s).id), invalidGeometry);
    accessibility.losesFrames = false;
    // Frames are back, but no scan has run since the loss, so targets stay suspended.
    EXPECT_EQ(refusal(found(u"mail"_s).id), targetUnavailable);
}

} // namespace
} // namespace Pellmora::Testing
