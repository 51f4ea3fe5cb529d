#pragma once

#include "randomsource.h"
#include "sheetgenerator.h"
#include "sheetgrid.h"
#include "sheetset.h"

#include <cstdint>
#include <memory>

namespace quillrun {

// A series of sheets: sheet `first` of set `set` and those after it, named by where the random
// stream stands before that sheet. Each copy makes the same sheets, one after another, as
// "[ Generate New ]" would from there, and none moves the stream it was taken from.
class SheetSeries {
public:
    // The series a launch shows: set 1 from its first sheet.
    SheetSeries() : SheetSeries(1, 1) {}
    // Sheet `first` of `set` and the ones after it.
    SheetSeries(std::int64_t set, std::int64_t first)
        : stream_(sheetset::streamBefore(set, first)), set_(set), first_(first) {}
    // The sheets that `from` gives from where it stands, named sheet `first` of `set` on.
    SheetSeries(const RandomSource& from, std::int64_t set, std::int64_t first)
        : stream_(from.clone()), set_(set), first_(first) {}
    explicit SheetSeries(const RandomSource& from) : SheetSeries(from, 1, 1) {}
    SheetSeries(const SheetSeries& other)
        : stream_(other.stream_->clone()), set_(other.set_), first_(other.first_) {}
    SheetSeries& operator=(const SheetSeries& other) {
        if (this != &other) {
            stream_ = other.stream_->clone();
            set_ = other.set_;
            first_ = other.first_;
        }
        return *this;
    }
    SheetSeries(SheetSeries&&) noexcept = default;
    SheetSeries& operator=(SheetSeries&&) noexcept = default;
    ~SheetSeries() = default;

    std::int64_t set() const { return set_; }
    std::int64_t first() const { return first_; }

    // The sheets of a series in order, the first on the first call of next().
    class Reader {
    public:
        explicit Reader(const SheetSeries& series)
            : stream_(series.stream_->clone()), generator_(*stream_), number_(series.first_ - 1) {}
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;

        const SheetGrid& next() {
            generator_.GenerateSheet(sheet_);
            ++number_;
            return sheet_;
        }
        // The number in its set of the sheet next() gave last.
        std::int64_t number() const { return number_; }

    private:
        std::unique_ptr<RandomSource> stream_;
        SheetGenerator generator_;
        SheetGrid sheet_;
        std::int64_t number_;
    };

private:
    std::unique_ptr<RandomSource> stream_;
    std::int64_t set_ = 1;
    std::int64_t first_ = 1;
};

} // namespace quillrun
