#pragma once

/// Who is fed.
namespace FamilyMember {

enum : int { Sefra = 1, Tovi = 2 };

}  // namespace FamilyMember
