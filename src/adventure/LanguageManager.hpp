#pragma once

#include <string>

/// The adventure's two text tables. Each falls back to English by itself.
namespace larkmoor::LanguageManager {

/// Chooses the language. The choice then holds for the run.
void init();

/// A look-at message, from texts/messages/.
std::string getMessage(int pos);
/// A spoken line, from texts/dialogs/.
std::string getDialog(int pos);

} // namespace larkmoor::LanguageManager
