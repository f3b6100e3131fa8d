/*
 * Builds presets and triggers from layout texts, and judges how the bar reacts as the rig's time
 * passes. `addPreset` and `addTrigger` only change `preferences`, so they have to come before the
 * `store` or `start` that saves them. After that, opening and quitting applications on the fake
 * desktop drives the triggers, and `comesTo` and `staysAt` compare the live bar with a text.
 */
#include <Support/App/PresetScene.h>

#include <PellmoraCore/Presets/PresetRules.h>

namespace Pellmora::Testing {

PresetScene::PresetScene()
{
    preferences.layoutMode = LayoutMode::live;
}

// Goes through `entries`, so the key equals the one that `preset` places for the same letter.
KeyedItem PresetScene::item(QChar letter)
{
    return PresetRules::key(entries(QString(letter)).front()).value();
}

Preset PresetScene::preset(QStringView layout, std::optional<ItemRegion> others)
{
    Preset preset(QUuid::createUuid(), layout.toString());
    preset.others = others;
    for (const LayoutEntry& entry : entries(layout))
        preset.place(PresetRules::key(entry).value(), entry.region);
    return preset;
}

QString PresetScene::layoutOf(const Preset& preset)
{
    QStringList sections;
    for (const ItemRegion region : {ItemRegion::alwaysHidden, ItemRegion::hidden, ItemRegion::visible}) {
        QString& section = sections.emplace_back();
        // Items come in the preset's own order within a region.
        for (const KeyedItem& each : preset.items(region))
            section += each.itemKey;
    }
    return sections.join(u'|');
}

QUuid PresetScene::addPreset(QStringView layout, std::optional<ItemRegion> others)
{
    return preferences.presets.presets.emplace_back(preset(layout, others)).id;
}

Trigger& PresetScene::addTrigger(const QString& application)
{
    Trigger trigger{.id = QUuid::createUuid(), .isActive = true};
    trigger.set({AppCondition{application}});
    // The reference points into the list, so adding another trigger may invalidate it.
    return preferences.triggers.triggers.emplace_back(trigger);
}

void PresetScene::openApplication(const QString& application)
{
    // Being static, the counter goes on across scenes in one process, so no process id is used
    // twice.
    static std::int32_t lastProcessID = 4'600'000; // Above those of the rig's own applications.
    rig.bar.desktop.applications.launch(++lastProcessID, application);
}

void PresetScene::quitApplication(const QString& application)
{
    FakeRunningApplications& applications = rig.bar.desktop.applications;
    // The application must be running, since `value` throws on an empty result.
    applications.quit(applications.findByIdentifier(application).value().processID);
}

testing::AssertionResult PresetScene::comesTo(QStringView layout)
{
    // The order alone isn't enough: the bar can already stand right while editing is still
    // blocked.
    if (!rig.advanceUntil([&] { return live() == layout && !model().editingBlocked(); }))
        return testing::AssertionFailure() << "The bar stands as " << qPrintable(live());
    rig.finishOperations();
    return testing::AssertionSuccess();
}

testing::AssertionResult PresetScene::staysAt(QStringView layout)
{
    // Waits for a deviation, so here success of the wait is the failure of the test.
    if (rig.advanceUntil([&] { return live() != layout; }, 60s))
        return testing::AssertionFailure() << "The bar came to " << qPrintable(live());
    return testing::AssertionSuccess();
}

} // namespace Pellmora::Testing
