/*
 * Runs the trigger model against the real desktop, with a real process and a real script, and
 * follows one trigger from idle to firing and back.
 */
#include <PellmoraApp/Triggers/TriggerModel.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/LiveDesktop.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;

TEST(LiveTriggers, ARealApplicationAndARealScriptAskForAPresetUntilTheApplicationQuits)
{
    LiveDesktop desktop;
    TriggerModel model(desktop.clock,
                       [&](TriggerSensors::Hooks hooks) {
                           return std::make_unique<TriggerSensors>(desktop.clock, desktop.facilities(),
                                                                   std::move(hooks));
                       },
                       {.runScript = TriggerModel::runLocally, .timeZone = QTimeZone::systemTimeZone});
    // Both conditions have to hold. The script's answer counts in upper case too, and xlogo has to
    // be installed for the process to start.
    const std::vector<TriggerCondition> conditions{{AppCondition{u"xlogo"_s}}, {ScriptCondition{u"echo TRUE"_s}}};
    model.apply({.triggers = {{.id = QUuid::createUuid(),
                               .isActive = true,
                               .conditions = conditions,
                               .presetID = QUuid::createUuid()}}});
    // The application isn't running yet, so the script alone can't make the trigger fire.
    EXPECT_TRUE(model.firingPresets().empty());

    ChildProcess application(u"xlogo"_s);
    // Polled, because the process is noticed and the script answers in real time.
    EXPECT_TRUE(eventually([&] { return model.firingPresets().size() == 1; }));
    application.terminate();
    EXPECT_TRUE(eventually([&] { return model.firingPresets().empty(); }));
}

} // namespace
} // namespace Pellmora
