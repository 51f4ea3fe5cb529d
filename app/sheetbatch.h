#pragma once

namespace quillrun {

struct CommandLine;

// The sheets of --save-pdf or --print, made without any window: the first sheet of the stream,
// the one a launch shows first, and the ones after it. Needs no display; nothing is written and
// no job made when anything fails. The exit status: 0 when done, 1 when the work failed, with
// the reason in one line on stderr.
int runSheetBatch(const CommandLine& command, const char* programName);

} // namespace quillrun
