#pragma once

#include "randomsource.h"
#include "sheetgenerator.h"
#include "sheetgrid.h"

#include <memory>

namespace quillrun {

// A series of sheets, named by where the random stream stands before its first sheet: each copy
// makes the same sheets, one after another, as "[ Generate New ]" would from there, and none
// moves the stream it was taken from.
class SheetSeries {
public:
    // The series a launch shows: the stream from its fixed starting state.
    SheetSeries() : stream_(std::make_unique<ProgramRandomSource>()) {}
    explicit SheetSeries(const RandomSource& from) : stream_(from.clone()) {}
    SheetSeries(const SheetSeries& other) : stream_(other.stream_->clone()) {}
    SheetSeries& operator=(const SheetSeries& other) {
        if (this != &other) {
            stream_ = other.stream_->clone();
        }
        return *this;
    }
    SheetSeries(SheetSeries&&) noexcept = default;
    SheetSeries& operator=(SheetSeries&&) noexcept = default;
    ~SheetSeries() = default;

    // The sheets of a series in order, the first on the first call of next().
    class Reader {
    public:
        explicit Reader(const SheetSeries& series)
            : stream_(series.stream_->clone()), generator_(*stream_) {}
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;

        const SheetGrid& next() {
            generator_.GenerateSheet(sheet_);
            return sheet_;
        }

    private:
        std::unique_ptr<RandomSource> stream_;
        SheetGenerator generator_;
        SheetGrid sheet_;
    };

private:
    std::unique_ptr<RandomSource> stream_;
};

} // namespace quillrun
