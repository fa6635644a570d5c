/*
 * Derives world position, rotation and scale from local values on demand. Setters store a local
 * value and call Invalidate, which marks the subtree dirty; the next world read goes through
 * UpdateWorld, which asks the parent first and caches the result. World setters convert into the
 * parent's space and end in a local setter, so the local values are the source of truth. Hierarchy
 * edits keep m_Parent and the matching sibling list in step, with the scene's root list used when
 * there is no parent.
 */
#include "engine/core/Transform.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Lumo::Engine
{

void Transform::Invalidate()
{
    // Counted before the early return, so repeated changes between two world reads still move
    // ChangeCount.
    ++m_ChangeCount;
    if (m_WorldDirty)
        return; // a dirty transform's descendants are dirty already
    m_WorldDirty = true;
    for (Transform* child : m_Children)
        child->Invalidate();
}

void Transform::UpdateWorld() const
{
    if (!m_WorldDirty)
        return;
    // Scale applies first, then rotation, then translation: with scale 2 and position x 5, local x
    // 1 lands at 7.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), m_LocalPosition) * glm::mat4_cast(m_LocalRotation);
    local = glm::scale(local, m_LocalScale);
    if (m_Parent != nullptr)
    {
        // Reading the parent brings its dirty ancestors up to date first, so a clean transform
        // never sits below a dirty one.
        m_LocalToWorld = m_Parent->LocalToWorldMatrix() * local;
        // Rotation is chained separately because the matrix also carries scale and perhaps skew.
        // Normalizing keeps rounding error from growing down the chain.
        m_WorldRotation = glm::normalize(m_Parent->Rotation() * m_LocalRotation);
    }
    else
    {
        m_LocalToWorld = local;
        m_WorldRotation = m_LocalRotation;
    }
    m_WorldDirty = false;
}

void Transform::SetLocalPosition(glm::vec3 i_Position)
{
    m_LocalPosition = i_Position;
    Invalidate();
}

void Transform::SetLocalRotation(glm::quat i_Rotation)
{
    // mat4_cast expects a unit quaternion; another length would distort the matrix.
    m_LocalRotation = glm::normalize(i_Rotation);
    Invalidate();
}

glm::vec3 Transform::LocalEulerAngles() const
{
    return Math::EulerAngles(m_LocalRotation);
}

void Transform::SetLocalEulerAngles(glm::vec3 i_Degrees)
{
    SetLocalRotation(Math::Euler(i_Degrees));
}

void Transform::SetLocalScale(glm::vec3 i_Scale)
{
    m_LocalScale = i_Scale;
    Invalidate();
}

void Transform::SetLocalPositionAndRotation(glm::vec3 i_Position, glm::quat i_Rotation)
{
    m_LocalPosition = i_Position;
    m_LocalRotation = glm::normalize(i_Rotation);
    Invalidate();
}

glm::vec3 Transform::Position() const
{
    return glm::vec3(LocalToWorldMatrix()[3]);
}

void Transform::SetPosition(glm::vec3 i_Position)
{
    // Under an unrotated parent at x 4 with scale 2, world x 10 is stored as local x 3.
    SetLocalPosition(m_Parent != nullptr ? m_Parent->InverseTransformPoint(i_Position) : i_Position);
}

glm::quat Transform::Rotation() const
{
    UpdateWorld();
    return m_WorldRotation;
}

void Transform::SetRotation(glm::quat i_Rotation)
{
    // World rotation is parent * local, so the parent's inverse has to go on the left.
    SetLocalRotation(m_Parent != nullptr ? glm::inverse(m_Parent->Rotation()) * i_Rotation : i_Rotation);
}

glm::vec3 Transform::EulerAngles() const
{
    return Math::EulerAngles(Rotation());
}

void Transform::SetEulerAngles(glm::vec3 i_Degrees)
{
    SetRotation(Math::Euler(i_Degrees));
}

void Transform::SetPositionAndRotation(glm::vec3 i_Position, glm::quat i_Rotation)
{
    SetPosition(i_Position);
    SetRotation(i_Rotation);
}

glm::vec3 Transform::LossyScale() const
{
    // Undo the world rotation; what is left on the diagonal is the scale.
    const glm::mat3 unrotated = glm::mat3_cast(glm::inverse(Rotation())) * glm::mat3(LocalToWorldMatrix());
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

glm::vec3 Transform::Forward() const
{
    return Rotation() * Math::Forward;
}
glm::vec3 Transform::Right() const
{
    return Rotation() * Math::Right;
}
glm::vec3 Transform::Up() const
{
    return Rotation() * Math::Up;
}

// The reference shows the cache itself, which a later update overwrites; copy it to keep a pose.
const glm::mat4& Transform::LocalToWorldMatrix() const
{
    UpdateWorld();
    return m_LocalToWorld;
}

glm::mat4 Transform::WorldToLocalMatrix() const
{
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::TransformPoint(glm::vec3 i_Point) const
{
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(i_Point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 i_Point) const
{
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(i_Point, 1.0f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 i_Direction) const
{
    return Rotation() * i_Direction;
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 i_Direction) const
{
    return glm::inverse(Rotation()) * i_Direction;
}

glm::vec3 Transform::TransformVector(glm::vec3 i_Vector) const
{
    // With w = 0 the matrix's translation drops out.
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(i_Vector, 0.0f));
}

glm::vec3 Transform::InverseTransformVector(glm::vec3 i_Vector) const
{
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(i_Vector, 0.0f));
}

void Transform::Translate(glm::vec3 i_Offset, bool i_InWorldSpace)
{
    // A local offset is turned but not scaled, so 1 forward moves 1 world unit at any scale.
    SetPosition(Position() + (i_InWorldSpace ? i_Offset : TransformDirection(i_Offset)));
}

void Transform::Rotate(glm::vec3 i_Degrees, bool i_InWorldSpace)
{
    const glm::quat turn = Math::Euler(i_Degrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (i_InWorldSpace)
        SetRotation(turn * Rotation());
    else
        SetLocalRotation(m_LocalRotation * turn);
}

void Transform::RotateAround(glm::vec3 i_Point, glm::vec3 i_Axis, float i_Degrees)
{
    const glm::quat turn = Math::AngleAxis(i_Degrees, i_Axis);
    // Swings the offset from the pivot, then turns the object equally: around the origin, 90
    // degrees about +y takes z 1 to x 1.
    SetPosition(i_Point + turn * (Position() - i_Point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(glm::vec3 i_Target, glm::vec3 i_Up)
{
    const glm::vec3 direction = i_Target - Position();
    // Compares the squared length, so the cutoff is a distance of 1e-6.
    if (glm::dot(direction, direction) < 1e-12f)
        return; // looking at itself: keep the rotation
    SetRotation(Math::LookRotation(direction, i_Up));
}

Transform& Transform::Root()
{
    Transform* root = this;
    while (root->m_Parent != nullptr)
        root = root->m_Parent;
    return *root;
}

bool Transform::IsChildOf(const Transform& i_Ancestor) const
{
    for (const Transform* t = this; t != nullptr; t = t->m_Parent)
        if (t == &i_Ancestor)
            return true;
    return false;
}

// Follows m_Parent as it is at the call, so the same call gives another list once the parent
// changes.
std::vector<Transform*>& Transform::SiblingList() const
{
    return m_Parent != nullptr ? m_Parent->m_Children : GetScene().m_Roots;
}

void Transform::SetParent(Transform* i_Parent, bool i_WorldPositionStays)
{
    if (i_Parent == m_Parent)
        return;
    // IsChildOf is true for the transform itself, so this also refuses self-parenting. A cycle
    // would leave the walk in Root without an end.
    if (i_Parent != nullptr && i_Parent->IsChildOf(*this))
    {
        Log::Error("'{}' cannot become a child of its own descendant '{}'.", GetGameObject().Name(),
                   i_Parent->GetGameObject().Name());
        return;
    }
    if (i_Parent != nullptr && &i_Parent->GetScene() != &GetScene())
    {
        Log::Error("'{}' cannot take a parent from another scene.", GetGameObject().Name());
        return;
    }
    // Taken by value before relinking, since both depend on the old parent chain.
    const glm::mat4 world = LocalToWorldMatrix();
    const glm::quat worldRotation = Rotation();

    // The erase must run while m_Parent is still the old parent, and the push after it is the new
    // one.
    std::erase(SiblingList(), this);
    m_Parent = i_Parent;
    SiblingList().push_back(this);

    if (i_WorldPositionStays)
    {
        const glm::mat4 parentInverse =
            m_Parent != nullptr ? m_Parent->WorldToLocalMatrix() : glm::mat4(1.0f);
        const glm::quat parentRotation = m_Parent != nullptr ? m_Parent->Rotation() : Math::Identity();
        // Solves parent * local = world for local, so the object stays where it was under the new
        // parent.
        const glm::mat4 local = parentInverse * world;
        m_LocalPosition = glm::vec3(local[3]);
        m_LocalRotation = glm::normalize(glm::inverse(parentRotation) * worldRotation);
        // Only the diagonal is kept as scale; skew from an unevenly scaled, rotated parent cannot
        // be stored and is lost.
        const glm::mat3 unrotated = glm::mat3_cast(glm::inverse(m_LocalRotation)) * glm::mat3(local);
        m_LocalScale = {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
    }
    m_WorldDirty = false; // force the walk below to reach every descendant
    Invalidate();

    GameObject* const self = &GetGameObject();
    GetScene().RefreshActivation(std::span<GameObject* const>(&self, 1));
}

void Transform::DetachChildren()
{
    // Each call removes the last child from m_Children, which ends the loop. Children A, B, C join
    // the roots as C, B, A.
    while (!m_Children.empty())
        m_Children.back()->SetParent(nullptr, true);
}

Transform* Transform::Find(std::string_view i_NameOrPath) const
{
    const Transform* current = this;
    std::string_view rest = i_NameOrPath;
    // Takes the first live match at each level and never backs up to try a sibling of the same
    // name. A trailing slash is harmless: "Body/" finds Body.
    while (current != nullptr && !rest.empty())
    {
        const std::size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : current->m_Children)
            if (child->GetGameObject().Name() == name && !child->GetGameObject().IsDestroyed())
            {
                next = child;
                break;
            }
        current = next;
    }
    // An empty name takes no step, and gives null instead of this transform.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

std::size_t Transform::SiblingIndex() const
{
    const std::vector<Transform*>& siblings = SiblingList();
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t i_Index)
{
    std::vector<Transform*>& siblings = SiblingList();
    // The index counts positions after removal: moving A to 2 in A, B, C leaves B, C, then gives
    // B, C, A.
    std::erase(siblings, this);
    const std::size_t index = std::min(i_Index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Transform::SetAsLastSibling()
{
    // The size still counts this transform, so it is one too high after the erase and gets clamped
    // to the end.
    SetSiblingIndex(SiblingList().size());
}

} // namespace Lumo::Engine
