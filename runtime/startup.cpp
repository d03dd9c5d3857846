#include "startup.h"

#include <QCoreApplication>

namespace vostrel {

void prepareApplication()
{
    // The program writes nothing: neither Qt nor Mesa may keep compiled shaders in ~/.cache. Mesa
    // reads its switch from the environment. (docs/architecture.md lists every variable the
    // program sets.)
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
}

} // namespace vostrel
