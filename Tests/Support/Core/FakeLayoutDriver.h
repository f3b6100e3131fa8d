#pragma once

#include <PellmoraCore/Layout/Coordinator/LayoutDriving.h>
#include <PellmoraCore/Layout/Planning/LayoutArrangement.h>

#include <functional>
#include <ostream>

namespace Pellmora {
void PrintTo(const LayoutNodeID& node, std::ostream* stream);
}

namespace Pellmora::Testing {

/// A bar written as a text, one character a node: `[` is the always-hidden boundary, `|` the hidden one, `_` the shelf
/// spacer, a digit an unbound window, and anything else an item.
namespace BarText {

[[nodiscard]] QUuid id(QChar name);
[[nodiscard]] LayoutNodeID node(QChar name);
[[nodiscard]] LayoutOrder order(QStringView bar);
[[nodiscard]] QString text(const LayoutOrder& order);

/// The layout that a bar with both boundaries shows.
[[nodiscard]] QList<SectionAssignment> assignments(QStringView bar);

} // namespace BarText

/// A menu bar of equally wide nodes, packed from x = 0, on which every drag lands unless the test says otherwise.
class FakeLayoutDriver : public LayoutDriving {
public:
    static constexpr double nodeWidth = 30;

    enum class Call { prepare, observe, frames, send, cleanup, finish, cancel };

    struct Gesture {
        LayoutNodeID node;
        LayoutSlot slot;
        double offset = 0;
    };

    explicit FakeLayoutDriver(QStringView text = u"[|");

    LayoutOrder bar;
    QHash<QUuid, QString> unbound;

    /// Runs at the start of every call, and may throw or change the bar.
    std::function<void(Call)> onCall;
    /// How many places right of its slot a dragged node lands; nothing when it doesn't move at all.
    std::function<std::optional<int>(const Gesture&)> drift;

    QList<Call> calls;
    QList<Gesture> gestures;
    bool holdsInput = false;

    [[nodiscard]] QString text() const { return BarText::text(bar); }

    Task<LayoutSnapshot> prepare(QList<LayoutItemReference> binding) override;
    Task<LayoutSnapshot> prepareShelfSpacer(QList<LayoutItemReference> binding, QRectF zone) override;
    Task<LayoutSnapshot> observe() override;
    Task<LayoutFrames> frames(QList<LayoutNodeID> nodes) override;
    Task<bool> send(QUuid target, LayoutSlot slot, double offset) override;
    Task<bool> send(OwnControl control, LayoutSlot slot, double offset) override;
    Task<> cleanup() override;
    Task<> finish() override;
    void cancel() override;

private:
    void note(Call call);
    [[nodiscard]] LayoutSnapshot snapshot() const;
    void drag(const Gesture& gesture);
};

} // namespace Pellmora::Testing
