/*
 * Turns a list of effect descriptions into processing stages and runs a buffer through them in
 * place, each stage reading what the one before it wrote. A visitor picks the stage for each
 * description: filters get a wrapper that can move their cutoff, and the other processors share a
 * plain per-sample wrapper. Stages keep their state between calls, which ApplyEffects uses to
 * prepare a loop by running it twice through the same chain.
 */
#include "tools/synth/EffectChain.h"

#include "tools/synth/Biquad.h"
#include "tools/synth/Bitcrusher.h"
#include "tools/synth/Distortion.h"
#include "tools/synth/Echo.h"
#include "tools/synth/OnePole.h"

#include <type_traits>
#include <utility>

namespace synth {

bool HasSweep(const std::vector<EffectSpec>& effects) {
    for (const EffectSpec& effect : effects) {
        // Filters are the only stages with a ramp; for the other kinds get_if returns null.
        const auto* filter = std::get_if<FilterSpec>(&effect);
        if (filter && !filter->cutoff.IsConstant()) return true;
    }
    return false;
}

// Defined outside the unnamed namespace because the header forward-declares this type as
// synth::EffectStage.
class EffectStage {
public:
    virtual ~EffectStage() = default;
    virtual void Process(std::span<float> samples) = 0;
};

namespace {

// Wraps a filter whose cutoff follows a ramp; the ramp's clock runs on across calls.
template <class Filter>
class FilterStage final : public EffectStage {
public:
    FilterStage(typename Filter::Mode mode, const FilterSpec& spec, double rate, double span)
        : filter_(mode), spec_(spec), rate_(rate), span_(span) {
        // A constant cutoff is set only here, as Process recomputes the coefficients just for
        // sweeps.
        SetCutoff(spec.cutoff.from);
    }

    void Process(std::span<float> samples) override {
        const bool sweeping = !spec_.cutoff.IsConstant();
        for (float& sample : samples) {
            // The cutoff is set before the sample is filtered, so the first sample uses the ramp's
            // value at time 0. The clock counts samples, and dividing by the rate gives seconds:
            // sample 22050 at 44100 Hz is 0.5 s.
            if (sweeping) SetCutoff(spec_.cutoff.At(static_cast<double>(clock_) / rate_, span_));
            sample = filter_.Process(sample);
            ++clock_;
        }
    }

private:
    void SetCutoff(double hz) {
        // Only Biquad takes a Q. The test must be `if constexpr`, so that the call with the wrong
        // number of arguments is never compiled for the other filter.
        if constexpr (std::is_same_v<Filter, Biquad>) {
            filter_.SetCutoff(hz, spec_.q, rate_);
        } else {
            filter_.SetCutoff(hz, rate_);
        }
    }

    Filter filter_;
    FilterSpec spec_;
    double rate_;
    double span_;
    // Samples processed so far over all calls, so splitting a buffer into blocks does not restart
    // the sweep.
    long long clock_ = 0;
};

// Any per-sample processor without parameters that change over time.
template <class Processor>
class PlainStage final : public EffectStage {
public:
    explicit PlainStage(Processor processor) : processor_(std::move(processor)) {}

    void Process(std::span<float> samples) override {
        for (float& sample : samples) sample = processor_.Process(sample);
    }

private:
    Processor processor_;
};

std::unique_ptr<EffectStage> MakeFilter(const FilterSpec& spec, double rate, double span) {
    switch (spec.kind) {
        case FilterKind::Lowpass:
            return std::make_unique<FilterStage<Biquad>>(Biquad::Mode::Lowpass, spec, rate, span);
        case FilterKind::Highpass:
            return std::make_unique<FilterStage<Biquad>>(Biquad::Mode::Highpass, spec, rate, span);
        case FilterKind::Bandpass:
            return std::make_unique<FilterStage<Biquad>>(Biquad::Mode::Bandpass, spec, rate, span);
        case FilterKind::Lowpass1:
            return std::make_unique<FilterStage<OnePole>>(OnePole::Mode::Lowpass, spec, rate, span);
        case FilterKind::Highpass1:
            return std::make_unique<FilterStage<OnePole>>(OnePole::Mode::Highpass, spec, rate, span);
    }
    return nullptr;
}

// Visitor with one overload for each alternative of EffectSpec; a new alternative without an
// overload here fails to compile. It carries the rate and span because the filters need both and
// the echo needs the rate to size its delay.
struct StageFactory {
    double rate;
    double span;

    std::unique_ptr<EffectStage> operator()(const FilterSpec& spec) const {
        return MakeFilter(spec, rate, span);
    }
    std::unique_ptr<EffectStage> operator()(const DistortSpec& spec) const {
        return std::make_unique<PlainStage<Distortion>>(Distortion(spec.drive, spec.mix));
    }
    std::unique_ptr<EffectStage> operator()(const BitcrushSpec& spec) const {
        return std::make_unique<PlainStage<Bitcrusher>>(Bitcrusher(spec.bits, spec.hold));
    }
    std::unique_ptr<EffectStage> operator()(const EchoSpec& spec) const {
        return std::make_unique<PlainStage<Echo>>(Echo(spec.time, spec.feedback, spec.mix, rate));
    }
};

}  // namespace

EffectChain::EffectChain(const std::vector<EffectSpec>& effects, double rate, double span) {
    stages_.reserve(effects.size());
    for (const EffectSpec& effect : effects) stages_.push_back(std::visit(StageFactory{rate, span}, effect));
}

// Destroying the stages needs the complete EffectStage type, which the header does not have, so
// the destructor is defined here.
EffectChain::~EffectChain() = default;

void EffectChain::Process(std::span<float> samples) {
    for (auto& stage : stages_) stage->Process(samples);
}

void ApplyEffects(std::vector<float>& samples, const std::vector<EffectSpec>& effects, double rate,
                  bool loop) {
    if (effects.empty()) return;
    EffectChain chain(effects, rate, static_cast<double>(samples.size()) / rate);
    if (loop) {
        // The first pass runs on a copy whose output is dropped. It only leaves the stages in the
        // state they have at the loop's end, while `samples` stays unprocessed for the real pass.
        std::vector<float> previousRepeat = samples;
        chain.Process(previousRepeat);
    }
    chain.Process(samples);
}

}  // namespace synth
