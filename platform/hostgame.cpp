#include "platform/hostgame.h"

namespace zolt {

constinit bool hostGamePlays = false;

}  // namespace zolt
