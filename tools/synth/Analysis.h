#pragma once
// Figures that tell whether a rendered sound is plausible without listening to it: how long and
// how loud it is, where its energy sits in the spectrum, whether it decays, and whether its ends
// are silent (effects) or meet without a jump (loops).

#include "tools/synth/Pcm.h"

#include <string>

namespace synth {

struct Analysis {
    double seconds = 0.0;
    int rate = 0;
    int channels = 0;
    double peakDb = 0.0;  // dB below full scale
    double rmsDb = 0.0;
    double centroidHz = 0.0;   // magnitude-weighted mean frequency
    double spreadHz = 0.0;     // magnitude-weighted spread around the centroid
    double headRmsDb = 0.0;    // RMS of the first quarter
    double tailRmsDb = 0.0;    // RMS of the last quarter
    double firstSample = 0.0;  // in [-1, 1]
    double lastSample = 0.0;
    // The step from the last sample round to the first over the largest step among the samples
    // either side of that point: up to about 1 the loop point is as smooth as its surroundings.
    double seamRatio = 0.0;
};

// Multichannel audio is analysed as its mono mix.
Analysis Analyse(const Pcm& pcm);
std::string FormatAnalysis(const std::string& name, const Analysis& analysis);

}  // namespace synth
