/*
 * Checks when a model runs a widget: it takes a matching seal, a key to check it with, an active
 * widget and a model that is not suspended. Tests change the rig's widget, apply it and read the
 * records of the fake host, inputs and actions. run() applies the widget as trusted, whereas
 * model.apply() takes its seal as it stands.
 */
#include <PellmoraCore/Widgets/WidgetSeal.h>
#include <PellmoraFoundation/Json/Coding.h>
#include <Support/App/WidgetRig.h>
#include <Support/Core/ScopedLanguage.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;
using enum WidgetNodeType;

struct Widgets : testing::Test, WidgetRig {
    const QUuid item = add(menuItem, MenuItemSettings{.text = u"mine"_s});
};

TEST_F(Widgets, OneEditedInTheFileDoesNotRunUntilItIsTrusted)
{
    widget.seal = WidgetSeal::seal(widget, *keys.stored);
    model.apply(WidgetPreferences({widget}));
    settle();
    EXPECT_EQ(text(item), u"mine"_s);

    // Changes the text in the encoded form and leaves the seal alone, as an edit by hand would, so
    // the two no longer match.
    widget = Json::decode<Widget>(Json::encode(widget).replace("mine", "theirs"));
    model.apply(WidgetPreferences({widget}));
    EXPECT_TRUE(model.untrusted().contains(widget.id));
    EXPECT_TRUE(host.record().entries.isEmpty());
    // The item leaves the host but is not forgotten, because its node is still configured and may
    // run again once trusted.
    EXPECT_TRUE(host.record().forgotten.isEmpty());

    run();
    EXPECT_TRUE(model.untrusted().isEmpty());
    EXPECT_EQ(text(item), u"theirs"_s);
}

TEST_F(Widgets, WithoutAKeyringNoneRunsAndTheUserIsToldUntilItIsBack)
{
    widget.seal = WidgetSeal::seal(widget, *keys.stored);
    const auto key = std::exchange(keys.stored, std::nullopt);
    model.apply(WidgetPreferences({widget}));
    settle();
    EXPECT_TRUE(model.keyProblem().value_or(QString()).contains(u"no keyring"));
    EXPECT_TRUE(host.record().entries.isEmpty());
    // The problem is worded at each call in the language then in force, so a sentence stored once
    // would fail the second round.
    for (const auto& [language, start] : {std::pair{InterfaceLanguage::english, u"The widget key"_s},
                                          std::pair{InterfaceLanguage::chinese, u"密钥环"_s}}) {
        const ScopedLanguage scoped{language};
        EXPECT_TRUE(model.keyProblem().value_or(QString()).startsWith(start)) << "The sentence follows the language";
    }
    // Trusting without a key drops even the valid seal that the widget had.
    EXPECT_EQ(model.trusted(widget).seal, std::nullopt);

    keys.stored = key;
    // Obtaining the key is enough to start the widget that was waiting. Nothing is applied again.
    EXPECT_TRUE(await(model.obtainKey()));
    EXPECT_EQ(model.keyProblem(), std::nullopt);
    EXPECT_EQ(host.record().entries.size(), 1);
}

TEST_F(Widgets, AKeyThatArrivesAfterASuspensionStartsNothing)
{
    widget.seal = WidgetSeal::seal(widget, *keys.stored);
    model.apply(WidgetPreferences({widget}));
    // Must come before settle(), which lets the key arrive. The late key then meets a suspended
    // model.
    model.suspend();
    settle();
    EXPECT_TRUE(host.record().entries.isEmpty());
}

TEST_F(Widgets, ItemsAndSourcesFollowWhatRuns)
{
    int announcements = 0;
    QObject::connect(&model, &WidgetModel::itemsChanged, [&] { ++announcements; });
    link(item, "leftClick", add(nextEvent), "in");
    run();
    // Nothing has changed since the first run, so the items are not announced again.
    run();
    EXPECT_EQ(announcements, 1);
    EXPECT_TRUE(inputs.record().watchingCalendar && !inputs.record().watchingMedia);
    click(item);
    EXPECT_EQ(model.problems().size(), 1);

    widget.isActive = false;
    run();
    // An inactive widget is neither untrusted nor faulty, and its item is remembered. Forgetting
    // comes below, when the widget itself is gone.
    EXPECT_TRUE(model.untrusted().isEmpty() && model.problems().isEmpty() && host.record().forgotten.isEmpty());
    EXPECT_FALSE(inputs.record().watchingCalendar);

    model.apply({});
    EXPECT_EQ(host.record().forgotten, QList{item});
}

TEST_F(Widgets, OneCanBeStoppedInTheMiddleOfItsOwnDelivery)
{
    link(item, "leftClick", add(menuItem), "hide");
    link(item, "leftClick", add(openURL), "open");
    run();
    // Connected after run(), whose own announcement would otherwise stop the widget too early. The
    // click hides an item first, which announces a change and stops everything, so the second link
    // is never delivered.
    QObject::connect(&model, &WidgetModel::itemsChanged, [&] { model.stopAll(); });
    click(item);
    EXPECT_TRUE(actions.record().opened.empty());
}

} // namespace
} // namespace Pellmora
