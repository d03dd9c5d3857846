#include "artgen.h"
#include "paint.h"

namespace artgen {

std::vector<Asset> pictogramAssets()
{
    return {};
}

} // namespace artgen
