#include "game/Game.h"
#include "base/LayoutScale.h"
#include "app/MainLoop.h"

#include <memory>

int main()
{
    layout();  // the layout constants exist before the window does
    auto game = std::make_unique<Game>();
    runMainLoop(*game);
    return 0;
}
