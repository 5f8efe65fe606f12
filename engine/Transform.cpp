/*
 * Computes world poses from a tree of parent links, and converts between quaternions, Euler angles
 * and look directions. Only local position, rotation and scale are stored; world values are worked
 * out on each call by walking up the parents, and world setters convert into the parent's space
 * and then go through the local setters. Those setters bump a version counter, which lets a reader
 * notice that a pose has changed. Reparenting edits both child lists, and then tells the world so
 * that active state can follow the new parent.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/Reflect.h"
#include "engine/World.h"

namespace trackside::engine {

TRACKSIDE_TYPE(Transform, Component) {}

namespace {

// Brings an angle into [0, 360): -30 gives fmod -30, then 330. The second test is needed because a
// tiny negative angle plus 360 rounds to exactly 360 in a float; it also turns 359.99995 into 0.
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}

glm::quat AxisAngle(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

}  // namespace

// The usual rotation formulas already turn +Z toward +X for a positive yaw, so glm serves as
// it is; only the order (Z, then X, then Y) is ours.
glm::quat EulerToQuat(const glm::vec3& d) {
    // The rightmost factor acts on a vector first, so this product turns about Z, then X, then Y.
    // QuatToEuler relies on the same order.
    return AxisAngle(d.y, {0, 1, 0}) * AxisAngle(d.x, {1, 0, 0}) * AxisAngle(d.z, {0, 0, 1});
}

glm::vec3 QuatToEuler(const glm::quat& qIn) {
    glm::quat q = glm::normalize(qIn);
    // Rotation matrix of q = Ry * Rx * Rz; recover x from the element m[2][1] (row 1, column 2).
    glm::mat3 m = glm::mat3_cast(q);
    // glm is column-major: m[col][row].
    float sinX = -m[2][1];
    // Rounding can push the element just past 1, where asin would return NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Near a pitch of 90 degrees either way, the elements used for y and z shrink toward zero
    // together and no longer tell the two turns apart.
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
        // Only the combined turn survives here: angles (90, 30, 10) read back as about (90, 20,
        // 0), which is the same rotation.
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat LookRotation(const glm::vec3& forwardIn, const glm::vec3& upIn) {
    float len = glm::length(forwardIn);
    // A direction too short to normalize gives the identity rotation instead of NaN.
    if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
    glm::vec3 f = forwardIn / len;
    glm::vec3 r = glm::cross(upIn, f);
    // The cross product vanishes when up is parallel to forward, so world Z stands in for it.
    // Looking straight up, r becomes (-1, 0, 0) and local up becomes +Z. If forward lies along Z
    // as well, the next line falls back to X.
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: local X, Y, Z in world
    return glm::normalize(glm::quat_cast(m));
}

void Transform::Changed() {
    ++version_;
}

// Mixes in the ancestors' counts on each call, so changing a parent needs no visit to its
// children. With an own count of 2 under a root at 3 the result is 2 + 3 * 1000003 = 3000011.
// Compare results for being different, not for being larger, since a new parent can lower the
// value.
uint64_t Transform::Version() const {
    return version_ + (parent_ ? parent_->Version() * 1000003ull : 0);
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Changed();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    // Renormalizing keeps rounding errors from building up when Rotate multiplies onto the stored
    // value again and again.
    localRotation_ = glm::normalize(q);
    Changed();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Changed();
}
glm::vec3 Transform::localEulerAngles() const {
    return QuatToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
    SetLocalRotation(EulerToQuat(d));
}

glm::mat4 Transform::localToWorldMatrix() const {
    // Read from the right: scale, then rotate, then move, so the object's own scale doesn't affect
    // its offset from the parent.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                      glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}
glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    // The object's own rotation and scale can't move its origin, so the parent's matrix is enough.
    return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f))
                   : localPosition_;
}
glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}
glm::vec3 Transform::eulerAngles() const {
    return QuatToEuler(rotation());
}
glm::vec3 Transform::lossyScale() const {
    // Multiplies the scales axis by axis and ignores rotation, so the skew of a child turned under
    // an unevenly scaled parent isn't represented.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& p) {
    // Inverting the parent's matrix needs a nonzero scale on each axis of every ancestor.
    SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}
void Transform::SetRotation(const glm::quat& q) {
    // World rotation is parent * local, so the parent's inverse has to go on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}
void Transform::SetEulerAngles(const glm::vec3& d) {
    SetRotation(EulerToQuat(d));
}
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const {
    // Applies rotation only: scale and position are left out, so the vector keeps its length.
    return rotation() * d;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    SetRotation(LookRotation(target - position(), worldUp));
}
void Transform::Rotate(const glm::vec3& eulerDegrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    SetLocalRotation(localRotation_ * EulerToQuat(eulerDegrees));
}
void Transform::Translate(const glm::vec3& delta) {
    SetPosition(position() + delta);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Taking a descendant as parent would close a loop, and the walks up the parents would then
    // never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // The world pose must be read before the links change, because afterwards these calls would go
    // through the new parent.
    glm::vec3 wp = position();
    glm::quat wr = rotation();
    glm::vec3 ws = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. Where the parent's scale
        // is 0 there is nothing to divide by, and the world value is kept.
        localScale_ = glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                ps.z != 0 ? ws.z / ps.z : ws.z);
    }
    // Still needed when the local values are kept: no setter ran, yet the world pose is now a
    // different one.
    Changed();
    world().ParentChanged(gameObject());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

// Takes one name per pass and searches direct children only, so "A/B" finds child A and then its
// child B. The first child with a matching name is followed with no return to a later namesake. An
// empty path gives this transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_) {
            if (c->gameObject().GetName() == name) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(at);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    // A root has no sibling list to search, so it reports 0.
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

}  // namespace trackside::engine
