#pragma once

/// Who is fed.
enum class FamilyMember { Sefra, Tovi };
