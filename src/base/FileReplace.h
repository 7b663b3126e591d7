#pragma once

#include <functional>
#include <optional>
#include <string>

// Why a file could not be written, as one line for the error stream; nothing
// when it was.
using WriteFailure = std::optional<std::string>;

// Puts the bytes into the file in one step. They go to a temporary file in
// the same folder first, under a name of this process's own that is created
// fresh, so that two writers never write into one file; every write, the
// flush to the disk and the close are checked, and only then does the
// temporary file replace the file. When anything fails the file keeps what
// it held, the temporary file is removed, and the result says why.
WriteFailure replaceFileAtomically(const std::string& path, const std::string& bytes);

// The same for writers that take a file name, such as the picture encoder:
// `write` fills the temporary file at the path it is given, whose name ends
// in the extension of `path` (the encoder picks its format by it), and says
// why it failed, if it did.
using NamedFileWriter = std::function<WriteFailure(const std::string& temporaryPath)>;
WriteFailure replaceFileThrough(const std::string& path, const NamedFileWriter& write);
