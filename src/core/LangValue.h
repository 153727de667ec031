#pragma once

#include "core/LangKey.h"
#include "core/Phrase.h"

/// The interface texts as they are written. Screens go through LangUtil, which fills in the `{group}`, `{support}`
/// and `{password}` marks from the Settings.
namespace LangValue {

/// Three empty texts for a number outside LangKey.
Phrase Of(LangKey key);

}  // namespace LangValue
