#include "app/MainLoop.h"
#include "game/Game.h"

#include <memory>

int main()
{
    auto game = std::make_unique<Game>();
    runMainLoop(*game);
    return 0;
}
