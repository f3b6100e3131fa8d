#pragma once

#include <PellmoraApp/Widgets/WidgetModel.h>
#include <PellmoraPlatform/Widgets/SystemUsageReading.h>
#include <PellmoraPlatform/Widgets/WidgetActing.h>
#include <PellmoraPlatform/Widgets/WidgetInputReading.h>
#include <PellmoraPlatform/Widgets/WidgetSealKey.h>
#include <Support/Foundation/ManualClock.h>

namespace Pellmora::Testing {

struct FakeSystemUsage final : SystemUsageReading {
    std::optional<double> cpu;
    std::optional<double> memory;
    std::optional<NetworkRates> network;

    std::optional<double> cpuPercent() override { return cpu; }
    std::optional<double> memoryPercent() override { return memory; }
    std::optional<NetworkRates> networkRates() override { return network; }
    [[nodiscard]] bool networkReadFailed() const override { return !network; }
};

struct FakeSealKeys final : WidgetSealKeyProviding {
    /// None is a keyring that fails.
    std::optional<QByteArray> stored = "key"_ba;

    Task<QByteArray> key() override
    {
        if (!stored)
            throw WidgetSealKeyError(u"no keyring"_s);
        co_return *stored;
    }

    Task<> remove() override { co_return stored.reset(); }
};

/// A widget model on inert services, and a widget to build for it.
struct WidgetRig {
    ManualClock clock;
    NoWidgetStatusItems host;
    NoWidgetActions actions;
    NoWidgetInputs inputs;
    FakeSystemUsage usage;
    FakeSealKeys keys;
    /// What the model's owner answers; a test may put something else in.
    std::function<Task<ScriptOutcome>(QString, ScriptSettings::Language, QStringList)> runScript =
        WidgetModel::runLocally;
    std::function<std::optional<QString>(const ShelfNotice&)> postShelfNotice = WidgetModel::withoutShelf;
    WidgetModel model{{clock, host, actions, inputs, usage, keys}, hooks()};
    Widget widget{.id = QUuid::createUuid()};

    /// Adds a node, with its default settings unless a record is given.
    template <typename... Settings>
    QUuid add(WidgetNodeType type, Settings... settings)
    {
        return widget.nodes
            .emplace_back(WidgetNode{.id = QUuid::createUuid(), .kind = WidgetNodeKind::make(type, settings...)})
            .id;
    }

    void link(QUuid source, const char* output, QUuid target, const char* input);
    /// Adds a menu-item node that shows what the output sends.
    QUuid display(QUuid source, const char* output);
    /// Seals the widget and applies it.
    void run();
    void click(QUuid item);

    /// Hooks that ask the fields above, with no placement, calendars or chosen player.
    [[nodiscard]] WidgetModel::Hooks hooks();

    [[nodiscard]] QString text(QUuid item) const { return host.record().contents.value(item).text; }
};

} // namespace Pellmora::Testing
