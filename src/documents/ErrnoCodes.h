#pragma once
// Translation of the operating system's errno values into the system's I/O
// codes. The same errno can mean different things at different steps (a
// missing entry is a missing file when opening, a missing folder when
// creating), so the step is part of the question.

namespace velmora {

enum class FileStep {
  OpenExisting,  // open a file that must already exist (reads, the write check)
  Create,        // make a new file: the temporary file or the target itself
  Read,
  Write,
  Flush,   // fsync of the written bytes
  Close,
  Rename,  // the replacing rename of a safe write
};

// The I/O code for a failed step.
//
//   errno                                   code
//   ENOENT, opening, folder exists          2  "File not found"
//   ENOENT, opening, folder missing         3  "Invalid filename"
//   ENOENT, any other step                  3  "Invalid filename" (a folder on the path is missing)
//   ENOTDIR, ENAMETOOLONG, ELOOP, EINVAL    3  "Invalid filename" (the path itself is unusable)
//   EACCES, EPERM, EROFS, ETXTBSY, EISDIR   5  "File access denied" (a folder opened as a file, too)
//   ENXIO, ENODEV                           5  "File access denied" (a FIFO, socket or device: no
//                                              regular file, refused like a folder)
//   EMFILE, ENFILE                          4  "Too many open files"
//   ENOSPC, EDQUOT, EFBIG                   101 "Disk full"
//   EBUSY                                   32 "I/O error 32" (in use)
//   anything else: reads 30, writes, flushes and closes 29, others 31
//   ("I/O error 30/29/31": read fault, write fault, general failure).
//
// A read that ends before the record is complete is not an errno; it is
// code 100 "Read beyond end of file" (see the file layer).
int IoCodeFor(FileStep step, int err, bool folderExists = true);

}  // namespace velmora
