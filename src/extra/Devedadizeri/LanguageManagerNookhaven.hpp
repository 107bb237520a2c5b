#pragma once

#include <optional>
#include <string>

/// The mystery-room demo's two text tables, from texts/nookhaven-messages/ and
/// texts/nookhaven-dialogues/. The launcher fills them just before it hands the demo its services.
namespace larkmoor::Devedadizeri::LanguageManagerNookhaven {

/// Fills both tables, in the device's language or else in English. The choice holds for the run.
void init();

/// The player's remark number `pos`: 45 in English, 42 in the other languages. None before `init()`
/// or beyond the language's last.
std::optional<std::string> getMessage(int pos);
/// Line number `pos` of the story, of 72: none before `init()` or beyond the last.
std::optional<std::string> getDialog(int pos);

} // namespace larkmoor::Devedadizeri::LanguageManagerNookhaven
