/*
 * Reduces a sound to one mono signal and measures its level, spectral balance and loop continuity,
 * then prints the figures as one line of text. Analyse makes the mix first because the level,
 * spectrum and seam figures all read it, and it stops early when there are no frames. The spectrum
 * helper sums overlapping frames, and the centroid and spread are weighted averages over that sum.
 */
#include "tools/synth/Analysis.h"

#include "tools/synth/Fft.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <span>
#include <vector>

namespace synth {
namespace {

constexpr size_t kFrame = 2048;
constexpr size_t kSeamWindow = 64;
constexpr double kSilenceDb = -120.0;

std::vector<double> MonoMix(const Pcm& pcm) {
    std::vector<double> mono(pcm.Frames());
    for (size_t f = 0; f < mono.size(); ++f) {
        double sum = 0.0;
        for (int c = 0; c < pcm.channels; ++c) sum += pcm.samples[f * pcm.channels + c];
        // Dividing by the channel count averages the channels, and 32767 brings a full-scale
        // positive sample to 1.0.
        mono[f] = sum / pcm.channels / 32767.0;
    }
    return mono;
}

double Decibels(double amplitude) {
    // The logarithm of zero is minus infinity, so silence and anything quieter than the floor
    // report the floor. An amplitude of 0.5 gives about -6 dB.
    return amplitude > 0.0 ? std::max(kSilenceDb, 20.0 * std::log10(amplitude)) : kSilenceDb;
}

double Rms(std::span<const double> x) {
    if (x.empty()) return 0.0;
    double sum = 0.0;
    for (double v : x) sum += v * v;
    return std::sqrt(sum / static_cast<double>(x.size()));
}

// Sums Hann-windowed magnitude spectra over half-overlapping frames.
std::vector<double> MagnitudeSpectrum(const std::vector<double>& x) {
    std::vector<double> total(kFrame / 2 + 1);
    std::vector<std::complex<double>> frame(kFrame);
    for (size_t start = 0; start < x.size(); start += kFrame / 2) {
        for (size_t i = 0; i < kFrame; ++i) {
            const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / kFrame);
            // Frames that run past the end are padded with zeros, so the tail of the sound still
            // counts and sounds shorter than one frame work too.
            frame[i] = start + i < x.size() ? x[start + i] * window : 0.0;
        }
        Fft(frame);
        for (size_t k = 0; k < total.size(); ++k) total[k] += std::abs(frame[k]);
    }
    return total;
}

void SpectralShape(const std::vector<double>& x, int rate, Analysis& a) {
    const auto spectrum = MagnitudeSpectrum(x);
    // Width of one bin in hertz: at a rate of 44100 it is about 21.5 Hz.
    const double binHz = static_cast<double>(rate) / kFrame;
    double weight = 0.0;
    double weighted = 0.0;
    for (size_t k = 0; k < spectrum.size(); ++k) {
        weight += spectrum[k];
        weighted += spectrum[k] * k * binHz;
    }
    // Digital silence has no weight to divide by, so the centroid and spread keep their zero
    // defaults.
    if (weight <= 0.0) return;
    a.centroidHz = weighted / weight;
    double spread = 0.0;
    for (size_t k = 0; k < spectrum.size(); ++k)
        spread += spectrum[k] * std::pow(k * binHz - a.centroidHz, 2);
    a.spreadHz = std::sqrt(spread / weight);
}

double SeamRatio(const std::vector<double>& x) {
    const size_t n = x.size();
    // Each window reads 65 samples, so from 130 samples upward the two do not overlap. Shorter
    // sounds report 0.
    if (n < 2 * kSeamWindow + 2) return 0.0;
    const double seam = std::abs(x.front() - x.back());
    double largest = 0.0;
    for (size_t i = 0; i < kSeamWindow; ++i) {
        largest = std::max(largest, std::abs(x[i + 1] - x[i]));
        largest = std::max(largest, std::abs(x[n - 1 - i] - x[n - 2 - i]));
    }
    // With both ends perfectly flat there is no step to compare against: matching ends give 0, and
    // a jump gets a huge ratio instead of a division by zero.
    if (largest == 0.0) return seam == 0.0 ? 0.0 : 1e9;
    return seam / largest;
}

}  // namespace

Analysis Analyse(const Pcm& pcm) {
    Analysis a;
    a.seconds = pcm.Seconds();
    a.rate = pcm.rate;
    a.channels = pcm.channels;
    const auto x = MonoMix(pcm);
    if (x.empty()) {
        a.peakDb = a.rmsDb = a.headRmsDb = a.tailRmsDb = kSilenceDb;
        return a;
    }
    double peak = 0.0;
    for (double v : x) peak = std::max(peak, std::abs(v));
    a.peakDb = Decibels(peak);
    a.rmsDb = Decibels(Rms(x));
    // At least one sample, so that sounds of one to three samples still have a first and last
    // quarter.
    const size_t quarter = std::max<size_t>(1, x.size() / 4);
    a.headRmsDb = Decibels(Rms(std::span(x).first(quarter)));
    a.tailRmsDb = Decibels(Rms(std::span(x).last(quarter)));
    a.firstSample = x.front();
    a.lastSample = x.back();
    a.seamRatio = SeamRatio(x);
    SpectralShape(x, pcm.rate, a);
    return a;
}

std::string FormatAnalysis(const std::string& name, const Analysis& a) {
    return fmt::format(
        "{}: {:.3f} s, {} Hz, {} ch, peak {:.1f} dBFS, RMS {:.1f} dBFS, centroid {:.0f} Hz, spread {:.0f} "
        "Hz, "
        "first/last quarter RMS {:.1f}/{:.1f} dBFS, ends {:+.4f}/{:+.4f}, seam {:.2f}",
        name, a.seconds, a.rate, a.channels, a.peakDb, a.rmsDb, a.centroidHz, a.spreadHz, a.headRmsDb,
        a.tailRmsDb, a.firstSample, a.lastSample, a.seamRatio);
}

}  // namespace synth
