#include "sheetset.h"

namespace quillrun::sheetset {

namespace {

// SplitMix64's finaliser: every bit of the set number reaches every bit of the result.
constexpr std::uint64_t mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ull;
    value = (value ^ (value >> 30u)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27u)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31u);
}

} // namespace

std::unique_ptr<ProgramRandomSource> streamBefore(std::int64_t set, std::int64_t sheet) {
    // Set 1 is the launch's own stream; each other set a PCG32 sequence of its own, its start
    // and its sequence both taken from its number. These constants name the sets: changing them
    // changes every sheet of every set but the first.
    auto stream = set == 1 ? std::make_unique<ProgramRandomSource>()
                           : std::make_unique<ProgramRandomSource>(
                                 mix(std::uint64_t(set) ^ 0x5345545354415254ull),
                                 mix(std::uint64_t(set) ^ 0x5345545345515545ull));
    stream->advance(std::uint64_t(sheet - 1) * DrawsPerSheet);
    return stream;
}

} // namespace quillrun::sheetset
