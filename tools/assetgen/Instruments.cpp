#include "Instruments.h"

namespace assetgen {

// Hum, prime, minor-third tierce, quint and nominal ring long; the upper
// partials die quickly and give the strike its clang.
const Timbre bellTimbre = {{0.5f, 0.45f, 0.6f},   {1.0f, 1.0f, 0.45f},   {1.2f, 0.5f, 0.32f},   {1.5f, 0.3f, 0.26f},
                           {2.0f, 0.6f, 0.25f},   {2.51f, 0.3f, 0.18f},  {2.68f, 0.25f, 0.16f}, {3.01f, 0.3f, 0.14f},
                           {4.07f, 0.28f, 0.12f}, {5.33f, 0.24f, 0.1f},  {6.92f, 0.2f, 0.08f},  {8.8f, 0.16f, 0.06f},
                           {11.4f, 0.12f, 0.045f}, {14.2f, 0.1f, 0.035f}};
const Timbre chimeTimbre = {{1.0f, 1.0f, 0.35f}, {2.76f, 0.3f, 0.1f}, {5.4f, 0.12f, 0.05f}};
const Timbre marimbaTimbre = {{1.0f, 1.0f, 0.3f}, {3.93f, 0.22f, 0.05f}};
const Timbre metalTimbre = {{1.0f, 1.0f, 0.3f}, {2.32f, 0.7f, 0.2f}, {4.25f, 0.5f, 0.12f}, {6.63f, 0.3f, 0.08f}};
// A strong octave and twelfth give the bright ping of a steel drum.
const Timbre steelPanTimbre = {{1.0f, 1.0f, 0.45f}, {2.0f, 0.6f, 0.25f}, {3.0f, 0.3f, 0.14f}, {4.01f, 0.18f, 0.08f},
                               {5.02f, 0.08f, 0.05f}};
// Strong upper harmonics let the bass line carry on small speakers.
const Timbre bassTimbre = {{1.0f, 0.8f, 0.6f}, {2.0f, 0.6f, 0.35f}, {3.0f, 0.3f, 0.2f}, {4.0f, 0.12f, 0.12f}};
const Timbre woodBlockTimbre = {{1.0f, 1.0f, 0.25f}, {2.7f, 0.3f, 0.1f}};

void addStruck(std::vector<Layer>& layers, const Timbre& timbre, float start, float pitch, float length, float gain)
{
    for (const Partial& partial : timbre) {
        const float frequency = pitch * partial.ratio;
        // Above Nyquist a partial would fold back as a false low tone.
        if (frequency > sampleRate * 0.45f)
            continue;
        layers.push_back(tone(Wave::Sine, start, length, frequency, frequency, gain * partial.gain)
                             .shaped(0.002f, length * partial.ring));
    }
}

} // namespace assetgen
