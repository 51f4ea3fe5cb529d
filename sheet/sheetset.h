#pragma once

#include "randomsource.h"

#include <cstdint>
#include <memory>

namespace quillrun {

// Sets of sheets: numbered series, 1 to MostSets, each sheet of a set named by its number in it
// (sheet 1 its first). Set 1 is the series every launch shows and "[ Generate New ]" goes on with.
// Every other set is a fixed series of its own, derived from its number alone: the same on every
// machine and in every later version of the program, so that a sheet named by its set and number
// can be printed again and checked.
namespace sheetset {

inline constexpr std::int64_t MostSets = 2147483647;
// How many draws one sheet takes from its stream: one a game cell.
inline constexpr std::uint64_t DrawsPerSheet = 49 * 22;

// The stream of `set` standing before its sheet `sheet` (both from 1).
std::unique_ptr<ProgramRandomSource> streamBefore(std::int64_t set, std::int64_t sheet);

} // namespace sheetset

} // namespace quillrun
