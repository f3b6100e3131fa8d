/*
 * Keeps a map camera beside the region that is stored in the draft. Panning, zooming and following
 * the user move the camera alone; the region changes when it is typed through setRegion() or taken
 * from the view by takeRegion(). begin() switches the sensor's locating for the editor on and
 * end() switches it off, so a begun card has to be ended.
 */
#include <PellmoraApp/Triggers/Conditions/LocationConditionPresenter.h>

#include <PellmoraApp/Triggers/Map/MapDrawing.h>
#include <PellmoraApp/Triggers/TriggerModel.h>
#include <PellmoraViews/ViewTypes.h>

namespace Pellmora {

LocationConditionPresenter::LocationConditionPresenter(AppDocument& document, Parts parts, Trigger& draft)
    : ConditionPresenter(document, parts, draft)
{
    registerViewType<MapDrawing>();
    connect(&parts.triggers, &TriggerModel::locationChanged, this, &LocationConditionPresenter::userMoved);
}

ViewRecord LocationConditionPresenter::describe() const
{
    const auto condition = value<LocationCondition>();
    // While no region is stored, the number fields show what the camera sees and so change with
    // the map.
    const LocationCondition::Region typed = condition.region.value_or(m_camera.visibleRegion());
    return {
        {u"when"_s, rawValue(condition.when)},
        {u"permissionNote"_s, permissionNote(u"位置条件要用到你的位置。"_s)},
        {u"scene"_s, QVariant::fromValue(MapScene{m_camera, condition.region, userLocation()})},
        {u"hasUser"_s, userLocation().has_value()},
        {u"canTakeRegion"_s, m_hasCameraMoved},
        {u"latitude"_s, typed.latitude},
        {u"longitude"_s, typed.longitude},
        {u"kilometres"_s, typed.radius / metresPerKilometre},
        {u"note"_s, textIf(!condition.region, u"还没有选区域，这个条件不会满足。"_s)},
    };
}

void LocationConditionPresenter::begin()
{
    const auto region = value<LocationCondition>().region;
    // Assigned without moveCamera(), which would mark the view as moved and let takeRegion() store
    // it.
    m_camera = region ? MapCamera::around(*region) : MapCamera{};
    m_followsUser = !region;
    m_hasCameraMoved = false;
    if (sensors())
        sensors()->setEditorLocating(true);
    // Centres the map at once if the location is already known, and otherwise just refreshes.
    userMoved();
}

void LocationConditionPresenter::end()
{
    if (sensors())
        sensors()->setEditorLocating(false);
}

void LocationConditionPresenter::setRegion(double latitude, double longitude, double kilometres)
{
    // Typed in kilometres but stored in metres: 1.5 becomes 1500.
    const LocationCondition::Region region(latitude, longitude, kilometres * metresPerKilometre);
    // Otherwise the next change of location would pull the map away from the typed region.
    m_followsUser = false;
    set(&LocationCondition::region, region);
    moveCamera(MapCamera::around(region));
}

void LocationConditionPresenter::takeRegion()
{
    if (m_hasCameraMoved)
        set(&LocationCondition::region, m_camera.visibleRegion());
}

void LocationConditionPresenter::pan(double east, double north)
{
    // zoom() leaves this alone, so the map goes on following the user at the new scale.
    m_followsUser = false;
    moveCamera(m_camera.panned(east, north));
}

void LocationConditionPresenter::zoom(double factor)
{
    moveCamera(m_camera.zoomed(factor));
}

void LocationConditionPresenter::followUser()
{
    m_followsUser = true;
    userMoved();
}

std::optional<TriggerFacts::Coordinate> LocationConditionPresenter::userLocation() const
{
    return sensors() ? sensors()->location().location() : std::nullopt;
}

void LocationConditionPresenter::userMoved()
{
    // Keeps the latitude span, so following does not undo a zoom. Without following a refresh is
    // still due, since the scene contains the user's location.
    if (const auto user = userLocation(); user && m_followsUser)
        moveCamera({*user, m_camera.latitudeSpan});
    else
        refresh();
}

void LocationConditionPresenter::moveCamera(MapCamera camera)
{
    m_camera = camera;
    m_hasCameraMoved = true;
    refresh();
}

} // namespace Pellmora

#include "moc_LocationConditionPresenter.cpp"
