#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <concepts>
#include <functional>
#include <ranges>
#include <vector>

class QQmlPropertyMap;

namespace Pellmora {

/// A value as a view reads it: `{{"id", ...}, {"title", ...}}` is `row.id` and `row.title`. Fields hold texts,
/// numbers, flags, colours, images, objects, and further records or lists of them. Ids and enumerations go as text.
using ViewRecord = QVariantMap;

/// The records that `describe` makes of a range of values.
template <typename Range, typename Describe>
[[nodiscard]] QVariantList viewRecords(Range&& values, Describe describe)
{
    QVariantList records;
    for (auto&& value : values)
        records.append(ViewRecord(describe(value)));
    return records;
}

/// The C++ half of a view. A subclass says what the view shows in `describe()`, and takes the view's requests in
/// `Q_INVOKABLE` functions. The view reads `presenter.state.title`, and hears only of the fields that changed.
class Presenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* state READ state CONSTANT)

public:
    using QObject::QObject;

    /// Everything that the view shows, with the same fields every time.
    [[nodiscard]] virtual ViewRecord describe() const = 0;

    /// Brings the view up to date. A change of language does so by itself. Free until a view has read the state.
    void refresh();

    /// While asleep, a refresh only notes that the state is stale, and waking brings it up to date. The presenters of
    /// a window that nobody sees sleep, and so do their sections: the presenters among their children. A sleeping
    /// presenter stops hearing the models that it follows after their first change, so that further changes cost it
    /// nothing; it catches up once on waking.
    void setAsleep(bool asleep);
    [[nodiscard]] bool isAsleep() const { return m_asleep; }

Q_SIGNALS:
    void languageChanged();
    /// It has woken, and what it owns may catch up.
    void awoke();

protected:
    /// Refreshes whenever one of the models emits `changed()`.
    template <typename... Models>
        requires(std::derived_from<Models, QObject> && ...)
    void follow(const Models&... models)
    {
        (follow(models, [this] { refresh(); }), ...);
    }

    /// Calls `handle` whenever the model emits `changed()` while awake, and once on waking if it changed meanwhile.
    /// On waking it is called before the state is brought up to date, so a refresh that it asks for costs nothing
    /// more.
    template <typename Model, typename Handle>
        requires(std::derived_from<Model, QObject> && std::invocable<Handle&>)
    void follow(const Model& model, Handle handle)
    {
        auto listen = [this, &model](std::function<void()> call, Qt::ConnectionType type) {
            return connect(&model, &Model::changed, this, std::move(call), type);
        };
        addFollowing(&model, std::move(listen), std::move(handle));
    }

    /// As the member function of a subclass.
    template <typename Model, typename Subclass>
        requires(std::derived_from<Model, QObject> && std::derived_from<Subclass, Presenter>)
    void follow(const Model& model, void (Subclass::*handle)())
    {
        follow(model, [this, handle] { (static_cast<Subclass*>(this)->*handle)(); });
    }

private:
    /// A model that it follows, and how it hears it.
    struct Following {
        using Listen = std::function<QMetaObject::Connection(std::function<void()>, Qt::ConnectionType)>;
        QPointer<const QObject> model;
        Listen listen;
        std::function<void()> handle;
        QMetaObject::Connection connection;
        bool missed = false;
    };

    [[nodiscard]] QObject* state();
    void bringUpToDate();
    void addFollowing(const QObject* model, Following::Listen listen, std::function<void()> handle);
    void listen(std::size_t index);

    std::vector<Following> m_followings;
    QQmlPropertyMap* m_state = nullptr;
    bool m_refreshing = false;
    bool m_stale = false;
    bool m_asleep = false;
};

} // namespace Pellmora
