#include "artgen.h"
#include "paint.h"

namespace artgen {

std::vector<Asset> logoAssets()
{
    return {};
}

} // namespace artgen
