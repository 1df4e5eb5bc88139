/*
 * Handlers over a NumberSelection, all with empty bodies: each leaves its arguments untouched, and
 * weightSentence returns an empty string for any number.
 */
#include "generator/NumberSelection.h"

namespace tessaro {

void CheckBox1Click(NumberSelection&, int) {}
void CheckBox17MouseDown(NumberSelection&, int, bool) {}
std::string weightSentence(const NumberSelection&, int) {
    return {};
}
void BitBtn4Click(NumberSelection&) {}
void Timer1Timer(NumberSelection&, RandomGenerator&) {}
void FormClose(NumberSelection&) {}
void TippEdit(MainState&, NumberSelection&, int, int) {}
void TippEditClick(MainState&, NumberSelection&, int) {}

} // namespace tessaro
