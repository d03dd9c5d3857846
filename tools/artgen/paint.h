#pragma once

// Drawing helpers shared by the art families.
#include <QPainter>
