/*
 * Turns samples into the numbers that the sound tests compare. Spectral measures cut the sound
 * into Hann-windowed frames, transform them and sort the power of the bins into bands, while the
 * time-based ones sum squared samples over short frames. Loudness measures first pass the sound
 * through assetgen's K-weighting. Results are mostly ratios or dB relative to the sound itself, so
 * overall gain cancels out of them; peakOf and averageLufs are absolute. The only state kept
 * between calls is the cache of window tables.
 */
#include "SoundAnalysis.h"

#include "assetgen/Loudness.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>

namespace soundcheck {

namespace {
using assetgen::sampleRate;
constexpr double pi = 3.14159265358979323846;
constexpr std::size_t spectrumSize = 2048;
constexpr std::size_t pictureSize = 512;
constexpr double floorDb = -40.0;

// In-place radix-2 transform; size must be a power of two.
void fft(std::vector<std::complex<double>>& values)
{
    const std::size_t size = values.size();
    // Bit-reversal reordering: j counts upwards with its bits mirrored, so for size 8 index 1
    // swaps with 4 and 3 with 6. Swapping only when i < j exchanges each pair once instead of
    // undoing it.
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    // Merges transforms of half the length into ones of the full length, doubling until the whole
    // array is one transform. The lower half reuses the same product with its sign flipped.
    for (std::size_t length = 2; length <= size; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2.0 * pi / static_cast<double>(length));
        for (std::size_t start = 0; start < size; start += length) {
            std::complex<double> twiddle = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> even = values[start + k];
                const std::complex<double> odd = values[start + k + length / 2] * twiddle;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
                twiddle *= turn;
            }
        }
    }
}

// Power per bin of a Hann-windowed frame centred on the sample; silence outside the sound.
const std::vector<double>& hannWindow(std::size_t size)
{
    // Each size is computed once. References into a std::map stay valid when other sizes are
    // added, so returning one is sound.
    static std::map<std::size_t, std::vector<double>> windows;
    std::vector<double>& window = windows[size];
    if (window.empty())
        for (std::size_t i = 0; i < size; ++i)
            window.push_back(0.5 - 0.5 * std::cos(2.0 * pi * static_cast<double>(i) / static_cast<double>(size)));
    return window;
}

// Gives size / 2 + 1 bins, because the spectrum of real input mirrors itself above that. Samples
// before the start or past the end stay zero in the frame, so the centre may lie at or beyond
// either edge.
std::vector<double> powerAround(const Samples& samples, long centre, std::size_t size)
{
    const std::vector<double>& window = hannWindow(size);
    std::vector<std::complex<double>> frame(size);
    const long first = centre - static_cast<long>(size / 2);
    for (std::size_t i = 0; i < size; ++i) {
        const long index = first + static_cast<long>(i);
        if (index >= 0 && index < static_cast<long>(samples.size()))
            frame[i] = samples[static_cast<std::size_t>(index)] * window[i];
    }
    fft(frame);
    std::vector<double> power(size / 2 + 1);
    for (std::size_t bin = 0; bin < power.size(); ++bin)
        power[bin] = std::norm(frame[bin]);
    return power;
}

// Bins are spaced sampleRate / size apart, so a bin number only means something together with the
// transform size that produced it.
double binHz(std::size_t bin, std::size_t size) { return static_cast<double>(bin) * sampleRate / static_cast<double>(size); }

// Fourth-order Butterworth high-pass as two second-order sections.
Samples highPassed(const Samples& samples, double hz)
{
    Samples result = samples;
    // The two quality factors belong to the pole pairs of a fourth-order Butterworth filter; each
    // section filters the output of the one before. Dividing by norm scales the leading feedback
    // coefficient to 1.
    for (const double quality : {0.5411961, 1.3065630}) {
        const double w = 2.0 * pi * hz / sampleRate;
        const double alpha = std::sin(w) / (2.0 * quality);
        const double norm = 1.0 + alpha;
        const double c = std::cos(w);
        result = assetgen::Biquad{(1.0 + c) / 2.0 / norm, -(1.0 + c) / norm, (1.0 + c) / 2.0 / norm, -2.0 * c / norm,
                                  (1.0 - alpha) / norm}
                     .apply(result);
    }
    return result;
}

double energy(const Samples& samples)
{
    double sum = 0.0;
    for (const float sample : samples)
        sum += static_cast<double>(sample) * sample;
    return sum;
}

// Energy of the loudest 5 ms among the first count samples.
double loudestFrame(const Samples& samples, std::size_t count)
{
    constexpr std::size_t frame = sampleRate / 200;
    // A running sum: each step adds the newest square and drops the one that left the frame, so
    // the cost does not grow with the frame length. count must not exceed the number of samples.
    // If it is shorter than a frame, the result is the energy of what there is.
    double sum = 0.0, loudest = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        if (i >= frame)
            sum -= static_cast<double>(samples[i - frame]) * samples[i - frame];
        loudest = std::max(loudest, sum);
    }
    return loudest;
}

// Power spectrum averaged over overlapping windows across the whole sound.
std::vector<double> averagePower(const Samples& samples)
{
    constexpr long hop = spectrumSize / 2;
    std::vector<double> sum(spectrumSize / 2 + 1, 0.0);
    // Runs past the end until a centre lies at or behind the last sample, so that the tail is
    // covered by two overlapping windows like the rest.
    for (long centre = 0; centre < static_cast<long>(samples.size()) + hop; centre += hop) {
        const std::vector<double> power = powerAround(samples, centre, spectrumSize);
        for (std::size_t bin = 0; bin < power.size(); ++bin)
            sum[bin] += power[bin];
    }
    // The sum is not divided by the number of windows. Its callers use only ratios of bins to the
    // total, where that factor cancels.
    return sum;
}

// The lower limit of 1e-30 keeps the logarithm finite: zero power gives -300 dB instead of minus
// infinity.
double toDb(double power) { return 10.0 * std::log10(std::max(power, 1e-30)); }
} // namespace

double secondsOf(const Samples& samples) { return static_cast<double>(samples.size()) / sampleRate; }

double peakOf(const Samples& samples)
{
    double peak = 0.0;
    for (const float sample : samples)
        peak = std::max(peak, static_cast<double>(std::fabs(sample)));
    return peak;
}

double energyShareBelow(const Samples& samples, double hz)
{
    const std::vector<double> power = averagePower(samples);
    double below = 0.0, total = 0.0;
    for (std::size_t bin = 0; bin < power.size(); ++bin) {
        total += power[bin];
        if (binHz(bin, spectrumSize) < hz)
            below += power[bin];
    }
    // Silence has no energy to share out and reports 0 rather than dividing by zero.
    return total > 0 ? below / total : 0.0;
}

double attackShareAbove(const Samples& samples, double hz, double seconds)
{
    // Both loudest frames are searched in the same opening stretch, which is cut to the sound's
    // length if that is shorter. The filter still runs over the whole sound.
    const auto count = std::min(samples.size(), static_cast<std::size_t>(seconds * sampleRate));
    const double full = loudestFrame(samples, count);
    return full > 0 ? loudestFrame(highPassed(samples, hz), count) / full : 0.0;
}

std::vector<double> octaveLevels(const Samples& samples)
{
    const std::vector<double> power = averagePower(samples);
    std::vector<double> levels;
    double total = 0.0;
    for (std::size_t bin = 0; bin < power.size(); ++bin) {
        // Band 0 takes everything below 125 Hz, including bin 0, whose logarithm is minus infinity
        // and is raised to 0 before the cast. For example 300 Hz gives log2(4.8) = 2.26 and lands
        // in band 2, 250 to 500 Hz.
        const auto band = static_cast<std::size_t>(std::max(0.0, std::floor(std::log2(binHz(bin, spectrumSize) / 62.5))));
        levels.resize(std::max(levels.size(), band + 1), 0.0);
        levels[band] += power[bin];
        total += power[bin];
    }
    for (double& level : levels)
        level = toDb(level) - toDb(total);
    return levels;
}

double meanDifference(const std::vector<double>& a, const std::vector<double>& b)
{
    double sum = 0.0;
    // The length of a rules. A shorter b makes at() throw instead of reading past its end.
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += std::fabs(a[i] - b.at(i));
    return a.empty() ? 0.0 : sum / static_cast<double>(a.size());
}

double averageLufs(const Samples& samples)
{
    const Samples weighted = assetgen::kWeighted(samples);
    // The offset of -0.691 is the one in the ITU-R BS.1770 loudness formula. Dividing by at least
    // 1 keeps an empty sound from producing 0 / 0.
    return -0.691 + toDb(energy(weighted) / static_cast<double>(std::max<std::size_t>(1, weighted.size())));
}

double mainHitSeconds(const Samples& samples)
{
    constexpr std::size_t frame = sampleRate / 100;
    constexpr std::size_t hop = sampleRate / 1000;
    const Samples weighted = assetgen::kWeighted(samples);
    std::vector<double> frames;
    for (std::size_t first = 0; first + frame <= weighted.size(); first += hop) {
        double sum = 0.0;
        for (std::size_t i = first; i < first + frame; ++i)
            sum += static_cast<double>(weighted[i]) * weighted[i];
        frames.push_back(sum);
    }
    const double loudest = frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end());
    // A quarter of the energy is 6 dB down. The loudest frame itself passes this test, so the
    // search succeeds whenever there are frames.
    const auto hit = std::find_if(frames.begin(), frames.end(), [&](double value) { return value >= loudest / 4.0; });
    // Reports the middle of the frame that was found. A sound too short for a single frame has no
    // hit and yields half a frame, about 5 ms.
    return (static_cast<double>(hit - frames.begin()) * hop + frame / 2.0) / sampleRate;
}

Picture pictureOf(const Samples& samples)
{
    const auto hop = static_cast<long>(pictureFrameSeconds * sampleRate);
    Picture picture;
    for (long centre = hop / 2; centre < static_cast<long>(samples.size()); centre += hop) {
        const std::vector<double> power = powerAround(samples, centre, pictureSize);
        std::array<double, pictureBands> bands{};
        // Bin 0 is left out because its frequency has no logarithm. Two bands per octave put 1000
        // Hz at 2 * log2(16) = 8; bins below 62.5 Hz are dropped, and those from 8000 Hz up all
        // gather in the last band, 14.
        for (std::size_t bin = 1; bin < power.size(); ++bin) {
            const int band = static_cast<int>(std::floor(2.0 * std::log2(binHz(bin, pictureSize) / 62.5)));
            if (band >= 0)
                bands[static_cast<std::size_t>(std::min(band, pictureBands - 1))] += power[bin];
        }
        picture.push_back(bands);
    }
    // The reference is the loudest cell of the whole picture, not of each frame, so the rise and
    // decay over time survive while overall volume does not count.
    double loudest = 0.0;
    for (const auto& bands : picture)
        for (const double band : bands)
            loudest = std::max(loudest, band);
    for (auto& bands : picture)
        for (double& band : bands)
            band = std::max(floorDb, toDb(band) - toDb(loudest));
    return picture;
}

double distance(const Picture& a, const Picture& b)
{
    // Stands in for the frames that the shorter picture lacks, so a difference in length counts as
    // a difference in sound: a cell at -10 dB against a missing frame adds 30.
    std::array<double, pictureBands> silence;
    silence.fill(floorDb);
    double sum = 0.0;
    int cells = 0;
    for (std::size_t frame = 0; frame < std::max(a.size(), b.size()); ++frame) {
        const auto& first = frame < a.size() ? a[frame] : silence;
        const auto& second = frame < b.size() ? b[frame] : silence;
        for (int band = 0; band < pictureBands; ++band) {
            const auto i = static_cast<std::size_t>(band);
            // Cells at the floor in both pictures are skipped; counting them would let shared
            // silence dilute the mean.
            if (first[i] > floorDb || second[i] > floorDb) {
                sum += std::fabs(first[i] - second[i]);
                ++cells;
            }
        }
    }
    return cells > 0 ? sum / cells : 0.0;
}

} // namespace soundcheck
