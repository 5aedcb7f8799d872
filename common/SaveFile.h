#pragma once
// Ending a whole-file rewrite through QSaveFile. write() only fills the
// file's 16 KB buffer, and commit() does not report a failed flush of what is
// left in it: on a full disk a small file would be replaced by an empty or
// cut one. Every writer ends through here.

class QSaveFile;

namespace domarel {

// Flushes what is still buffered and checks it, then puts the new file in
// place of the old. False on any failure, with the temporary file discarded
// and the previous file left whole.
bool CommitSaveFile(QSaveFile& file);

}  // namespace domarel
