#pragma once

#include <cstdint>
#include <memory>

namespace quillrun {

// Where the sheet generator takes its draws from. Tests put a scripted source in its place.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // The next value of the stream, 0 <= r < 1.
    virtual float next() = 0;

    // A stream of its own that gives the values this one would give from here on, leaving this
    // one where it stands: to look ahead at the sheets to come.
    virtual std::unique_ptr<RandomSource> clone() const = 0;
};

// The program's random stream: PCG32 (XSH RR) from a fixed starting state, never reseeded, so
// every launch on every machine produces the same sequence of sheets.
class ProgramRandomSource final : public RandomSource {
public:
    ProgramRandomSource() = default;
    // A stream of its own: PCG32 from `state` on the sequence `increment` (made odd).
    ProgramRandomSource(std::uint64_t state, std::uint64_t increment)
        : state_(state), increment_(increment | 1u) {}

    float next() override { return toUnitFloat(nextRaw()); }
    std::unique_ptr<RandomSource> clone() const override {
        return std::make_unique<ProgramRandomSource>(*this);
    }

    std::uint32_t nextRaw() {
        const std::uint64_t old = state_;
        state_ = old * Multiplier + increment_;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

    // Moves the stream on by `draws` values at once, as as many next() calls would (the
    // generator's jump ahead, in a number of steps that grows with the bits of `draws`).
    void advance(std::uint64_t draws) {
        std::uint64_t multiplier = Multiplier;
        std::uint64_t increment = increment_;
        std::uint64_t totalMultiplier = 1;
        std::uint64_t totalIncrement = 0;
        for (; draws > 0; draws >>= 1u) {
            if ((draws & 1u) != 0) {
                totalMultiplier *= multiplier;
                totalIncrement = totalIncrement * multiplier + increment;
            }
            increment = (multiplier + 1) * increment;
            multiplier *= multiplier;
        }
        state_ = totalMultiplier * state_ + totalIncrement;
    }

    // The top 24 bits scaled by 2^-24: every result is exactly a float, and the largest,
    // from all ones, is 1 - 2^-24, so the value never rounds up to 1.
    static constexpr float toUnitFloat(std::uint32_t raw) {
        return static_cast<float>(raw >> 8) * (1.0f / 16777216.0f);
    }

private:
    static constexpr std::uint64_t Multiplier = 6364136223846793005ull;
    static constexpr std::uint64_t Increment = 1442695040888963407ull;
    // An arbitrary fixed starting state; changing it changes every sheet of every launch.
    static constexpr std::uint64_t InitialState = 0x4b455354'4f564152ull;

    std::uint64_t state_ = InitialState;
    std::uint64_t increment_ = Increment;
};

} // namespace quillrun
