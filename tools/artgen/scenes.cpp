#include "artgen.h"
#include "paint.h"

namespace artgen {

std::vector<Asset> sceneAssets()
{
    return {};
}

} // namespace artgen
