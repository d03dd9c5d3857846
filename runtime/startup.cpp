#include "startup.h"

#include <QCoreApplication>

namespace vostrel {

void prepareApplication()
{
    // The program writes nothing: neither Qt nor Mesa may keep compiled shaders in ~/.cache.
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
}

} // namespace vostrel
