// The program's own texts beyond the message table (status notes, error messages, file dialog
// filters): written in German where they are used, shown in the chosen language. A language's
// catalog "texte.txt.<code>" holds one translation per line of the German list "texte.txt";
// the list is every ownText literal of the sources, in the order a script collects them.
//
// "%1" .. "%9" in a text stand for the values put in, so a translation can order them freely;
// "%" before anything else is a percent sign, so "%%1" puts one before a value (Turkish
// "%31"). A count takes the word form its language needs: "{%1|Ziehung|Ziehungen}" chooses
// among the forms by the plural rule of the catalog's language applied to value 1 (German,
// English: one, other; Russian, Polish: one, few, many; Czech: one, few, other; French: 0 and 1
// take the first), and a missing form is the last one given. Only the German literal is the key:
// a text without a translation stays German.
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

/// A number with the percent sign where the language puts it ("31 %", Turkish "%31").
std::string withPercentSign(std::string_view number);

/// Makes the catalog current: translated[i] is the translation of german[i]; an empty or
/// missing translation keeps the German text. Empty lists: German again. language is the code
/// whose plural rule counts follow ("de", "en", "ru", ...).
void setOwnTexts(const std::vector<std::string>& german, const std::vector<std::string>& translated,
                 std::string_view language = "de");

/// Which form of a count's word the language uses for n: 0 for the first ("one"), 1 for the
/// second, 2 for the third (Russian, Polish "many", Czech "other").
size_t pluralForm(std::string_view language, long long n);

} // namespace tessaro
