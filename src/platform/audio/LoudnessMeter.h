#pragma once
// Loudness as the broadcast measure has it (LUFS): the sound weighted as the ear hears it (highs
// lifted, the lowest bass left out), in 400 ms blocks every 100 ms, quiet blocks gated out. Fed a
// stereo stretch at a time, so a long sound can be measured in slices. A sound shorter than a
// block is heard with silence after it.
#include <cstddef>
#include <vector>

namespace brivex {

class LoudnessMeter {
public:
    explicit LoudnessMeter(int rate);

    void Add(const float* left, const float* right, std::size_t frames);
    void Add(double left, double right);
    double Integrated() const;  // over everything added
    double Loudest() const;     // the loudest block: how loud a short effect is heard

private:
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double z1 = 0, z2 = 0;
        double Process(double x);
    };
    double Weigh(std::vector<Biquad>& stages, double x);
    std::vector<double> Blocks() const;

    std::size_t _step;
    std::vector<Biquad> _weighLeft, _weighRight;
    std::vector<double> _stepPower;  // mean weighted power of every full 100 ms step
    double _sum = 0;
    std::size_t _inStep = 0;
};

} // namespace brivex
