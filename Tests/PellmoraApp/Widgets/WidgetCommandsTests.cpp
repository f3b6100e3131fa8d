/*
 * Runs widget commands in a launched application and follows their effect into the configuration,
 * the stored file and the items on the widget host. The number of the application's own items
 * tells whether a widget runs, since an untrusted one contributes none.
 */
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/Widgets/WidgetCommands.h>
#include <PellmoraApp/Widgets/WidgetModel.h>
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraCore/Widgets/WidgetItemKey.h>
#include <Support/App/AppRig.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;

class WidgetEditing : public testing::Test {
protected:
    [[nodiscard]] WidgetCommands& widgets() const { return rig.model().widgets(); }
    [[nodiscard]] qsizetype itemCount() const
    {
        return rig.model().widgetHost().observations(ProductIdentifiers::application).size();
    }

    // A node given nothing but an id counts as a menu item, so each call adds one to itemCount()
    // while the widget runs.
    QUuid addItem(QUuid widgetID) const
    {
        const QUuid nodeID = QUuid::createUuid();
        EXPECT_TRUE(widgets().updateWidget(widgetID, [&](Widget& widget) { widget.nodes.push_back({nodeID}); }));
        return nodeID;
    }

    AppRig rig;
};

TEST_F(WidgetEditing, AWidgetChangedInTheFileWaitsUntilItIsTrusted)
{
    AppModel& model = rig.launch();
    const QUuid id = await(widgets().addWidget(u" Load\n"_s, {})).value();
    // The title was trimmed when stored, and the comparison ignores case and outer blanks. Passing
    // the widget's own id leaves it out, so it may keep its title.
    EXPECT_TRUE(widgets().widgetTitleTaken(u"load "_s));
    EXPECT_FALSE(widgets().widgetTitleTaken(u"load"_s, id));
    addItem(id);
    EXPECT_EQ(itemCount(), 1);

    // The new summary no longer fits the old seal. Adding a node afterwards must not renew the
    // seal in passing: the count drops from 1 to 0, and becomes 2 once trust covers both nodes.
    Configuration edited = rig.stored().value();
    edited.preferences.widgets.widgets.front().summary = u"By hand"_s;
    rig.store(edited);
    model.reloadConfiguration();
    addItem(id);
    EXPECT_FALSE(widgets().isWidgetTrusted(id));
    EXPECT_EQ(itemCount(), 0);

    widgets().trustWidget(id);
    EXPECT_TRUE(eventually([&] { return widgets().isWidgetTrusted(id); }));
    EXPECT_EQ(itemCount(), 2);

    // The preview puts two widgets in place of the single stored one, so the 2 below counts
    // widgets, not nodes.
    model.preview().setPreview(true);
    EXPECT_EQ(itemCount(), 0);
    EXPECT_EQ(model.configuration().preferences.widgets.widgets.size(), 2);
    model.preview().setPreview(false);
    EXPECT_EQ(itemCount(), 2);
}

TEST_F(WidgetEditing, LayoutEntriesGoWithTheirNodes)
{
    AppModel& model = rig.launch();
    const QUuid id = await(widgets().addWidget({}, {})).value();
    const QUuid first = addItem(id);
    const QUuid second = addItem(id);
    Configuration arranged = model.configuration();
    // The third entry has the first node's key but another owner. Removing entries by key alone
    // would take it along.
    arranged.entries = {AppRig::entry(ProductIdentifiers::application, WidgetItemKey::key(first), ItemRegion::visible),
                        AppRig::entry(ProductIdentifiers::application, WidgetItemKey::key(second), ItemRegion::hidden),
                        AppRig::entry(u"other"_s, WidgetItemKey::key(first), ItemRegion::hidden)};
    ASSERT_TRUE(model.commit(arranged));

    EXPECT_TRUE(widgets().updateWidget(id, [&](Widget& widget) { widget.removeNode(first); }));
    EXPECT_EQ(rig.stored()->entries, (std::vector{arranged.entries[1], arranged.entries[2]}));
    // The second node goes with its widget, and so does its entry. An update then finds no widget
    // and returns false.
    widgets().deleteWidget(id);
    EXPECT_EQ(rig.stored()->entries, std::vector{arranged.entries[2]});
    EXPECT_FALSE(widgets().updateWidget(id, [](Widget&) {}));
}

TEST_F(WidgetEditing, NewItemsAppearAtTheLeftmostVisibleItem)
{
    const StatusItem& left = rig.bar.add(u"a"_s, u"a"_s);
    rig.launch();
    // With one item in the bar, the leftmost is that item. The placement is the middle of its
    // frame, not its edge.
    EXPECT_EQ(widgets().widgetPlacement(), left.frame()->center().x());
}

} // namespace

} // namespace Pellmora
