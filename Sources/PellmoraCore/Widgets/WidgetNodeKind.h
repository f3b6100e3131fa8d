#pragma once

#include <PellmoraCore/Widgets/NodeSettings.h>
#include <PellmoraCore/Widgets/WidgetNodeType.h>
#include <PellmoraCore/Widgets/WidgetSocket.h>

#include <variant>

namespace Pellmora {

/// What a node is: its type and the settings record that belongs to that type. The two can't disagree.
class WidgetNodeKind {
public:
    /// `std::monostate` stands for the plain types, which have no settings.
    using Settings = std::variant<std::monostate, MenuItemSettings, GraphSettings, MenuSettings, ScriptSettings,
                                  TargetSettings, HotKeySettings, MusicSettings, ShelfNoticeSettings, SwitchSettings,
                                  OnOffSettings, DelaySettings, TimerSettings, RandomSettings, VariableSettings>;

    /// A new node of `type`, with its default settings.
    [[nodiscard]] static WidgetNodeKind make(WidgetNodeType type);

    /// A node of `type` with `settings`, which must be the record of that type.
    template <typename Record>
    [[nodiscard]] static WidgetNodeKind make(WidgetNodeType type, Record settings)
    {
        WidgetNodeKind kind = make(type);
        std::get<Record>(kind.m_settings) = std::move(settings);
        return kind;
    }

    // Out of line, so that the variant's machinery is compiled once.
    WidgetNodeKind();
    WidgetNodeKind(const WidgetNodeKind&);
    WidgetNodeKind(WidgetNodeKind&&) noexcept;
    WidgetNodeKind& operator=(const WidgetNodeKind&);
    WidgetNodeKind& operator=(WidgetNodeKind&&) noexcept;
    ~WidgetNodeKind();
    bool operator==(const WidgetNodeKind&) const;

    [[nodiscard]] WidgetNodeType type() const { return m_type; }
    [[nodiscard]] const Settings& settings() const { return m_settings; }

    /// Null when the type has another record, or none.
    template <typename Record>
    [[nodiscard]] const Record* settings() const
    {
        return std::get_if<Record>(&m_settings);
    }

    template <typename Record>
    [[nodiscard]] Record* settings()
    {
        return std::get_if<Record>(&m_settings);
    }

    /// The sockets follow from the type and, for graphs, menus and switchers, from the settings.
    [[nodiscard]] std::vector<WidgetSocket> inputs() const;
    [[nodiscard]] std::vector<WidgetSocket> outputs() const;
    [[nodiscard]] std::optional<WidgetSocket> input(const QString& name) const;
    [[nodiscard]] std::optional<WidgetSocket> output(const QString& name) const;

    void describe(Json::Fields& fields);

private:
    WidgetNodeType m_type = WidgetNodeType::menuItem;
    Settings m_settings{std::in_place_type<MenuItemSettings>};
};

} // namespace Pellmora
