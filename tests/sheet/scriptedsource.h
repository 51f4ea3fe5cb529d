#pragma once

#include "sheet/randomsource.h"

#include <cstddef>
#include <functional>

namespace quillrun::test {

// A random source whose k-th draw is whatever the test says, counting the draws it gives.
class ScriptedSource final : public RandomSource {
public:
    explicit ScriptedSource(std::function<float(std::size_t)> script)
        : script_(std::move(script)) {}

    float next() override { return script_(draws_++); }
    std::unique_ptr<RandomSource> clone() const override {
        return std::make_unique<ScriptedSource>(*this);
    }
    std::size_t draws() const { return draws_; }

private:
    std::function<float(std::size_t)> script_;
    std::size_t draws_ = 0;
};

} // namespace quillrun::test
