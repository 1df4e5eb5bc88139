/*
 * Closes the held descriptor when the Fd dies, unless it is negative, as after release().
 */
#include "base/FileDescriptor.h"

#include <unistd.h>

namespace tessaro {

Fd::~Fd() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

} // namespace tessaro
