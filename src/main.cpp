#include "core/Game.h"
#include "core/LayoutScale.h"
#include "core/MainLoop.h"

#include <memory>

int main()
{
    layout();  // the layout constants exist before the window does
    auto game = std::make_unique<Game>();
    runMainLoop(*game);
    return 0;
}
