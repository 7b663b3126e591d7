// Speed of the frames of the play screen, the editor and the main menu and of
// the level loader, measured against a reference drawn in the same run: the
// same number of 64 x 64 textured quads sent as one batched vertex array.
// Compare each frame's CPU column (the calling thread's time, which a
// graphics card would not take off it) with the reference's. Run on a
// display, from the repository's root:
//   tests/with_display.sh 1920x1080 build/tools/quelmarsh_bench
#include "draw/FrameRenderer.h"
#include "game/Game.h"
#include "levels/LevelLoader.h"
#include "play/FieldMechanics.h"

#include <SFML/Graphics/VertexArray.hpp>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

Game& sharedGame()
{
    static std::unique_ptr<Game> game = [] {
        auto built = std::make_unique<Game>(Settings(), SoundBank::Mode::Silent);
        built->window->setFramerateLimit(0);
        return built;
    }();
    return *game;
}

// What one play frame draws: every cell's base, the overlays of a busy level,
// objects and figures: about two quads per cell.
constexpr int quadsPerFrame = 2 * tileCount;

void renderFramesOf(benchmark::State& state, Screen screen)
{
    Game& game = sharedGame();
    game.screen = screen;
    for (auto _ : state)
        renderFrame(game);
}

// The frame as it was drawn before the field was batched, for comparison.
void BM_RenderPlayFrameSpriteBySprite(benchmark::State& state)
{
    Game& game = sharedGame();
    game.screen = Play;
    for (auto _ : state) {
        drawFrameSpriteBySprite(game, *game.window);
        game.window->display();
    }
}
BENCHMARK(BM_RenderPlayFrameSpriteBySprite)->Unit(benchmark::kMillisecond);

void BM_RenderPlayFrame(benchmark::State& state) { renderFramesOf(state, Play); }
BENCHMARK(BM_RenderPlayFrame)->Unit(benchmark::kMillisecond);

void BM_RenderEditorFrame(benchmark::State& state) { renderFramesOf(state, Editor); }
BENCHMARK(BM_RenderEditorFrame)->Unit(benchmark::kMillisecond);

void BM_RenderMainMenuFrame(benchmark::State& state) { renderFramesOf(state, MainMenu); }
BENCHMARK(BM_RenderMainMenuFrame)->Unit(benchmark::kMillisecond);

void BM_BatchedQuadsReference(benchmark::State& state)
{
    Game& game = sharedGame();
    sf::VertexArray quads(sf::Quads, quadsPerFrame * 4);
    for (int i = 0; i < quadsPerFrame; ++i) {
        const sf::Vector2f at = game.tiles[i % tileCount].position;
        const sf::Vector2f corners[4] = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
        for (int c = 0; c < 4; ++c) {
            quads[i * 4 + c].position = at + corners[c];
            quads[i * 4 + c].texCoords = corners[c];
        }
    }
    sf::RenderStates states;
    states.texture = game.textureByCode[InnerFlatBaseEntry];
    for (auto _ : state) {
        game.window->clear();
        game.window->draw(quads, states);
        game.window->display();
    }
}
BENCHMARK(BM_BatchedQuadsReference)->Unit(benchmark::kMillisecond);

void BM_FieldMechanicsWithoutDrawing(benchmark::State& state)
{
    Game& game = sharedGame();
    for (auto _ : state)
        updateFieldMechanics(game);
}
BENCHMARK(BM_FieldMechanicsWithoutDrawing)->Unit(benchmark::kMicrosecond);

void BM_LoadLevelFull(benchmark::State& state)
{
    Game& game = sharedGame();
    for (auto _ : state)
        loadLevel(game, "1", true);
}
BENCHMARK(BM_LoadLevelFull)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
