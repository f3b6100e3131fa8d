#pragma once

#include <PellmoraCore/Widgets/NodeSettings.h>
#include <PellmoraCore/Widgets/WidgetNodeType.h>
#include <PellmoraFoundation/Tasks/Task.h>

#include <map>

namespace Pellmora {

struct WidgetActionFailure {
    enum class Kind { notPermitted, failed, invalidTarget, cannotOpen, cannotMute, noAccessibility, unsupported };

    Kind kind = Kind::failed;
    /// The application's name for `notPermitted`, the explanation for `failed`.
    QString detail{};

    bool operator==(const WidgetActionFailure&) const = default;
};

/// What action nodes do to the rest of the computer. Nothing here throws but for cancellation.
class WidgetActing {
public:
    /// None on success.
    using Answer = std::optional<WidgetActionFailure>;

    virtual ~WidgetActing() = default;

    /// For the actions without settings.
    virtual Task<Answer> perform(WidgetNodeType type) = 0;
    virtual Answer open(const QString& target, bool asURL) = 0;
    virtual Answer press(const KeyShortcut& shortcut) = 0;
    virtual Task<Answer> music(MusicSettings settings) = 0;
};

/// The actions of previews: it notes what is asked for and does nothing.
class NoWidgetActions final : public WidgetActing {
public:
    struct Record {
        std::vector<WidgetNodeType> performed;
        std::vector<std::pair<QString, bool>> opened;
        std::vector<KeyShortcut> pressed;
        std::vector<MusicSettings> played;
    };

    /// The answers to give, by the type of the node that asks.
    std::map<WidgetNodeType, WidgetActionFailure> failures;

    [[nodiscard]] const Record& record() const { return m_record; }

    Task<Answer> perform(WidgetNodeType type) override;
    Answer open(const QString& target, bool asURL) override;
    Answer press(const KeyShortcut& shortcut) override;
    Task<Answer> music(MusicSettings settings) override;

private:
    [[nodiscard]] Answer answer(WidgetNodeType type) const;

    Record m_record;
};

} // namespace Pellmora
