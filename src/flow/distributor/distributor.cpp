/*
 * Compares the channel kept in the global data with a given name, exactly and case-sensitively.
 */
#include "flow/distributor/distributor.h"

#include "gameplay/util/global_date.h"

namespace flow {

bool Channel::Is(std::string_view channel) { return gameplay::GlobalDate::Get().channel == channel; }

}  // namespace flow
