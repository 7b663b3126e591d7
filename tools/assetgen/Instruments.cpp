#include "Instruments.h"

namespace assetgen {

const Timbre bellTimbre = {{0.5f, 0.5f, 0.55f}, {1.0f, 1.0f, 0.4f}, {1.19f, 0.45f, 0.3f}, {1.56f, 0.3f, 0.25f},
                           {2.0f, 0.35f, 0.2f}, {2.74f, 0.2f, 0.12f}, {3.76f, 0.1f, 0.08f}};
const Timbre chimeTimbre = {{1.0f, 1.0f, 0.35f}, {2.76f, 0.3f, 0.1f}, {5.4f, 0.12f, 0.05f}};
const Timbre marimbaTimbre = {{1.0f, 1.0f, 0.3f}, {3.93f, 0.22f, 0.05f}};
const Timbre metalTimbre = {{1.0f, 1.0f, 0.3f}, {2.32f, 0.7f, 0.2f}, {4.25f, 0.5f, 0.12f}, {6.63f, 0.3f, 0.08f}};
// A strong octave and twelfth give the bright ping of a steel drum.
const Timbre steelPanTimbre = {{1.0f, 1.0f, 0.45f}, {2.0f, 0.55f, 0.22f}, {3.0f, 0.2f, 0.12f}, {4.01f, 0.1f, 0.07f}};
const Timbre bassTimbre = {{1.0f, 1.0f, 0.6f}, {2.0f, 0.4f, 0.35f}, {3.0f, 0.15f, 0.2f}};
const Timbre woodBlockTimbre = {{1.0f, 1.0f, 0.25f}, {2.7f, 0.3f, 0.1f}};

void addStruck(std::vector<Layer>& layers, const Timbre& timbre, float start, float pitch, float length, float gain)
{
    for (const Partial& partial : timbre) {
        const float frequency = pitch * partial.ratio;
        layers.push_back(tone(Wave::Sine, start, length, frequency, frequency, gain * partial.gain)
                             .shaped(0.002f, length * partial.ring));
    }
}

} // namespace assetgen
