#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/net/Wire.h"

namespace engine::net {

/// Handed to a message's Bind, which lists its arguments once, in their wire order; the same list writes them and
/// reads them:
///
///     struct Throw {
///         int kind = 0;
///         float power = 0;
///         OnlineClothes clothes;
///         void Bind(engine::net::WireFields& field) {
///             field(kind);
///             field(power);
///             field(clothes);        // a record: its integers are 4 plain bytes
///             field.Spread(clothes); // or its fields as arguments, integers bit-packed
///         }
///     };
///
/// A field may be an int, float, bool, Vec3, NAMED_ENUM, optional text or a struct with its own Bind. Reading checks
/// every field's form (an enumeration value must be one of its names, a float finite and of a sane size), a range or
/// length where Bind gives one, and then that nothing is left over.
class WireFields {
public:
    explicit WireFields(WireWriter& out) : out(&out) {}
    explicit WireFields(WireReader& in) : in(&in) {}

    template <class M>
    static WireWriter Write(const M& message) {
        WireWriter out;
        WireFields fields(out);
        const_cast<M&>(message).Bind(fields);
        return out;
    }
    /// None when the bytes are not such a message, whole.
    template <class M>
    static std::optional<M> Read(WireReader& in) {
        M message;
        WireFields fields(in);
        message.Bind(fields);
        if (!in.Done()) return std::nullopt;
        return message;
    }

    void operator()(std::int32_t& value) {
        if (out) return record ? out->Int32(value) : out->PackedInt(value);
        value = record ? in->Int32() : in->PackedInt();
    }
    /// An integer that must lie in [low, high].
    void operator()(std::int32_t& value, std::int32_t low, std::int32_t high) {
        (*this)(value);
        if (in && (value < low || value > high)) in->Fail();
    }
    void operator()(float& value) { out ? out->Float(value) : void(value = in->Float()); }
    void operator()(bool& value) { out ? out->Bool(value) : void(value = in->Bool()); }
    void operator()(Vec3& value) { out ? out->Vector(value) : void(value = in->Vector()); }
    template <NamedEnum E>
    void operator()(E& value) {
        out ? out->Enum(value) : void(value = in->template Enum<E>());
    }
    /// A text of at most `maxBytes` bytes of UTF-8.
    void operator()(std::optional<std::string>& text, std::size_t maxBytes) {
        if (out) return out->Text(text);
        text = in->Text();
        if (text && text->size() > maxBytes) in->Fail();
    }
    /// A text that must be there, of at most `maxBytes` bytes of UTF-8.
    void operator()(std::string& text, std::size_t maxBytes) {
        if (out) return out->Text(text);
        const std::optional<std::string> read = in->Text();
        if (!read || read->size() > maxBytes) return in->Fail();
        text = *read;
    }
    /// A rule between the fields read so far: a message that breaks it is refused.
    void Check(bool holds) {
        if (in && !holds) in->Fail();
    }
    /// A record: its fields one after another, with the integers in 4 plain bytes.
    template <class T>
    requires requires(T& group, WireFields& fields) { group.Bind(fields); }
    void operator()(T& group) {
        const bool outer = std::exchange(record, true);
        group.Bind(*this);
        record = outer;
    }
    /// A record's fields as the call's own arguments.
    template <class T>
    void Spread(T& group) {
        const bool outer = std::exchange(record, false);
        group.Bind(*this);
        record = outer;
    }

    bool IsReading() const { return in != nullptr; }

private:
    WireWriter* out = nullptr;
    WireReader* in = nullptr;
    bool record = false;
};

}  // namespace engine::net
