#pragma once
// Runs a list of effect stages over a buffer in order. Stages keep their state between calls,
// so a looping sound can be run once to settle its echoes and filters and then again for real.

#include "tools/synth/EffectSpec.h"

#include <memory>
#include <span>
#include <vector>

namespace synth {

class EffectStage;

class EffectChain {
public:
    // `span` is the length in seconds of what the chain processes; sweeps without their own
    // time stretch over it.
    EffectChain(const std::vector<EffectSpec>& effects, double rate, double span);
    ~EffectChain();
    EffectChain(const EffectChain&) = delete;
    EffectChain& operator=(const EffectChain&) = delete;

    void Process(std::span<float> samples);

private:
    std::vector<std::unique_ptr<EffectStage>> stages_;
};

// Processes `samples` in place; a loop is processed as the second of two repeats so that its
// start carries the echoes and filter state of its own end.
void ApplyEffects(std::vector<float>& samples, const std::vector<EffectSpec>& effects, double rate,
                  bool loop);

}  // namespace synth
