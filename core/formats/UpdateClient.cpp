/*
 * Gives the abstract UpdateClient its out-of-line default destructor.
 */
#include "formats/UpdateClient.h"

namespace tessaro {

UpdateClient::~UpdateClient() = default;

} // namespace tessaro
