#pragma once
// Lo-fi grit: keeps `bits` of resolution and holds each kept sample for `hold` samples.

namespace synth {

class Bitcrusher {
public:
    Bitcrusher(int bits, int hold);
    float Process(float x);

private:
    double levels_;
    int hold_;
    int count_ = 0;
    float held_ = 0.0f;
};

}  // namespace synth
