/*
 * Copies reflected fields by visiting them twice. The taking visitor appends a variant to a flat
 * vector for a plain value, list length, reference or asset it meets; the applying visitor walks
 * that vector with a cursor and writes the entries into the fields of another visit. Neither field
 * names nor record boundaries are stored, so the pairing rests on visit order and on the type held
 * by each entry. Applying leaves the snapshot as it was, so one take can fill several objects.
 */
#include "engine/assets/FieldSnapshot.h"

#include "engine/core/Log.h"

namespace Lumo::Engine
{

namespace
{
class SnapshotTaker final : public Reflector
{
public:
    explicit SnapshotTaker(std::vector<FieldSnapshot::Value>& o_Values) : m_Values(&o_Values) {}

    bool Writes() const override { return false; }
    bool EnterField(std::string_view) override { return true; }
    void LeaveField() override {}
    void Value(bool& io_Value) override { m_Values->emplace_back(io_Value); }
    void Value(std::int32_t& io_Value) override { m_Values->emplace_back(io_Value); }
    void Value(float& io_Value) override { m_Values->emplace_back(io_Value); }
    void Value(std::string& io_Value) override { m_Values->emplace_back(io_Value); }
    void Value(glm::vec2& io_Value) override { m_Values->emplace_back(io_Value); }
    void Value(glm::vec3& io_Value) override { m_Values->emplace_back(io_Value); }
    void Value(glm::vec4& io_Value) override { m_Values->emplace_back(io_Value); }
    void Value(glm::quat& io_Value) override { m_Values->emplace_back(io_Value); }
    void Value(Color& io_Value) override { m_Values->emplace_back(io_Value); }
    void Enum(std::int64_t& io_Value, const EnumNames&) override
    {
        // The wrapper gives enumerations their own alternative in the variant, so such an entry
        // cannot pair with a plain integer field.
        m_Values->emplace_back(FieldSnapshot::EnumValue{io_Value});
    }
    void Record(FunctionRef<void(Reflector&)> i_Fields) override { i_Fields(*this); }
    void List(ListAccess& io_List) override
    {
        // The length goes in ahead of the elements because the applier must size its list before
        // it can visit them. A list of two floats becomes three entries: ListLength{2}, then the
        // floats.
        const std::size_t length = io_List.Size();
        m_Values->emplace_back(FieldSnapshot::ListLength{length});
        for (std::size_t i = 0; i < length; ++i)
            io_List.VisitElement(i, *this);
    }
    void Reference(ReferenceAccess& io_Reference) override
    {
        // A handle is kept instead of the pointer, since the remap table is keyed by handle. An
        // empty reference is stored as a default handle.
        Object* const target = io_Reference.Target();
        m_Values->emplace_back(
            FieldSnapshot::Reference{target != nullptr ? target->Handle() : ObjectHandle{}});
    }
    void Asset(AssetRefBase& io_Reference, const AssetType&) override
    {
        // A copy of an unused deferred reference stays deferred: copying must not load.
        const std::shared_ptr<PendingAsset>& pending = io_Reference.Pending();
        // While a load is pending, the Asset slot stays null and the pending load itself is
        // shared; Apply tells the two cases apart by Pending.
        m_Values->emplace_back(FieldSnapshot::AssetValue{
            io_Reference.Path(), pending != nullptr ? nullptr : io_Reference.Untyped(), pending});
    }

private:
    std::vector<FieldSnapshot::Value>* m_Values;
};

// Once m_Broken is set it stays set: Next hands out nothing more and EnterField answers false, so
// later fields keep the values they had.
class SnapshotApplier final : public Reflector
{
public:
    SnapshotApplier(const std::vector<FieldSnapshot::Value>& i_Values, const ObjectRemap* i_Remap)
        : m_Values(&i_Values), m_Remap(i_Remap)
    {
    }
    // A type whose Reflect varies with its values breaks the pairing; the rest is left alone.
    bool Broken() const { return m_Broken; }

    bool Writes() const override { return true; }
    bool EnterField(std::string_view) override { return !m_Broken; }
    void LeaveField() override {}
    void Value(bool& io_Value) override { Take(io_Value); }
    void Value(std::int32_t& io_Value) override { Take(io_Value); }
    void Value(float& io_Value) override { Take(io_Value); }
    void Value(std::string& io_Value) override { Take(io_Value); }
    void Value(glm::vec2& io_Value) override { Take(io_Value); }
    void Value(glm::vec3& io_Value) override { Take(io_Value); }
    void Value(glm::vec4& io_Value) override { Take(io_Value); }
    void Value(glm::quat& io_Value) override { Take(io_Value); }
    void Value(Color& io_Value) override { Take(io_Value); }
    void Enum(std::int64_t& io_Value, const EnumNames&) override
    {
        if (const auto* value = Next<FieldSnapshot::EnumValue>())
            io_Value = value->Value;
    }
    void Record(FunctionRef<void(Reflector&)> i_Fields) override { i_Fields(*this); }
    void List(ListAccess& io_List) override
    {
        const auto* length = Next<FieldSnapshot::ListLength>();
        if (length == nullptr)
            return;
        // The target list may have another length than the original. If it cannot take the
        // recorded one, the element entries would be read by the fields that follow, so the
        // pairing ends here.
        if (!io_List.Resize(length->Length))
        {
            m_Broken = true;
            return;
        }
        for (std::size_t i = 0; i < length->Length && !m_Broken; ++i)
            io_List.VisitElement(i, *this);
    }
    void Reference(ReferenceAccess& io_Reference) override
    {
        const auto* reference = Next<FieldSnapshot::Reference>();
        if (reference == nullptr)
            return;
        // The remap is asked first; resolving the handle first would leave a copy pointing back
        // into the original tree. With a null remap, the handle is resolved directly.
        Object* copy = m_Remap != nullptr ? m_Remap->Find(reference->Handle) : nullptr;
        if (copy == nullptr)
            copy = Object::Resolve(reference->Handle);
        io_Reference.Set(copy);
    }
    void Asset(AssetRefBase& io_Reference, const AssetType&) override
    {
        if (const auto* asset = Next<FieldSnapshot::AssetValue>())
        {
            if (asset->Pending != nullptr)
                io_Reference.BindDeferred(asset->Path, asset->Pending);
            else
                io_Reference.Bind(asset->Path, asset->Asset);
        }
    }

private:
    template <typename T> const T* Next()
    {
        if (m_Broken || m_Next >= m_Values->size())
        {
            m_Broken = true;
            return nullptr;
        }
        // The cursor moves on even when the type does not match. With entries {true, int 3}
        // visited as a bool and then a float, the bool is set, get_if answers null for the float,
        // and the visit is broken from there on.
        const T* const value = std::get_if<T>(&(*m_Values)[m_Next++]);
        m_Broken = value == nullptr;
        return value;
    }
    template <typename T> void Take(T& o_Value)
    {
        if (const T* const value = Next<T>())
            o_Value = *value;
    }

    const std::vector<FieldSnapshot::Value>* m_Values;
    const ObjectRemap* m_Remap;
    std::size_t m_Next = 0;
    bool m_Broken = false;
};
} // namespace

FieldSnapshot FieldSnapshot::Take(FunctionRef<void(Reflector&)> i_Visit)
{
    FieldSnapshot snapshot;
    snapshot.Retake(i_Visit);
    return snapshot;
}

void FieldSnapshot::Retake(FunctionRef<void(Reflector&)> i_Visit)
{
    // Entries left from an earlier take would otherwise come first and be applied in place of the
    // new ones.
    m_Values.clear();
    SnapshotTaker taker(m_Values);
    i_Visit(taker);
}

void FieldSnapshot::Apply(FunctionRef<void(Reflector&)> i_Visit, const ObjectRemap* i_Remap) const
{
    SnapshotApplier applier(m_Values, i_Remap);
    i_Visit(applier);
    // Fields written before the mismatch keep their copied values; nothing is rolled back here.
    if (applier.Broken())
        Log::Error("A copy's fields did not pair up with the original's: a Reflect declares different "
                   "fields depending on the values.");
}

} // namespace Lumo::Engine
