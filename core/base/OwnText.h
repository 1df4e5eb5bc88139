// The program's own texts beyond the message table (status notes, error messages, file dialog
// filters): written in German where they are used, shown in the chosen language. A language's
// catalog "texte.txt.<code>" holds one translation per line of the German list "texte.txt";
// the list is every ownText literal of the sources, in the order a script collects them.
//
// "%1" .. "%9" in a text stand for the values put in, so a translation can order them freely.
// Only the German literal is the key: a text without a translation stays German.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

/// The text in the chosen language, with %1.. replaced by the values.
std::string ownText(std::string_view german, std::initializer_list<std::string_view> values = {});
/// ownText appended to out, for texts built of several parts.
void appendOwnText(std::string& out, std::string_view german,
                   std::initializer_list<std::string_view> values = {});

/// Makes the catalog current: translated[i] is the translation of german[i]; an empty or
/// missing translation keeps the German text. Empty lists: German again.
void setOwnTexts(const std::vector<std::string>& german,
                 const std::vector<std::string>& translated);

} // namespace tessaro
