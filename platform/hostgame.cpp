#include "platform/hostgame.h"

namespace zolt {

constinit bool hostGamePlays = false;
constinit NetworkCall networkCall;

}  // namespace zolt
