/*
 * Holds one obstacle's editable state, builds it from JSON, writes it back as JSON and tells
 * subscribed views about changes. FromJSON fills the fields directly, before a view can subscribe,
 * so loading sends no reports. After that, changes go through the setters and the coin-set
 * methods, which store first and then tell SubscribedObstacles, so a view may read the object from
 * inside its hook. Setters drop unchanged and non-finite values without a report, which lets views
 * and widgets pass values back without starting a loop.
 */
#include "game/editor/SGObstacleData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/editor/SGCoinLocations.h"
#include "game/editor/SGJSONParsing.h"
#include "game/editor/SGVectors.h"

namespace {

using Result = engine::Result<SGObstacleData::Ref>;

// Node 0 and 1 are the start and the end; one node is both; further nodes are extras.
engine::Status ReadNodes(const engine::JsonValue& list, std::string_view key, glm::vec3& start, glm::vec3& end,
                         std::vector<glm::vec3>& extras) {
    // For [a, b, c, d] this gives start a, end b and extras c, d in that order. An empty list
    // leaves start and end as the caller had them, which is the zero vector for a new obstacle. On
    // a bad element the outputs may be half filled; FromJSON then drops the whole obstacle.
    for (size_t i = 0; i < list.count(); ++i) {
        auto v = SGJSONParsing::JSONToVec3(list[i].text());
        if (!v) return engine::Status::failure(LevelDataParse::Quote(key) + " element " + std::to_string(i) + ": " + v.error());
        if (i == 0) {
            start = end = *v;
        } else if (i == 1) {
            end = *v;
        } else {
            extras.push_back(*v);
        }
    }
    return engine::success();
}

// Writes the order ReadNodes expects: start, end, then extras. Both ends are written even when
// equal, because an extra moved into second place would be read as the end.
std::string Nodes(const glm::vec3& start, const glm::vec3& end, const std::vector<glm::vec3>& extras) {
    std::string out = "[" + SGJSONParsing::Vec3ToJSON(start) + "," + SGJSONParsing::Vec3ToJSON(end);
    for (const glm::vec3& v : extras) out += "," + SGJSONParsing::Vec3ToJSON(v);
    return out + "]";
}

// For enums whose absence must not fail the load: empty text gives DEFAULT silently, an unknown
// name gives DEFAULT with a warning. E must have a DEFAULT member.
template <typename E, typename Table>
E OptionalEnum(const engine::JsonValue& node, std::string_view key, const Table& names, std::string_view typeName) {
    const std::string& text = node[key].text();
    if (text.empty()) return E::DEFAULT;
    auto value = SGJSONParsing::EnumFromName<E>(text, names, typeName);
    if (!value) {
        engine::Log::warning("SGObstacleData: " + LevelDataParse::Quote(key) + ": " + value.error() + "; DEFAULT is used");
        return E::DEFAULT;
    }
    return *value;
}

// The shared body of the scalar and enum setters; hook is the Observer method to call with the new
// value. The field is written before Tell so that views reading the object see the new state.
// Float setters must filter NaN first: it never equals itself, so it would be stored and reported
// on each call.
template <typename T, typename Hook>
void Store(T& field, const T& value, const SGSubscribers<SGObstacleData::Observer>& views, Hook hook) {
    if (value == field) return;
    field = value;
    views.Tell(hook, value);
}

}  // namespace

// A member left out of this list gets its in-class initial value without any compiler error, so a
// new field that duplicates should carry has to be added here. Leaving out SubscribedObstacles
// keeps the source's views from hearing about the copy's edits.
SGObstacleData::SGObstacleData(const SGObstacleData& source)
    : ExtraLocationNodes(source.ExtraLocationNodes),
      ExtraRotationNodes(source.ExtraRotationNodes),
      WrapMode(source.WrapMode),
      m_Type(source.m_Type),
      m_HitSound(source.m_HitSound),
      m_IdleSound(source.m_IdleSound),
      m_Speed(source.m_Speed),
      m_RotationSpeed(source.m_RotationSpeed),
      m_ActivationDistance(source.m_ActivationDistance),
      m_RotationActivationDistance(source.m_RotationActivationDistance),
      m_StartPosition(source.m_StartPosition),
      m_EndPosition(source.m_EndPosition),
      m_StartRotation(source.m_StartRotation),
      m_EndRotation(source.m_EndRotation),
      m_AnimationOverride(source.m_AnimationOverride) {}

// The first error ends the load and the partly filled obstacle is released with its shared_ptr, so
// callers get either a complete object or a message.
Result SGObstacleData::FromJSON(const engine::JsonValue& node) {
    auto type = SGJSONParsing::EnumFromName<HXObstacleType>(node["type"].text(), kHXObstacleTypeNames, "HXObstacleType");
    if (!type) return Result::failure("\"type\": " + type.error());
    auto obstacle = std::make_shared<SGObstacleData>();
    obstacle->m_Type = *type;
    // Each read on its own, as the track reads them: a missing hit sound must not cost the
    // obstacle its idle sound.
    obstacle->m_HitSound =
        OptionalEnum<HXObstacleDefinition::HitSound>(node, "hitSound", kObstacleHitSoundNames, "HitSound");
    obstacle->m_IdleSound =
        OptionalEnum<HXObstacleDefinition::IdleSound>(node, "idleSound", kObstacleIdleSoundNames, "IdleSound");
    // A new obstacle starts with HIT_LARGE, but a document with an empty animation name loads as
    // DEFAULT.
    obstacle->m_AnimationOverride = OptionalEnum<HXObstacleDefinition::AnimationType>(
        node, "animation", kObstacleAnimationTypeNames, "AnimationType");
    // Non-finite numbers become 0 here, whereas the setters ignore them and keep the old value.
    // Either way the float fields stay finite.
    obstacle->m_Speed = SGVectors::FiniteOr(node["speed"].asFloat(), 0.0f);
    obstacle->m_RotationSpeed = SGVectors::FiniteOr(SGJSONParsing::SafeParse(node, "rotationSpeed", 1.0f), 0.0f);
    obstacle->m_ActivationDistance = SGVectors::FiniteOr(node["activationDistance"].asFloat(), 0.0f);
    obstacle->m_RotationActivationDistance = SGVectors::FiniteOr(node["rotationActivationDistance"].asFloat(), 0.0f);
    if (auto s = ReadNodes(node["locationNodes"], "locationNodes", obstacle->m_StartPosition, obstacle->m_EndPosition,
                           obstacle->ExtraLocationNodes);
        !s)
        return Result::failure(s.error());
    if (auto s = ReadNodes(node["rotationNodes"], "rotationNodes", obstacle->m_StartRotation, obstacle->m_EndRotation,
                           obstacle->ExtraRotationNodes);
        !s)
        return Result::failure(s.error());
    const engine::JsonValue sets = node["CoinSetData"];
    for (size_t i = 0; i < sets.count(); ++i) {
        auto set = SGCoinSetData::FromJSON(sets[i]);
        if (!set) return Result::failure("coin set " + std::to_string(i) + ": " + set.error());
        obstacle->CoinSetData.push_back(*set);
    }
    size_t unmatched = 0;
    // Has to run after the coin sets are read: they are passed in so that positions they lay out
    // themselves can be told from loose ones. Only the loose ones are stored, since the sets
    // produce the others again on writing.
    auto loose = SGCoinLocations::ReadLoose(node["CoinLocations"], obstacle->CoinSetData, unmatched);
    if (!loose) return Result::failure(loose.error());
    obstacle->LooseCoinLocations = std::move(*loose);
    if (unmatched) {
        engine::Log::warning("SGObstacleData: the coin positions of a " + std::string(SGJSONParsing::EnumName(*type, kHXObstacleTypeNames)) +
                             " were written under other coin settings; " + std::to_string(unmatched) +
                             " that its coin sets do not lay out now are kept as its own coins");
    }
    obstacle->WrapMode = node["wrapMode"].text();
    return obstacle;
}

// Enums need no finite check, so they go straight to Store.
void SGObstacleData::SetObsType(HXObstacleType value) { Store(m_Type, value, SubscribedObstacles, &Observer::OnTypeChanged); }
void SGObstacleData::SetHitSound(HXObstacleDefinition::HitSound value) {
    Store(m_HitSound, value, SubscribedObstacles, &Observer::OnHitSoundChanged);
}
void SGObstacleData::SetIdleSound(HXObstacleDefinition::IdleSound value) {
    Store(m_IdleSound, value, SubscribedObstacles, &Observer::OnIdleSoundChanged);
}
void SGObstacleData::SetAnimationOverride(HXObstacleDefinition::AnimationType value) {
    Store(m_AnimationOverride, value, SubscribedObstacles, &Observer::OnAnimationOverrideChanged);
}
void SGObstacleData::SetScale(float value) {
    if (std::isfinite(value)) Store(m_Scale, value, SubscribedObstacles, &Observer::OnScaleChanged);
}
void SGObstacleData::SetSpeed(float value) {
    if (std::isfinite(value)) Store(m_Speed, value, SubscribedObstacles, &Observer::OnSpeedChanged);
}
void SGObstacleData::SetRotationSpeed(float value) {
    if (std::isfinite(value)) Store(m_RotationSpeed, value, SubscribedObstacles, &Observer::OnRotationSpeedChanged);
}
void SGObstacleData::SetActivationDistance(float value) {
    if (std::isfinite(value)) Store(m_ActivationDistance, value, SubscribedObstacles, &Observer::OnActivationDistanceChanged);
}
void SGObstacleData::SetRotationActivationDistance(float value) {
    if (std::isfinite(value))
        Store(m_RotationActivationDistance, value, SubscribedObstacles, &Observer::OnRotationActivationDistanceChanged);
}

// Position and rotation setters report start and end together, whichever of them changed, so one
// hook can place both nodes. Moving both nodes takes two setter calls and sends two reports; in
// the first of them the other node still has its old value.
void SGObstacleData::SetStartPosition(const glm::vec3& value) {
    if (!SGVectors::Finite(value) || SGVectors::Same(value, m_StartPosition)) return;
    m_StartPosition = value;
    SubscribedObstacles.Tell(&Observer::OnPositionsChanged, m_StartPosition, m_EndPosition);
}
void SGObstacleData::SetEndPosition(const glm::vec3& value) {
    if (!SGVectors::Finite(value) || SGVectors::Same(value, m_EndPosition)) return;
    m_EndPosition = value;
    SubscribedObstacles.Tell(&Observer::OnPositionsChanged, m_StartPosition, m_EndPosition);
}
void SGObstacleData::SetStartRotation(const glm::vec3& value) {
    if (!SGVectors::Finite(value) || SGVectors::Same(value, m_StartRotation)) return;
    m_StartRotation = value;
    SubscribedObstacles.Tell(&Observer::OnRotationsChanged, m_StartRotation, m_EndRotation);
}
void SGObstacleData::SetEndRotation(const glm::vec3& value) {
    if (!SGVectors::Finite(value) || SGVectors::Same(value, m_EndRotation)) return;
    m_EndRotation = value;
    SubscribedObstacles.Tell(&Observer::OnRotationsChanged, m_StartRotation, m_EndRotation);
}

// The list is read again through back() after the report, so a view must not add or remove coin
// sets from inside OnCoinSetCreated.
SGCoinSetData::Ref SGObstacleData::CreateNewCoinSet() {
    CoinSetData.push_back(std::make_shared<SGCoinSetData>());
    SubscribedObstacles.Tell(&Observer::OnCoinSetCreated, CoinSetData.back());
    return CoinSetData.back();
}

// Finds the set by pointer, not by content, and does nothing if it is not in the list. set may
// refer to an element of CoinSetData itself: with [A, B, C] and a reference to slot 1, that slot
// holds C after the erase. That is why the report uses keep.
void SGObstacleData::RemoveCoinSet(const SGCoinSetData::Ref& set) {
    auto it = std::find(CoinSetData.begin(), CoinSetData.end(), set);
    if (it == CoinSetData.end()) return;
    const SGCoinSetData::Ref keep = *it;  // alive while the views let go of it
    CoinSetData.erase(it);
    SubscribedObstacles.Tell(&Observer::OnCoinSetRemoved, keep);
}

// source may be one of this obstacle's own sets: growing the vector moves the shared pointers, not
// the sets they point to. The copy goes to the end and is reported as a creation.
SGCoinSetData::Ref SGObstacleData::DuplicateCoinSet(const SGCoinSetData& source) {
    CoinSetData.push_back(std::make_shared<SGCoinSetData>(source));
    SubscribedObstacles.Tell(&Observer::OnCoinSetCreated, CoinSetData.back());
    return CoinSetData.back();
}

// The commas between pairs are placed by hand, so a pair added or moved here must bring exactly
// one separator with it or the text stops being valid JSON.
std::string SGObstacleData::ConstructJSONString() {
    std::string out = "{";
    SGJSONParsing::AppendEnumPair("type", m_Type, kHXObstacleTypeNames, out);
    out += ",\"locationNodes\":" + Nodes(m_StartPosition, m_EndPosition, ExtraLocationNodes);
    out += ",\"rotationNodes\":" + Nodes(m_StartRotation, m_EndRotation, ExtraRotationNodes);
    // Takes the sets as well as the loose coins, the counterpart of ReadLoose, which separates the
    // two again on loading.
    out += ",\"CoinLocations\":" + SGCoinLocations::Write(CoinSetData, LooseCoinLocations);
    out += ",\"CoinSetData\":[";
    for (size_t i = 0; i < CoinSetData.size(); ++i) {
        if (i) out += ',';
        out += CoinSetData[i]->ConstructEditorJSONString();
    }
    out += "],";
    SGJSONParsing::AppendKeyValueJSONPair("scale", m_Scale, out);
    out += ',';
    SGJSONParsing::AppendKeyValueJSONPair("activationDistance", m_ActivationDistance, out);
    out += ',';
    SGJSONParsing::AppendKeyValueJSONPair("rotationActivationDistance", m_RotationActivationDistance, out);
    out += ',';
    SGJSONParsing::AppendKeyValueJSONPair("wrapMode", std::string_view(WrapMode), out);
    out += ',';
    SGJSONParsing::AppendKeyValueJSONPair("speed", m_Speed, out);
    out += ',';
    SGJSONParsing::AppendKeyValueJSONPair("rotationSpeed", m_RotationSpeed, out);
    out += ',';
    SGJSONParsing::AppendEnumPair("animation", m_AnimationOverride, kObstacleAnimationTypeNames, out);
    out += ',';
    SGJSONParsing::AppendEnumPair("hitSound", m_HitSound, kObstacleHitSoundNames, out);
    out += ',';
    SGJSONParsing::AppendEnumPair("idleSound", m_IdleSound, kObstacleIdleSoundNames, out);
    return out + "}";
}
