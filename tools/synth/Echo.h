#pragma once
// Feedback delay: each repeat comes `time` seconds after the last, `feedback` times as loud.

#include <cstddef>
#include <vector>

namespace synth {

class Echo {
public:
    Echo(double time, double feedback, double mix, double rate);
    float Process(float x);

private:
    std::vector<float> line_;
    size_t position_ = 0;
    double feedback_;
    double mix_;
};

}  // namespace synth
