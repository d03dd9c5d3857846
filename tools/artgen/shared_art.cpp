#include "artgen.h"
#include "paint.h"

namespace artgen {

std::vector<Asset> sharedAssets()
{
    return {};
}

} // namespace artgen
