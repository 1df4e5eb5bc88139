/*
 * Writes each host message to standard error with a "tessaro: " prefix.
 */
#include "BatchHost.h"

#include <iostream>

namespace tessaro::app {

void BatchHost::showMessage(const std::string& text) {
    std::cerr << "tessaro: " << text << "\n";
}

} // namespace tessaro::app
