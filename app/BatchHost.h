// The outside world of the command-line mode "tessaro D FILE": no window, so no dialog can
// wait for an answer nobody gives. Messages go to standard error; every dialog counts as
// cancelled.
#pragma once

#include "model/Host.h"

namespace tessaro::app {

class BatchHost : public HeadlessHost {
public:
    void showMessage(const std::string& text) override;
};

} // namespace tessaro::app
